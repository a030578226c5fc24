/*
 * Fills the controls for one selected base and lets each write straight into that base or the
 * mission. Show stores the base and Refresh rebuilds the controls from it, the per-side ones
 * through ShowAimsOf. The setters keep references to the base, so it must stay in place for as
 * long as they can be called.
 */
#include "editor/panels/base_form.h"

#include "editor/model/objectives.h"
#include "editor/model/offers.h"

namespace varnholt {
namespace {

constexpr float GUERRILLA_RATE_STEP = 20;
constexpr int LAST_GUERRILLA_ENTRY = 4;

// Rounds up, so that a place with any guerrillas at all does not seem to have none.
int GuerrillaRateToDropdownValue(float rate) {
    // A rate of 25 becomes 1.25 and shows as entry 2; 95 becomes 4.75, rounds up to 5 and is held
    // at 4.
    return std::clamp(CeilToInt(rate / GUERRILLA_RATE_STEP), 0, LAST_GUERRILLA_ENTRY);
}

float DropdownValueToGuerrillaRate(int entry) {
    return static_cast<float>(entry) * GUERRILLA_RATE_STEP;
}

}  // namespace

void BaseForm::Show(Location& base) {
    base_ = &base;
    Refresh();
}

void BaseForm::Refresh() {
    // Nothing is selected before the first Show.
    if (base_ == nullptr) return;
    Location& base = *base_;
    included_->ShowList({"Included", "Excluded"}, mission_.Includes(base) ? 0 : 1,
                        [this, &base](int entry) { mission_.locationEnabled[base] = entry == 0; });
    side_->ShowList(SideNames(), ToInt(base.Team), [&base](int entry) { base.Team = Side{entry}; });
    supply_->ShowList({"None", "Port", "Supply source"}, ToInt(base.SupplyType),
                      [&base](int entry) { base.SupplyType = SupplyRole{entry}; });
    nation_->SetupNationDropdown(NationsWithForces(mission_.tables), base.Nationality, mission_.DateStatic,
                                 [&base](Nation nation) { base.Nationality = nation; });
    for (const Side side : SIDES) ShowAimsOf(side);
    emit refreshed();
}

void BaseForm::ShowAimsOf(Side side) {
    Location& base = *base_;
    SideRules rules(mission_.victory, side);
    // The setter's copy of `rules` still refers to the mission's own settings, so it works after
    // this local one is gone.
    objective_->Of(side).ShowList({"None", "Optional", "Mandatory"}, ToInt(rules.ObjectiveAt(base)),
                                  [rules, &base](int entry) mutable { rules.SetObjective(base, Objective{entry}); });
    float& rate = base.GuerrillaSpawnRate[side];
    guerrillas_->Of(side).ShowList({"None", "Low", "Medium", "High", "Very high"}, GuerrillaRateToDropdownValue(rate),
                                   [&rate](int entry) { rate = DropdownValueToGuerrillaRate(entry); });
}

}  // namespace varnholt
