/*
 * Drives the information windows through the real screen: it presses buttons and rows, then looks
 * at what is shown, what covers what and whether any text is cut off. Tests on the small game
 * change it as needed before opening it, and the others open a built-in campaign. The layout tests
 * at the end run once for each screen format and start from a campaign cleared of its opening
 * messages.
 */
#include "screen/game_screen_test.h"
#include "turn/turn.h"

namespace varnholt {
namespace {

constexpr std::string_view SABRE = "F-86F Sabre";

class WindowsTest : public GameScreenTest {
public:
    // Both steps go by what the player sees: the row is found by its text, so the name must be
    // that of a unit at this base.
    void HoldUnitAt(std::string_view base, const char* tab, const char* name) {
        OpenList(base, tab);
        LongPress(name);
    }

    void OpenStaffPage(const char* tab) {
        Click("showStats");
        Click(tab);
    }
};

TEST_F(WindowsTest, ALongPressOpensTheDetailsOfEachKindOfUnit) {
    // The name contains markup, which has to appear as typed; if it were rendered, the search for
    // it would find nothing.
    Small->PlaceDivision("South", US, 12345).Name = "<b>Ivy";
    Small->PlaceSquadron("Front", US, SABRE, 18);
    // Names the last of twelve ships, so that the list has to scroll to reach it.
    Small->PlaceTaskForce("Sea", US, "Fletcher-Class", 12).Ships.back()->Name = "Tail End";
    OpenSmallGame();

    HoldUnitAt("South", "groundTab", "<b>Ivy");
    EXPECT_EQ(FindAll("<b>Ivy").size(), 2) << "In its row and as the title";
    EXPECT_TRUE(IsShown("12,345 men"));
    EXPECT_EQ(FindAll("plate").size(), 1) << "It has no vehicle to show";
    Click("close");

    HoldUnitAt("Sea", "seaTab", "Fleet");
    EXPECT_TRUE(Reads("naval group near Sea"));
    ScrollIntoView(Find("Tail End"));
    Click("close");

    HoldUnitAt("Front", "airTab", "Squadron");
    EXPECT_TRUE(IsShown("F-86F Sabre (x18)"));
    // The text of the fleet shown before must be gone when the window opens for another unit.
    EXPECT_FALSE(Reads("naval group"));
    Click("close");
    EXPECT_FALSE(IsShown("unitDetails"));
}

TEST_F(WindowsTest, TheMapStandsStillUntilTheWindowIsClosed) {
    OpenCampaign({.Campaign = "InchonLanding"});
    DismissNews();
    Screen().Map()->CentreOn(Place("Seoul"));
    // Taken while the map is still free; the same point is dragged later with the window open.
    const QPointF middle = Reach("map");
    // Reads the position afresh on each call, so a drag that worked before does not affect the
    // next comparison.
    const auto dragMovesMap = [&] {
        const QPointF before = Screen().Map()->ScreenPosition(Place("Seoul"));
        Drag(middle, {60, 0});
        return Screen().Map()->ScreenPosition(Place("Seoul")) != before;
    };
    Click("showStats");
    EXPECT_FALSE(dragMovesMap());
    Click("close");
    // Proves that this drag does move a free map; without it, the check with the window open could
    // pass for the wrong reason.
    EXPECT_TRUE(dragMovesMap());
}

TEST_F(WindowsTest, AWindowOpenedOnANoticeLiesOverIt) {
    OpenCampaign({.Campaign = "InchonLanding"});
    DismissNews();
    emit State().alertPosted("Game saved.");
    Click("showStats");
    // Had the notice gone when the window opened, comparing the heights would prove nothing.
    ASSERT_TRUE(IsShown("alert"));
    EXPECT_LT(Find("alert").z(), Find("statisticsWindow").z());
}

TEST_F(WindowsTest, TheNewsAndTheNextPlayersCurtainLieOverANotice) {
    // Two players on opposite sides bring up the curtain between turns. It has to be lifted before
    // the news can be checked.
    Small->start.PlayerTeam = {ALLIED, AXIS};
    Small->start.PlayerCount = 2;
    OpenSmallGame();
    emit State().alertPosted("Game saved.");
    EXPECT_LT(Find("alert").z(), Find("handOver").z());

    Click("takeOver");
    Game().PostNews("The Soviet Union sends advisers.");
    emit State().changed();
    ASSERT_TRUE(IsShown("news"));
    // Posted after the news is already open, and still it lies beneath: the order of arrival does
    // not decide.
    emit State().alertPosted("Game saved.");
    EXPECT_LT(Find("alert").z(), Find("news").z());
}

TEST_F(WindowsTest, EveryPageCopesWithAnEmptyWar) {
    OpenSmallGame();
    Click("showStats");
    EXPECT_TRUE(IsShown("No intelligence reports available."));
    // The page for the assistant's messages is offered only once there are notes to show, as the
    // second half of the test does.
    EXPECT_FALSE(IsShown("Communications"));
    Click("statisticsTab");
    Click("Diplomacy");
    EXPECT_TRUE(IsShown("North Korea"));
    Click("Encyclopedia");
    EXPECT_TRUE(IsShown("No aircraft present in this campaign"));
    Click("Vehicles");
    EXPECT_TRUE(IsShown("No tanks present in this campaign"));
    Click("AI Assistant");
    Click("Patrol over cities");
    EXPECT_EQ(TextOf("assistantReply"), "No idle unit could be given this order.");

    Game().fai.notes = "Hold the river.";
    Screen().StatsWindow()->showAIComms();
    Settle();
    EXPECT_TRUE(IsShown("Hold the river."));

    Click("close");
    // Opened again, the window starts at the intelligence reports and not at the page last seen.
    Click("showStats");
    EXPECT_TRUE(IsShown("Intelligence Reports"));
}

TEST_F(WindowsTest, TheAssistantsFourButtonsGiveTheirOrders) {
    // A chain of towns: Enemy borders Line, the front, and Line borders Depot behind it. Home has
    // no neighbour and lies far off at 1500, so its fighters are the ones to be brought forward.
    Small->lman.Initialise({Inland(Town("Enemy", 0, NORTH_KOREA, {"Line"})),
                            Inland(Town("Line", 20, SOUTH_KOREA, {"Depot"})), Inland(Town("Depot", 40, SOUTH_KOREA)),
                            Inland(Town("Home", 1500, US))});
    Small->At("Home").Size = 0;
    OpenReports(*Small);
    const Division& division = Small->PlaceDivision("Depot", US);
    const Squadron& reserve = Small->PlaceSquadron("Home", US, SABRE);
    OpenSmallGame();
    OpenStaffPage("AI Assistant");

    Click("Rebase fighters to the front");
    EXPECT_TRUE(reserve.HasOrder(ORDER_REBASE));
    Click("Move divisions to the front");
    ASSERT_TRUE(division.HasOrder(ORDER_MOVE_GROUND));
    EXPECT_EQ(TextOf("assistantReply"), "Orders given to 1 unit.");

    // Every pass places a new squadron, because the one before already has its order and is no
    // longer idle. The division has been told to move but still stands in Depot, so patrols over
    // land units go there, and those over cities go to Line.
    for (const auto& [button, base] : {std::pair{"Patrol over land units", "Depot"}, {"Patrol over cities", "Line"}}) {
        const Squadron& fighters = Small->PlaceSquadron("Line", US, SABRE);
        Click(button);
        ASSERT_TRUE(fighters.HasOrder(ORDER_CAP)) << button;
        EXPECT_EQ(fighters.Order->Location->Name, base);
    }
}

class WindowLayoutTest : public WindowsTest, public testing::WithParamInterface<QSize> {
public:
    // The size is set before the campaign opens, so everything is laid out for it from the start.
    // The opening turn, its review and the news must then be finished, or they would cover the
    // windows to be inspected.
    WindowLayoutTest() {
        Resize(GetParam().width(), GetParam().height());
        OpenCampaign({.Campaign = "Vietnam1967"});
        AdvanceUntil([this] { return !State().Resolving; });
        WalkReview();
        DismissNews();
    }

