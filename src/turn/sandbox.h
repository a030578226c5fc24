#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Lays the player's sandbox choices over the scenario that the game has just taken.
void ApplySandboxSettings(GameLogic& game);

}  // namespace varnholt
