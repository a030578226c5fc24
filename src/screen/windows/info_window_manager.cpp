/*
 * Rebuilds the unit detail window from one unit: a name, a headline and a list of cards. SetUnit
 * clears the old content, hands the unit to the Describe overload for its kind, and emits a single
 * change signal once all is in place. The overloads only append, so they rely on that clearing.
 */
#include "screen/windows/info_window_manager.h"

#include "screen/units/flags.h"
#include "screen/windows/unit_detail_text.h"

namespace varnholt {

void InfoWindowManager::SetUnit(const Unit& unit) {
    unitName_ = QString::fromStdString(unit.Name);
    // Only a task force writes a headline, so one left over from the last unit must go.
    headline_.clear();
    cards_.clear();
    if (const auto* division = As<Division>(unit)) Describe(*division);
    if (const auto* squadron = As<Squadron>(unit)) Describe(*squadron);
    if (const auto* taskForce = As<TaskForce>(unit)) Describe(*taskForce);
    // Only the first card carries the flag. The list can be empty, as with a task force that
    // yields no ships.
    if (!cards_.empty()) cards_.front().Flag = FlagFile(unit.Nationality, world_.DateStatic);
    emit changed();
}

void InfoWindowManager::Describe(const Division& division) {
    const int date = world_.DateStatic;
    cards_.push_back({.Text = DivisionText(division, date), .Picture = IllustrationOf(*division.Type, date)});
    // A division with less than one point of armour gets no vehicle card.
    if (division.Armour < 1) return;
    const VehicleType& vehicle = division.Type->GetVehicle(date);
    cards_.push_back(
        {.Title = std::string{vehicle.Name}, .Text = VehicleText(vehicle), .Picture = IllustrationOf(vehicle)});
}

void InfoWindowManager::Describe(const Squadron& squadron) {
    cards_.push_back({.Text = SquadronText(squadron), .Picture = IllustrationOf(*squadron.Type, squadron.Location)});
}

void InfoWindowManager::Describe(const TaskForce& taskForce) {
    headline_ = QString::fromStdString(TaskForceText(taskForce));
    for (const Ship* ship : ShipsByClass(taskForce)) {
        cards_.push_back({.Title = ship->Name,
                          .Subtitle = ShipClassText(*ship->Type),
                          .Text = ShipText(*ship, taskForce),
                          .Picture = IllustrationOf(*ship->Type, taskForce.Team)});
    }
}

}  // namespace varnholt
