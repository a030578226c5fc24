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

// Two places that a side must take stand in a narrow valley between great massifs. The greater one's name keeps its
// spot of the last layout on its left, where the lesser one's name alone would fit, above its own icon; the greater
// name's only other spot, on its right, is held by a village's name that kept its spot too. The village's name gives
// way, so that the greater name moves there and the lesser one is named, where once it went unnamed.
TEST(LaidOutClaims, AGreaterNameMovesAmongLesserOnesForANameThatMustBeDrawn) {
    constexpr double SPREAD = 75;
    const auto on = [](double x, double y) { return QPointF{x, y} / SPREAD; };
    const auto named = [&](double x, double y, PlaceRank rank, QSizeF name) {
        PlaceToLay place = At(on(x, y), rank, name);
        place.Name.Margin = {};
        return place;
    };
    LayoutRequest request{.Spread = SPREAD, .DetailSpread = SPREAD};
    request.Places = {named(0, 0, {.Mandatory = true, .Objective = true, .Prominence = 50}, {60, 20}),
                      named(41, 12, {.Mandatory = true, .Objective = true, .Prominence = 90}, {16, 20}),
                      named(72, 12, {.Prominence = 5}, {16, 20})};
    request.Places[1].Last = {.Name = {-21, -10, 16, 20}};
    request.Places[2].Last = {.Name = {-21, -10, 16, 20}};
    // The massifs: great icons with no name.
    for (double x = -79; x <= 121; x += 40) {
        request.Places.push_back(At(on(x, 60)));
        request.Places.push_back(At(on(x, -36)));
    }
    request.Places.push_back(At(on(-53, 12)));
    request.Places.push_back(At(on(110, 12)));
    for (size_t i = 3; i < request.Places.size(); ++i) request.Places[i].IconDiameter = 60;
    const LayoutResult laid = LayOut(request);
    EXPECT_FALSE(laid.Layouts[0].Name.isNull()) << "the lesser place that must be taken is unnamed";
    EXPECT_GT(laid.Layouts[1].Name.left(), 0) << "the greater name stands at " << laid.Layouts[1].Name.x();
    EXPECT_TRUE(laid.Layouts[2].Name.isNull()) << "the village's name stands at " << laid.Layouts[2].Name.x();
}

// From far off, a crowd of towns at a river's mouth, laid out again with the port, an aim and a village where they
// last stood. Around a place that a side must take, each of the first few dozen spots that others stand in, beside
// its icon and at its shorter leaders, is held at least in part by the name of a greater place that a side must take,
// which has no other room to go to. Farther up, its leader finds room where only the port's name stands, beside the
// port's icon, and the port comes after it: the port's name makes way and the place is named there, where once it
// went unnamed, its tries used up on the greater names before it came to the port's. The screen paints 0.8 pixels to
// the unit, so that a leader keeps two and a half units from the other rims: at a pixel to the unit, one spot far out
// on the left would come free by a hair, and the place be named there with no name making way.
TEST(LaidOutClaims, ANameThatMustBeDrawnFindsALesserNamePastTheGreaterOnesThatCannotMove) {
    constexpr double SPREAD = 8.9797;
    const auto town = [](double x, double y, double icon, double nameWidth, double fontSize, PlaceRank rank) {
        return PlaceToLay{.Position = QPointF{x, y} / SPREAD,
                          .IconDiameter = icon,
                          .Name = {.Size = {nameWidth, 1.4 * fontSize}, .Margin = QSizeF{0.25, 0.2} * fontSize},
                          .Rank = rank,
                          .Last = {.IconScale = 0}};
    };
    const PlaceRank aim{.Objective = true, .Prominence = 140};
    LayoutRequest request{.Spread = SPREAD, .DetailSpread = SPREAD, .PixelsPerUnit = 0.8};
    request.Places = {town(0, 0, 16, 79, 15, {.Mandatory = true, .Objective = true, .Prominence = 450}),
                      town(4, -4, 24, 37, 15, {.Mandatory = true, .Objective = true, .Prominence = 500}),
                      town(12, -10, 24, 69, 15, {.Mandatory = true, .Objective = true, .Prominence = 530}),
                      town(-11, -98, 25, 58, 15, {.Mandatory = true, .Objective = true, .Prominence = 590}),
                      town(-9, 4, 15, 66, 13, aim),
                      town(3, -8, 15, 92, 13, aim),
                      town(23, -25, 16, 80, 13, {.Objective = true, .Prominence = 160}),
                      town(-4, 65, 24, 78, 15, {.Major = true, .Prominence = 100}),
                      town(-14, 67, 24, 50, 15, {.Major = true, .Prominence = 140}),
                      town(-108, -39, 24, 71, 15, {.Major = true, .Prominence = 150}),
                      town(-34, 9, 15, 61, 13, {.Prominence = 20, .Men = 14900, .KnownForces = true}),
                      town(-55, -46, 24, 73, 13, {.Prominence = 30, .Men = 11144, .KnownForces = true})};
    request.Places[10].Row = {.Size = {26, 29}};
    request.Places[7].Last = {.IconScale = 0.133222, .Name = {1.59867, -10.5, 78.3445, 21}};
    request.Places[6].Last = {.IconScale = 0.197941,
                              .ForcesScale = 0.8,
                              .Forces = {-22.4271, -11.6, 20.8, 23.2},
                              .Name = {1.1715, 1.1715, 79.8525, 18.2}};
    request.Places[10].Last = {.IconScale = 0.211464, .ForcesScale = 0.8, .Forces = {-4.30934, 0.905936, 20.8, 23.2}};
    const LayoutResult laid = LayOut(request);
    const QRectF name = laid.Layouts[0].Name;
    ASSERT_FALSE(name.isNull()) << "the place that must be taken is unnamed";
    const QRectF portsName = request.Places[7].Last.Name.translated(QPointF{-4, 65});
    EXPECT_TRUE(name.intersects(portsName)) << "the name stands at " << name.x() << ", " << name.y();
}

}  // namespace
}  // namespace varnholt
