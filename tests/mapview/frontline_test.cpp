#include "mapview/frontline.h"

#include <QPainter>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "mapview/map_look.h"
#include "mapview/map_view.h"
#include "play/screen_test.h"
#include "support/scenario_keys.h"
#include "support/small_game.h"
#include "turn/setup.h"

namespace varnholt {
namespace {

// One pixel a map unit, with the sea in the given part of the picture.
LandMask LandWithSea(QRect sea = {}) {
    QImage picture{160, 160, QImage::Format_RGB32};
    picture.fill(Qt::white);
    QPainter{&picture}.fillRect(sea, Qt::black);
    return {picture, {-80, -80, 160, 160}};
}

// Sea, with land on the rectangles, which are in map units with y up. Ten pixels a unit.
LandMask LandOn(const std::vector<QRectF>& ground) {
    const QRectF area{-80, -80, 160, 160};
    QImage picture{1600, 1600, QImage::Format_RGB32};
    picture.fill(Qt::black);
    QPainter painter{&picture};
    for (const QRectF& land : ground) painter.fillRect(ToImage(area, picture.size()).mapRect(land), Qt::white);
    return {picture, area};
}

struct ShadedMap : SmallGame {
    explicit ShadedMap(std::vector<Location> map = LittleKorea(), LandMask land = LandWithSea())
        : SmallGame{std::move(map)}, Shading{lman, std::move(land)} {
        Redraw();
    }

    void Redraw() { Shading.DisplayVoronoiDiagram(lman, States); }
    Side TintOf(QPointF position) const {
        const QColor tint = Shading.TintAt(position);
        return tint.alpha() == 0 ? NO_SIDE : tint.red() > tint.blue() ? AXIS : ALLIED;
    }

