#pragma once

#include "game/game_logic.h"

// The three phases in which a turn's orders are carried out, in the order in which they run.
namespace varnholt {

// Every squadron's mission, and the paradrops, air assaults and helicopter raids.
void ResolveAir(GameLogic& game);
// The fleets' moves and battles, then every march, sea transport, landing and change of base.
void ResolveSea(GameLogic& game);
// The battles wherever both sides have troops, and the captures that follow.
void ResolveLand(GameLogic& game);

}  // namespace varnholt
