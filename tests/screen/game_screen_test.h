#pragma once

#include "play/commander.h"
#include "play/screen_test.h"
#include "support/small_game.h"

namespace varnholt {

// The game screen in the real window, on a real campaign or on the small map.
class GameScreenTest : public Commander<ScreenTest> {
public:
    void OpenCampaign(StartSettings start) { Show(PrepareGame(Shared(), Theatre{AssetFolder()}, std::move(start))); }

    // Opens `Small`, which the test has furnished. The computer gives no orders, and nobody can win by land.
    void OpenSmallGame() {
        Small->AIEnabled = false;
        Small->victory.AlliedTerritoryVictory = Small->victory.AxisTerritoryVictory = false;
        Small->victory.RandomizedReinforcements = Small->victory.HistoricalWarDeclarations = false;
        Show({Small});
    }

    const std::shared_ptr<SmallGame> Small = std::make_shared<SmallGame>();

private:
    void Show(PreparedGame game) { Open<UIManager>(QmlFile("Screen", "GameScreen"), Shared(), std::move(game)); }
};

// The first row of a type table that passes the test.
template <typename Type, typename Test>
const Type& FirstType(std::span<const Type> table, Test test) {
    const auto found = std::find_if(table.begin() + 1, table.end(), test);
    if (found == table.end()) throw std::invalid_argument("The table has no such type");
    return *found;
}

}  // namespace varnholt
