/*
 * Decides whether a nation's ground, air or naval forces may be sent to a place.
 * NationCanReinforce runs a chain of prohibitions, and the first that applies settles the matter:
 * diplomatic involvement, regions that a nation keeps to, wars that it has no part in, and a
 * narrower theatre under the Vietnam diplomacy rule. The tests weigh the nation against the
 * nationality of the land, some of them by date as well, and change nothing. The groups of nations
 * serve both as tests of the forces and as tests of the land.
 */
#include "ai/nation_rules.h"

#include "base/numbers.h"

namespace varnholt {
namespace {

// Until then the Koreans stay at home and the French in Indochina.
constexpr int END_OF_THE_EARLY_WARS = DateInt(1, 1955);
// From then on outsiders are drawn into South-East Asia.
constexpr int START_OF_THE_WIDER_WAR = DateInt(1, 1960);

bool Korean(Nation nation) {
    return IsOneOf(nation, NORTH_KOREA, SOUTH_KOREA);
}

bool Laotian(Nation nation) {
    return IsOneOf(nation, KINGDOM_OF_LAOS, PATHET_LAO);
}

bool Cambodian(Nation nation) {
    return IsOneOf(nation, KINGDOM_OF_CAMBODIA, KHMER_ROUGE);
}

// Countries whose wars the communists fought without aircraft.
bool GuerrillaCountry(Nation land) {
    return Laotian(land) || Cambodian(land) || IsOneOf(land, SOUTH_VIETNAM, MALAYA, MALAYAN_NLA, MALAYSIA);
}

// Thailand is judged by its own line, which adds North Vietnam to the closed countries whatever
// its team. For others, only the Axis team is shut out.
bool AirspaceClosed(Nation forces, Nation land) {
    if (forces == THAILAND) return GuerrillaCountry(land) || land == NORTH_VIETNAM;
    return GuerrillaCountry(land) && Nations::GetTeam(forces) == AXIS;
}

// A neutral nation may be sent only to its own land, by any arm. Above that, ground forces are
// free here, aircraft face the closed airspace until the nuclear level, and ships below full
// tactical level may go only to places that are effectively nobody's or their own.
bool InvolvementForbids(const World& world, Nation forces, const Location& location, Arm arm) {
    const DiplomacyLevel level = world.DiplomaticStatus.GetDiplomaticStatus(forces);
    if (level == DIPLOMACY_NEUTRAL && forces != location.Nationality) return true;
    if (arm == TYPE_AIR) return level < DIPLOMACY_NUCLEAR && AirspaceClosed(forces, location.Nationality);
    return arm == TYPE_SEA && level < DIPLOMACY_FULL_TACTICAL &&
           !IsOneOf(location.EffectiveNationality(world.DateStatic), NONE, forces);
}

// The first line that matches a nation returns, so each is judged by one rule alone, and nations
// without a line are free to go.
bool KeptNearHome(Nation forces, Nation land, int date) {
    if (Korean(forces)) return !Korean(land) && date < END_OF_THE_EARLY_WARS;
    if (forces == REPUBLIC_OF_CHINA) return !IsOneOf(land, REPUBLIC_OF_CHINA, COMMUNIST_CHINA);
    if (forces == JAPAN) return !IsOneOf(land, JAPAN, US);
    if (forces == FRANCE) return !SouthEastAsianNation(land) && date < END_OF_THE_EARLY_WARS;
    if (SouthEastAsianNation(forces)) return !SouthEastAsianNation(land) && land != THAILAND;
    return IndonesiaNation(forces) && !IndonesiaNation(land) && !IsOneOf(land, BRITAIN, DUTCH);
}

// The land decides which rule applies. South Korean troops show how this works with KeptNearHome:
// that test releases them in 1955, but South Vietnam stays closed to them here until 1960, when
// they count as participants.
bool SomeoneElsesWar(Nation forces, Nation land, int date) {
    if (SouthEastAsianNation(land)) {
        if (date < START_OF_THE_WIDER_WAR) return forces != FRANCE && !SouthEastAsianNation(forces);
        return !VietnamWarParticipant(forces);
    }
    if (land == PHILIPPINES) return Nations::GetTeam(forces) == AXIS && date < START_OF_THE_WIDER_WAR;
    return IsOneOf(land, MALAYA, MALAYAN_NLA, INDONESIA) && !CommonwealthNation(forces) &&
           !IsOneOf(forces, DUTCH, MALAYA, MALAYAN_NLA, INDONESIA);
}

// Nations not named here are not confined by this test.
bool OutsideItsVietnamWarTheatre(Nation forces, Nation land) {
    if (forces == THAILAND) return land != THAILAND;
    if (Laotian(forces)) return !Laotian(land);
    if (Cambodian(forces)) return !Cambodian(land);
    if (forces == US) return !IsOneOf(land, SOUTH_VIETNAM, KINGDOM_OF_CAMBODIA, THAILAND);
    return IsOneOf(forces, SOUTH_KOREA, AUSTRALIA, NEW_ZEALAND) && land != SOUTH_VIETNAM;
}

}  // namespace

bool NationCanReinforce(const World& world, const AI& ai, Nation nation, const Location& location, Arm arm) {
    // Ocean zones are exempt before any nationality is looked at, so the tests below deal only
    // with places on land.
    if (!ai.Historical || location.Ocean) return true;
    const Nation land = location.Nationality;
    if (InvolvementForbids(world, nation, location, arm)) return false;
    if (KeptNearHome(nation, land, world.DateStatic) || SomeoneElsesWar(nation, land, world.DateStatic)) return false;
    return !(world.victory.VietnamWarDiplomacy && OutsideItsVietnamWarTheatre(nation, land));
}

bool SouthEastAsianNation(Nation nation) {
    return IsOneOf(nation, SOUTH_VIETNAM, NORTH_VIETNAM) || Cambodian(nation) || Laotian(nation);
}

bool VietnamWarParticipant(Nation nation) {
    return SouthEastAsianNation(nation) ||
           IsOneOf(nation, US, AUSTRALIA, NEW_ZEALAND, SOUTH_KOREA, THAILAND, FRANCE, COMMUNIST_CHINA, PHILIPPINES);
}

bool CommonwealthNation(Nation nation) {
    return IsOneOf(nation, BRITAIN, AUSTRALIA, NEW_ZEALAND, SOUTH_AFRICA, RHODESIA, CANADA);
}

// Malaya, Malaysia and Singapore belong to the group, so KeptNearHome lets forces move freely
// between them and Indonesia.
bool IndonesiaNation(Nation nation) {
    return IsOneOf(nation, INDONESIA, INDONESIA_NEW_ORDER, SINGAPORE, MALAYA, MALAYAN_NLA, MALAYSIA);
}

}  // namespace varnholt
