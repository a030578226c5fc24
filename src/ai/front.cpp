/*
 * Measures how far each place lies from the fighting, by road and by air. Places that touch the
 * other side are set to zero, and repeated passes along the roads then give their neighbours one
 * hop more each time. Bomber range is a separate test of each place on land against every hostile
 * one, by straight distance.
 */
#include "ai/front.h"

#include <algorithm>

#include "world/movement.h"

namespace varnholt {
namespace {

constexpr int SPREADING_PASSES = 20;

bool BordersEnemy(const Location& location) {
    return std::ranges::any_of(location.LandRoute, [&](const Location* next) { return next->Team != location.Team; });
}

// Counts only coasts of another side that a naval unit could reach from here, so a shore on closed
// waters is no front.
bool FacesEnemyCoast(const World& world, const Location& location) {
    return !location.LandLocked && std::ranges::any_of(world.lman, [&](const Location& coast) {
        return coast.Team != location.Team && NavalUnitCanMove(world, location, coast);
    });
}

}  // namespace

void SpreadAlongRoads(const LocationManager& map, PerLocation<int>& distance, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        for (const Location& location : map) {
            int& hops = distance[location];
            // Distances are lowered in place, so one pass may carry a value several hops, but is
            // sure of only one. A neighbour not yet reached offers 999 + 1, which cannot beat 999,
            // so places without a road to the front keep that value.
            for (const Location* next : location.LandRoute) hops = std::min(hops, distance[*next] + 1);
        }
    }
}

PerLocation<int> CalculateLocationDistancesFromFrontlines(const World& world, bool coastlinesAreFrontlines) {
    PerLocation<int> distance(world.lman, FAR_FROM_THE_FRONT);
    for (const Location& location : world.lman) {
        if (BordersEnemy(location) || (coastlinesAreFrontlines && FacesEnemyCoast(world, location))) {
            distance[location] = 0;
        }
    }
    SpreadAlongRoads(world.lman, distance, SPREADING_PASSES);
    return distance;
}

PerLocation<bool> CalculateBomberRange(const LocationManager& map, float range) {
    PerLocation<bool> threatened(map);
    for (const Location& location : map) {
        // The place itself needs no exclusion, because its team never differs from its own.
        threatened[location] = !location.Ocean && std::ranges::any_of(map, [&](const Location& airfield) {
            return !airfield.Ocean && airfield.Team != location.Team && map.DistanceBetween(location, airfield) < range;
        });
    }
    return threatened;
}

}  // namespace varnholt
