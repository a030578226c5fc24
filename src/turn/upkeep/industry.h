#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Sets each side's industrial capacity and banks the turn's production.
void CalculateIndustryScores(GameLogic& game);
// The capacity that this turn's damage has left.
int AvailableIndustry(const GameLogic& game, Side side);

}  // namespace varnholt