    PerLocation<MarkerState> States{lman};
    VoronoiRegions Shading;
};

Location TownAt(float x, float y, Nation nation) {
    Location town = Town("Town", 0, nation);
    town.Position = {x, y};
    return town;
}

TEST(Frontline, RunsHalfwayBetweenTheSidesAndFollowsACapture) {
    ShadedMap map;
    ASSERT_EQ(map.Shading.Front().size(), 1);
    EXPECT_NEAR(map.Shading.Front()[0].x1() * Units2KM, 150, 0.01);
    EXPECT_GT(map.Shading.Front()[0].dy(), 0) << "the communists are to the west, which must be its left";

    map.At("Front").SetTeam(AXIS);
    map.Redraw();
    ASSERT_EQ(map.Shading.Front().size(), 1);
    EXPECT_NEAR(map.Shading.Front()[0].x1() * Units2KM, 250, 0.01);

    map.States[map.At("South")].InWar = false;
    map.Redraw();
    EXPECT_TRUE(map.Shading.Front().empty());
}

TEST(Frontline, EveryPlaceOfACrowdedMapLiesInItsHoldersColour) {
    Random random{7};
    std::vector<Location> towns{TownAt(-60, -60, JAPAN), TownAt(60, 60, JAPAN)};
    for (int i = 0; i < 100; ++i) {
        towns.push_back(TownAt(i % 10 * 0.6f + random.Real(0, 0.2f), i / 10 * 0.6f + random.Real(0, 0.2f),
                               random.Real(0, 1) < 0.5f ? NORTH_KOREA : SOUTH_KOREA));
    }
    const ShadedMap map{towns};
    for (const Location& town : map.lman) EXPECT_EQ(map.TintOf(PositionOf(town)), town.Team);
}

TEST(Frontline, TintFadesOutAwayFromLand) {
    ShadedMap map{{TownAt(0, 0, NORTH_KOREA), TownAt(40, 40, SOUTH_KOREA)}};
    map.Shading.SetTraditional(true);
    EXPECT_EQ(map.Shading.TintAt({2, 0}).alpha(), 75);
    EXPECT_NEAR(map.Shading.TintAt({3.46, 0}).alpha(), 37, 3);
    EXPECT_EQ(map.Shading.TintAt({4.6, 0}).alpha(), 0);
}

TEST(Frontline, TintAndFrontStopAtTheCoast) {
    const QRect northernHalf{0, 0, 160, 80};
    const ShadedMap map{{TownAt(-1, -1, NORTH_KOREA), TownAt(1, -1, SOUTH_KOREA), TownAt(40, -40, SOUTH_KOREA)},
                        LandWithSea(northernHalf)};
    EXPECT_EQ(map.TintOf({-1, -1}), AXIS);
    EXPECT_EQ(map.TintOf({-1, 1}), NO_SIDE);
    ASSERT_EQ(map.Shading.Front().size(), 1);
    EXPECT_LT(map.Shading.Front()[0].y1(), -2);
    EXPECT_NEAR(map.Shading.Front()[0].y2(), 0, 0.05);
}

TEST(Frontline, AnIslandsPlaceClaimsNoShoreAcrossTheStrait) {
    const QRectF mainland{QPointF{-80, -80}, QPointF{0, 80}};
    const QRectF island{QPointF{0.3, -0.5}, QPointF{1.3, 0.5}};
    // The island's harbour stands just off its shore, nearer to it than to the mainland.
    const ShadedMap map{{TownAt(-1, 0, COMMUNIST_CHINA), TownAt(0.25f, 0, REPUBLIC_OF_CHINA)},
                        LandOn({mainland, island})};
    EXPECT_TRUE(map.Shading.Front().empty());
    EXPECT_EQ(map.TintOf({-0.1, 0}), AXIS) << "the mainland's shore is nearer the island's place, but not its own";
    EXPECT_EQ(map.TintOf({0.8, 0.3}), ALLIED);
}

TEST(Frontline, AnIsletWithNoPlaceTakesTheColourOfTheNearestAndNoFront) {
    const QRectF mainland{QPointF{-80, -80}, QPointF{80, 0}};
    const QRectF islet{QPointF{-0.15, 0.2}, QPointF{0.25, 0.5}};
    const ShadedMap map{{TownAt(-0.4f, -0.3f, NORTH_KOREA), TownAt(0.4f, -0.3f, SOUTH_KOREA)},
                        LandOn({mainland, islet})};
    ASSERT_FALSE(map.Shading.Front().empty());
    for (const QLineF& front : map.Shading.Front()) {
        EXPECT_LT(front.y1(), 0.01);
        EXPECT_LT(front.y2(), 0.01);
    }
    EXPECT_EQ(map.TintOf({-0.1, 0.35}), ALLIED);
    EXPECT_EQ(map.TintOf({0.2, 0.35}), ALLIED);
}

TEST(Frontline, PlacesAcrossABayShareTheFrontAtItsHead) {
    const QRectF west{QPointF{-1, -0.5}, QPointF{-0.2, 1}};
    const QRectF east{QPointF{0.2, -0.5}, QPointF{1, 1}};
    const QRectF head{QPointF{-1, -1}, QPointF{1, -0.5}};
    const ShadedMap map{{TownAt(-0.6f, -0.2f, NORTH_KOREA), TownAt(0.6f, -0.2f, SOUTH_KOREA)},
                        LandOn({west, east, head})};
    ASSERT_FALSE(map.Shading.Front().empty()) << "the two shores are one land, joined south of the bay";
    for (const QLineF& front : map.Shading.Front()) EXPECT_LT(std::max(front.y1(), front.y2()), -0.45);
}

TEST(Frontline, AHeadlandAcrossABayIsLeftToThePlaceOnItsOwnSide) {
    const QRectF north{QPointF{-80, 0.6}, QPointF{80, 80}};
    const QRectF south{QPointF{-80, -80}, QPointF{80, -0.5}};
    const QRectF headland{QPointF{0, -0.5}, QPointF{1, 0}};
    const QRectF landBridge{QPointF{-80, -80}, QPointF{-1, 80}};
    // The headland's tip is nearer the northern place, but only across the water.
    const ShadedMap map{{TownAt(0.5f, 0.8f, NORTH_KOREA), TownAt(0.5f, -1.2f, SOUTH_KOREA)},
                        LandOn({north, south, headland, landBridge})};
    EXPECT_TRUE(map.Shading.Front().empty());
    EXPECT_EQ(map.TintOf({0.5, -0.1}), ALLIED);
}

TEST(Frontline, OddMapsDoNoHarm) {
    EXPECT_EQ(ShadedMap{std::vector<Location>{}}.TintOf({}), NO_SIDE);
    EXPECT_EQ(ShadedMap{{OceanZone("Sea", 0)}}.TintOf({}), NO_SIDE);
    EXPECT_EQ(ShadedMap{{TownAt(0, 0, NORTH_KOREA)}}.TintOf({}), AXIS);
    EXPECT_EQ((ShadedMap{{TownAt(0, 0, SOUTH_KOREA), TownAt(0, 0, NORTH_KOREA)}}.TintOf({})), ALLIED);
}

// A base class, so that the game outlives the window that shows it.
struct OpeningGame {
    Random Dice{1};
    std::optional<GameLogic> Game;
};

// The map as it opens on the first turn of a campaign or a sandbox, in the real window.
class OpeningFront : public OpeningGame, public ScreenTest, public testing::WithParamInterface<std::string> {
protected:
    OpeningFront() {
        StartSettings start{.Campaign = GetParam()};
        start.Sandbox.SandboxEnabled = GetParam().ends_with("Sandbox");
        Game.emplace(BuiltInTables(), Dice, start);
        SetUpNewGame(*Game, Theatre{VARNHOLT_ASSETS});
        map_ = &Open<MapView>(TEST_QML("MapScreen.qml"), Shared(), *Game);
        map_->UpdateUnitIcons(*Game, start.PlayerTeam[0], 0);
    }

