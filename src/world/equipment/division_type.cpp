/*
 * Completes a division record from its table row and picks the vehicle it uses on a given date.
 * The constructor fills the gaps that a row leaves and keeps pointers into the vehicle table, so
 * that table must outlive the record and stay in place. GetVehicle later searches the dated
 * usages.
 */
#include "world/equipment/division_type.h"

#include "base/log.h"

namespace varnholt {

DivisionType::DivisionType(int row, const DivisionFigures& figures, std::vector<DivisionEquipment> equipment,
                           std::vector<VehicleUsage> vehicle, std::span<const WeaponType> weaponTable,
                           std::span<const VehicleType> vehicleTable)
    : DivisionFigures(figures),
      Index(row),
      Equipment(std::move(equipment)),
      Vehicle(std::move(vehicle)),
      defaultVehicle_(GetDefaultVehicleForNation(vehicleTable, Nationality)) {
    if (ImageIndex60s == 0) ImageIndex60s = ImageIndex;
    // Must follow the line above, whose result it inherits: pictures 4, 0, 0 become 4, 4, 4, while
    // 4, 7, 0 become 4, 7, 7.
    if (ImageIndex70s == 0) ImageIndex70s = ImageIndex60s;
    if (Equipment.empty()) Equipment.push_back({1, GetWeaponTypeByName(weaponTable, "Rifle")});
    if (Vehicle.empty()) Vehicle.push_back({GetVehicleTypeByName(vehicleTable, "Light Tank")});
    Breakthrough = Breakthrough || Guerilla || Airmobile;
    InfiniteSupply = InfiniteSupply || Guerilla;
}

const VehicleType& DivisionType::GetVehicle(int date) const {
    // A period includes its start and excludes its end; where two overlap, the one listed first
    // wins.
    for (const VehicleUsage& usage : Vehicle) {
        if (usage.StartDate <= date && date < usage.EndDate) return *usage.Vehicle;
    }
    LOG_ERROR("{} {} has no vehicle!", Nations::GetNationality(Nationality), Name);
    return *defaultVehicle_;
}

}  // namespace varnholt
