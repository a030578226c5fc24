#pragma once

#include "play/player.h"
#include "screen/ui_manager.h"

namespace varnholt {

// Adds the moves of the game screen to a fixture that is a `Player`.
template <class Fixture>
class Commander : public Fixture {
public:
    UIManager& Screen() { return dynamic_cast<UIManager&>(*this->Window().CurrentController()); }
    GameLogic& Game() { return Screen().Game(); }
    ScreenState& State() { return *Screen().State(); }
    Location& Place(std::string_view name) { return *Game().lman.GetLocation(name); }

    // Brings the location into view and clicks its marker.
    void ClickBase(std::string_view name) {
        Screen().Map()->CentreOn(Place(name));
        this->Settle();
        this->Click(this->Find("map").mapToScene(Screen().Map()->ScreenPosition(Place(name))));
    }

    void OpenList(std::string_view base, const char* tab) {
        ClickBase(base);
        this->Click(tab);
    }

    void Give(const char* filter, const char* order, std::string_view target) {
        this->Click(filter);
        this->Click(order);
        ClickBase(target);
    }

    void EndTurnAndResolve() {
        this->Click("endTurn");
        this->AdvanceUntil([this] { return !State().Resolving; });
    }

    void DismissNews() {
        while (this->IsShown("news")) this->Click("closeNews");
    }

    // Turns every page that is left, and returns their titles.
    QStringList WalkReview() {
        QStringList titles;
        while (State().mode == ScreenState::MODE_REVIEW) {
            if (Screen().BattleReplay()->IsPlaying()) this->Click("Skip");
            titles << this->TextOf("panelTitle");
            this->Click("reviewNext");
        }
        return titles;
    }
};

}  // namespace varnholt
