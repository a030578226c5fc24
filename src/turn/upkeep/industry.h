#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Sets each side's industrial capacity and banks the turn's production.
void CalculateIndustryScores(GameLogic& game);
// The capacity that this turn's damage has left.
int AvailableIndustry(const GameLogic& game, Side side);
// The side may run into debt.
void SpendIndustry(GameLogic& game, Side side, int points);

// Rates of building and repair are given by the month, of which a day counts as this much.
constexpr float MONTHS_PER_DAY = 0.03f;
// One draw, which is won the more often the nearer the turn's effort comes to what would make it certain.
bool IsBuiltThisTurn(GameLogic& game, float monthlyEffort, int certainEffort);

}  // namespace varnholt
