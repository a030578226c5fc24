#pragma once

#include <vector>

#include "combat/action.h"

namespace varnholt::combat {

// Who is where once the fleets have sailed and before any troops move. Every list is in slot order.
struct NavalPhase {
    explicit NavalPhase(GameLogic& logic)
        : game(logic),
          TaskForcesAt(ByLocation(game.uman.tf, game.lman)),
          DivisionsAt(ByLocation(game.uman.dvn, game.lman)),
          SquadronsAt(ByLocation(game.uman.sqn, game.lman)),
          Allowance(game.uman) {}

    // It still has ships, and has not withdrawn from a battle.
    bool OnStation(const TaskForce& fleet) const { return !fleet.Ships.empty() && !game.TaskForceFleeing[fleet.Index]; }

    GameLogic& game;
    PerLocation<std::vector<TaskForce*>> TaskForcesAt;
    PerLocation<std::vector<Division*>> DivisionsAt;
    PerLocation<std::vector<Squadron*>> SquadronsAt;
    LossAllowance Allowance;
};

// The stages of the phase, in their order.
void FightNavalBattles(NavalPhase& phase);
void BombardCoasts(NavalPhase& phase);
void RaidConvoys(NavalPhase& phase);
void InterceptDepartures(NavalPhase& phase);
void AttackTroopShips(NavalPhase& phase);
void CarryOutMoves(NavalPhase& phase);

}  // namespace varnholt::combat
