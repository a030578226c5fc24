/*
 * Keeps the panel of the selected location in step with the shared screen state. A new location or
 * tab is written to that state first, then the unit list is rebuilt from it.
 */
#include "screen/selection/base_panel.h"

#include "screen/pages/base_page.h"
#include "screen/selection/unit_lists.h"
#include "screen/units/flags.h"

namespace varnholt {

void BasePanel::Select(Location* base) {
    screen_.state.SelectedBase = base;
    screen_.map.SetHighlight(base);
    // On null the texts of the last location are left as they were.
    if (base != nullptr) SetupTabText(*base);
    RefreshList();
}

void BasePanel::RefreshList() {
    units_.SetRows(ListUnits(screen_.game, screen_.state));
    emit screen_.state.changed();
}

void BasePanel::showTab(int tab) {
    screen_.state.tab = static_cast<ScreenState::Tab>(tab);
    RefreshList();
    emit tabChanged();
}

void BasePanel::applyFilter(int filter) {
    // The index counts in the same order as FilterNames, since both come from FiltersOf for the
    // open tab.
    units_.TickOnly(FiltersOf(screen_.state.tab).at(filter).Matches);
}

QStringList BasePanel::FilterNames() const {
    QStringList names;
    for (const UnitFilter& filter : FiltersOf(screen_.state.tab)) names << filter.Name;
    return names;
}

void BasePanel::SetupTabText(const Location& base) {
    const GameLogic& game = screen_.game;
    name_ = QString::fromStdString(base.Name);
    flag_ = base.Ocean ? "art/markers/side_ocean.svg"
                       : FlagFile(base.EffectiveNationality(game.DateStatic), game.DateStatic);
    // The page depends on the viewer's side, so that must be set before a location is selected.
    info_ = ToModel(BasePage(game, base, screen_.state.Team));
    tabCaptions_.clear();
    for (const std::string& caption : TabCaptions(CountForces(game, base)))
        tabCaptions_ << QString::fromStdString(caption);
    emit baseChanged();
}

}  // namespace varnholt
