#pragma once

#include "world/equipment/type_tables.h"

namespace varnholt {

// Each built-in table is constant, and built when it is first asked for.
std::span<const WeaponType> WeaponTable();
std::span<const Munition> MunitionTable();
std::span<const VehicleType> VehicleTable();
std::span<const DivisionType> DivisionTable();
std::span<const AircraftType> AircraftTable();
std::span<const WarshipType> WarshipTable();
std::span<const TaskForceType> TaskForceTable();

const TypeTables& BuiltInTables();

}  // namespace varnholt
