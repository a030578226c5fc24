#pragma once

#include "world/world.h"

namespace varnholt {

// Draws every location's temperature, sky and snow for the season.
void UpdateWeather(World& world);
// The same for a time of year, counted in months from New Year's Day.
void DrawWeather(World& world, float months, float temperatureOffset);

}  // namespace varnholt
