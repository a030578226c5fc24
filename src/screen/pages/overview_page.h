#pragma once

#include <span>

#include "game/game_logic.h"
#include "screen/pages/page.h"

namespace varnholt {

// What the panel shows while no location is selected: the two texts below.
Page OverviewPage(const GameLogic& game);

// What each side must still do to win, or who has won and why.
Page GetVictoryConditionText(const GameLogic& game);
// The casualties of the whole game.
Page GetStatisticsText(const GameLogic& game);

// "A", "A or B", "A, B, or C".
std::string CreateListString(std::span<const std::string> texts, std::string_view conjunction);

}  // namespace varnholt
