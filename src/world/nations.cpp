/*
 * Answers questions about nations, coalitions and the names of the two sides from constant tables.
 * Most of the functions in `Nations` go through `RowOf`, which finds a row for any id, whether
 * nation, coalition or neither, so they need no checks of their own. `IsPlayerControlled` builds
 * on them to read a stored command choice, and `Teams` uses them to name a side after a nation.
 * The tables never change; the one thing a call here alters is the `Random` passed in for pilot
 * experience.
 */
#include "world/nations.h"

#include <string_view>

#include <fmt/core.h>

#include "base/calendar.h"
#include "base/numbers.h"
#include "world/localisation.h"

namespace varnholt {
namespace {

// The defaults matter: the coalition rows and the nameless row leave most fields out and so count
// as `ALLIED`, with rates of 1 and `COMMUNIST_REBELS` as occupier.
struct NationRow {
    // Must equal the row's position in `NATIONS`, since `RowOf` uses it as an index. The last row
    // is `EAST_TIMOR` with 56, so a new nation takes 57 and the row after it.
    Nation Id = NONE;
    std::string_view Name;
    std::string_view Adjective;
    Side Team = ALLIED;
    float ReinforcementRate = 1;
    float EquipmentFactor = 1;
    float AirSpawnRate = 1;
    // In the table below, each nation's occupier belongs to the opposite side, so lost territory
    // counts for the side that holds it. The relation need not be mutual: `SINGAPORE` falls to
    // `COMMUNIST_CHINA`, whose own occupier is `REPUBLIC_OF_CHINA`.
    Nation Occupier = COMMUNIST_REBELS;
};

// clang-format off
constexpr NationRow NATIONS[] = {
//   id                     name                                adjective               side    reinf. equip. air    occupier
    {GERMANY,               "German",                           "German",               ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {US,                    "US",                               "US",                   ALLIED, 1.1f,  1.28f, 1,     COMMUNIST_REBELS},
    {AUSTRALIA,             "Australia",                        "Australian",           ALLIED, 1,     1.22f, 1,     COMMUNIST_REBELS},
    {BRITAIN,               "Britain",                          "British",              ALLIED, 1,     1.25f, 1,     COMMUNIST_REBELS},
    {DUTCH,                 "Netherlands",                      "Dutch",                ALLIED, 1,     1.22f, 1,     COMMUNIST_REBELS},
    {USSR,                  "Soviet Union",                     "Soviet",               AXIS,   1.5f,  1.25f, 1,     ANTI_COMMUNIST_REBELS},
    {ROMANIA,               "",                                 "",                     ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {POLAND,                "",                                 "",                     ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {HUNGARY,               "",                                 "",                     ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {CANADA,                "Canada",                           "Canadian",             ALLIED, 1,     1.22f, 1,     COMMUNIST_REBELS},
    {FINLAND,               "",                                 "",                     ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {BELGIUM,               "Belgium",                          "Belgian",              ALLIED, 1,     1.22f, 1,     COMMUNIST_REBELS},
    {ITALY,                 "Italy",                            "Italian",              ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {YUGOSLAVIA,            "",                                 "",                     ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {FRANCE,                "France",                           "French",               ALLIED, 1.1f,  1.25f, 1,     COMMUNIST_REBELS},
    {JAPAN,                 "Japan",                            "Japanese",             ALLIED, 1.1f,  1.18f, 0.4f,  COMMUNIST_REBELS},
    {REPUBLIC_OF_CHINA,     "Republic of China",                "Nationalist Chinese",  ALLIED, 1.5f,  1.18f, 0.8f,  COMMUNIST_CHINA},
    {COMMUNIST_CHINA,       "China",                            "Chinese",              AXIS,   4,     1.05f, 0.5f,  REPUBLIC_OF_CHINA},
    {SLOVAKIA,              "",                                 "",                     ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {SOUTH_AFRICA,          "South Africa",                     "South African",        ALLIED, 1,     1.2f,  1,     COMMUNIST_REBELS},
    {NEW_ZEALAND,           "New Zealand",                      "New Zealand",          ALLIED, 1,     1.22f, 1,     COMMUNIST_REBELS},
    {COMMUNIST_REBELS,      "Communist rebels",                 "Communist rebel",      AXIS,   1,     1,     0.3f,  ANTI_COMMUNIST_REBELS},
    {ANTI_COMMUNIST_REBELS, "Anti-communist rebels",            "Anti-communist rebel", ALLIED, 1,     1,     0.3f,  COMMUNIST_REBELS},
    {NORWAY,                "",                                 "",                     ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {DENMARK,               "",                                 "",                     ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {GREECE,                "Greece",                           "Greek",                ALLIED, 1.1f,  1.22f, 1,     COMMUNIST_REBELS},
    {BULGARIA,              "",                                 "",                     ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {SLOVAK_RESISTANCE,     "",                                 "",                     ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {REPUBLICAN_SPAIN,      "",                                 "",                     ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {NATIONALIST_SPAIN,     "",                                 "",                     ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {BRAZIL,                "Brazil",                           "Brazilian",            ALLIED, 1,     1,     1,     COMMUNIST_REBELS},
    {NORTH_KOREA,           "North Korea",                      "North Korean",         AXIS,   2,     1,     0.5f,  SOUTH_KOREA},
    {SOUTH_KOREA,           "South Korea",                      "South Korean",         ALLIED, 1.8f,  1.18f, 0.65f, NORTH_KOREA},
    {ETHIOPIA,              "Ethiopia",                         "Ethiopian",            ALLIED, 1,     1.22f, 1,     COMMUNIST_REBELS},
    {THAILAND,              "Thailand",                         "Thai",                 ALLIED, 1,     1.2f,  1,     COMMUNIST_REBELS},
    {TURKEY,                "Turkey",                           "Turkish",              ALLIED, 1,     1.22f, 1,     COMMUNIST_REBELS},
    {PHILIPPINES,           "Philippines",                      "Philipine",            ALLIED, 1,     1.2f,  0.4f,  COMMUNIST_REBELS},
    {NORTH_VIETNAM,         "North Vietnam",                    "North Vietnamese",     AXIS,   1.5f,  1.18f, 0.6f,  SOUTH_VIETNAM},
    {SOUTH_VIETNAM,         "South Vietnam",                    "South Vietnamese",     ALLIED, 1.5f,  1.18f, 0.6f,  NORTH_VIETNAM},
    {KINGDOM_OF_CAMBODIA,   "Kingdom of Cambodia",              "Cambodian",            ALLIED, 1,     1.15f, 0.05f, KHMER_ROUGE},
    {KHMER_ROUGE,           "Khmer Rouge",                      "Khmer Rouge",          AXIS,   1,     1,     0,     KINGDOM_OF_CAMBODIA},
    {KINGDOM_OF_LAOS,       "Kingdom of Laos",                  "Laotian",              ALLIED, 1,     1.15f, 0.05f, PATHET_LAO},
    {PATHET_LAO,            "Pathet Lao",                       "Pathet Lao",           AXIS,   1,     1,     0,     KINGDOM_OF_LAOS},
    {COLOMBIA,              "Colombia",                         "Colombian",            ALLIED, 1.1f,  1.22f, 1,     COMMUNIST_REBELS},
    {MALAYA,                "Federation of Malaya",             "Malayan",              ALLIED, 1.1f,  1.1f,  0,     MALAYAN_NLA},
    {MALAYAN_NLA,           "Malayan National Liberation Army", "Communist Malayan",    AXIS,   1.1f,  1.05f, 0,     MALAYA},
    {RHODESIA,              "Southern Rhodesia",                "Rhodesian",            ALLIED, 1,     1.2f,  1,     COMMUNIST_REBELS},
    {MALAYSIA,              "Malaysia",                         "Malaysian",            ALLIED, 1,     1.2f,  0.4f,  MALAYAN_NLA},
    {SINGAPORE,             "Singapore",                        "Singaporean",          ALLIED, 1,     1.22f, 0.4f,  COMMUNIST_CHINA},
    {MONGOLIA,              "Mongolia",                         "Mongolian",            AXIS,   1,     1.2f,  0.4f,  ANTI_COMMUNIST_REBELS},
    {INDONESIA,             "Indonesia",                        "Indonesian",           AXIS,   1,     1.17f, 0.6f,  DUTCH},
    {INDONESIA_NEW_ORDER,   "Indonesia (New Order)",            "Indonesian",           ALLIED, 1,     1.2f,  0.7f,  COMMUNIST_REBELS},
    {PORTUGAL,              "Portugal",                         "Portuguese",           ALLIED, 1,     1.2f,  0.7f,  COMMUNIST_REBELS},
    {WEST_GERMANY,          "West Germany",                     "West German",          ALLIED, 1,     1.2f,  1,     EAST_GERMANY},
    {EAST_GERMANY,          "East Germany",                     "East German",          AXIS,   1,     1.2f,  1,     WEST_GERMANY},
    {JAPANESE_HOLDOUTS,     "Japanese Holdouts",                "Imperial Japanese",    AXIS,   1,     1.05f, 1,     US},
    {EAST_TIMOR,            "East Timor",                       "East Timorese",        AXIS,   1,     1.15f, 0,     INDONESIA_NEW_ORDER},
};
// clang-format on

static_assert(std::all_of(std::begin(NATIONS), std::end(NATIONS),
                          [](const NationRow& row) { return &row == &NATIONS[ToInt(row.Id)]; }),
              "A nation's id is its row");

// Its id is 100, outside the range of nations, so `RowOf` compares for it instead of indexing. The
// row lets a coalition be looked up by the same functions as a nation.
constexpr NationRow COMMONWEALTH_ROW{CommandOf(COMMONWEALTH), "Commonwealth", "Commonwealth"};
constexpr NationRow VIETNAM_ALLIES_ROW{CommandOf(VIETNAM_ALLIES), "Allies", "Allied"};
constexpr NationRow NAMELESS_ROW{};

// Indexed by coalition. The shorter row is filled up with one of its members.
constexpr Nation COALITIONS[2][8] = {
    {AUSTRALIA, BRITAIN, CANADA, SOUTH_AFRICA, NEW_ZEALAND, AUSTRALIA, AUSTRALIA, AUSTRALIA},
    {US, AUSTRALIA, NEW_ZEALAND, SOUTH_KOREA, THAILAND, SOUTH_VIETNAM, KINGDOM_OF_CAMBODIA, KINGDOM_OF_LAOS},
};

// Tested for membership alone, so the order is free. Being listed changes no other lookup:
// `GERMANY` and `BRAZIL` still have full rows.
constexpr Nation LEGACY_NATIONS[] = {GERMANY,           ROMANIA, POLAND,  HUNGARY,  FINLAND,           YUGOSLAVIA,
                                     SLOVAKIA,          NORWAY,  DENMARK, BULGARIA, SLOVAK_RESISTANCE, REPUBLICAN_SPAIN,
                                     NATIONALIST_SPAIN, BRAZIL};

// Ids from 0 to 56 have a row. 57 to 59 pass `IsNation`, because `NATION_COUNT` is 60, but lie
// beyond the table, so the second test is what keeps the index in bounds. They get the nameless
// row, as do `NONE` and `GENERIC`. The reference is to a constant and stays valid.
const NationRow& RowOf(Nation nation) {
    if (IsNation(nation) && ToInt(nation) < Count(NATIONS)) return NATIONS[ToInt(nation)];
    if (nation == COMMONWEALTH_ROW.Id) return COMMONWEALTH_ROW;
    if (nation == VIETNAM_ALLIES_ROW.Id) return VIETNAM_ALLIES_ROW;
    return NAMELESS_ROW;
}

// A `Coalition` made from a stored number can hold other values than the two named ones, so it is
// tested here before it serves as an index or a name.
bool IsKnown(Coalition coalition) {
    return IsOneOf(coalition, COMMONWEALTH, VIETNAM_ALLIES);
}

}  // namespace

namespace Nations {

// The side is fixed per id and takes no date: a country that changes sides has two ids, as with
// `INDONESIA` (`AXIS`) and `INDONESIA_NEW_ORDER` (`ALLIED`).
Side GetTeam(Nation nation) {
    return RowOf(nation).Team;
}

std::string GetName(Nation nation) {
    return std::string(RowOf(nation).Name);
}

// Not unique, so unfit as a key: both Indonesias give "Indonesian". Coalition ids work too, and
// 101 gives "Allied".
std::string GetNationality(Nation nation) {
    return std::string(RowOf(nation).Adjective);
}

// The table holds one occupier per nation, so the exception that depends on the date must come
// first. From `DateInt(9, 1965)` on, the Dutch row applies and gives `COMMUNIST_REBELS`, which is
// on the same side as `INDONESIA`.
Nation GetOccupiedNationality(Nation nation, int date) {
    // Until it changes sides, it is Indonesia that takes what the Dutch lose.
    if (nation == DUTCH && date < DateInt(9, 1965)) return INDONESIA;
    return RowOf(nation).Occupier;
}

float ReinforcementRate(Nation nation) {
    return RowOf(nation).ReinforcementRate;
}

float EquipmentFactor(Nation nation) {
    return RowOf(nation).EquipmentFactor;
}

// Can be 0, as for `MALAYA` and `KHMER_ROUGE`, so it must not be used as a divisor.
float AirSpawnRate(Nation nation) {
    return RowOf(nation).AirSpawnRate;
}

bool LegacyNation(Nation nation) {
    return Contains(LEGACY_NATIONS, nation);
}

bool ProactiveDefence(Nation nation) {
    return IsOneOf(nation, US, COMMUNIST_CHINA, USSR, JAPAN, PHILIPPINES);
}

// `COMMUNIST_CHINA` is the one nation for which the date counts. The comparison is strict, so at
// `DateInt(1, 1964)` itself the chance is still 0, and after it 5.
int NuclearEscalationChance(Nation nation, int date) {
    switch (nation) {
        case US: return 40;
        case USSR:
        case BRITAIN: return 30;
        case COMMUNIST_CHINA: return date > DateInt(1, 1964) ? 5 : 0;
        default: return 0;
    }
}

// The same for every nation, so the argument is ignored.
int CampaignStartDate(Nation /*nation*/) {
    return DateInt(9, 1939);
}

// The base is 27 or 22 and the spread two either way, giving 25 to 29 or 20 to 24, so the two
// groups never overlap. Each call draws from `random` first for the group and then for the spread;
// changing the number or order of draws shifts what later users of the same generator get.
int GetPilotStartingExperience(Random& random) {
    const int training = random.Chance(30) ? 27 : 22;
    return training + random.IntInclusive(-2, 2);
}

// `CommandOf` turns the coalition into its id, for example 1 into 101, and the name comes from
// that row. Without the check a stray value could land on a nation: -60 would become 40,
// `KHMER_ROUGE`.
std::string GetCoalitionName(Coalition coalition) {
    return IsKnown(coalition) ? GetName(CommandOf(coalition)) : "Unknown";
}

// The check runs first and keeps the index inside the two rows, whose order must follow the enum
// `Coalition`. A nation may belong to both, as `AUSTRALIA` and `NEW_ZEALAND` do.
bool InCoalition(Nation nation, Coalition coalition) {
    return IsKnown(coalition) && Contains(COALITIONS[ToInt(coalition)], nation);
}

}  // namespace Nations

// Reads `command` by range: -1 is the whole side, other numbers below 100 are one nation, and from
// 100 up it is a coalition. So 4 gives the Dutch alone and 101 gives `VIETNAM_ALLIES`. `side`
// counts in the first case alone; in the others it is not looked at.
bool IsPlayerControlled(Nation nation, Side side, Nation command) {
    // Must come before the next test, since -1 is below 100 too and would there match `GENERIC`
    // alone.
    if (command == WHOLE_SIDE) return side == Nations::GetTeam(nation);
    if (ToInt(command) < FIRST_COALITION_CHOICE) return nation == command;
    // An unknown number such as 105 becomes `Coalition{5}`, for which `InCoalition` answers false.
    return Nations::InCoalition(nation, Coalition{ToInt(command) - FIRST_COALITION_CHOICE});
}

// Ids from 0 up name the side, and that includes the coalition ids. `NONE` (-2) and `GENERIC` (-1)
// fall back to the localised text, where a side other than `AXIS` is taken as the Allies.
std::string Teams::GetName(Side side) const {
    if (ToInt(NationOf(side)) >= 0) return Nations::GetName(NationOf(side));
    return GetString(side == AXIS ? TEXT_AXIS : TEXT_ALLIES);
}

std::string Teams::GetDescriptor(Side side) const {
    if (ToInt(NationOf(side)) >= 0) return Nations::GetNationality(NationOf(side));
    return GetString(side == AXIS ? TEXT_AXIS__ADJ : TEXT_ALLIES__ADJ);
}

// Built from the adjective, not the name, to fit the plural: `FRANCE` gives "the French are".
std::string Teams::GetPresentTense(Side side) const {
    if (ToInt(NationOf(side)) >= 0) return fmt::format("the {} are", Nations::GetNationality(NationOf(side)));
    return side == AXIS ? "the Communists are" : "the UN are";
}

// Static like the two functions after it, so the phrase depends on the side alone and the nations
// set in `Teams` do not enter into it.
std::string Teams::GetPastTense(Side side) {
    return side == AXIS ? "the Communists have" : "the UN have";
}

std::string Teams::GetIndefinite(Side side) {
    return side == AXIS ? "a Communist" : "a UN";
}

std::string Teams::GetPossessive(Side side) {
    return side == AXIS ? "the Communists'" : "the UN's";
}

}  // namespace varnholt
