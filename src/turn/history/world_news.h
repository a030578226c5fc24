#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Changes of leader and other news of the nations that take part. It has no effect on the war.
void PostWorldNews(GameLogic& game);

}  // namespace varnholt
