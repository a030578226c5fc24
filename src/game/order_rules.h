#pragma once

#include <string>

#include "game/game_logic.h"

namespace varnholt {

// Why this unit may not be given such an order for that target, or the empty text. `AddOrder` asks this first.
std::string RefuseOrder(const GameLogic& game, const Unit& unit, const Location& target, OrderType type);

}  // namespace varnholt
