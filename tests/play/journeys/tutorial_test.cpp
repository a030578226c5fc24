/*
 * Plays the guided tutorial through the window at four sizes, both as the boxes ask and against
 * them. Read, Press and Touch check the box and its ring before or while they act, whereas Click
 * acts without asking whether the ring agrees. The longer helpers each cover a run of steps and
 * rely on the step where the previous one stopped, so their order matters. The tests combine them
 * into a full playthrough, straying, hasty play and turns ended too early.
 */
#include "frontend/tutorial/live_tutorial_manager.h"
#include "mapview/map_look.h"
#include "mapview/map_view.h"
#include "mapview/marker.h"
#include "play/commander.h"
#include "play/journeys/play_test.h"
#include "support/drawn_markers.h"

namespace varnholt {
namespace {

// Slightly more than the one second that the tutorial wants between two steps.
constexpr float READING_SECONDS = 1.1f;

class GuidedTutorial : public Commander<PlayTest>, public testing::WithParamInterface<QSize> {
public:
    // The window gets its size first, so that the tutorial begins in the layout under test.
    GuidedTutorial() {
        Resize(GetParam().width(), GetParam().height());
        StartCampaign("Inch'on Landing (tutorial)", "UN");
    }

    // Only for a guided game: the manager is looked up below the current screen, and there is none
    // in a continued game.
    int Step() { return Screen().findChild<LiveTutorialManager*>()->TutorialIndex(); }

    QRectF AreaOf(const QString& name) {
        const QQuickItem& item = Find(name);
        return item.mapRectToScene(item.boundingRect());
    }

    // Takes the time to read, in which the camera comes to rest too.
    void Read(int step) {
        ASSERT_EQ(Step(), step);
        // The step is checked on both sides of this wait, which is long enough for two steps. Time
        // alone must not move the tutorial on.
        Advance(2 * READING_SECONDS);
        Settle();
        ASSERT_EQ(Step(), step) << "nothing has been done yet";
        EXPECT_TRUE(QRectF({}, GetParam()).contains(AreaOf("tutorialBox")));
        // IsShown has to come first, since AreaOf throws for a name that is not in sight.
        EXPECT_FALSE(IsShown("cancelOrder") && AreaOf("tutorialBox").intersects(AreaOf("cancelOrder")));
        EXPECT_FALSE(IsShown("windowFrame") && AreaOf("tutorialBox").intersects(AreaOf("windowFrame")));
        EXPECT_EQ(ClippedTexts(), QStringList{});
        // The step is padded to two digits, so step 7 at a width of 1280 gives "tutorial_1280_07"
        // and the pictures sort in order.
        Screenshot(QString{"tutorial_%1_%2"}.arg(GetParam().width()).arg(step, 2, 10, QChar{'0'}));
    }

    // The ring must be around what the test means to touch, and the box clear of it.
    QPointF Ringed(QPointF pixel) {
        EXPECT_TRUE(AreaOf("tutorialRing").contains(pixel)) << "step " << Step();
        EXPECT_FALSE(AreaOf("tutorialBox").intersects(AreaOf("tutorialRing"))) << "step " << Step();
        return pixel;
    }

    // Clicks the centre of a control, but only after Ringed has checked that the ring is around
    // it. For a control that the tutorial does not point at, use Click.
    void Press(const QString& control) { Click(Ringed(AreaOf(control).center())); }

    // The names and counters of the places as the map has painted them, in the window's pixels, by place.
    std::vector<std::pair<std::string, QRectF>> DrawnLabels() {
        std::vector<std::pair<std::string, QRectF>> labels;
        // A marker's index also serves as the index of its place in lman, so both must keep the
        // same order.
        const std::vector<DrawnMarker> drawn = DrawnMarkers(*Screen().Map()->MapScene());
        for (size_t index = 0; index < drawn.size(); ++index) {
            for (const QRectF& part : {drawn[index].NameInk, drawn[index].Counters}) {
                // A place without a painted name or without counters has an empty rectangle here,
                // which would say nothing about overlap.
                if (part.isNull()) continue;
                const QRectF inWindow{Find("map").mapToScene(part.topLeft()),
                                      Find("map").mapToScene(part.bottomRight())};
                labels.emplace_back(Game().lman[static_cast<int>(index)].Name, inWindow);
            }
        }
        return labels;
    }

