/*
 * Plays whole turns through the real screens, by clicks and drags, and checks what a player would
 * find afterwards. The tests share one way of playing a turn and differ in what surrounds it: a
 * restart, a damaged save, two players at one screen, or a sandbox.
 */
#include "base/files.h"
#include "play/commander.h"
#include "play/journeys/play_test.h"
#include "save/save_texts.h"

namespace varnholt {
namespace {

class Campaign : public Commander<PlayTest> {
public:
    int OrdersOfType(OrderType type) {
        int count = 0;
        // Orders of the other side are in the same list, so the unit's team decides which ones
        // count.
        for (const Order& order : Game().order) count += order.Type == type && order.Unit->Team == State().Team ? 1 : 0;
        return count;
    }

    void PlayATurn() {
        // News is closed both before the turn and after the review, and nothing is clicked if none
        // is shown.
        DismissNews();
        EndTurnAndResolve();
        WalkReview();
        DismissNews();
    }
};

TEST_F(Campaign, IsPlayedFromTheMenuAndContinuedFromItsSlot) {
    StartCampaign("Operation Chromite", "UN", 2);
    WalkReview();
    DismissNews();

    OpenList("Pusan", "groundTab");
    Give("All", "Move", "Taegu");
    OpenList("Fukuoka", "airTab");
    Give("Fighters", "CAP", "Pusan");
    OpenList("Fukuoka", "seaTab");
    Give("All", "Move", "Pusan");
    for (const OrderType type : {ORDER_MOVE_GROUND, ORDER_CAP, ORDER_MOVE_SEA}) EXPECT_GT(OrdersOfType(type), 0);

    PlayATurn();
    EXPECT_EQ(TextOf("alert"), "Game saved.");
    // Both values are noted after the save, so the continued game must match them exactly.
    const QString date = TextOf("date");
    const int divisions = Game().uman.dvn.size();
    Click("exitToMenu");
    Click("Quit");

    Restart();
    Click("Continue");
    ChooseSlot(2);
    EXPECT_EQ(TextOf("date"), date);
    EXPECT_EQ(Game().uman.dvn.size(), divisions);
    PlayATurn();
    EXPECT_NE(TextOf("date"), date);
}

TEST_F(Campaign, ASlotThatIsDamagedAtTheLastMomentLeadsBackToTheMenuAndIsLeftAlone) {
    StartCampaign("Operation Chromite", "UN");
    WalkReview();
    PlayATurn();
    Click("exitToMenu");
    Click("Continue");
    const auto slot = SaveSlotFile(Shared().DataFolder, 0);
    // The file is torn after Continue was clicked but before the slot is chosen, so the failure
    // comes on loading.
    ASSERT_TRUE(ReplaceFile(slot, "{ torn"));
    ChooseSlot(0);

    EXPECT_EQ(Current<UIManager>(), nullptr);
    EXPECT_TRUE(IsShown("notice"));
    EXPECT_EQ(ReadFile(slot), "{ torn");
}

TEST_F(Campaign, EachOfTwoPlayersAtOneScreenFindsTheMapWhereTheyLeftIt) {
    const auto camera = [this] { return Screen().Map()->View().Position; };
    StartCampaign("Operation Chromite", "Both sides [hotseat]");
    Click("Take Command");
    Drag("map", {300, 200});
    const QPointF firstPlayers = camera();

    // The first player's end of turn only hands over the screen; the turn is resolved after the
    // second player's.
    Click("endTurn");
    Click("Take Command");
    EXPECT_NE(camera(), firstPlayers) << "the second player sees where the first was looking";
    Drag("map", {-250, 150});
    const QPointF secondPlayers = camera();
    EndTurnAndResolve();
    WalkReview();
    DismissNews();

    Click("Take Command");
    Click("endTurn");
    Click("Take Command");
    // A resolved turn, its review and the first player's next go lie between the two readings.
    EXPECT_EQ(camera(), secondPlayers);
}

TEST_F(Campaign, ASandboxIsPlayedToItsSecondTurn) {
    Click("Sandbox");
    Click("Start Sandbox");
    ChooseSlot(0);
    EXPECT_TRUE(IsShown("Sandbox mode - capture all hostile bases to win."));

    // Switched off before the turn, so the turn has to complete and save without the action
    // display.
    Shared().Settings.ShowActionDisplay = false;
    PlayATurn();
    EXPECT_EQ(TextOf("alert"), "Game saved.");
}

}  // namespace
}  // namespace varnholt
