/*
 * Builds the table of division types from their short written rows. Ability bits become separate
 * flags, and each list of vehicles becomes a list of vehicle types with their periods of use. The
 * table is made on the first call and then shared.
 */
#include "data/ground/division_rows.h"
#include "data/tables.h"

namespace varnholt {
namespace {

using namespace division_rows;

// Breakthrough is also set for airborne rows and for those that move as tanks, even without its
// bit.
DivisionFigures FiguresOf(const Row& row) {
    const auto has = [&](Ability ability) { return (row.Abilities & ability) != 0; };
    return {.Name = row.Name,
            .Nationality = row.Nationality,
            .MaxStrength = row.Men,
            .MaxArmour = row.Armour,
            .MaxGuns = row.Guns,
            .StartExperience = row.Experience,
            .StartDate = row.Serves.StartDate,
            .EndDate = row.Serves.EndDate,
            .MovementRadius = row.Moves.Radius,
            .MovementType = row.Moves.Type,
            .Rarity = row.Rarity,
            .ImageIndex = row.Images.Fifties,
            .ImageIndex60s = row.Images.Sixties,
            .ImageIndex70s = row.Images.Seventies,
            .Airborne = has(AIRBORNE),
            .Airmobile = has(AIRMOBILE),
            .Breakthrough = has(BREAKTHROUGH) || has(AIRBORNE) || row.Moves.Type == MOVEMENT_TANK,
            .Guerilla = has(GUERILLA),
            .DefendOnly = has(DEFEND_ONLY),
            .GuerillaRecruiter = has(RECRUITER),
            .HeliRaider = has(HELI_RAIDER),
            .SeaRaider = has(SEA_RAIDER)};
}

// Only the next entry is consulted, so the vehicles must stand in order of StartDate. With starts
// of 100 and 160, the first serves until 160; an end of its own, say 130 or 180, takes precedence
// and leaves a gap or an overlap.
std::vector<VehicleUsage> UsagesOf(const std::vector<FieldedVehicle>& vehicles) {
    std::vector<VehicleUsage> usages;
    for (size_t i = 0; i < vehicles.size(); ++i) {
        const FieldedVehicle& vehicle = vehicles[i];
        const int replaced = i + 1 < vehicles.size() ? vehicles[i + 1].StartDate : NEVER_WITHDRAWN;
        usages.push_back({GetVehicleTypeByName(VehicleTable(), vehicle.Name), vehicle.StartDate,
                          vehicle.EndDate.value_or(replaced)});
    }
    return usages;
}

std::vector<DivisionType> BuildDivisions() {
    std::vector<DivisionType> divisions;
    for (const Row& row : Rows()) {
        // The index is the row's position, so a row inserted in the middle renumbers those after
        // it.
        const int index = static_cast<int>(divisions.size());
        divisions.push_back({index, FiguresOf(row), {}, UsagesOf(row.Vehicles), WeaponTable(), VehicleTable()});
    }
    return divisions;
}

}  // namespace

std::span<const DivisionType> DivisionTable() {
    // The weapon and vehicle tables are requested during this initialisation, so building them
    // must not call DivisionTable in turn.
    static const std::vector<DivisionType> table = BuildDivisions();
    return table;
}

}  // namespace varnholt
