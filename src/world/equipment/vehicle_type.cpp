/*
 * Rates a vehicle by combining its weapons, mobility, weight and ammunition into one number, and
 * finds vehicles by name. The constructor computes the rating once through UpdateOLI, which takes
 * the combined weapon value from GetTLI and two correction factors from QJM.
 */
#include "world/equipment/vehicle_type.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "world/equipment/qjm.h"

namespace varnholt {

VehicleType::VehicleType(int row, const VehicleFigures& figures, std::vector<const WeaponType*> weapons,
                         std::vector<const Munition*> munitions)
    : VehicleFigures(figures), Weapons(std::move(weapons)), Munitions(std::move(munitions)), DictionaryIndex(row) {
    UpdateOLI();
}

float VehicleType::GetTLI() const {
    // A crew serves one heavy weapon at a time, so together they count as one of their average.
    const auto isHeavy = [](const WeaponType* weapon) { return weapon->Calibre > 20; };
    const auto heavyWeapons = static_cast<float>(std::ranges::count_if(Weapons, isHeavy));

    float total = 0;
    // Two heavy guns worth 100 and 300 add 50 and 150, their average of 200. Lighter weapons,
    // including those of exactly calibre 20, count in full. The divisor cannot be zero, since it
    // is used only when at least one heavy weapon exists.
    for (const WeaponType* weapon : Weapons) total += weapon->GetTLI() / (isHeavy(weapon) ? heavyWeapons : 1);
    return total;
}

void VehicleType::UpdateOLI() {
    OLI = 0;
    if (Weapons.empty()) return;

    const float roundsFired = Weapons.front()->RateOfFire * 30;
    // The ammunition carried is compared with the rounds the first weapon would fire: 150 rounds
    // against 300 is a supply of 0.5 and a factor of about 0.75. A weapon that fires nothing
    // counts as fully supplied, which avoids dividing by zero.
    const float supply = QJM::AmmunitionSupplyEffect(roundsFired > 0 ? MainGunAmmunition / roundsFired : 1);
    // Weight enters to the power of 1.5, so four times the weight gives eight times the
    // protection.
    const float protection = Weight * 1500 * std::sqrt(2 * Weight) * (LightVehicle ? 0.5f : 1);
    const float firepower = (std::sqrt(Range) * 0.08f) * ((std::sqrt(Speed) * 0.2f) * GetTLI());
    OLI = supply * (QJM::RapidityOfFireFactor(roundsFired) * ((protection + firepower) * 0.9f)) / DISPERSION;
}

const VehicleType* GetVehicleTypeByName(std::span<const VehicleType> vehicles, std::string_view name) {
    const VehicleType* vehicle = FindByName(vehicles, name);
    if (vehicle == nullptr) LOG_ERROR("Failed to find vehicle: {}", name);
    return vehicle;
}

// Both names must match rows of the vehicle table exactly; otherwise the result is null and an
// error is logged.
const VehicleType* GetDefaultVehicleForNation(std::span<const VehicleType> vehicles, Nation nation) {
    return GetVehicleTypeByName(vehicles, nation == JAPAN ? "Type 95 Ha-Go" : "M5A1 Stuart");
}

}  // namespace varnholt
