#pragma once

#include <string>

#include "world/equipment/aircraft_type.h"

namespace varnholt {

// A name as the nation's air force would give it at that date: "VF-51", "176th Fighter Aviation Regiment".
std::string RandomSquadronName(Random& random, Nation nation, const AircraftType& type, bool carrierBased, int date);

}  // namespace varnholt