    // The ring and its arrow cover no name and no counter, and the box neither the arrow nor the place's own.
    void ExpectClearOfLabels(std::string_view place) {
        const QRectF ring = AreaOf("tutorialRing");
        const QRectF pointer = AreaOf("tutorialPointer");
        const QRectF box = AreaOf("tutorialBox");
        ASSERT_TRUE(IsShown("tutorialPointer")) << place;
        // Rounding lets neighbours share a hair's breadth.
        const auto covers = [](const QRectF& a, const QRectF& b) { return Padded(a, -0.5).intersects(b); };
        EXPECT_FALSE(covers(box, pointer)) << "the box covers the arrow, step " << Step();
        for (const auto& [owner, label] : DrawnLabels()) {
            EXPECT_FALSE(covers(ring, label)) << "the ring covers " << owner << "'s name or counters, step " << Step();
            EXPECT_FALSE(covers(pointer, label))
                << "the arrow covers " << owner << "'s name or counters, step " << Step();
            if (owner == place) {
                EXPECT_FALSE(covers(box, label))
                    << "the box covers " << owner << "'s name or counters, step " << Step();
            }
        }
    }

    void Touch(std::string_view place) {
        // The wait keeps the tap from coming too soon after the last step. Settling lets ring,
        // arrow and map find their places before they are compared.
        Advance(READING_SECONDS);
        Settle();
        ExpectClearOfLabels(place);
        // The map gives the position in its own coordinates, while the ring and the tap need those
        // of the window.
        Tap(Ringed(Find("map").mapToScene(Screen().Map()->ScreenPosition(Place(place)))));
    }

    void ReadAndTap(int step) {
        Read(step);
        Tap("tutorialBox");
    }

    // Goes forward without checking the boxes on the way. Where a step offers no button to skip
    // it, a click on the box itself has to do.
    void SkipTo(int step) {
        while (Step() < step) {
            Advance(READING_SECONDS);
            Click(IsShown("Skip step") ? "Skip step" : "tutorialBox");
        }
    }

    // Starts at step 1 and leaves the tutorial at step 5, with the landing ordered.
    void OrderTheLanding() {
        Read(1);
        Touch("Fukuoka");
        Read(2);
        Press("groundTab");
        Press("filterAll");
        Read(3);
        Press("Sea Transport");
        Read(4);
        Touch("Inch'on");
    }

    void InspectAircraftAndFleet() {
        Read(5);
        Press("airTab");
        Read(6);
        // Reach scrolls the row into view and returns its pixel, so the ring is compared with
        // where the row ends up.
        LongPress(Ringed(Reach(*FindAll("unitRow").first())));
        Read(7);
        Press("close");
        ReadAndTap(8);
        Read(9);
        Touch("Yellow Sea");
        Press("seaTab");
        ReadAndTap(10);
    }

    // Takes the tutorial from step 11 into the review. The confirmation appears or not depending
    // on the settings, so both cases are handled.
    void BombardAndEndTheTurn() {
        Read(11);
        Press("filterAll");
        Press("Bombard");
        Touch("Inch'on");
        Press("endTurn");
        if (IsShown("endTurnConfirmation")) Click("End Turn");
        AdvanceUntil([this] { return State().mode == ScreenState::MODE_REVIEW; });
        Settle();
    }

    // Stops within step 2 with the list open and nothing ticked, so that each test can choose
    // units in its own way.
    void OpenTheTroopsList() {
        ReadAndTap(0);
        Read(1);
        Touch("Fukuoka");
        Read(2);
        Press("groundTab");
    }

    // Before the boxes ask for it.
    void EndTheTurnAndReadTheReview() {
        Click("endTurn");
        AdvanceUntil([this] { return State().mode == ScreenState::MODE_REVIEW; });
        Settle();
        ReadTheReview();
    }

