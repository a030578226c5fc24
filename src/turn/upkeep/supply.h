#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Traces each side's supply from its sources and ports. With `subtractSupplyUsage` it then feeds or starves the troops.
void UpdateSupplyLines(GameLogic& game, bool subtractSupplyUsage);

}  // namespace varnholt
