#pragma once

#include <string>

#include "world/units/division.h"

// How large a force is, as far as the viewer's intelligence lets it know.
namespace varnholt {

// A viewer's intelligence level must be above these for enemy units to be...
constexpr float INTEL_LISTED = 0;
constexpr float INTEL_IDENTIFIED = 5;
constexpr float INTEL_BANDED = 25;
constexpr float INTEL_EXACT = 50;

std::string GroundStr(int men, int armour, int guns, float intel);
// An exact count names the vehicle that the division has at that date.
std::string GroundStr(const Division& division, float intel, int date);
std::string AirStr(int aircraft, float intel);
std::string SeaStr(int ships, float intel);

}  // namespace varnholt
