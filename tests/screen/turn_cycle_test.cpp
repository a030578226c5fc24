/*
 * Plays whole turns on the game screen, from ending a turn through the replay and review of its
 * battles to the next orders. Tests set the seats, aims and date before they open the game, then
 * end the turn by button or helper and walk the review. They check what is shown and what stays
 * hidden at each stage, including the curtain between two players, the saving of the game, news
 * and victory.
 */
#include <QTest>

#include "base/files.h"
#include "game/orders.h"
#include "screen/game_screen_test.h"

namespace varnholt {
namespace {

class Turns : public GameScreenTest {
public:
    // The South Koreans attack the border this turn.
    void OpenWithABattle() {
        Division& attacker = Small->PlaceDivision("Front", SOUTH_KOREA);
        Small->PlaceDivision("Border", NORTH_KOREA);
        OpenSmallGame();
        // The order is added to the game directly, not by clicks. An empty text means that it was
        // accepted.
        ASSERT_EQ(AddOrder(Game(), attacker, Place("Border"), ORDER_MOVE_GROUND), "");
    }

    // Player 0 leads the UN and player 1 the Communists. Has to be called before the game is
    // opened.
    void SeatTwoPlayers() {
        Small->start.PlayerTeam = {ALLIED, AXIS};
        Small->start.PlayerCount = 2;
    }
};

TEST_F(Turns, TheReviewRunsFromTheBattlesToTheNextTurn) {
    OpenWithABattle();
    const QString before = TextOf("date");
    EndTurnAndResolve();
    EXPECT_FALSE(IsShown("interface"));

    Click("Skip");
    EXPECT_EQ(TextOf("panelTitle"), "Border");
    // During the review the date is still that of the turn just fought; it moves on only when the
    // review is over.
    EXPECT_EQ(TextOf("date"), before);
    EXPECT_FALSE(IsShown("endTurn"));
    // A click on the map must select nothing while the review is running.
    ClickBase("South");
    EXPECT_EQ(State().SelectedBase, nullptr);

    Click("Log");
    EXPECT_TRUE(TextOf("logText").contains("Ground combat in Border"));
    Click("close");
    Click("Replay");
    // Left to run, the replay comes back to the report by itself, without Skip.
    EXPECT_TRUE(AdvanceUntil([this] { return IsShown("interface"); }));

    EXPECT_EQ(WalkReview(), QStringList({"Border", "Reinforcements", "Intelligence"}));
    EXPECT_NE(TextOf("date"), before);
    EXPECT_TRUE(IsShown("endTurn"));
    EXPECT_EQ(Game().order.size(), 0);
}

// The battle takes the report's place in the frame that the click brings, not in the one after the next tick.
TEST_F(Turns, ReplayShowsTheBattleInTheFirstFrameAfterTheClick) {
    // Without the automatic replay the report appears at once, and its button has to start the
    // battle on demand.
    Shared().Settings.ShowActionDisplay = false;
    OpenWithABattle();
    EndTurnAndResolve();
    for (const QSize screen : SCREEN_SHAPES) {
        Resize(screen.width(), screen.height());
        QTest::mouseClick(&Window(), Qt::LeftButton, {}, Reach("replayBattle"));
        int framesBefore = 0;
        // Counts the ticks needed until the battle's Skip button is drawn. It is 0 if the first
        // drawing has it, and the limit of 3 ends the loop if it never comes.
        for (Draw(); !IsShown("AARSkipButton") && framesBefore < 3; Draw()) {
            ++framesBefore;
            StepFrame();
        }
        EXPECT_EQ(framesBefore, 0) << screen.width() << " x " << screen.height();
        EXPECT_FALSE(IsShown("interface"));
        // As it is, with the ground still blurred: the helper would wait until it is sharp.
        if (const QString folder = qEnvironmentVariable("VARNHOLT_SCREENSHOTS"); !folder.isEmpty())
            Grab().save(
                QString{"%1/replay-first-frame-%2x%3.png"}.arg(folder).arg(screen.width()).arg(screen.height()));
        // Back to the report, so that the next window size can start the replay again.
        Click("Skip");
    }
}

TEST_F(Turns, AnAllysBattleIsToldWithoutAReplayOrNotAtAll) {
    // The attack is South Korean, so for a player of the US it is an ally's battle: its report
    // comes up without a Skip first.
    Small->start.PlayerNation[0] = US;
    OpenWithABattle();
    EndTurnAndResolve();
    EXPECT_EQ(TextOf("panelTitle"), "Border");

    Shared().Settings.ShowAIBattleReports = false;
    // The review of the same turn is started over, now with the ally's battle left out.
    Screen().Review()->Begin();
    EXPECT_EQ(WalkReview(), QStringList({"Reinforcements", "Intelligence"}));
}

TEST_F(Turns, ReplaysCanBeSwitchedOffAndTheEndOfATurnConfirmed) {
    Shared().Settings.ShowActionDisplay = false;
    Shared().Settings.EndTurnConfirmation = true;
    OpenWithABattle();
    Click("endTurn");
    Click("Cancel");
    EXPECT_TRUE(State().IsGivingOrders());

    Click("endTurn");
    Click("accept");
    EXPECT_EQ(TextOf("panelTitle"), "Border");
}

TEST_F(Turns, TheGameIsSaidToBeSavedOnlyWhenItWas) {
    Small->start.DataFolder = Shared().DataFolder;
    OpenSmallGame();
    EXPECT_FALSE(IsShown("alert"));
    EndTurnAndResolve();
    WalkReview();
    EXPECT_EQ(TextOf("alert"), "Game saved.");

    // A plain file is put where the data folder should be, so nothing can be saved inside it.
    Game().start.DataFolder /= "a file";
    ASSERT_TRUE(ReplaceFile(Game().start.DataFolder, "in the way"));
    DismissNews();
    EndTurnAndResolve();
    WalkReview();
    EXPECT_EQ(TextOf("alert"), "Unable to save the game.");
}

TEST_F(Turns, NewsWaitsForTheReviewAndComesOneItemAtATime) {
    OpenSmallGame();
    EndTurnAndResolve();
    // News of the turn itself would come before the two items posted here.
    Game().NewsQueue.clear();
    Game().PostNews("First <i>item</i>");
    Game().PostNews("Second item");
    Click("Next");
    EXPECT_FALSE(IsShown("news"));

    WalkReview();
    EXPECT_EQ(TextOf("newsText"), "First <i>item</i>");
    Click("OK");
    EXPECT_EQ(TextOf("newsText"), "Second item");
    Click("OK");
    EXPECT_FALSE(IsShown("news"));
}

TEST_F(Turns, TwoPlayersEachGiveTheirOwnOrdersBeforeTheTurnIsResolved) {
    SeatTwoPlayers();
    Small->PlaceDivision("South", SOUTH_KOREA).Name = "Capital";
    const Division& northern = Small->PlaceDivision("North", NORTH_KOREA);
    OpenSmallGame();
    EXPECT_TRUE(IsShown("UN player's turn"));
    Click("takeOver");
    OpenList("South", "groundTab");
    // The division is left ticked when the turn ends: neither the tick nor its order tray may
    // carry over to the other player.
    Click("Capital");
    Click("endTurn");

    EXPECT_TRUE(IsShown("Communist player's turn"));
    Click("takeOver");
    EXPECT_FALSE(IsShown("orderTray"));
    OpenList("South", "groundTab");
    EXPECT_FALSE(IsShown("Capital"));
    OpenList("North", "groundTab");
    Click("All");
    Click("Move");
    ClickBase("Border");
    EndTurnAndResolve();

    EXPECT_EQ(northern.Location->Name, "Border");
    EXPECT_EQ(WalkReview().back(), "Reinforcements");
    EXPECT_TRUE(IsShown("UN player's turn"));
}

TEST_F(Turns, TheSpaceBarCannotEndTheNextPlayersTurnBehindTheCurtain) {
    SeatTwoPlayers();
    OpenSmallGame();
    Click("takeOver");
    Click("endTurn");
    // Space presses a focused button, and endTurn was clicked just before. Were it pressed again,
    // the second and last player's turn would end and the resolving begin.
    QTest::keyClick(&Window(), Qt::Key_Space);
    EXPECT_FALSE(State().Resolving);
    EXPECT_EQ(State().ActivePlayer, 1);
}

TEST_F(Turns, PlayingOnAfterAHotSeatVictoryShowsTheActivePlayersSide) {
    SeatTwoPlayers();
    // The limit is already reached, so the Communists win by surviving as soon as both players
    // have ended their turns.
    Small->victory.VictoryTimeout = Small->DateStatic;
    OpenSmallGame();
    for (int player = 0; player < 2; ++player) {
        Click("takeOver");
        EndTurnAndResolve();
    }
    WalkReview();
    DismissNews();
    EXPECT_TRUE(IsShown("Communist Victory"));
    EXPECT_FALSE(IsShown("endTurn"));

    Click("Continue Playing");
    EXPECT_TRUE(IsShown("UN player's turn"));
    Click("takeOver");
    // The victory was reached after the second player's turn, but play goes on with the first, so
    // the side shown has to change back to the UN.
    EXPECT_EQ(State().Team, ALLIED);
    EXPECT_EQ(Game().victor, PLAYING_ON);
    EXPECT_TRUE(IsShown("endTurn"));
    EXPECT_FALSE(IsShown("victoryPanel"));
}

TEST_F(Turns, ASurpriseAttackIsReviewedBeforeItsVictimGivesAnOrder) {
    OpenCampaign({.Campaign = "Korea1950"});
    EXPECT_EQ(State().mode, ScreenState::MODE_REVIEW);

    // The same campaign from the attacker's side: there is nothing to review, and no order may be
    // left over from the opening.
    OpenCampaign({.Campaign = "Korea1950", .PlayerTeam = {AXIS, NO_SIDE}});
    EXPECT_TRUE(State().IsGivingOrders());
    EXPECT_EQ(Game().order.size(), 0);
}

TEST_F(Turns, AutomaticPlayRunsUntilSomeoneHasWon) {
    // The limit lies one step ahead, so automatic play has to get there without a click. Reviews
    // are skipped, as they would wait for the player.
    Small->victory.VictoryTimeout = Small->DateStatic + 1;
    OpenSmallGame();
    State().SkipReview = true;
    Screen().Turns()->SetAutoEndTurn(true);
    EXPECT_TRUE(AdvanceUntil([this] { return IsShown("victoryPanel"); }));
}

}  // namespace
}  // namespace varnholt
