#pragma once

#include "game/game_logic.h"

// The new units that a side's industry turns out, at random and mostly at its larger bases.
namespace varnholt {

// Paid for from the banked industry points.
void ProduceLandAndAirUnits(GameLogic& game);
// These cost nothing, but no fleet is fitted out in a port where only the enemy has troops.
void LaunchTaskForces(GameLogic& game, const PerLocation<PerSide<int>>& troops);

}  // namespace varnholt
