#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Brings in the scheduled units whose month began during the turn. One that cannot arrive now never will.
void LandScheduledGroups(GameLogic& game);

}  // namespace varnholt
