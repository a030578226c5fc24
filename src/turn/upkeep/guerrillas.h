#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Carries out the orders to recruit: each forms one or two irregular units at its target.
void RecruitLocals(GameLogic& game);
// Where a place's people side with its holder's enemy, they may take up arms of their own accord.
void RaiseGuerrillas(GameLogic& game);

// The kind of unit that the nation's irregulars form at this date. Null for `NONE`.
const DivisionType* GetPartisanUnit(World& world, Nation nation);

}  // namespace varnholt
