#pragma once

#include "mapview/replay/actors/battlefield.h"
#include "mapview/replay/script.h"

namespace varnholt {

// Puts everything but the aircraft in its place, and starts the din of a ground battle.
void StageForces(Battlefield& field, const ReplayScript& script);

}  // namespace varnholt
