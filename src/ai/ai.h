#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Plans the coming turn for those units of the computer player's side that the human does not command.
void CalculateAIOrders(GameLogic& game, AI& ai);

}  // namespace varnholt
