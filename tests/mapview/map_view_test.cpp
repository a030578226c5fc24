#include "mapview/map_view.h"

#include <QTest>

#include "game/orders.h"
#include "mapview/map_look.h"
#include "mapview/marker.h"
#include "play/screen_test.h"
#include "support/drawn_markers.h"
#include "support/small_game.h"
#include "turn/setup.h"

namespace varnholt {
namespace {

// A base class, so that the games outlive the window that shows them.
struct Games {
    SmallGame game;
    Random dice{1};
    std::deque<GameLogic> campaigns;
};

class MapTest : public Games, public ScreenTest {
protected:
    MapView& Show(GameLogic& shown) {
        map_ = &Open<MapView>(TEST_QML("MapScreen.qml"), Shared(), shown);
        map_->UpdateUnitIcons(shown, ALLIED, 0);
        QObject::connect(map_, &MapView::LocationClicked, [this](Location* location) { clicked = location; });
        return *map_;
    }
    GameLogic& Campaign(const std::string& key) {
        GameLogic& campaign = campaigns.emplace_back(BuiltInTables(), dice, StartSettings{.Campaign = key});
        SetUpNewGame(campaign, Theatre{VARNHOLT_ASSETS});
        return campaign;
    }

    Scene& View() { return *map_->MapScene(); }
    QPointF PixelOf(const Location& location) { return Find("map").mapToScene(map_->ScreenPosition(location)); }
    std::vector<LocationMarker*> Markers() {
        std::vector<LocationMarker*> markers;
        for (Node* node : View().Root().Children()) {
            if (auto* marker = dynamic_cast<LocationMarker*>(node)) markers.push_back(marker);
        }
        return markers;
    }

