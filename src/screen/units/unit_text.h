#pragma once

#include <string>

#include "world/units/division.h"

namespace varnholt {

// A unit in a few words, as far as the viewer's intelligence lets it be known.
struct UnitDescription {
    std::string Name;
    std::string Strength;
    std::string PowerBar;  // One to six squares, for a division that is known exactly.
};

// `date` is a month index, which decides a division's vehicle.
UnitDescription DescribeUnit(const Unit& unit, float intel, int date);

// "Move to Seoul".
std::string DescribeOrder(const Order& order);

// One figure for a division's fighting worth, by which to compare it with others.
float DivisionPower(const Division& division);

}  // namespace varnholt
