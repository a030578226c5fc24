#pragma once

#include "game/game_logic.h"
#include "screen/pages/page.h"

namespace varnholt {

// What happened at one location, and what it cost each side.
Page ReportPage(const GameLogic& game, const Location& place);

// Both sides' industry, the types that entered service, and what the viewer's side received.
Page ReinforcementsPage(const GameLogic& game, Side viewer);

Page IntelligencePage(const GameLogic& game);

}  // namespace varnholt
