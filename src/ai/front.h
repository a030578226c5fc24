#pragma once

#include "world/world.h"

// Where the two sides meet.
namespace varnholt {

// The distance of a place from which no road leads to the front.
constexpr int FAR_FROM_THE_FRONT = 999;

// Lowers each place's distance to one more than a land neighbour's, in so many passes over the map.
void SpreadAlongRoads(const LocationManager& map, PerLocation<int>& distance, int passes);

// The land hops from each place to its own holder's front, so it serves both sides.
PerLocation<int> CalculateLocationDistancesFromFrontlines(const World& world, bool coastlinesAreFrontlines);

// The places on land that lie closer than so many kilometres to land of their holder's enemy.
PerLocation<bool> CalculateBomberRange(const LocationManager& map, float range);

}  // namespace varnholt
