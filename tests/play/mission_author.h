#pragma once

#include "editor/mission_editor.h"
#include "play/player.h"

namespace varnholt {

// Adds the editor's everyday gestures to a fixture with a window.
template <class Fixture>
class MissionAuthor : public Fixture {
public:
    MissionEditor& Editor() { return dynamic_cast<MissionEditor&>(*this->Window().CurrentController()); }
    MissionDraft& Draft() { return Editor().Draft(); }

    void ClickBase(std::string_view name) {
        const Location& base = *Draft().lman.GetLocation(name);
        Editor().Map()->CentreOn(base);
        this->Settle();
        this->Click(this->Find("map").mapToScene(Editor().Map()->ScreenPosition(base)));
    }

    // By its caption, starred or not.
    void OpenUnitTab(const QString& tab) { this->Click(this->IsShown(tab) ? tab : tab + " *"); }

    // Of the first type on offer, unless one is named.
    void AddUnit(const QString& tab, const QString& nation, const QString& type = {}) {
        OpenUnitTab(tab);
        this->Choose("newUnitNation", nation);
        if (!type.isEmpty()) this->Choose("newUnitType", type);
        this->Click("Add");
    }

    // Clicks a slider's track at a share of its length.
    void Slide(const QString& name, double share) {
        QQuickItem& slider = *this->Find(name).childItems().first();
        this->ScrollIntoView(slider);
        this->Click(slider.mapToScene({1 + share * (slider.width() - 2), slider.height() / 2}));
    }
};

}  // namespace varnholt
