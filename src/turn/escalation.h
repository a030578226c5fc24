#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Draws nations deeper into the war for the turn's orders and captures, and announces every change.
void UpdateDiplomacy(GameLogic& game);

// Announces nothing.
void SetDiplomacyLevel(World& world, Nation nation, DiplomacyLevel level);
// Whether the nation has troops or land on this map.
bool IsNationInvolved(const World& world, Nation nation);

}  // namespace varnholt
