#pragma once

#include "game/game_logic.h"

namespace varnholt {

// A division with this many men, or fewer, neither holds ground nor stays in play.
constexpr int REMNANT_STRENGTH = 20;

// Takes what combat has emptied out of play and names it in the reports. A sunk carrier's squadrons move to another
// ship or are lost.
void RemoveEmptyUnits(GameLogic& game);

// Names the unit as destroyed in its location's report and takes it out of play.
void DestroyUnit(GameLogic& game, const Unit& unit);

}  // namespace varnholt
