/*
 * Resolves the sea phase: the fleets sail, gather intelligence where they arrive, and then go
 * through battles, bombardment, raids and the later stages. Positions are indexed once, after
 * sailing, and all stages share that one NavalPhase.
 */
#include "combat/naval/naval_phase.h"

#include "combat/combat.h"

namespace varnholt {
namespace combat {
namespace {

constexpr float INTEL_PER_TASK_FORCE = 2;
constexpr float INTEL_PER_SUBMARINE = 5;

std::string_view Purpose(OrderType voyage) {
    switch (voyage) {
        case ORDER_BOMBARD: return " to perform naval bombardment";
        case ORDER_CONVOYATTACK: return " to attack merchant shipping";
        case ORDER_NAVAL_NUCLEAR_STRIKE: return " to perform nuclear strike";
        default: return "";
    }
}

// The fleet's order must not be null. The arrival needs a second action, built after the location
// has changed, while the departure is logged from the old place.
void Sail(GameLogic& game, TaskForce& fleet) {
    Action(game, fleet, CATEGORY_NAVALCOMBAT).Log("{} leaves {}", fleet.Name, fleet.Location->Name);
    fleet.Location = fleet.Order->Location;
    const Action arrival(game, fleet, CATEGORY_NAVALCOMBAT);
    arrival.Log("{} moves to {}{}", fleet.Name, fleet.Location->Name, Purpose(fleet.Order->Type));
}

// Clears old withdrawals before a new battle can set them. Squadrons come second because they copy
// the location their carrier's fleet has just reached.
void MoveTaskForces(GameLogic& game) {
    for (TaskForce& fleet : game.uman.tf) {
        game.TaskForceFleeing[fleet.Index] = false;
        if (fleet.Order != nullptr) Sail(game, fleet);
    }
    for (Squadron& squadron : game.uman.sqn) {
        const TaskForce* fleet = squadron.Carrier != nullptr ? squadron.Carrier->TaskForce : nullptr;
        if (fleet != nullptr && fleet->Order != nullptr) squadron.Location = fleet->Location;
    }
}

void KeepWatch(GameLogic& game) {
    for (const TaskForce& fleet : game.uman.tf) {
        // A task force with three submarines adds 2 + 3 * 5 = 17 for its side; one without ships
        // still adds 2.
        float& intel = fleet.Location->IntelLevel[fleet.Team];
        intel += INTEL_PER_TASK_FORCE;
        for (const Ship* ship : fleet.Ships) {
            if (ship->Type->Submarine) intel += INTEL_PER_SUBMARINE;
        }
    }
}

}  // namespace
}  // namespace combat

void ResolveSea(GameLogic& game) {
    using namespace combat;
    MoveTaskForces(game);
    KeepWatch(game);
    NavalPhase phase(game);
    FightNavalBattles(phase);
    BombardCoasts(phase);
    RaidConvoys(phase);
    InterceptDepartures(phase);
    AttackTroopShips(phase);
    CarryOutMoves(phase);
}

}  // namespace varnholt
