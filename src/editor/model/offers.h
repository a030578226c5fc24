#pragma once

#include <vector>

#include "world/world.h"

// What the editor's lists have to choose from, in table order and for the mission's start month.
namespace varnholt {

constexpr Side EITHER_TEAM = NO_SIDE;

// The nations that have a type of unit of that kind.
std::vector<Nation> NationsFielding(const TypeTables& tables, UnitKind kind);
// The same for any kind.
std::vector<Nation> NationsWithForces(const TypeTables& tables, Side side = EITHER_TEAM);

// Whatever their dates.
std::vector<const DivisionType*> DivisionTypesOf(const World& world, Nation nation);
// Of the land-based aircraft that it has had so far.
std::vector<AircraftClass> AircraftClassesOf(const World& world, Nation nation);
// Those for which a ship can still be found, which is partly a matter of chance.
std::vector<const TaskForceType*> TaskForceTypesOf(World& world, Nation nation);

// In service, the month of retirement included.
std::vector<const AircraftType*> AircraftTypesOf(const World& world, Nation nation);
// Likewise, followed by any other class that sails with the task force.
std::vector<const WarshipType*> WarshipTypesFor(const World& world, const TaskForce& taskForce);

}  // namespace varnholt
