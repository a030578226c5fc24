#pragma once

#include "screen/windows/fact_card.h"
#include "world/world.h"

// Which types the encyclopedia lists, and what it says about them.
namespace varnholt {

bool AircraftInUse(const World& world, const AircraftType& type);
// A class stays listed when its last ship has sunk.
bool ShipInUse(const World& world, const WarshipType& type);
// Also when the divisions that are meant to have it have lost every one.
bool TankInUse(const World& world, const VehicleType& type);

FactCard ArticleOn(const World& world, const AircraftType& type);
FactCard ArticleOn(const World& world, const WarshipType& type);
FactCard ArticleOn(const World& world, const VehicleType& type);

}  // namespace varnholt
