#pragma once

#include "world/equipment/type_tables.h"

// What a nation's airborne troops are shown flying in.
namespace varnholt {

const AircraftType& ParadropAircraft(const TypeTables& tables, Nation nation, int date);
const AircraftType& TransportHeli(const TypeTables& tables, Nation nation, int date);

}  // namespace varnholt
