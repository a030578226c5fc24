#include <gtest/gtest.h>

#include "mapview/layout_plan.h"
#include "mapview/marker_layout.h"

// Who gets the room beside a place, on a handful of made-up places: the parts that come first in the priority never
// give their room to those that come later.
namespace varnholt {
namespace {

PlaceToLay At(QPointF position, PlaceRank rank = {}, QSizeF name = {}, QSizeF row = {}) {
    return {.Position = position,
            .IconDiameter = 10,
            .Name = {.Size = name, .Margin = {4, 3}},
            .Row = {.Size = row},
            .Rank = rank,
            .Last = {.IconScale = 0}};
}

// A village at the front, hemmed in by its neighbours' icons, has room above its icon only, where its own name stood
// in the last layout and no other spot would hold the name: its division comes before the name of a lesser place, and
// so the name gives way, where once the row was left out instead.
TEST(LaidOutClaims, ARowAtTheFrontTakesTheOnlySpotFromItsOwnLesserName) {
    constexpr double SPREAD = 75;  // Interface units to a map unit: the icons are drawn at their full size.
    const auto on = [](double x, double y) { return QPointF{x, y} / SPREAD; };
    const QRectF above{-30, 5, 60, 20};
    LayoutRequest request{.Spread = SPREAD, .DetailSpread = SPREAD};
    request.Places = {
        At(on(0, 0), {.Prominence = 10, .Men = 5000, .AtFront = true, .KnownForces = true}, {60, 20}, {20, 20}),
        At(on(-22, -8)),
        At(on(22, -8)),
        At(on(0, -18)),
        At(on(-46, 20)),
        At(on(46, 20))};
    request.Places[0].Last = {.Name = above};
    const MarkerLayout village = LayOut(request).Layouts[0];
    EXPECT_FALSE(village.Forces.isNull()) << "the division at the front is left out";
    EXPECT_TRUE(village.Forces.intersects(above)) << "the division stands where its name stood";
    EXPECT_TRUE(village.Name.isNull()) << "the name stands at " << village.Name.x() << ", " << village.Name.y();
}

}  // namespace
}  // namespace varnholt
