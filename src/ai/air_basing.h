#pragma once

#include "ai/plan.h"

// Where the computer player keeps its aircraft.
namespace varnholt {

// Patrols over own bases, and transfers from bases that have fighters to spare.
void PlanAirDefence(Plan& plan);
// Squadrons that found no mission drift towards more valuable bases.
void PlanRebasing(Plan& plan);

}  // namespace varnholt
