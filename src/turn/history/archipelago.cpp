/*
 * Plays the dated events that remake Malaya, Borneo, Timor and Indonesia. RunArchipelagoEvents
 * goes through a table of months and functions and calls those whose month the ending turn has
 * reached. An event first checks that the map and the war still fit it, and otherwise returns with
 * nothing changed. It then changes nationalities, teams, units and diplomacy levels directly in
 * the game and posts its news. Later events build on what earlier ones left, as when East Timor's
 * founding looks for New Order Indonesia.
 */
#include "turn/history/archipelago.h"

#include "game/defections.h"
#include "game/territory.h"
#include "turn/calendar.h"
#include "turn/escalation.h"
#include "turn/history/stage.h"
#include "world/equipment/type_ids.h"
#include "world/units/raising.h"

namespace varnholt {
namespace {

constexpr int EAST_TIMORESE_DIVISIONS = 5;
constexpr int SINGAPOREAN_DIVISIONS = 3;

constexpr std::string_view BRITISH_BORNEO[] = {"Kuching", "Sri Aman",      "Sibu",     "Mukah", "Bintulu", "Miri",
                                               "Nabawan", "Kota Kinabalu", "Sandakan", "Tawau", "Semporna"};
// The first of these that a map has speaks for Indonesia's government.
constexpr std::string_view INDONESIAN_CENTRES[] = {"Djakarta", "Samarinda", "Palembang"};

using enum DivisionTypeId;

// One row of the table by which Indonesian division types are exchanged when the army changes
// sides.
struct Successor {
    DivisionTypeId Before;
    DivisionTypeId After;
};
constexpr Successor NEW_ORDER_TYPES[] = {
    {INDONESIAN_COMMANDOS, NEW_ORDER_COMMANDOS},
    {INDONESIAN_MARINES, NEW_ORDER_MARINES},
    {INDONESIAN_SAM_REGIMENT, NEW_ORDER_SAM_REGIMENT},
    {INDONESIAN_TANKS, NEW_ORDER_TANKS},
};

void SetLevels(World& world, std::initializer_list<Nation> nations, DiplomacyLevel level) {
    // Writes straight to the table, so these changes are not logged as those of SetDiplomacyLevel
    // are.
    for (const Nation nation : nations) world.DiplomaticStatus.Set(nation, level);
}

void FoundEastTimor(GameLogic& game) {
    // The dereference below relies on this test having failed for a map that has no Dili.
    if (!IsHeldBy(game, "Dili", ALLIED)) return;
    Location& dili = *game.lman.GetLocation("Dili");
    // The Portuguese leave before the town changes team, so that none of them is left standing in
    // a place of the other side.
    ForEachUnit(game.uman, [&](Unit& unit) {
        if (unit.Nationality == PORTUGAL && unit.Location == &dili) Withdraw(game, unit, "Macau");
    });
    dili.Nationality = EAST_TIMOR;
    dili.Team = AXIS;
    for (int i = 0; i < EAST_TIMORESE_DIVISIONS; ++i) game.uman.AddDivision(MakeDivision(game, dili, EAST_TIMOR));
    const std::string news = "Portugal withdraws from Timor; Democratic Republic of East Timor formed.";
    ReportHandOver(game, dili, news);
    game.PostNews(news);

    // Without New Order Indonesia on the map the new state is founded all the same, but no war
    // follows and no level changes.
    if (!IsNationInvolved(game, INDONESIA_NEW_ORDER)) return;
    game.PostNews("Indonesia declares war on East Timor");
    SetDiplomacyLevel(game, INDONESIA_NEW_ORDER, DIPLOMACY_FULL_TACTICAL);
    SetDiplomacyLevel(game, EAST_TIMOR, DIPLOMACY_FULL_TACTICAL);
}

void LeaveIndonesia(GameLogic& game, Nation nation, const char* news) {
    // There is nothing to withdraw from unless both the nation and Indonesia are at war.
    if (IsNeutral(game, nation) || IsNeutral(game, INDONESIA)) return;
    // Singapore must be in Allied hands because the troops are sent there. Djakarta needs only to
    // be on the map, whoever holds it.
    if (!IsHeldBy(game, "Singapore", ALLIED) || game.lman.GetLocation("Djakarta") == nullptr) return;
    SetDiplomacyLevel(game, nation, DIPLOMACY_NEUTRAL);
    ForEachUnit(game.uman, [&](Unit& unit) {
        // The nationality of the place counts, not its team, so the nation's units in Malaya or
        // elsewhere stay where they are.
        const bool inTheIndies = IsOneOf(unit.Location->Nationality, DUTCH, INDONESIA);
        if (unit.Nationality == nation && inTheIndies) Withdraw(game, unit, "Singapore");
    });
    game.PostNews(news);
}

void BritainLeavesIndonesia(GameLogic& game) {
    LeaveIndonesia(game, BRITAIN, "Britain withdraws from the conflict in Indonesia.");
}

void AustraliaLeavesIndonesia(GameLogic& game) {
    LeaveIndonesia(game, AUSTRALIA, "Australia withdraws from the conflict in Indonesia.");
}

void FederateMalaya(GameLogic& game, Location& singapore) {
    for (Location& location : game.lman) {
        // Land of the MALAYAN_NLA joins too, but the loop below leaves that movement's divisions
        // as they are.
        if (IsOneOf(location.Nationality, MALAYA, MALAYAN_NLA)) location.Nationality = MALAYSIA;
    }
    for (Division& division : game.uman.dvn) {
        if (division.Nationality != MALAYA) continue;
        // Compared by address, so the reference must be to the location in the game's own list,
        // not to a copy.
        division.Nationality = division.Location == &singapore ? SINGAPORE : MALAYSIA;
    }
    // Set after the loop over the locations, which would otherwise turn a Malayan Singapore into
    // Malaysia, and before the divisions are added, since AddDivision is given the place but no
    // nation.
    singapore.Nationality = SINGAPORE;
    for (int i = 0; i < SINGAPOREAN_DIVISIONS; ++i) AddDivision(game, singapore);
    game.PostNews("Federation of Malaysia and Republic of Singapore are formed.");
}

void HandOverBorneo(GameLogic& game) {
    bool handedOver = false;
    for (Location& location : game.lman) {
        // Listed places that are no longer British, for instance after a capture, keep their
        // nationality.
        if (location.Nationality != BRITAIN || !Contains(BRITISH_BORNEO, location.Name)) continue;
        location.Nationality = MALAYSIA;
        handedOver = true;
    }
    for (Division& division : game.uman.dvn) {
        // The place is recognised by name, because the loop above has already made it Malaysian.
        const bool leaves = division.Nationality == BRITAIN && Contains(BRITISH_BORNEO, division.Location->Name);
        if (leaves) Withdraw(game, division, "Brunei");
    }
    // A map without British land in Borneo gets no news of it.
    if (handedOver) game.PostNews("Sarawak joins Federation of Malaysia");
}

void FoundMalaysia(GameLogic& game) {
    if (!IsHeldBy(game, "Singapore", ALLIED) || !IsHeldBy(game, "Kuala Lumpur", ALLIED)) return;
    FederateMalaya(game, *game.lman.GetLocation("Singapore"));
    HandOverBorneo(game);

    // The federation stands either way; war needs at least one place that is still Indonesian
    // under the old regime.
    if (std::ranges::count(game.lman, INDONESIA, &Location::Nationality) == 0) return;
    SetLevels(game, {INDONESIA, MALAYSIA, SINGAPORE, AUSTRALIA, NEW_ZEALAND, BRITAIN}, DIPLOMACY_FULL_TACTICAL);
    game.PostNews("War breaks out between Indonesia and Malaysia");
}

bool SukarnoRules(const World& world) {
    for (const std::string_view name : INDONESIAN_CENTRES) {
        // The first centre found settles the answer and the rest are not asked: on a map with
        // Samarinda but no Djakarta, Samarinda decides. A map with none of them gives false.
        if (const Location* centre = world.lman.GetLocation(name)) return centre->Nationality == INDONESIA;
    }
    return false;
}

// False for what is not Indonesian, which stays as it is.
bool JoinNewOrder(auto& placeOrUnit) {
    // Works for locations, divisions and squadrons alike, as each has a nationality and a team.
    // The result tells the caller whether to go on with the changes special to its kind.
    if (placeOrUnit.Nationality != INDONESIA) return false;
    placeOrUnit.Nationality = NEW_ORDER.TurnedTo;
    placeOrUnit.Team = ALLIED;
    return true;
}

DivisionTypeId NewOrderType(const DivisionType& type) {
    const auto* successor = std::ranges::find(NEW_ORDER_TYPES, DivisionTypeId{type.Index}, &Successor::Before);
    // Types without a row in the table become New Order infantry, so no division keeps a type of
    // the old army.
    return successor != std::end(NEW_ORDER_TYPES) ? successor->After : NEW_ORDER_INFANTRY;
}

// The navy stays loyal to the old regime.
void TurnIndonesiaWestward(GameLogic& game, const std::string& news) {
    for (Location& location : game.lman) {
        // Read before JoinNewOrder overwrites the team, because a hand-over is reported only for
        // land that was not Allied before.
        const Side holder = location.Team;
        if (!JoinNewOrder(location)) continue;
        if (holder != ALLIED && !location.Ocean) ReportHandOver(game, location, news);
        location.GuerrillaSpawnRate[AXIS] = 0;
        location.IntelLevel = {FULL_INTEL, FULL_INTEL};
    }
    for (Division& division : game.uman.dvn) {
        if (JoinNewOrder(division)) division.Type = &TypeOf(game.tables, NewOrderType(*division.Type));
    }
    for (Squadron& squadron : game.uman.sqn) {
        // Squadrons have no table of successors; they draw a new type for the current month
        // instead.
        if (JoinNewOrder(squadron)) squadron.SetRandomType(game, game.DateStatic, false, ANY_SQUADRON, false);
    }
}

void TakePlayerAlong(GameLogic& game) {
    // The player keeps the seat but changes nation and side, and game.fai and game.ai are set to
    // opposite teams to match.
    game.start.PlayerNation[0] = INDONESIA_NEW_ORDER;
    game.start.PlayerTeam[0] = ALLIED;
    game.fai.SetTeam(ALLIED);
    game.ai.SetTeam(AXIS);
}

void BeginNewOrder(GameLogic& game) {
    // Must be asked before the land is turned, since afterwards no centre is Indonesian in the old
    // sense.
    if (!SukarnoRules(game)) return;
    const std::string news{NEW_ORDER.News};
    TurnIndonesiaWestward(game, news);
    SetLevels(game, {INDONESIA, INDONESIA_NEW_ORDER, MALAYSIA, SINGAPORE, BRITAIN}, DIPLOMACY_NEUTRAL);
    // With more than one player nobody is moved across, and a single player of another nation is
    // not affected.
    if (game.start.PlayerCount == 1 && game.start.PlayerNation[0] == INDONESIA) TakePlayerAlong(game);
    game.PostNews(news);
}

// The month is an index as made by DateInt, and the function does its own checks, so a row can be
// added without touching the loop.
struct Event {
    int Month;
    void (*Happen)(GameLogic&);
};

// clang-format off
constexpr Event EVENTS[] = {
    {DateInt(11, 1975), FoundEastTimor},
    {DateInt(11, 1946), BritainLeavesIndonesia},
    {DateInt( 5, 1946), AustraliaLeavesIndonesia},
    {DateInt( 9, 1963), FoundMalaysia},
    {NEW_ORDER.Month,   BeginNewOrder},
};
// clang-format on

}  // namespace

void RunArchipelagoEvents(GameLogic& game) {
    // When one turn spans several of these months, the events run in table order, not by date: a
    // turn that covers May and November 1946 handles Britain before Australia.
    for (const Event& event : EVENTS) {
        if (MonthHasCome(game, event.Month)) event.Happen(game);
    }
}

}  // namespace varnholt