    void ReadTheReview() {
        Read(12);
        // The number of reports before the reinforcements is not fixed. A replay that is still
        // running is skipped first, and only then is the next report called up.
        while (State().ReviewIndex != REVIEW_REINFORCEMENTS)
            Press(Screen().BattleReplay()->IsPlaying() ? "Skip" : "reviewNext");
        Read(13);
        Press("reviewNext");
        Read(14);
        Press("reviewNext");
        DismissNews();
    }
};

TEST_P(GuidedTutorial, IsPlayedToItsEndAndTakesInchon) {
    ReadAndTap(0);
    OrderTheLanding();
    InspectAircraftAndFleet();
    BombardAndEndTheTurn();
    ReadTheReview();
    ReadAndTap(15);
    ReadAndTap(16);

    EXPECT_EQ(Step(), 17);
    EXPECT_FALSE(IsShown("tutorialBox"));
    EXPECT_EQ(Place("Inch'on").Team, ALLIED);
    // Once the tutorial is over, nothing may keep the frame loop busy.
    EXPECT_TRUE(AdvanceUntil([this] { return !Shared().Frames.IsTicking(); }));

    Click("exitToMenu");
    Click("Continue");
    ChooseSlot(0);
    EXPECT_EQ(Screen().findChild<LiveTutorialManager*>(), nullptr) << "a continued game is not guided";
}

TEST_P(GuidedTutorial, TakesOneStepASecondAndLeadsBackAPlayerWhoStrays) {
    // This click comes before the first second is over. The step is still 0 after the wait, so an
    // early tap is dropped rather than remembered.
    Click("tutorialBox");
    Advance(READING_SECONDS);
    EXPECT_EQ(Step(), 0) << "the tap came too soon";

    // Selecting the base completes step 0 and already meets what step 1 asks for. The index still
    // goes to 1 first, and to 2 only after another 1.1 seconds.
    ClickBase("Fukuoka");
    EXPECT_EQ(Step(), 1);
    Advance(READING_SECONDS);
    EXPECT_EQ(Step(), 2);

    // An order begun from the wrong base leaves the tutorial at step 2. The ring then leads to the
    // cancel button, and from there back to Fukuoka.
    ClickBase("Pusan");
    Click("groundTab");
    Click("filterAll");
    Click("Move");
    Read(2);
    Press("cancelOrder");
    Touch("Fukuoka");
    Press("filterAll");
    EXPECT_EQ(Step(), 3);
}

TEST_P(GuidedTutorial, CatchesUpWithAHastyReviewAndWaitsBehindAWindow) {
    Shared().Settings.EndTurnConfirmation = Shared().Settings.ShowActionDisplay = false;
    ReadAndTap(0);
    OrderTheLanding();
    SkipTo(11);
    // Begins a move of the player's own while step 11 waits for the bombardment. The click on
    // Taegu further down completes it.
    OpenList("Pusan", "groundTab");
    Click("filterAll");
    Click("Move");
    Read(11);
    EXPECT_FALSE(IsShown("tutorialRing")) << "an order of the player's own is not steered to Inch'on";
    ClickBase("Taegu");
    EndTurnAndResolve();
    WalkReview();
    DismissNews();
    // The review was walked without reading steps 12 to 14. These 3.3 seconds leave time for three
    // steps at one a second, which brings the tutorial to step 15.
    Advance(3 * READING_SECONDS);
    Read(15);

    // Opening the statistics is what step 15 asks for, but step 16 shows its box only once the
    // window is closed.
    Press("showStats");
    Advance(READING_SECONDS);
    EXPECT_FALSE(IsShown("tutorialBox"));
    Click("close");
    Read(16);
}

// A player who has ordered the landing and ends the turn before the boxes ask for it is led through the reports of
// that turn, and then to what holds for any turn.
TEST_P(GuidedTutorial, PicksUpWithTheReportsOfATurnEndedBeforeItAskedAndLeavesTheCameraBe) {
    Shared().Settings.EndTurnConfirmation = false;
    OpenTheTroopsList();
    Click(*FindAll("unitRow").first());
    Advance(READING_SECONDS);
    EXPECT_EQ(Step(), 3) << "one ticked division is enough to go on";
    Read(3);
    Press("Sea Transport");
    Read(4);
    Touch("Inch'on");
    Read(5);

    EndTheTurnAndReadTheReview();
    // Taken before step 15 is read and compared exactly afterwards, so that even a small shift of
    // the camera shows.
    const QPointF fukuoka = Screen().Map()->ScreenPosition(Place("Fukuoka"));
    Read(15);
    EXPECT_EQ(Screen().Map()->ScreenPosition(Place("Fukuoka")), fukuoka) << "the camera stays where the turn left it";
    ReadAndTap(15);
    ReadAndTap(16);
    EXPECT_FALSE(IsShown("tutorialBox"));
}

// A player who ends the first turn at the fourth box has made no landing: the boxes pick up again with the reports of
// that turn, and none speaks of a beachhead.
TEST_P(GuidedTutorial, AfterATurnEndedAtTheFourthBoxShowsNoBoxOfAStepThatWasSkipped) {
    Shared().Settings.EndTurnConfirmation = false;
    OpenTheTroopsList();
    Press("filterAll");
    Read(3);

    EndTheTurnAndReadTheReview();
    ReadAndTap(15);
    // Twice the reading time, so that a box which is merely late would be caught as well.
    Advance(2 * READING_SECONDS);
    EXPECT_FALSE(IsShown("tutorialBox")) << "the last box tells of a beachhead that was never made";
    Screenshot(QString{"tutorial_%1_early_end"}.arg(GetParam().width()));
}

// Two wide and two upright windows. Their widths must differ, because the screenshots are told
// apart by width alone.
INSTANTIATE_TEST_SUITE_P(Windows, GuidedTutorial,
                         testing::Values(QSize{1280, 720}, QSize{720, 1280}, QSize{1920, 1080}, QSize{1080, 1920}));

}  // namespace
}  // namespace varnholt
