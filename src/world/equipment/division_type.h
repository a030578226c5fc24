#pragma once

#include <vector>

#include "world/equipment/vehicle_type.h"

namespace varnholt {

enum class Mobility { MOVEMENT_FOOT, MOVEMENT_TRUCK, MOVEMENT_TANK, MOVEMENT_HORSE };
using enum Mobility;

// Kilometres.
constexpr float SEA_TRANSPORT_RANGE = 5600;
constexpr float AIRBORNE_TRANSPORT_RANGE = 1200;
constexpr float HELICOPTER_TRANSPORT_RANGE = 500;

struct VehicleUsage {
    const VehicleType* Vehicle;
    int StartDate = 0;
    int EndDate = NEVER_WITHDRAWN;
};

struct DivisionEquipment {
    float Proportion;  // The share of the men who carry it.
    const WeaponType* Weapon;
};

struct DivisionFigures {
    std::string_view Name = "Division";
    Nation Nationality = GENERIC;
    int MaxStrength = 10000;
    int MaxArmour = 0;
    int MaxGuns = 0;
    float StartExperience = 0;
    int StartDate = 0;
    int EndDate = NEVER_WITHDRAWN;
    float MovementRadius = 50;  // Kilometres.
    Mobility MovementType = MOVEMENT_FOOT;
    float Rarity = 20;  // The chance in percent that a random draw of this type is rejected.
    int ImageIndex = 0;
    int ImageIndex60s = 0;  // 0 keeps the decade before's picture.
    int ImageIndex70s = 0;
    Deployment DeploymentType = DEPLOYMENT_ANY;
    bool Airborne = false;
    bool Airmobile = false;
    bool Breakthrough = true;
    bool InfiniteSupply = false;
    bool Guerilla = false;
    bool DefendOnly = false;
    bool GuerillaRecruiter = false;
    bool HeliRaider = false;
    bool SeaRaider = false;
};

struct DivisionType : DivisionFigures {
    // A type that lists no equipment fields riflemen, and one that lists no vehicle light tanks, from the two tables.
    DivisionType(int row, const DivisionFigures& figures, std::vector<DivisionEquipment> equipment,
                 std::vector<VehicleUsage> vehicle, std::span<const WeaponType> weaponTable,
                 std::span<const VehicleType> vehicleTable);

    bool InService(int date) const { return StartDate <= date && date < EndDate; }
    const VehicleType& GetVehicle(int date) const;
    // How far a march may lead when its route is known.
    float GetMovementRadius() const { return MovementRadius * 1.3f; }

    int Index;
    std::vector<DivisionEquipment> Equipment;
    std::vector<VehicleUsage> Vehicle;
    float SeaMovementRadius = SEA_TRANSPORT_RANGE;
    float AirborneMovementRadius = AIRBORNE_TRANSPORT_RANGE;
    float HeliMovementRadius = HELICOPTER_TRANSPORT_RANGE;

private:
    const VehicleType* defaultVehicle_;
};

}  // namespace varnholt
