/*
 * Keeps the choice of the next unit as a list of offers, each a text with the function that places
 * that unit. Offer sets the kind and nation, SetupUnitDropdown rebuilds the list for them, Refresh
 * shows it, and AddUnit runs the chosen entry on a base.
 */
#include "editor/panels/new_unit_form.h"

#include <fmt/core.h>

#include "editor/model/offers.h"

namespace varnholt {

void NewUnitForm::Offer(UnitKind kind, Nation nation) {
    kind_ = kind;
    nations_ = NationsFielding(mission_.tables, kind);
    // The fallback needs at least one nation that fields this kind, as front() has no meaning on
    // an empty list.
    SetupUnitDropdown(Contains(nations_, nation) ? nation : nations_.front());
    Refresh();
}

void NewUnitForm::Refresh() {
    nation_->SetupNationDropdown(nations_, chosenNation_, mission_.DateStatic,
                                 [this](Nation nation) { SetupUnitDropdown(nation); });
    QStringList texts;
    for (const TypeOffer& offer : offers_) texts << QString::fromStdString(offer.Text);
    type_->ShowList(texts, offers_.empty() ? -1 : chosenOffer_, [this](int entry) { chosenOffer_ = entry; });
}

void NewUnitForm::AddUnit(Location& base) {
    if (!offers_.empty()) offers_[chosenOffer_].Add(base);
}

void NewUnitForm::SetupUnitDropdown(Nation nation) {
    chosenNation_ = nation;
    offers_.clear();
    // An index kept from a longer list could lie past the end of the new one: entry 5 of 8 does
    // not exist among 3.
    chosenOffer_ = 0;
    switch (kind_) {
        case UnitKind::Division: return OfferDivisions(nation);
        case UnitKind::Squadron: return OfferSquadrons(nation);
        case UnitKind::TaskForce: return OfferTaskForces(nation);
    }
}

void NewUnitForm::OfferDivisions(Nation nation) {
    for (const DivisionType* type : DivisionTypesOf(mission_, nation)) {
        offers_.push_back({fmt::format("{}. {}", type->Index, type->Name),
                           [=, this](Location& base) { placer_.AddDivision(base, nation, *type); }});
    }
}

void NewUnitForm::OfferSquadrons(Nation nation) {
    // "Any" leaves the class open. It comes first, so it is the default and the list is never
    // empty.
    offers_.push_back({"Any", [=, this](Location& base) { placer_.AddSquadron(base, nation, std::nullopt); }});
    for (const AircraftClass wanted : AircraftClassesOf(mission_, nation)) {
        offers_.push_back({AircraftType::ClassName(wanted),
                           [=, this](Location& base) { placer_.AddSquadron(base, nation, wanted); }});
    }
}

void NewUnitForm::OfferTaskForces(Nation nation) {
    for (const TaskForceType* type : TaskForceTypesOf(mission_, nation)) {
        offers_.push_back(
            {std::string(type->Name), [=, this](Location& base) { placer_.AddTaskForce(base, *type, nation); }});
    }
}

}  // namespace varnholt