    Location* clicked = nullptr;

private:
    MapView* map_ = nullptr;
};

double Distance(QPointF a, QPointF b) {
    return QLineF{a, b}.length();
}

TEST_F(MapTest, ATapNearAMarkerPicksItAndADragPicksNothing) {
    Show(game);
    const Location& front = game.At("Front");
    Drag(PixelOf(front), {60, 0});
    Click(PixelOf(front) + QPointF{0, 150});
    EXPECT_EQ(clicked, nullptr);

    Tap(PixelOf(front) + QPointF{22, 0});
    EXPECT_EQ(clicked, &front);
}

// Each layout searches the whole crowd for room, and opening the largest campaign is where a player waits for it.
TEST_F(MapTest, AMapIsLaidOutOnceWhenBuiltAndOnceForTheForcesItThenShows) {
    GameLogic& largest = Campaign("EastAsia1975");
    MapView& map = Show(largest);
    EXPECT_EQ(map.Layouts(), 2);

    map.UpdateUnitIcons(largest, ALLIED, 0);
    EXPECT_EQ(map.Layouts(), 3);
}

TEST_F(MapTest, TheGroundStaysUnderThePointerThroughPanAndZoom) {
    Show(game).CentreOn(game.At("Front"), 5);
    const Location& border = game.At("Border");
    const QPointF start = PixelOf(border);

    Drag(start, {90, 40});
    Swipe(PixelOf(border), {-30, 50});
    EXPECT_LT(Distance(PixelOf(border), start + QPointF{60, 90}), 2);

    const QPointF pivot = PixelOf(border);
    Pinch(pivot, 100, 200);
    EXPECT_NEAR(View().CameraSize(), 2.5, 0.05);
    Wheel(pivot, -2);
    EXPECT_GT(View().CameraSize(), 3);
    EXPECT_LT(Distance(PixelOf(border), pivot), 4);
}

// A mouse reports its moves several times as often as the game draws; each frame then costs as much battery as a
// whole picture, while the player sees no more of them.
TEST_F(MapTest, ADragDrawsOneFrameForAllThePointerMovesOfATick) {
    Show(game).CentreOn(game.At("Front"), 5);
    const Location& border = game.At("Border");
    const QPoint start = PixelOf(border).toPoint();
    int frames = 0;
    const QObject counting;
    QObject::connect(&View(), &Scene::Changed, &counting, [&] { ++frames; });

    QTest::mousePress(&Window(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 30; ++step) {
        QTest::mouseMove(&Window(), start + QPoint{3 * step, 2 * step});
        Draw();
    }
    EXPECT_EQ(frames, 0);
    StepFrame();
    Draw();
    EXPECT_EQ(frames, 1);
    EXPECT_LT(Distance(PixelOf(border), start + QPoint{90, 60}), 2);

    StepFrame();
    Draw();
    EXPECT_EQ(frames, 1) << "a pointer held still draws nothing";
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, start + QPoint{90, 60});
}

// The window draws when it is told the map has changed. Told only while it lays out a frame, it would draw an empty
// one straight after each.
TEST_F(MapTest, ADragHasTheWindowDrawOneFramePerTick) {
    Show(game).CentreOn(game.At("Front"), 5);
    const QPoint start = PixelOf(game.At("Border")).toPoint();
    QTest::mousePress(&Window(), Qt::LeftButton, {}, start);
    QTest::qWait(50);
    int frames = 0;
    const QObject counting;
    QObject::connect(&Window(), &QQuickWindow::afterRendering, &counting, [&] { ++frames; });

    constexpr int TICKS = 6;
    for (int tick = 1; tick <= TICKS; ++tick) {
        for (int move = 1; move <= 4; ++move) QTest::mouseMove(&Window(), start + QPoint{move + 4 * tick, -tick});
        StepFrame();
        // Long enough for a frame that follows straight after.
        EXPECT_TRUE(QTest::qWaitFor([&] { return frames >= tick; }));
        QTest::qWait(qRound(1000 * FrameLoop::FRAME_SECONDS));
    }
    EXPECT_EQ(frames, TICKS);
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, start + QPoint{4 * TICKS + 4, -TICKS});
}

// A notch of the wheel is one step that the player waits to see, and from rest nothing else needs drawing first.
TEST_F(MapTest, ANotchOfTheWheelFromRestZoomsAtOnceAndTheNextOfItsFrameAtTheTick) {
    Show(game).CentreOn(game.At("Front"), 5);
    const QPointF middle = QRectF{{}, View().ViewSize()}.center();
    const double atRest = View().CameraSize();
    emit View().Wheeled(1, middle);
    const double zoomed = View().CameraSize();
    EXPECT_LT(zoomed, atRest);

    emit View().Wheeled(1, middle);
    EXPECT_EQ(View().CameraSize(), zoomed);
    StepFrame();
    EXPECT_LT(View().CameraSize(), zoomed);
}

TEST_F(MapTest, GesturesStopAtTheLimitsOfTheMap) {
    Show(game);
    Wheel("map", 30);
    EXPECT_EQ(View().CameraSize(), 2);
    Wheel("map", -30);
    EXPECT_EQ(View().CameraSize(), 8);
    for (int i = 0; i < 5; ++i) Drag("map", {250, 250});
    EXPECT_TRUE(View().VisibleArea().contains(PositionOf(game.At("North"))));

    Wheel(Shared().Layout.InterfaceRegion().center(), 3);
    EXPECT_EQ(View().CameraSize(), 8);
}

// From farthest off the view never shows the places closer together, and so the markers are laid out for the room
// that it shows: laid out for the zoom's step beyond it, Kuala Krai's row in Malaya was once drawn small for a name
// that stood clear of it wherever the view could go.
TEST_F(MapTest, FromFarthestOffTheMarkersAreLaidOutForThePlacesAsTheyAreShown) {
    MapView& map = Show(Campaign("Malaya"));
    Wheel("map", -30);
    EXPECT_DOUBLE_EQ(map.Stretch(), 1);
}

TEST_F(MapTest, AGlideWaitsWhileAWindowIsOpenAndEndsExactly) {
    MapView& map = Show(game);
    map.CentreOn(game.At("North"), 6);
    map.MoveCameraSmooth(game.At("South"));
    map.SetCameraEnabled(false);
    Drag("map", {80, 0});
    Wheel("map", 2);
    Advance(1);
    EXPECT_EQ(View().CameraPosition(), PositionOf(game.At("North")));

    map.SetCameraEnabled(true);
    Advance(0.6f);
    EXPECT_EQ(View().CameraPosition(), PositionOf(game.At("South")));
    EXPECT_EQ(View().CameraSize(), 2);
}

TEST_F(MapTest, TheMapShowsTheOldStateUntilItIsRefreshed) {
    MapView& map = Show(game);
    const QImage before = View().Render();
    game.At("Front").SetTeam(AXIS);
    game.At("Front").Damage = 80;
    game.PlaceDivision("South", SOUTH_KOREA);
    map.SetHighlight(&game.At("Front"));
    map.SetHighlight(nullptr);
    EXPECT_EQ(View().Render(), before);

    map.UpdateUnitIcons(game, ALLIED, 0);
    EXPECT_NE(View().Render(), before);
}

// A place's row and icon are measured once for the screen and kept for the layouts after, until its forces or its
// pictures change: a map that has shown the changes gives the layout the shapes that a map opened on them does.
TEST_F(MapTest, TheLayoutIsGivenTheShapesOfTheForcesAndIconsShownNow) {
    MapView& map = Show(game);
    const double unit = Shared().Layout.Unit();
    const auto shapes = [&] {
        std::vector<std::pair<RowShape, IconShape>> all;
        for (const LocationMarker* marker : Markers())
            all.emplace_back(marker->ShapeOfRow(unit), marker->ShapeOfIcon(unit));
        return all;
    };
    const auto before = shapes();
    game.At("Front").SetTeam(AXIS);
    game.At("Front").Damage = 80;
    game.PlaceDivision("South", SOUTH_KOREA);
    map.UpdateUnitIcons(game, ALLIED, 0);
    const auto shown = shapes();
    EXPECT_NE(shown, before);
    Show(game);
    EXPECT_EQ(shapes(), shown);
}

TEST_F(MapTest, OverlaysComeToRestAndLeaveNoTrace) {
    MapView& map = Show(game);
    const QImage bare = View().Render();
    game.lman.CalculateAccessibility();
    ASSERT_EQ(AddOrder(game, game.PlaceDivision("Front", SOUTH_KOREA), game.At("Border"), ORDER_MOVE_GROUND), "");
    map.ShowOrdersOf(game, ALLIED);
    Advance(1);
    const QImage withArrow = View().Render();
    EXPECT_NE(withArrow, bare);
    map.ShowOrdersOf(game, ALLIED);
    EXPECT_EQ(View().Render(), withArrow) << "an arrow that is already there must not grow again";

    map.SetHighlight(&game.At("Front"));
    for (const float reach : {0.0f, 80.0f})
        map.ShowRangeCircle(RangeKind::Land, game.At("Front"), reach, {RangeIcon::Tank});
    EXPECT_TRUE(AdvanceUntil([&] { return Shared().Frames.IsIdle(); }));

    map.ClearArrows();
    map.ResetRangeCircles();
    map.SetHighlight(nullptr);
    EXPECT_EQ(View().Render(), bare);
}

TEST_F(MapTest, EachStyleAndTheLabelSwitchChangeThePicture) {
    using enum MapStyle;
    MapView& map = Show(game);
    QList<QImage> seen;
    for (const bool labels : {true, false}) {
        for (const MapStyle style : {SatelliteFrontline, TraditionalFrontline, Satellite, Traditional}) {
            Shared().Settings = {.Style = style, .ShowLabels = labels};
            map.UpdateMapStyle();
            EXPECT_FALSE(seen.contains(View().Render()));
            seen << View().Render();
        }
    }
}

TEST_F(MapTest, AMapCanBeReplacedEvenByAnEmptyOne) {
    MapView& map = Show(game);
    map.SetHighlight(&game.At("Sea"));
    game.SetScenario({"Nowhere"});
    map.Rebuild();
    Click("map");
    Wheel("map", 1);
    EXPECT_EQ(clicked, nullptr);
}

TEST_F(MapTest, VietnamOpensOnTheWarAndCanBeSeenTogetherWithGuam) {
    GameLogic& vietnam = Campaign("Vietnam1967");
    Show(vietnam);
    const auto inView = [&](const char* name) {
        return View().VisibleArea().contains(PositionOf(*vietnam.lman.GetLocation(name)));
    };
    EXPECT_TRUE(inView("Hue"));
    Screenshot("map_vietnam");

    Wheel("map", -30);
    EXPECT_TRUE(inView("Hue") && inView("Guam"));
}

TEST_F(MapTest, EveryKindOfMapOpensOnItsWar) {
    const std::pair<const char*, const char*> openings[] = {
        {"InchonLanding", "Fukuoka"}, {"Korea1950", "Sinuiju"}, {"Malaya", "Kuala Lumpur"}, {"EastAsia1950", "Hue"}};
    for (const auto& [key, place] : openings) {
        GameLogic& campaign = Campaign(key);
        Show(campaign);
        EXPECT_TRUE(View().VisibleArea().contains(PositionOf(*campaign.lman.GetLocation(place)))) << key;
        Screenshot(QString{"map_"} + key);
    }
}

TEST_F(MapTest, EastAsiaOpensOnThePlayersOwnWar) {
    GameLogic& asia = Campaign("EastAsia1950");
    MapView& map = Show(asia);
    for (const auto& [nation, place] : {std::pair{SOUTH_KOREA, "Seoul"}, {FRANCE, "Hanoi"}}) {
        asia.start.PlayerTeam[0] = ALLIED;
        asia.start.PlayerNation[0] = nation;
        map.OpenOnWarOf(asia, 0);
        EXPECT_TRUE(View().VisibleArea().contains(PositionOf(*asia.lman.GetLocation(place)))) << place;
    }
}

TEST_F(MapTest, OnTheLargestMapEveryPlaceCanBeReachedReadAndHit) {
    GameLogic& asia = Campaign("EastAsia1950");
    MapView& map = Show(asia);
    const std::vector<LocationMarker*> markers = Markers();
    for (const Location& location : asia.lman) {
        map.CentreOn(location);
        emit View().Tapped(QRectF{{}, View().ViewSize()}.center());
        EXPECT_EQ(clicked, &location) << location.Name;
        EXPECT_FALSE(markers[location.LocationManagerIndex]->Layout().Name.isNull()) << location.Name;
    }
}

// What is painted of two names never meets: between their letters, outlines and all, the eye sees the map.
TEST_F(MapTest, NamesNeverOverlapFromAfar) {
    GameLogic& asia = Campaign("EastAsia1950");
    MapView& map = Show(asia);
    for (const double zoom : {4, 8, 20, 50}) {
        map.CentreOn(asia.lman[0], zoom);
        StepFrame();
        std::vector<const DrawnMarker*> named;
        const std::vector<DrawnMarker> drawn = DrawnMarkers(View());
        for (const DrawnMarker& place : drawn) {
            if (place.NameInk.isNull()) continue;
            for (const DrawnMarker* other : named) {
                EXPECT_FALSE(Padded(other->NameInk, 1).intersects(place.NameInk))
                    << "at zoom " << zoom << ": " << place.Name << " and " << other->Name;
            }
            named.push_back(&place);
        }
        // From farthest off, only the names that stand plainly by their own places are drawn.
        EXPECT_GT(named.size(), zoom < 50 ? 15 : 5) << "at zoom " << zoom;
    }
}

}  // namespace
}  // namespace varnholt
