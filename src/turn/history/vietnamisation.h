#pragma once

#include "game/game_logic.h"

namespace varnholt {

// From 1970 on, and ever faster, South Vietnam's allies call their troops home, unless the war has spread.
void WithdrawAlliesFromVietnam(GameLogic& game);

}  // namespace varnholt
