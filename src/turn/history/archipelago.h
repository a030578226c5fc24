#pragma once

#include "game/game_logic.h"

namespace varnholt {

// The end of the empires in Malaya and the Indies, and the states that follow them.
void RunArchipelagoEvents(GameLogic& game);

}  // namespace varnholt
