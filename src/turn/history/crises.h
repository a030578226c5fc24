#pragma once

#include "game/game_logic.h"

namespace varnholt {

// The turns of the Cold War in Korea and the Taiwan Strait, which draw nations into the fighting or out of it.
void RunCrises(GameLogic& game);

}  // namespace varnholt
