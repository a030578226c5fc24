#pragma once

#include "game/game_logic.h"

// Routine orders that a human player (0 or 1) can have written for their idle units. They are checked like orders given
// by hand, and know nothing of the computer player's restraints or mistakes.
namespace varnholt {

void MoveDivisionsToFront(GameLogic& game, int player);
void SetupCAPOverLandUnits(GameLogic& game, int player);
void SetupCAPOverCities(GameLogic& game, int player);
void RebaseFightersToFrontlines(GameLogic& game, int player);

}  // namespace varnholt
