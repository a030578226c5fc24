#pragma once

#include <span>
#include <vector>

#include "world/equipment/division_type.h"

namespace varnholt {

using EquipmentSet = std::vector<DivisionEquipment>;

// How some divisions of the Pacific war were armed. The built-in division types do not use these: they count every
// man as a rifleman, and rate their guns and armour apart.
std::span<const EquipmentSet> DivisionEquipmentSets();

}  // namespace varnholt
