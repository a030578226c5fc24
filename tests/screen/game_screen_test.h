#pragma once

#include "play/screen_test.h"
#include "screen/ui_manager.h"
#include "support/small_game.h"

namespace varnholt {

// The game screen in the real window, on a real campaign or on the small map.
class GameScreenTest : public ScreenTest {
public:
    void OpenCampaign(StartSettings start) { Show(PrepareGame(Shared(), Theatre{AssetFolder()}, std::move(start))); }

    // Opens `Small`, which the test has furnished. The computer gives no orders, and nobody can win by land.
    void OpenSmallGame() {
        Small->AIEnabled = false;
        Small->victory.AlliedTerritoryVictory = Small->victory.AxisTerritoryVictory = false;
        Small->victory.RandomizedReinforcements = Small->victory.HistoricalWarDeclarations = false;
        Show({Small});
    }

    UIManager& Screen() { return *screen_; }
    GameLogic& Game() { return screen_->Game(); }
    ScreenState& State() { return *screen_->State(); }
    Location& Place(std::string_view name) { return *Game().lman.GetLocation(name); }

    // Brings the location into view and clicks its marker.
    void ClickBase(std::string_view name) {
        Screen().Map()->CentreOn(Place(name));
        Settle();
        Click(Find("map").mapToScene(Screen().Map()->ScreenPosition(Place(name))));
    }

    void OpenList(std::string_view base, const char* tab) {
        ClickBase(base);
        Click(tab);
    }

    void EndTurnAndResolve() {
        Click("endTurn");
        AdvanceUntil([this] { return !State().Resolving; });
    }

    void DismissNews() {
        while (IsShown("news")) Click("closeNews");
    }

    // Turns every page that is left, and returns their titles.
    QStringList WalkReview() {
        QStringList titles;
        while (State().mode == ScreenState::MODE_REVIEW) {
            if (Screen().BattleReplay()->IsPlaying()) Click("Skip");
            titles << TextOf("panelTitle");
            Click("reviewNext");
        }
        return titles;
    }

    const std::shared_ptr<SmallGame> Small = std::make_shared<SmallGame>();

private:
    void Show(PreparedGame game) {
        screen_ = &Open<UIManager>(QmlFile("Screen", "GameScreen"), Shared(), std::move(game));
    }

    UIManager* screen_ = nullptr;
};

// The first row of a type table that passes the test.
template <typename Type, typename Test>
const Type& FirstType(std::span<const Type> table, Test test) {
    const auto found = std::find_if(table.begin() + 1, table.end(), test);
    if (found == table.end()) throw std::invalid_argument("The table has no such type");
    return *found;
}

}  // namespace varnholt
