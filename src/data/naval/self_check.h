#pragma once

#include <span>

#include "world/equipment/warship_type.h"

namespace varnholt {

// Checks the naval tables against each other: logs an error for every warship class whose nation and hull class no
// template asks for, since no random task force can ever hold such a ship. Dates and sides are not compared.
void BuiltInTest(std::span<const WarshipType> warships, std::span<const TaskForceType> templates);

}  // namespace varnholt
