#pragma once

#include "combat/action.h"

// What a nuclear weapon does, whether an aircraft or a ship delivers it.
namespace varnholt::combat {

// Wrecks the place and all but annihilates the divisions there, friend and foe alike.
void Detonate(const Action& strike, std::span<Division* const> divisions);
// Destroys at most `present` aircraft of a squadron whose airfield was hit.
void BlastAirfield(const Action& strike, Squadron& squadron, float exposure, int present);

}  // namespace varnholt::combat
