#pragma once

#include <vector>

#include "game/computer_player.h"
#include "world/world.h"

namespace varnholt {

// The computer player makes the historical landing there, if it can, in that month.
constexpr std::string_view INCHON = "Inch'on";
constexpr int INCHON_LANDING_DATE = DateInt(9, 1950);

// In percent. The plan divides by these, so one that is not positive counts as the usual 100.
float ScenarioAggressionOf(const AI& ai);
float AggressionOf(const AI& ai);

// What each place on the map is worth to one side.
struct Rankings {
    // Each is null when there is no such place.
    Location* GetRandomFriendlyBase(Random& random) const;
    Location* GetRandomFriendlyOrOceanBase(Random& random) const;
    Location* GetRandomEnemyBase(Random& random) const;
    Location* GetRandomEnemyOrOceanBase(Random& random) const;

    PerLocation<float> LocationValue;
    // Land hops to the nearest place that the side does not hold. In a naval war every coast is the front.
    PerLocation<int> DistanceFromFrontline;
    // An own port from which an enemy coast can be reached by sea.
    PerLocation<bool> InNavalRange;
    int HostileBaseCount = 0;  // The enemy's places on land. Without any, nothing is ranked.

    std::vector<Location*> RankedLocation;  // The most valuable first.
    // Ranks, in order. Ocean zones count for both sides, whoever holds them.
    std::vector<int> FriendlyLocationIndex;
    std::vector<int> FriendlyOrOceanLocationIndex;
    std::vector<int> EnemyLocationIndex;
    std::vector<int> EnemyOrOceanLocationIndex;
};

// Also notes each location's rank in the location.
Rankings UpdateRankings(World& world, const AI& ai);
// -1 before the first ranking.
int GetLocationRankedIndex(const Location& location);

}  // namespace varnholt
