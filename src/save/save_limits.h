#pragma once

#include <cstddef>
#include <limits>

#include "base/calendar.h"

// What a file may hold. The limits are far beyond any war of the period, and near enough that a turn neither overflows
// nor takes for ever. The editor keeps its fields within them.
namespace varnholt {

// The largest campaign's save is under half a megabyte, and even a registry filled with units and ships comes to some
// seven; anything larger is padding, and is refused before it is parsed.
constexpr std::size_t MAX_SAVE_BYTES = std::size_t{8} << 20U;
constexpr int MAX_JSON_DEPTH = 8;
constexpr int MAX_NAME_BYTES = 400;
constexpr int MAX_TEXT_BYTES = 20000;
constexpr int MAX_SAVED_LOCATIONS = 2000;
constexpr int MAX_SAVED_UNITS = 12000;  // Of each kind, those yet to arrive included.
constexpr int MAX_SAVED_SHIPS = 50000;
constexpr int MAX_SHIPS_AFLOAT = 10000;

constexpr int EARLIEST_YEAR = 1900;
constexpr int LATEST_YEAR = 9999;
constexpr int LATEST_MONTH = DateInt(12, LATEST_YEAR);
constexpr int MAX_TURN_DAYS = 365;

constexpr int MAX_MEN = 500000;  // So that a full registry's men still fit an int.
constexpr int MAX_HEAVY_EQUIPMENT = 20000;
constexpr int MAX_AIRCRAFT = 1000;
constexpr int MAX_INDUSTRY = 100000;
constexpr int MAX_AGGRESSION = 10000;
constexpr int MAX_GUERRILLA_RATE = 1000;
constexpr int MAX_KILLS = 10000000;
constexpr int MAX_TALLY = 1000000000;
constexpr int MAX_COUNTER = std::numeric_limits<int>::max();

}  // namespace varnholt
