#pragma once

#include "world/world.h"

namespace varnholt {

// Draws every location's temperature, sky and snow for the season.
void UpdateWeather(World& world);

}  // namespace varnholt
