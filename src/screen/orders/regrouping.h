#pragma once

#include "game/game_logic.h"

namespace varnholt {

// A task force that leaves play in either way takes its order with it.

// Every ship becomes a task force of its own. False, with nothing changed, when there is no room for so many.
bool SplitTaskForce(GameLogic& game, TaskForce& taskForce);

// The first takes the ships of the others, and a name to suit them.
void MergeTaskForces(GameLogic& game, const std::vector<TaskForce*>& taskForces);

}  // namespace varnholt
