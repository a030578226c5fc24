/*
 * Shows the chosen nation with its diplomatic status and a text overview of the mission's
 * diplomacy, all rebuilt on each refresh.
 */
#include "editor/panels/diplomacy_form.h"

#include "editor/model/mission_texts.h"
#include "editor/model/offers.h"

namespace varnholt {

void DiplomacyForm::SetShown(bool shown) {
    shown_ = shown;
    Refresh();
}

void DiplomacyForm::Refresh() {
    nation_->SetupNationDropdown(NationsWithForces(mission_.tables), chosen_, mission_.DateStatic,
                                 [this](Nation nation) { SelectNationToEditDiplomacy(nation); });
    // The entry's position is cast to the level and back, so the names must stay in the order of
    // DiplomacyLevel.
    status_->ShowList({"Neutral", "Air support", "Land support", "At war", "Total war", "Nuclear war"},
                      ToInt(mission_.DiplomaticStatus.GetDiplomaticStatus(chosen_)),
                      [this](int level) { SetDiplomacyLevel(DiplomacyLevel{level}); });
    overview_ = QString::fromStdString(DiplomacyOverview(mission_)).trimmed();
    emit refreshed();
}

}  // namespace varnholt
