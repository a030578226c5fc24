#pragma once

#include <string>

#include "game/game_logic.h"

namespace varnholt {

// The one way to give an order, for the player and the computer alike. Returns why it is refused, and then nothing has
// changed; or the empty text, and then it has replaced the unit's earlier order. A move to where the unit already is
// only takes that order back.
std::string AddOrder(GameLogic& game, Unit& unit, Location& target, OrderType type);
// Null is ignored.
void DeleteOrder(GameLogic& game, Order* order);
void ClearOrders(GameLogic& game);

// How far from its base a squadron can fly a mission, in kilometres.
float MissionRadius(const GameLogic& game, const Squadron& squadron);
// The same without the help of tankers.
float UnrefuelledRadius(const Squadron& squadron);

}  // namespace varnholt
