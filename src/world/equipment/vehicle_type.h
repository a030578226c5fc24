/*
 * Defines a vehicle as plain figures plus its weapons and missiles, with a combat rating that is
 * stored and not recomputed on reading. The weapons and munitions are pointers to records held
 * elsewhere, which must outlive the vehicle.
 */
#pragma once

#include <vector>

#include "world/equipment/munition.h"
#include "world/equipment/weapon_type.h"
#include "world/nations.h"

namespace varnholt {

struct VehicleFigures {
    std::string_view Name = "Default Vehicle";
    float Speed = 0;
    float Range = 0;
    float Weight = 0;  // Tonnes.
    float MainGunAmmunition = 0;
    int ActionDisplayIndex = 0;  // Its picture in the battle replay.
    bool LightVehicle = false;
};

struct VehicleType : VehicleFigures {
    VehicleType(int row, const VehicleFigures& figures, std::vector<const WeaponType*> weapons,
                std::vector<const Munition*> munitions = {});

    float GetTLI() const;
    float GetOLI() const { return OLI; }
    // Call this after changing Weapons or any figure, or GetOLI keeps returning the old rating.
    // Without weapons the rating is 0.
    void UpdateOLI();

    // The order matters: UpdateOLI takes the rate of fire from the first entry alone, while GetTLI
    // sums over the whole list.
    std::vector<const WeaponType*> Weapons;  // Main gun first.
    std::vector<const Munition*> Munitions;  // A launcher's missiles.
    float OLI = 0;
    int DictionaryIndex;
};

const VehicleType* GetVehicleTypeByName(std::span<const VehicleType> vehicles, std::string_view name);
const VehicleType* GetDefaultVehicleForNation(std::span<const VehicleType> vehicles, Nation nation);

}  // namespace varnholt
