#pragma once

#include "game/game_logic.h"

// Making good what the fighting has cost. Units are only replenished at their own side's bases.
namespace varnholt {

void RepairBases(World& world);
// Also lets every division, wherever it is, recover morale and learn its trade.
void ReplenishDivisions(GameLogic& game);
void ReplenishSquadrons(GameLogic& game);
// Repairs the ships in port, and may fill the empty places aboard carriers.
void RefitFleets(GameLogic& game);

}  // namespace varnholt
