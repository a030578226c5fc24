#pragma once

#include "game/game_logic.h"
#include "screen/pages/forces_at_base.h"
#include "screen/pages/page.h"

namespace varnholt {

// The info tab: the place, and the forces there as far as the viewer knows them.
Page BasePage(const GameLogic& game, const Location& base, Side viewer);

}  // namespace varnholt
