#include "mapview/frontline.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <cmath>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

#include <gtest/gtest.h>
#include <unistd.h>

#include "mapview/map_look.h"
#include "mapview/map_view.h"
#include "play/screen_test.h"
#include "support/played_openings.h"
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

    void Redraw() { Shading.ShowHolders(lman, States); }
    Side TintOf(QPointF position) const {
        const QColor tint = Shading.TintAt(position);
        return tint.alpha() == 0 ? NO_SIDE : tint.red() > tint.blue() ? AXIS : ALLIED;
    }

    PerLocation<MarkerState> States{lman};
    TerritoryShading Shading;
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

// The bytes of the program that are in memory.
std::size_t ResidentBytes() {
    std::ifstream statm{"/proc/self/statm"};
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Every program that shows a map holds the survey of its land, which is kept to little more than the picture itself.
TEST(LandSurvey, HoldsLittleMoreThanThePicture) {
    constexpr QPointF SEOUL{9.88, 27.58};
    const QImage picture{VARNHOLT_ASSETS "/maps/land.png"};
    const std::size_t before = ResidentBytes();
    const LandMask land{picture, BASE_MAP_AREA};
    EXPECT_LT(ResidentBytes() - before, 2 * static_cast<std::size_t>(picture.sizeInBytes()));
    EXPECT_NE(land.LandmassAt(SEOUL), LandMask::SEA) << "the survey must still tell land";
}

// The land picture read afresh from its own pixels, as the guards' judge: white ground that touches by a side is one
// land mass, found by a flood from pixel to pixel.
class PictureLand {
public:
    static constexpr int SEA = -1;

    PictureLand() : picture_{QImage{VARNHOLT_ASSETS "/maps/land.png"}.convertToFormat(QImage::Format_Grayscale8)} {
        QFile file{VARNHOLT_ASSETS "/maps/satellite/index.json"};
        file.open(QIODevice::ReadOnly);
        const QJsonObject index = QJsonDocument::fromJson(file.readAll()).object();
        area_.setCoords(index["Left"].toDouble(), index["Bottom"].toDouble(), index["Right"].toDouble(),
                        index["Top"].toDouble());
        Flood();
    }

    // The ground that the base maps are drawn over, with y up.
    QRectF Area() const { return area_; }
    QPoint PixelOf(QPointF position) const {
        return {static_cast<int>(std::floor((position.x() - area_.left()) / area_.width() * picture_.width())),
                static_cast<int>(std::floor((area_.bottom() - position.y()) / area_.height() * picture_.height()))};
    }
    int LandmassAt(QPoint pixel) const {
        return picture_.valid(pixel) ? landmasses_[pixel.y() * picture_.width() + pixel.x()] : SEA;
    }
    // The land masses with ground within the reach, in map units.
    std::set<int> LandmassesNear(QPointF position, double reach) const {
        std::set<int> found;
        const QPoint centre = PixelOf(position);
        const int pixels = static_cast<int>(std::ceil(reach / area_.width() * picture_.width()));
        for (int dy = -pixels; dy <= pixels; ++dy) {
            for (int dx = -pixels; dx <= pixels; ++dx) {
                const int landmass = LandmassAt(centre + QPoint{dx, dy});
                if (dx * dx + dy * dy <= pixels * pixels && landmass != SEA) found.insert(landmass);
            }
        }
        return found;
    }
    // That of the ground nearest to the place, which may stand just off the coast; `SEA` if none lies within reach.
    int LandmassOf(QPointF place, double reach) const {
        for (double within = 0; within <= reach; within += PixelUnits()) {
            const std::set<int> near = LandmassesNear(place, within);
            if (!near.empty()) return *near.begin();
        }
        return SEA;
    }
    double PixelUnits() const { return area_.width() / picture_.width(); }

private:
    void Flood() {
        const int width = picture_.width();
        landmasses_.assign(static_cast<std::size_t>(width) * picture_.height(), SEA);
        const auto land = [&](int pixel) {
            return picture_.constBits()[pixel / width * picture_.bytesPerLine() + pixel % width] > 127;
        };
        int count = 0;
        std::vector<int> waiting;
        for (int start = 0; start < Count(landmasses_); ++start) {
            if (landmasses_[start] != SEA || !land(start)) continue;
            landmasses_[start] = count;
            waiting.push_back(start);
            while (!waiting.empty()) {
                const int pixel = waiting.back();
                waiting.pop_back();
                const int x = pixel % width;
                for (const int next :
                     {x > 0 ? pixel - 1 : -1, x + 1 < width ? pixel + 1 : -1, pixel - width, pixel + width}) {
                    if (next < 0 || next >= Count(landmasses_) || landmasses_[next] != SEA || !land(next)) continue;
                    landmasses_[next] = count;
                    waiting.push_back(next);
                }
            }
            ++count;
        }
    }

    QImage picture_;
    QRectF area_;
    std::vector<int> landmasses_;
};

const PictureLand& TheLand() {
    static const PictureLand land;
    return land;
}

// A harbour's marker stands off the coast, but never this far out.
constexpr double HARBOUR_OFFSHORE_KM = 60;
// A front so near a coast still reads as lying on it.
constexpr double LEEWAY_KM = 10;
// Along a front and beside it, this finely.
constexpr double STEP = 0.05;
// Tint is read this far to either side of the front, and not so near an end that a third territory shows there.
constexpr double ASIDE_KM = 8;
constexpr double END_KM = 12;
// A place's marker stands on its ground, or just off it.
constexpr double PLACE_KM = 20;
// A tint weaker than this share of the strongest is all but gone.
constexpr int FADED_OUT = 3;
// A patch of tint smaller than this may be a scrap of coast that the picture's pixels part from the rest.
constexpr double SCRAP_KM2 = 40;

// A game state as the player sees it in the real window: a campaign or sandbox at its opening, or after some turns of
// unattended play.
class PlayedMap : public ScreenTest, public testing::WithParamInterface<PlayedOpening> {
protected:
    PlayedMap() : game_{PlayedGame(GetParam())} {
        map_ = &Open<MapView>(TEST_QML("MapScreen.qml"), Shared(), game_);
        map_->UpdateUnitIcons(game_, game_.start.PlayerTeam[0], 0);
        Settle();
    }

    const TerritoryShading& Shading() {
        for (Node* node : map_->MapScene()->Root().Children()) {
            if (const auto* shading = dynamic_cast<TerritoryShading*>(node)) return *shading;
        }
        throw std::logic_error{"The map has no shading"};
    }
    // Of the side, and with the side at war.
    bool Holds(const Location& place, Side side) const { return !place.Ocean && place.Team == side; }

    // Half a notch of the wheel over the middle of the map.
    void HalfNotch(int direction) {
        const QPoint pixel = Reach("map");
        const QPoint turn{0, direction * QWheelEvent::DefaultDeltasPerStep / 2};
        QWheelEvent event{pixel, Window().mapToGlobal(pixel), {}, turn, Qt::NoButton, {}, Qt::NoScrollPhase, false};
        QCoreApplication::sendEvent(&Window(), &event);
        Settle();
    }
    double Zoom() { return map_->MapScene()->CameraSize(); }
    QRectF Sight() { return map_->MapScene()->VisibleArea(); }

    GameLogic& game_;
    MapView* map_ = nullptr;
};

// The sides' land meets only on ground on which both hold places. A point of the front out at sea, on an islet or
// across a strait from that ground marks no border, and neither does one with the same side's colour on its two sides.
// The front does not change with the zoom, so all of it is looked at, in sight or not.
TEST_P(PlayedMap, FrontRunsOverLandWhereBothSidesHoldPlacesBetweenTheirColours) {
    const PictureLand& land = TheLand();
    PerSide<std::set<int>> held;
    for (const Location& place : game_.lman) {
        if (!place.Ocean) held[place.Team].insert(land.LandmassOf(PositionOf(place), HARBOUR_OFFSHORE_KM / Units2KM));
    }
    const TerritoryShading& shading = Shading();
    const auto sideOf = [&](QPointF position) {
        const QColor tint = shading.TintAt(position);
        return tint.alpha() == 0 ? NO_SIDE : tint.red() > tint.blue() ? AXIS : ALLIED;
    };
    QPolygonF offLand;
    QPolygonF miscoloured;
    for (const QLineF& front : shading.Front()) {
        const QPointF aside = QPointF{-front.dy(), front.dx()} / front.length() * ASIDE_KM / Units2KM;
        for (double along = 0; along < front.length() + STEP; along += STEP) {
            const QPointF point = front.pointAt(std::min(along / front.length(), 1.0));
            const std::set<int> near = land.LandmassesNear(point, LEEWAY_KM / Units2KM);
            if (std::ranges::none_of(near, [&](int landmass) {
                    return held[AXIS].contains(landmass) && held[ALLIED].contains(landmass);
                }))
                offLand << point;
            // A stretch too short to keep clear of its ends is looked at in its middle.
            const double end = std::min(END_KM / Units2KM, front.length() / 2);
            if (along < end - STEP / 2 || along > front.length() - end + STEP / 2) continue;
            if (sideOf(point + aside) == ALLIED || sideOf(point - aside) == AXIS) miscoloured << point;
        }
    }
    EXPECT_TRUE(offLand.isEmpty()) << offLand.size() << " points of the front away from contested land, the first at "
                                   << offLand.value(0).x() << ", " << offLand.value(0).y();
    EXPECT_TRUE(miscoloured.isEmpty()) << miscoloured.size() << " points of the front with a side's colour on the "
                                       << "other's side, the first at " << miscoloured.value(0).x() << ", "
                                       << miscoloured.value(0).y();
}

// Each stretch of one side's colour on a land mass reaches one of that side's places on it: none lies cut off across a
// bay or a strait from them. An island with no place of its own is coloured whole, and may be anybody's.
TEST_P(PlayedMap, EachPatchOfASidesColourOnLandReachesOneOfItsPlacesThere) {
    const PictureLand& land = TheLand();
    const TerritoryShading& shading = Shading();
    const QImage tint = shading.Tint();
    const QRectF area = shading.TintArea();
    const QTransform toTexels = ToImage(area, tint.size());
    const QTransform fromTexels = toTexels.inverted();
    const int width = tint.width();
    const double texelKm2 = area.width() / width * area.height() / tint.height() * Units2KM * Units2KM;
    const auto centreOf = [&](int texel) { return fromTexels.map(QPointF{texel % width + 0.5, texel / width + 0.5}); };
    // The side and the land mass of each texel; the tint that shows over the water beside a coast or across a river
    // joins the land on either side, but no other land.
    struct Texel {
        Side Team = NO_SIDE;
        int Landmass = PictureLand::SEA;
    };
    std::vector<Texel> texels(static_cast<std::size_t>(width) * tint.height());
    const auto colourOf = [&](int texel) {
        return reinterpret_cast<const QRgb*>(tint.constScanLine(texel / width))[texel % width];
    };
    int strongest = 0;
    for (int texel = 0; texel < Count(texels); ++texel) strongest = std::max(strongest, qAlpha(colourOf(texel)));
    for (int texel = 0; texel < Count(texels); ++texel) {
        const QRgb colour = colourOf(texel);
        const int landmass = land.LandmassAt(land.PixelOf(centreOf(texel)));
        const bool plain = qAlpha(colour) * FADED_OUT > strongest;
        texels[texel] = {plain ? qRed(colour) > qBlue(colour) ? AXIS : ALLIED : NO_SIDE, landmass};
    }
    // The texels near each place, by the value that a patch holding it has.
    std::set<int> placed;
    std::map<int, std::set<int>> nearPlaces;
    const int reach = static_cast<int>(std::ceil(PLACE_KM / Units2KM * toTexels.m11()));
    for (const Location& place : game_.lman) {
        if (place.Ocean) continue;
        const int landmass = land.LandmassOf(PositionOf(place), HARBOUR_OFFSHORE_KM / Units2KM);
        placed.insert(landmass);
        const QPoint at = toTexels.map(PositionOf(place)).toPoint();
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint texel = at + QPoint{dx, dy};
                if (dx * dx + dy * dy <= reach * reach && tint.valid(texel))
                    nearPlaces[2 * landmass + ToInt(place.Team)].insert(texel.y() * width + texel.x());
            }
        }
    }
    // Texels that touch by a side join when they show the same side on the same land, or on it and the water beside
    // it. Land where the tint has faded out joins whatever lies on it, as the territories run on unseen, and so does
    // land at the edge of the tint, which runs on beyond it: of each land mass, through the one texel first found
    // there.
    std::vector<int> joinedTo(texels.size());
    std::iota(joinedTo.begin(), joinedTo.end(), 0);
    const auto first = [&](int texel) {
        while (joinedTo[texel] != texel) texel = joinedTo[texel] = joinedTo[joinedTo[texel]];
        return texel;
    };
    const auto joins = [&](const Texel& one, const Texel& other) {
        if (one.Team == NO_SIDE || other.Team == NO_SIDE)
            return one.Landmass == other.Landmass && one.Landmass != PictureLand::SEA;
        return one.Team == other.Team && (one.Landmass == other.Landmass || one.Landmass == PictureLand::SEA ||
                                          other.Landmass == PictureLand::SEA);
    };
    const auto join = [&](int one, int other) {
        joinedTo[std::max(first(one), first(other))] = std::min(first(one), first(other));
    };
    std::map<int, int> beyondTheEdge;
    for (int texel = 0; texel < Count(texels); ++texel) {
        for (const int before : {texel % width > 0 ? texel - 1 : -1, texel - width}) {
            if (before >= 0 && joins(texels[texel], texels[before])) join(texel, before);
        }
        const int x = texel % width;
        const int y = texel / width;
        const bool atTheEdge = x == 0 || y == 0 || x == width - 1 || y == tint.height() - 1;
        if (atTheEdge && texels[texel].Landmass != PictureLand::SEA)
            join(texel, beyondTheEdge.try_emplace(texels[texel].Landmass, texel).first->second);
    }
    // Of each side, the land of each patch, and whether a place of that side on the same land lies in it.
    struct Patch {
        int OnLand = 0;
        bool HoldsAPlace = false;
        int Start = 0;
    };
    std::map<std::tuple<int, int, Side>, Patch> patches;
    for (int texel = 0; texel < Count(texels); ++texel) {
        const Texel kind = texels[texel];
        if (kind.Team == NO_SIDE || kind.Landmass == PictureLand::SEA) continue;
        Patch& patch =
            patches.try_emplace({first(texel), kind.Landmass, kind.Team}, Patch{.Start = texel}).first->second;
        ++patch.OnLand;
        patch.HoldsAPlace = patch.HoldsAPlace || nearPlaces[2 * kind.Landmass + ToInt(kind.Team)].contains(texel);
    }
    QPolygonF strays;
    for (const auto& [key, patch] : patches) {
        const int landmass = std::get<1>(key);
        if (patch.OnLand * texelKm2 < SCRAP_KM2 || !placed.contains(landmass) || patch.HoldsAPlace) continue;
        strays << centreOf(patch.Start);
    }
    EXPECT_TRUE(strays.isEmpty()) << strays.size() << " patches cut off from their side's places, the first at "
                                  << strays.value(0).x() << ", " << strays.value(0).y();
}

