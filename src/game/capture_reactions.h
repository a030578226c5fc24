#pragma once

#include "game/game_logic.h"

namespace varnholt {

// What the wider world does when the allies have taken a place: reinforcements, the end of an insurgency, an uprising.
void ReactToAlliedCapture(GameLogic& game, const Location& captured);

}  // namespace varnholt
