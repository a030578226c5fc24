#pragma once

#include <span>

#include "world/equipment/aircraft_type.h"
#include "world/equipment/division_type.h"
#include "world/equipment/warship_type.h"

namespace varnholt {

// Everything that units are typed from. A record's row is its identity in saved games, and row 0 of the division,
// aircraft, warship and task-force tables is a placeholder.
struct TypeTables {
    std::span<const WeaponType> Weapons;
    std::span<const Munition> Munitions;
    std::span<const VehicleType> Vehicles;
    std::span<const DivisionType> Divisions;
    std::span<const AircraftType> Aircraft;
    std::span<const WarshipType> Warships;
    std::span<const TaskForceType> TaskForces;
};

}  // namespace varnholt