// From the closest zoom to the farthest, half a notch of the wheel at a time, and at the farthest after panning to
// each corner and after turning the screen, the base map covers the whole view.
TEST_P(PlayedMap, BaseMapFillsTheViewAtEveryZoom) {
    const QRectF ground = TheLand().Area();
    const auto filled = [&](const char* where) {
        EXPECT_TRUE(ground.contains(Sight()))
            << where << " at zoom " << Zoom() << ", the view " << Sight().left() << ", " << Sight().top() << " to "
            << Sight().right() << ", " << Sight().bottom();
    };
    filled("as it opens");
    for (double before = 0; before != Zoom();) {
        before = Zoom();
        HalfNotch(+1);
    }
    filled("closest");
    for (double before = 0; before != Zoom();) {
        before = Zoom();
        HalfNotch(-1);
        filled("drawing back");
    }
    const QPointF centre = Reach("map");
    const QPointF reach{0.4 * Window().width(), 0.4 * Window().height()};
    for (const QPointF corner : {QPointF{-1, -1}, QPointF{1, -1}, QPointF{1, 1}, QPointF{-1, 1}}) {
        for (QRectF before; before != Sight();) {
            before = Sight();
            Drag(centre, {corner.x() * reach.x(), corner.y() * reach.y()});
        }
        filled("farthest and panned");
    }
    Resize(Window().height(), Window().width());
    filled("farthest and turned");
}

INSTANTIATE_TEST_SUITE_P(Scenarios, PlayedMap, testing::ValuesIn(PlayedOpenings()),
                         [](const auto& info) { return NameOf(info.param); });
// The Korean War two turns in, where a player found a piece of front left on the shore of the Taean peninsula, and
// the peninsula's tip tinted across Asan Bay.
INSTANTIATE_TEST_SUITE_P(Reported, PlayedMap, testing::Values(PlayedOpening{"Korea1950", 2}),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace varnholt
