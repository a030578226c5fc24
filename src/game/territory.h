#pragma once

#include "game/game_logic.h"

namespace varnholt {

// The men that each side's divisions have at each location.
PerLocation<PerSide<int>> CountTroops(const World& world);

// Hands over every location whose holder has no more than a remnant left in the face of a stronger enemy.
void UpdateBaseOwnership(GameLogic& game);

// All of the nation's land goes to the conqueror, and what forces it has there lay down their arms.
void NationalSurrender(GameLogic& game, Nation conquered, Side conqueror);

}  // namespace varnholt
