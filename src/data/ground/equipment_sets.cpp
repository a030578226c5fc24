/*
 * Lists weapon mixes for infantry, giving each weapon its share of the whole. The weapons are
 * looked up by name when the sets are first requested, and the result is kept for later calls.
 */
#include "data/ground/equipment_sets.h"

#include "data/tables.h"

namespace varnholt {
namespace {

// The name is the only key to the weapon, so it must be spelled as in WeaponTable.
DivisionEquipment Share(float proportion, std::string_view weapon) {
    return {proportion, GetWeaponTypeByName(WeaponTable(), weapon)};
}

}  // namespace

std::span<const EquipmentSet> DivisionEquipmentSets() {
    // The shares of each set add up to about 1: 0.9986 for the first, 0.9998 for the second and 1
    // for the third. Raising one share means lowering another to keep that total.
    static const EquipmentSet sets[] = {
        // Japanese infantry.
        {
            Share(0.9256, "Type 99 Arisaka"),
            Share(0.0302, "Type 96"),
            Share(0.027, "Type 89 'Knee mortar'"),
            Share(0.0095, "Type 92 machine gun"),
            Share(0.0047, "Type 38 75mm gun"),
            Share(0.0016, "Type 94 AT gun"),
        },
        // American infantry with self-loading rifles.
        {
            Share(0.303, "M1 Garand"),
            Share(0.6104, "M1 Carbine"),
            Share(0.0475, "M1918 BAR"),
            Share(0.009, "M1917 Browning"),
            Share(0.0168, "M1919 Browning"),
            Share(0.0085, "M2 mortar"),
            Share(0.0013, "M1 75mm pack howitzer"),
            Share(0.0013, "M2A1 105mm howitzer"),
            Share(0.002, "M3A1 37mm AT gun"),
        },
        // American infantry with bolt-action rifles.
        {
            Share(0.7499, "M1903 Springfield"),
            Share(0.1719, "M1A1 Thompson"),
            Share(0.021, "M1918 BAR"),
            Share(0.0222, "M1917 Browning"),
            Share(0.0268, "M1919 Browning"),
            Share(0.004, "M2 mortar"),
            Share(0.0015, "M1 75mm pack howitzer"),
            Share(0.0005, "M2A1 105mm howitzer"),
            Share(0.0022, "M3A1 37mm AT gun"),
        },
    };
    // The array is static, so the span stays valid after the return.
    return sets;
}

}  // namespace varnholt
