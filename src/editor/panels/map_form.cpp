/*
 * Edits the map's centre and radius, adds random units and words the counts for the panel. A new
 * centre or radius goes through ApplyExtent, which updates the bounds before ExtentChanged tells
 * listeners.
 */
#include "editor/panels/map_form.h"

#include "base/text.h"

namespace varnholt {

void MapForm::Refresh() {
    radius_->ShowSlider(Truncate(MIN_MAP_RADIUS), Truncate(MAX_MAP_RADIUS), Truncate(mission_.MapRadius),
                        Grouped(mission_.MapRadius) + " km", [this](int kilometres) {
                            mission_.MapRadius = static_cast<float>(kilometres);
                            ApplyExtent();
                        });
    emit refreshed();
}

void MapForm::SetCentre(const Location& centre) {
    // Only the address is kept, so the location must outlive its use as the centre.
    mission_.MapCentre = &centre;
    ApplyExtent();
}

void MapForm::ApplyExtent() {
    mission_.UpdateMapBounds();
    emit ExtentChanged();
}

void MapForm::Populate(void (UnitPlacer::*addUnits)()) {
    (placer_.*addUnits)();
    // No field was edited here, so the refresh and the Edited signal must be started by hand.
    AfterEdit();
}

QString MapForm::ExtentText() const {
    return QString("%1 of %2 locations").arg(Count(mission_.IncludedLocations())).arg(mission_.lman.size());
}

QString MapForm::ForcesText() const {
    const auto included = [this](const auto& table) {
        return std::ranges::count_if(table, [this](const Unit& unit) { return mission_.Includes(*unit.Location); });
    };
    const UnitManager& units = mission_.uman;
    return QString("Divisions: %1 · Squadrons: %2 · Task forces: %3")
        .arg(included(units.dvn))
        .arg(included(units.sqn))
        .arg(included(units.tf));
}

}  // namespace varnholt