    // The stretches of front in sight.
    std::vector<QLineF> DrawnFront() {
        std::vector<QLineF> drawn;
        const QRectF sight = map_->MapScene()->VisibleArea();
        for (Node* node : map_->MapScene()->Root().Children()) {
            if (const auto* shading = dynamic_cast<VoronoiRegions*>(node)) {
                std::ranges::copy_if(shading->Front(), std::back_inserter(drawn), [&](const QLineF& front) {
                    return QRectF{front.p1(), front.p2()}.normalized().intersects(sight);
                });
            }
        }
        return drawn;
    }

private:
    MapView* map_ = nullptr;
};

// The sides' land meets only on ground on which both hold places. A point of the front out at sea, on an islet
// or across a strait from that ground marks no border.
TEST_P(OpeningFront, RunsOnlyOverLandWhereBothSidesHoldPlacesAtEveryZoom) {
    constexpr double HARBOUR_REACH = 0.3;
    constexpr double LEEWAY = 10 / Units2KM;
    constexpr double STEP = 0.05;
    constexpr int ALL_THE_WAY = 60;

    const LandMask land;
    PerSide<std::set<int>> held;
    for (const Location& place : Game->lman) {
        if (!place.Ocean) held[place.Team].insert(land.LandmassNear(PositionOf(place), HARBOUR_REACH));
    }
    const auto astray = [&] {
        QPolygonF points;
        for (const QLineF& front : DrawnFront()) {
            for (double along = 0; along < front.length() + STEP; along += STEP) {
                const QPointF point = front.pointAt(std::min(along / front.length(), 1.0));
                const int landmass = land.LandmassNear(point, LEEWAY);
                if (!held[AXIS].contains(landmass) || !held[ALLIED].contains(landmass)) points << point;
            }
        }
        return points;
    };
    for (const auto& [zoom, notches] :
         {std::pair{"default", 0}, {"closest", ALL_THE_WAY}, {"farthest", -ALL_THE_WAY}}) {
        if (notches != 0) Wheel("map", notches);
        const QPolygonF points = astray();
        EXPECT_TRUE(points.isEmpty()) << "at the " << zoom << " zoom, " << points.size() << " points of the front, the "
                                      << "first at " << points.value(0).x() << ", " << points.value(0).y();
    }
}

std::vector<std::string> CampaignsAndSandboxes() {
    std::vector<std::string> keys = ScenarioKeys();
    std::erase(keys, "EditorMap");
    return keys;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, OpeningFront, testing::ValuesIn(CampaignsAndSandboxes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace varnholt
