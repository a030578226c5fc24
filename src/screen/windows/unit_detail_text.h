#pragma once

#include <string>
#include <vector>

#include "world/units/unit_manager.h"

// The texts of the unit detail window. `date` is a month index, which decides a division's vehicle.
namespace varnholt {

std::string DivisionText(const Division& division, int date);
// What follows the name of a division's vehicle.
std::string VehicleText(const VehicleType& type);

std::string SquadronText(const Squadron& squadron);

// The line above its ships.
std::string TaskForceText(const TaskForce& taskForce);
// Carriers first; ships of one hull class keep their order.
std::vector<const Ship*> ShipsByClass(const TaskForce& taskForce);
// "Fletcher Destroyer".
std::string ShipClassText(const WarshipType& type);
// What follows a ship's name and class, while it lies where its task force is.
std::string ShipText(const Ship& ship, const TaskForce& taskForce);

}  // namespace varnholt
