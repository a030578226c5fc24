#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Now and then a squadron at a large enough base converts to a newer type of its nation.
void UpgradeAircraft(GameLogic& game);

// Whether the squadron could convert to that type, at its present base and in that month.
bool IsUpgradeFor(const Squadron& squadron, const AircraftType& candidate, int date);

}  // namespace varnholt
