#pragma once

#include "combat/action.h"

namespace varnholt::combat {

// Fights out the turn's days between the divisions at a place. Returns how many of each side fled.
PerSide<int> FightGroundBattle(GameLogic& game, Location& place, std::span<Division* const> divisions);

// Opens the battle's log with the ground and the state of the two armies. The action is the attacker's.
void DescribeBattlefield(const Action& assault, std::span<Division* const> divisions);

// Where a beaten division can fall back to; null when it is cut off.
Location* FindRetreat(GameLogic& game, const Division& division);

}  // namespace varnholt::combat
