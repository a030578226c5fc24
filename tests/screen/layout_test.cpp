#include <map>
#include <ranges>
#include <set>

#include <fmt/core.h>

#include "screen/game_screen_test.h"

namespace varnholt {
namespace {

QRectF SceneArea(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

class LayoutTest : public GameScreenTest, public testing::WithParamInterface<QSize> {
public:
    LayoutTest() { Resize(GetParam().width(), GetParam().height()); }

    // The open list's first rows from the top, each of which reads as null once the list has let go of it.
    QList<QPointer<QQuickItem>> FirstRows(qsizetype count) {
        QList<QQuickItem*> found = FindAll("unitRow");
        std::ranges::sort(found, {}, [](const QQuickItem* row) { return SceneArea(*row).y(); });
        return {found.begin(), found.begin() + std::min(found.size(), count)};
    }

    void Inspect(const QString& state) {
        Advance(1);
        Screenshot(QString{"game_%1x%2_%3"}.arg(GetParam().width()).arg(GetParam().height()).arg(state));
        EXPECT_EQ(ClippedTexts(), QStringList{}) << state.toStdString();
    }
};

TEST_P(LayoutTest, NothingIsCutOffWhileGivingOrders) {
    OpenCampaign({.Campaign = "InchonLanding"});
    Inspect("overview");
    ClickBase("Fukuoka");
    Inspect("info");
    Click("groundTab");
    Click("filterInfantry");
    Inspect("ground");
    Click("Sea Transport");
    Inspect("aiming");
    ClickBase("Inch'on");
    Inspect("ordered");
    Click("airTab");
    Click("filterFighters");
    Inspect("air");
    OpenList("Yellow Sea", "seaTab");
    Click("filterAll");
    Inspect("sea");
    Click("airTab");
    Inspect("carrier_air");
    OpenList("Seoul", "groundTab");
    Inspect("enemy");
}

TEST_P(LayoutTest, NothingIsCutOffInTheReview) {
    OpenCampaign({.Campaign = "Korea1950"});
    AdvanceUntil([this] { return !State().Resolving; });
    Inspect("replay");
    Click("Skip");
    Inspect("report");
    Click("showLog");
    Inspect("log");
    Click("close");
    Shared().Settings.ShowActionDisplay = false;
    while (State().ReviewIndex >= 0) Click("reviewNext");
    Inspect("reinforcements");
    Game().PostNews("The United Nations Security Council has called on its members to help repel the attack.");
    Click("reviewNext");
    Inspect("intelligence");
    Click("reviewNext");
    Inspect("news");
}

TEST_P(LayoutTest, NothingIsCutOffAtAHandOverOrAVictory) {
    Shared().Settings.EndTurnConfirmation = true;
    OpenCampaign({.Campaign = "Vietnam1965", .PlayerTeam = {ALLIED, AXIS}, .PlayerCount = 2});
    Inspect("handover");
    Click("takeOver");
    Click("endTurn");
    Inspect("confirmation");
    Click("accept");
    Click("takeOver");
    State().SkipReview = true;
    Game().victor = AXIS;
    Click("endTurn");
    Click("accept");
    Inspect("victory");
}

// A player ticks row after row and aims, and the map must stay clear: here the places around Saigon.
TEST_P(LayoutTest, TheOrdersLieOutsideTheMap) {
    OpenCampaign({.Campaign = "Vietnam1965"});
    OpenList("Bien Hoa", "airTab");
    const QRectF map = Shared().Layout.OnScreenRegion();
    const auto expectClear = [&](const char* moment) {
        const QRectF tray = SceneArea(Find("orderTray"));
        EXPECT_FALSE(tray.intersects(map)) << moment;
        for (const char* place : {"Saigon", "Iron Triangle"}) {
            const QPointF marker = Find("map").mapToScene(Screen().Map()->ScreenPosition(Place(place)));
            EXPECT_TRUE(map.contains(marker) && !tray.contains(marker)) << place << " " << moment;
        }
    };
    for (QQuickItem* row : FindAll("unitRow").mid(0, 2)) Click(*row);
    ASSERT_EQ(State().mode, ScreenState::MODE_SELECT);
    expectClear("ticked");
    Inspect("saigon");
    Click("CAP");
    expectClear("aiming");
}

// At the end of a long list a tick moves no row, and the orders cover none: the next click lands on the row it meant.
TEST_P(LayoutTest, ATickAtTheEndOfALongListMovesAndCoversNoRow) {
    OpenCampaign({.Campaign = "Vietnam1965"});
    OpenList("Yankee Station", "airTab");
    auto& list = Find("unitList");
    ASSERT_GT(list.property("contentHeight").toReal(), list.height()) << "the list must be longer than its view";
    QMetaObject::invokeMethod(&list, "positionViewAtEnd");
    Settle();

    const QRectF view = SceneArea(list);
    QList<QQuickItem*> rows = FindAll("unitRow");
    std::ranges::sort(rows, std::greater{}, [](const QQuickItem* row) { return SceneArea(*row).y(); });
    QList<QPointer<QQuickItem>> kept;
    QList<QRectF> places;
    for (QQuickItem* row : rows) {
        kept << row;
        places << SceneArea(*row);
    }
    ASSERT_TRUE(view.contains(places[0]) && view.contains(places[1])) << "the last two rows are in sight";

    for (const QPointer<QQuickItem>& row : kept.mid(0, 2)) {
        ASSERT_TRUE(row) << "the row to tick has gone out of sight";
        Click(*row);
        EXPECT_EQ(SceneArea(list), view);
        // A row that the list has let go of has left its sight.
        for (int i = 0; i < kept.size(); ++i)
            EXPECT_EQ(kept[i] ? SceneArea(*kept[i]) : QRectF{}, places[i]) << "row " << i;
        EXPECT_FALSE(SceneArea(Find("orderTray")).intersects(view));
    }
    EXPECT_EQ(Screen().Base()->Units()->Ticked().size(), 2u);
    Inspect("long_list");
}

QList<QRectF> RowPlaces(const QList<QQuickItem*>& rows) {
    QList<QRectF> places;
    for (const QQuickItem* row : rows) places << SceneArea(*row);
    std::ranges::sort(places, {}, &QRectF::y);
    return places;
}

// The orders keep room for the most buttons that a tick in the open list can bring up, and for no more: plain infantry
// take two orders and keep one row of buttons, so that more of the list stays in sight; fighters take six and keep two.
// Whatever is ticked or unticked, the bar and the rows stay where they were.
TEST_P(LayoutTest, TheOrdersKeepRoomForTheMostThatTheListCanTake) {
    OpenCampaign({.Campaign = "InchonLanding"});
    ClickBase("Fukuoka");
    QList<qreal> heights;
    qreal rowPitch = 0;
    for (const auto& [tab, expectedRows] : {std::pair{"groundTab", 1}, {"airTab", 2}}) {
        SCOPED_TRACE(tab);
        Click(tab);
        const QRectF tray = SceneArea(Find("orderTray"));
        const QRectF view = SceneArea(Find("unitList"));
        const QList<QRectF> places = RowPlaces(FindAll("unitRow"));
        QList<QRectF> inSight = places;
        inSight.removeIf([&](const QRectF& row) { return !view.contains(row); });
        ASSERT_FALSE(inSight.empty());
        const auto expectUnmoved = [&](const char* moment) {
            EXPECT_EQ(SceneArea(Find("orderTray")), tray) << moment;
            EXPECT_EQ(RowPlaces(FindAll("unitRow")), places) << moment;
        };

        std::set<qreal> mostLines;
        for (const QRectF& row : inSight) {
            Click(row.center());
            ASSERT_EQ(State().mode, ScreenState::MODE_SELECT);
            expectUnmoved("ticked");
            std::set<qreal> lines;
            for (const QQuickItem* button : Find("orderButtons").childItems()) {
                if (!button->isVisible() || !button->inherits("QQuickAbstractButton")) continue;
                const QRectF area = SceneArea(*button);
                EXPECT_TRUE(tray.contains(area)) << button->property("text").toString().toStdString();
                lines.insert(area.y());
            }
            if (lines.size() > mostLines.size()) mostLines = lines;
            Click(row.center());
            expectUnmoved("unticked");
        }
        EXPECT_EQ(Count(mostLines), expectedRows);
        if (mostLines.size() > 1) rowPitch = *std::next(mostLines.begin()) - *mostLines.begin();
        heights << tray.height();
    }
    // Both hold their buttons, so the infantry's keeps no room for a row that no tick of theirs brings up.
    EXPECT_EQ(heights[1] - heights[0], rowPitch) << "the fighters' orders are one row of buttons taller";
}

// The order buttons as drawn, by their text.
std::map<QString, QRectF> OrderButtonAreas(QQuickItem& buttons) {
    std::map<QString, QRectF> areas;
    for (const QQuickItem* button : buttons.childItems()) {
        if (button->isVisible() && button->inherits("QQuickAbstractButton"))
            areas[button->property("text").toString()] = SceneArea(*button);
    }
    return areas;
}

// A tick that takes an order away or brings one back moves no other order's button: the click that the player aimed
// at one before the tick lands on it after. Here the carriers' squadrons off Vietnam, of which some fly patrols and
// others do not.
TEST_P(LayoutTest, ATickMovesNoOrderButton) {
    OpenCampaign({.Campaign = "Vietnam1965"});
    OpenList("Yankee Station", "airTab");
    // The first rows, upright too, where only two are in sight: the list scrolls to the others.
    const QList<QPointer<QQuickItem>> rows = FirstRows(3);
    ASSERT_EQ(rows.size(), 3);

    std::map<QString, QRectF> placeOf;
    std::map<QString, QRectF> shown;
    int changes = 0;
    const auto look = [&](const std::string& moment) {
        const std::map<QString, QRectF> now = OrderButtonAreas(Find("orderButtons"));
        EXPECT_FALSE(now.empty()) << moment;
        for (const auto& [text, area] : now) {
            const QRectF& first = placeOf.try_emplace(text, area).first->second;
            EXPECT_EQ(area.topLeft(), first.topLeft()) << text.toStdString() << " " << moment;
        }
        if (!shown.empty() && !std::ranges::equal(std::views::keys(now), std::views::keys(shown))) ++changes;
        shown = now;
    };
    Click(*rows[0]);
    look("first row ticked");
    Inspect("orders_one_ticked");
    for (qsizetype i = 1; i < rows.size(); ++i) {
        ASSERT_TRUE(rows[i]) << "row " << i << " is still in the list";
        const int changesBefore = changes;
        Click(*rows[i]);
        look(fmt::format("row {} ticked", i));
        const bool first = changes > changesBefore && changesBefore == 0;
        if (first) Inspect("orders_two_ticked");
        Click(*rows[i]);
        look(fmt::format("row {} unticked", i));
        if (first) Inspect("orders_unticked_again");
    }
    EXPECT_GT(changes, 0) << "some tick must change the orders offered";
}

// The ticked units are summed up in a box of one height, however many lines the sum takes: a second task force, which
// wraps the sum of the ships at Fukuoka, moves neither the sum nor any order's button.
TEST_P(LayoutTest, ASumThatWrapsMovesNoOrderButton) {
    OpenCampaign({.Campaign = "InchonLanding"});
    OpenList("Fukuoka", "seaTab");
    const QList<QPointer<QQuickItem>> rows = FirstRows(3);
    ASSERT_EQ(rows.size(), 3);

    const QQuickItem& sum = Find("selectedUnits");
    Click(*rows[0]);
    const QRectF sumArea = SceneArea(sum);
    const std::map<QString, QRectF> buttons = OrderButtonAreas(Find("orderButtons"));
    ASSERT_FALSE(buttons.empty());
    const qreal oneLine = sum.property("contentHeight").toReal();
    qreal mostLines = oneLine;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        ASSERT_TRUE(rows[i]) << "row " << i << " is still in the list";
        Click(*rows[i]);
        mostLines = std::max(mostLines, sum.property("contentHeight").toReal());
        Inspect(i == 1 ? "sea_two_ticked" : "sea_three_ticked");
        EXPECT_EQ(SceneArea(sum), sumArea) << i + 1 << " ticked";
        EXPECT_EQ(OrderButtonAreas(Find("orderButtons")), buttons) << i + 1 << " ticked";
    }
    EXPECT_GT(mostLines, oneLine) << "some tick must make the sum wrap";
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest, testing::ValuesIn(SCREEN_SHAPES),
                         [](const testing::TestParamInfo<QSize>& window) { return ShapeName(window); });

}  // namespace
}  // namespace varnholt