    // The picture is taken before the check, so it exists for a failed page too. Names read like
    // "window_1280x720_division".
    void Inspect(const QString& page) {
        Screenshot(QString{"window_%1x%2_%3"}.arg(GetParam().width()).arg(GetParam().height()).arg(page));
        EXPECT_EQ(ClippedTexts(), QStringList{}) << page.toStdString();
    }

    // Shows the Allied unit with the most to display, as measured by the caller. Starting at -1
    // lets a unit of size 0 qualify, and of equal units the first is kept. If none is found, the
    // failure ends this call alone and the test goes on to the next kind.
    template <typename Table, typename Size>
    void InspectLargest(const QString& kind, const Table& units, Size size) {
        Unit* largest = nullptr;
        int record = -1;
        for (auto& unit : units) {
            if (unit.Team != ALLIED || size(unit) <= record) continue;
            largest = &unit;
            record = size(unit);
        }
        ASSERT_NE(largest, nullptr);
        Screen().ShowInfo(largest);
        Settle();
        Inspect(kind);
    }
};

TEST_P(WindowLayoutTest, UnitDetailsFit) {
    const UnitManager& units = Game().uman;
    InspectLargest("division", units.dvn, [](const Division& division) { return division.Armour; });
    InspectLargest("squadron", units.sqn, [](const Squadron& squadron) { return Truncate(squadron.Type->Avionics); });
    InspectLargest("task_force", units.tf, [](const TaskForce& fleet) { return fleet.TotalShipCount(); });
}

TEST_P(WindowLayoutTest, StaffPagesFitAfterATurnOfWar) {
    // Patrols are ordered before the turn is resolved, so there are units in action for the pages
    // to report on.
    Screen().StatsWindow()->setupCAPOverCities();
    std::ignore = EndTurn(Game());
    // News left in the queue would open over the staff window.
    Game().NewsQueue.clear();
    Click("showStats");
    EXPECT_TRUE(IsShown("INTELLIGENCE REPORTS"));
    Inspect("intelligence");
    Click("statisticsTab");
    EXPECT_TRUE(IsShown("Most powerful land unit:"));
    Inspect("statistics");
    Click("Diplomacy");
    Inspect("diplomacy");
    Click("AI Assistant");
    Click("Move divisions to the front");
    Inspect("assistant");
}

TEST_P(WindowLayoutTest, TheEncyclopediaTurnsThroughItsThreeTables) {
    OpenStaffPage("Encyclopedia");
    for (const char* table : {"Aircraft", "Warships", "Vehicles"}) {
        Click(table);
        const QString first = TextOf("cardTitle");
        Inspect(table);
        Click("Previous");
        // Needs at least two types in use in each table; with one, Previous would come back to the
        // same title.
        EXPECT_NE(TextOf("cardTitle"), first);
        Inspect(QString{table} + "_last");
        Click("Next");
        EXPECT_EQ(TextOf("cardTitle"), first);
    }
}

INSTANTIATE_TEST_SUITE_P(BothWaysUp, WindowLayoutTest, testing::Values(QSize{1280, 720}, QSize{720, 1280}));

}  // namespace
}  // namespace varnholt
