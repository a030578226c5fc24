/*
 * Brings in the units of each scheduled group that falls due in the turn just played. Within a
 * group the divisions come first, then squadrons, then task forces, so a squadron can be handled
 * before its own carrier is in play. IsAtSeaByNow therefore looks ahead in the schedule instead of
 * asking only what is already there. A unit that finds no place, or that the unit manager does not
 * accept, is passed over without a report of arrival.
 */
#include "turn/upkeep/schedule.h"

#include "base/log.h"
#include "game/territory.h"
#include "turn/upkeep/arrivals.h"
#include "world/units/raising.h"

namespace varnholt {
namespace {

constexpr float INTEL_FROM_NEW_SQUADRON = 5;
constexpr float INTEL_FROM_NEW_TASK_FORCE = 50;

bool IsDue(const GameLogic& game, const ReinforcementGroup& group) {
    return DateIntInLastTurn(group.ArrivalDate, game.date, game.DisplayTimeIncrement);
}

// True for a carrier afloat whose task force is in play, or is due this turn while a task force
// slot is still free.
bool IsAtSeaByNow(const GameLogic& game, const Ship& ship) {
    // The ship's task force is dereferenced below, so null has to be ruled out here.
    if (ship.IsSunk() || ship.TaskForce == nullptr) return false;
    const auto bringsIt = [&](const ReinforcementGroup& group) {
        return Contains(group.tf, ship.TaskForce) && IsDue(game, group);
    };
    if (game.uman.InPlay(*ship.TaskForce)) return true;
    return game.uman.tf.FreeSlots() > 0 && std::ranges::any_of(game.uman.Reinforcements, bringsIt);
}

// Its own base, or else the first on the map that its side holds. Null when there is none.
Location* FindAirfield(GameLogic& game, const Squadron& squadron) {
    const auto canLand = [&](const Location& base) { return base.Team == squadron.Team && !base.Ocean; };
    if (canLand(*squadron.Location)) return squadron.Location;
    LOG_INFO("{} unable to deploy; base held by enemy!", squadron.Name);
    for (Location& base : game.lman) {
        if (!canLand(base)) continue;
        LOG_INFO("Deploying to {} instead", base.Name);
        return &base;
    }
    return nullptr;
}

void Arrive(GameLogic& game, Division& division, bool invasion) {
    // An ordinary division needs its base in friendly hands; an invasion force skips this test.
    if (!invasion && division.Location->Team != division.Team) return;
    if (game.uman.AddDivision(division) == nullptr) return;
    division.Location->IntelLevel[division.Team] += INTEL_FROM_NEW_DIVISION;
    ReportArrival(game, division);
    // Only an invasion force lands among the enemy, and so may take the place.
    if (invasion) {
        NoteArrival(game, division,
                    fmt::format("Reinforcements: {} arrives in {}", division.Name, division.Location->Name), false);
    }
}

// An air group comes aboard its carrier, whoever holds those waters; without the ship it needs an airfield.
void Arrive(GameLogic& game, Squadron& squadron) {
    // The link is cut for good, before a base is chosen, so that the squadron is treated as
    // land-based from here on.
    if (squadron.Carrier != nullptr && !IsAtSeaByNow(game, *squadron.Carrier)) squadron.Carrier = nullptr;
    Location* base = squadron.Carrier != nullptr ? squadron.Carrier->TaskForce->Location : FindAirfield(game, squadron);
    // The base is tested first, so a squadron with nowhere to land is not added to the units in
    // play.
    if (base == nullptr || game.uman.AddSquadron(squadron) == nullptr) return;

    LOG_INFO("Reinforcements arrive: {} in {}", squadron.Name, base->Name);
    // This may differ from the scheduled base, so it is set before the arrival is reported.
    squadron.Location = base;
    base->IntelLevel[squadron.Team] += INTEL_FROM_NEW_SQUADRON;
    ReportArrival(game, squadron);
}

void Arrive(GameLogic& game, TaskForce& taskForce) {
    // The intelligence gain and the report below depend on the fleet having been accepted.
    if (AddTaskForce(game, taskForce) == nullptr) {
        LOG_INFO("{} was not added, AddTaskForce returned null.", taskForce.Name);
        return;
    }
    LOG_INFO("Reinforcements arrive: {} in {}({} ships)", taskForce.Name, taskForce.Location->Name,
             taskForce.TotalShipCount());
    taskForce.Location->IntelLevel[taskForce.Team] += INTEL_FROM_NEW_TASK_FORCE;
    ReportArrival(game, taskForce);
}

}  // namespace

void LandScheduledGroups(GameLogic& game) {
    for (const ReinforcementGroup& group : game.uman.Reinforcements) {
        if (!IsDue(game, group)) continue;
        for (Division* division : group.dvn) Arrive(game, *division, group.InvasionForce);
        for (Squadron* squadron : group.sqn) Arrive(game, *squadron);
        for (TaskForce* taskForce : group.tf) Arrive(game, *taskForce);
    }
}

}  // namespace varnholt
