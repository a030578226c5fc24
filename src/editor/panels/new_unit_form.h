#pragma once

#include "editor/model/unit_placer.h"
#include "editor/panels/form.h"

namespace varnholt {

// The nation and type of the next unit to be added on a unit tab.
class NewUnitForm : public Form {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor owns its forms.")
    Q_PROPERTY(varnholt::Field* nation MEMBER nation_ CONSTANT)
    Q_PROPERTY(varnholt::Field* type MEMBER type_ CONSTANT)

public:
    NewUnitForm(MissionDraft& mission, UnitPlacer& placer) : Form(mission), placer_(placer) {}

    // The nation is chosen if it has such units, otherwise the first that does.
    void Offer(UnitKind kind, Nation nation);
    void Refresh() override;
    void AddUnit(Location& base);

private:
    struct TypeOffer {
        std::string Text;
        std::function<void(Location&)> Add;
    };

    void SetupUnitDropdown(Nation nation);
    void OfferDivisions(Nation nation);
    void OfferSquadrons(Nation nation);
    void OfferTaskForces(Nation nation);

    UnitPlacer& placer_;
    UnitKind kind_ = UnitKind::Division;
    std::vector<Nation> nations_;
    Nation chosenNation_ = NONE;
    std::vector<TypeOffer> offers_;
    int chosenOffer_ = 0;
    Field* nation_ = NewField();
    Field* type_ = NewField();
};

}  // namespace varnholt
