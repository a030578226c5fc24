#pragma once

#include <span>

#include "game/game_logic.h"

namespace varnholt::QJM {

// The share of the division that falls in a day. `oppositionFactor` is its side's combat power over the enemy's.
float CalculateCasualtyRate(const Division& division, float totalForceSize, float oppositionFactor);

}  // namespace varnholt::QJM

namespace varnholt::combat {

// A division that has fled or has no men left is out of the battle, whatever guns it still has.
inline bool FightsAt(const Division& division, const Location& location) {
    return division.Location == &location && division.Strength > 0;
}

// Works out what a day's fighting costs each division, into the same place of `losses`, and changes no unit.
// Returns true, with nothing written, when a side cannot fight and the battle is over.
bool Simulate1DayGroundCombat(std::span<Division* const> divisions, const Location& location, int date,
                              std::span<GroundLosses> losses);

}  // namespace varnholt::combat
