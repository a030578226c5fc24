#pragma once

#include <string>

#include "world/equipment/type_tables.h"

// What the unit detail window and the encyclopedia both say about a type. Every line ends in a line break.
namespace varnholt {

std::string GetManeuverRating(float maneuverability);
std::string GetShipAARating(float antiAir);
std::string GetShipASWRating(float antiSubmarine);

// "12,345.6".
std::string GroupedTenths(double value);

// Crew, speed, range, ceiling and agility.
std::string PerformanceLines(const AircraftType& type);
// Sensors, guns and special abilities. `evasionSign` stands before the chance to evade a missile.
std::string SystemsLines(const AircraftType& type, std::string_view evasionSign);

// Displacement and speed.
std::string HullLines(const WarshipType& type);
// The guns, and after `separator` any torpedo tubes.
std::string GunsAndTubesLine(const WarshipType& type, std::string_view separator);
// Nothing for a ship that carries no aircraft.
std::string AirGroupLine(const WarshipType& type);

// Speed, range and weight.
std::string MobilityLines(const VehicleType& type);
std::string ArmamentLines(const VehicleType& type);

}  // namespace varnholt
