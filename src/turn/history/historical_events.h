#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Fires the events of every month that began during the turn, as far as the course of this war still allows them.
void RunHistoricalEvents(GameLogic& game);

}  // namespace varnholt
