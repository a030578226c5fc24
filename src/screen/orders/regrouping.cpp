/*
 * Splits and merges task forces, clearing up the orders of those that go.
 */
#include "screen/orders/regrouping.h"

#include "game/orders.h"

namespace varnholt {

bool SplitTaskForce(GameLogic& game, TaskForce& taskForce) {
    if (!game.uman.SplitTaskForce(taskForce)) return false;
    // Only after a successful split, so that a refused one keeps its order.
    DeleteOrder(game, taskForce.Order);
    return true;
}

void MergeTaskForces(GameLogic& game, const std::vector<TaskForce*>& taskForces) {
    if (taskForces.size() < 2) return;
    TaskForce& kept = *taskForces.front();
    for (TaskForce* joining : std::span{taskForces}.subspan(1)) {
        // The list is emptied before the ships move, so the loop walks a copy of its own.
        for (Ship* ship : std::exchange(joining->Ships, {})) kept.Adopt(*ship);
        DeleteOrder(game, joining->Order);
        game.uman.Remove(*joining);
    }
    kept.Type = nullptr;
    kept.GenerateNameFromShips(game.random);
}

}  // namespace varnholt
