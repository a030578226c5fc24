#include "mapview/frontline.h"

#include <QPainter>

#include <gtest/gtest.h>

#include "mapview/map_look.h"
#include "support/small_game.h"

namespace varnholt {
namespace {

// One pixel a map unit, with the sea in the given part of the picture.
LandMask LandWithSea(QRect sea = {}) {
    QImage picture{160, 160, QImage::Format_RGB32};
    picture.fill(Qt::white);
    QPainter{&picture}.fillRect(sea, Qt::black);
    return {picture, {-80, -80, 160, 160}};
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

TEST(Frontline, OddMapsDoNoHarm) {
    EXPECT_EQ(ShadedMap{std::vector<Location>{}}.TintOf({}), NO_SIDE);
    EXPECT_EQ(ShadedMap{{OceanZone("Sea", 0)}}.TintOf({}), NO_SIDE);
    EXPECT_EQ(ShadedMap{{TownAt(0, 0, NORTH_KOREA)}}.TintOf({}), AXIS);
    EXPECT_EQ((ShadedMap{{TownAt(0, 0, SOUTH_KOREA), TownAt(0, 0, NORTH_KOREA)}}.TintOf({})), ALLIED);
}

}  // namespace
}  // namespace varnholt
