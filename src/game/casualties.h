#pragma once

#include "game/game_logic.h"

// The only writers of the casualty counters. What goes into the turn's report is the caller's business.
namespace varnholt {

// Takes the losses off the division, which must have that much to lose.
void AddGroundLosses(GameLogic& game, Division& division, const GroundLosses& losses);
// Takes off as many as the squadron has, and returns how many that was.
int AddAirLosses(GameLogic& game, Squadron& squadron, int aircraft);
// Only counts: it is the damage that takes a ship out of its task force.
void AddSeaLoss(GameLogic& game, const TaskForce& taskForce, const Ship& ship);

}  // namespace varnholt
