#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Books the turn's industry damage and names the `victor`, if there is one. A game is only ever decided once.
void CheckVictoryConditions(GameLogic& game);

}  // namespace varnholt
