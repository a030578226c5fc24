#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "mapview/layout_plan.h"
#include "mapview/marker_layout.h"

namespace varnholt {
namespace {

PlaceToLay At(QPointF position, PlaceRank rank, QSizeF row = {}) {
    return {.Position = position,
            .IconDiameter = 10,
            .Name = {.Size = {60, 20}, .Margin = {4, 3}},
            .Row = {.Size = row},
            .Rank = rank,
            .Last = {.IconScale = 0}};
}

// From far off, as on an atlas, the villages beside the capital that must be held and beside a great city draw no
// icon, and the village that holds forces, the optional objective and the lesser objective that must be held beside
// the capital draw smaller ones, so that the capital's name reads as its own; a village far from any such name draws
// its icon at full size.
TEST(LaidOutIcons, FromFarOffTheLesserPlacesBesideAGreaterNameGiveWay) {
    const PlaceRank village;
    const PlaceRank held{.Men = 5000, .KnownForces = true};
    LayoutRequest request{.Spread = 10, .DetailSpread = 10};
    request.Places = {At({0, 0}, {.Mandatory = true, .Objective = true, .Prominence = 75}),
                      At({2, 0}, village),
                      At({0, 2}, held, {30, 20}),
                      At({60, 0}, {.Major = true, .Prominence = 50}),
                      At({62, 0}, village),
                      At({30, 30}, village),
                      At({-2, 0}, {.Objective = true, .Prominence = 20}),
                      At({0, -3}, {.Mandatory = true, .Objective = true, .Prominence = 10})};
    const LayoutResult result = LayOut(request);
    ASSERT_EQ(result.Layouts.size(), request.Places.size());
    const double full = result.Layouts[5].IconScale;
    EXPECT_GT(full, 0) << "the village far from both";
    EXPECT_EQ(result.Layouts[0].IconScale, full) << "the capital";
    EXPECT_EQ(result.Layouts[1].IconScale, 0) << "the village beside the capital";
    EXPECT_GT(result.Layouts[2].IconScale, 0) << "the village that holds forces";
    EXPECT_LT(result.Layouts[2].IconScale, full) << "the village that holds forces";
    EXPECT_EQ(result.Layouts[4].IconScale, 0) << "the village beside the great city";
    EXPECT_GT(result.Layouts[6].IconScale, 0) << "the optional objective";
    EXPECT_LT(result.Layouts[6].IconScale, full) << "the optional objective";
    EXPECT_GT(result.Layouts[7].IconScale, 0) << "the lesser objective that must be held";
    EXPECT_LT(result.Layouts[7].IconScale, full) << "the lesser objective that must be held";
    // Closer in, where the villages' names show too, every icon draws at its full size.
    request.Spread = request.DetailSpread = 40;
    const std::vector<MarkerLayout> closer = LayOut(request).Layouts;
    for (const MarkerLayout& layout : closer) EXPECT_EQ(layout.IconScale, closer[0].IconScale);
}

// From far off, a capital that must be held in a half ring of ports that hold forces, open to the east, each drawing a
// larger icon than the capital's, as Kunsan's stands by Taejon: drawn at half their size, they would still leave the
// capital's name no spot that reads as its own. They draw smaller than the capital's icon, still to be seen and picked,
// and the capital is named.
TEST(LaidOutIcons, PortsLargerThanTheCapitalThatTheyCrowdDrawSmallerThanIt) {
    LayoutRequest request{.Spread = 10, .DetailSpread = 10};
    request.Places.push_back(At({0, 0}, {.Mandatory = true, .Objective = true, .Major = true, .Prominence = 75}));
    for (const int degrees : {60, 90, 135, 180, 225, 270, 300}) {
        const double angle = degrees * std::numbers::pi / 180;
        PlaceToLay port = At(QPointF{std::cos(angle), std::sin(angle)} * 0.8, {.Men = 5000, .KnownForces = true});
        port.IconDiameter = 30;
        request.Places.push_back(port);
    }
    const LayoutResult result = LayOut(request);
    const MarkerLayout& capital = result.Layouts[0];
    EXPECT_FALSE(capital.Name.isNull()) << "the capital is not named";
    const double capitalIcon = request.Places[0].IconDiameter * capital.IconScale;
    for (size_t i = 1; i < request.Places.size(); ++i) {
        const double icon = request.Places[i].IconDiameter * result.Layouts[i].IconScale;
        EXPECT_GT(icon, 0) << "a port that holds forces draws no icon";
        EXPECT_LT(icon, capitalIcon) << "a port draws an icon as large as the capital's";
    }
}

// From far off, a lesser place that a side must take in a half ring of towns that hold forces, open to the east,
// where a greater place that a side must take, drawing a larger icon, stands in the opening, as Da Nang stands by the
// A Shau Valley: at its full size the greater icon walls in every way out. Both are named, the greater icon drawn
// smaller, still to be seen and picked.
TEST(LaidOutIcons, PlacesThatASideMustTakeDrawSmallerWhereTheyCrowdEachOther) {
    LayoutRequest request{.Spread = 10, .DetailSpread = 10};
    request.Places.push_back(At({0, 0}, {.Mandatory = true, .Objective = true, .Prominence = 40}));
    PlaceToLay greater = At({1.6, 0}, {.Mandatory = true, .Objective = true, .Major = true, .Prominence = 75});
    greater.IconDiameter = 30;
    request.Places.push_back(greater);
    for (const int degrees : {60, 90, 135, 180, 225, 270, 300}) {
        const double angle = degrees * std::numbers::pi / 180;
        request.Places.push_back(
            At(QPointF{std::cos(angle), std::sin(angle)} * 0.8, {.Men = 5000, .KnownForces = true}));
    }
    const LayoutResult result = LayOut(request);
    EXPECT_FALSE(result.Layouts[0].Name.isNull()) << "the lesser place is not named";
    EXPECT_FALSE(result.Layouts[1].Name.isNull()) << "the greater place is not named";
    // Its full size, as drawn where no name that must be drawn stands near.
    const double full = DetailScale(request.DetailSpread);
    EXPECT_GT(result.Layouts[1].IconScale, 0) << "the greater place draws no icon";
    EXPECT_LT(result.Layouts[1].IconScale, full) << "the greater place's icon draws at its full size";
}

// A name kept below its capital's icon, with a village's icon off the far corner of its letters, down and to the
// right, its rim 5 units from that corner: farther than a name keeps from an icon, though a square about the
// village's icon would reach the name's room. The round icon leaves that room, and the name keeps its spot.
TEST(LaidOutIcons, ANameKeepsItsSpotByTheCornerOfARoundIconThatLeavesItRoom) {
    PlaceToLay capital = At({0, 0}, {.Mandatory = true, .Objective = true, .Prominence = 75});
    capital.IconDiameter = 20;
    capital.Name.Margin = {4, 1};
    LayoutRequest request{.Spread = 40, .DetailSpread = 40};
    request.Places = {capital};
    const MarkerLayout alone = LayOut(request).Layouts[0];
    const QRectF letters = capital.Name.Letters(alone.Name, alone.NameScale);
    ASSERT_LT(letters.bottom(), 0) << "the name does not stand below its icon";

    const double radius = 10;
    const double diagonal = (radius + 5) * M_SQRT1_2;
    PlaceToLay village = At(QPointF{letters.right() + diagonal, letters.top() - diagonal} / request.Spread, {});
    village.IconDiameter = 2 * radius / alone.IconScale;
    capital.Last = alone;
    request.Places = {capital, village};
    const LayoutResult result = LayOut(request);
    ASSERT_EQ(result.Layouts[1].IconScale, alone.IconScale) << "the village's icon is not drawn at full size";
    EXPECT_EQ(result.Layouts[0].Name, alone.Name) << "the name left its spot for " << result.Layouts[0].Name.left()
                                                  << " across and " << result.Layouts[0].Name.top() << " up";
}

// An icon's rim as the screen paints it: its picture's square at a whole number of pixels, at least one, and of that
// every pixel that the disc reaches into, so that a small icon is painted a little wider or narrower than its size,
// and a large one leaves the margin of its square unpainted. A made-up place's rim is its diameter's.
TEST(LaidOutIcons, AnIconsRimIsReckonedAsPainted) {
    // A disc that leaves a 64th of its square on either side, as the side's disc does.
    const IconShape disc{.InkFrom = 1.0 / 64, .InkTo = 63.0 / 64, .PixelsPerUnit = 1};
    struct Case {
        IconShape Shape;
        double Diameter;
        double Radius;
    };
    const Case cases[] = {{{}, 4.42, 2.21},  {disc, 4.42, 2},
                          {disc, 3.7, 2},    {disc, 0.3, 0.5},
                          {disc, 63, 31.5},  {disc, 64, 31},
                          {disc, 127.6, 62}, {{.InkFrom = 1.0 / 64, .InkTo = 63.0 / 64, .PixelsPerUnit = 2}, 5.3, 2.75},
                          {disc, 0, 0}};
    for (const auto& [shape, diameter, radius] : cases)
        EXPECT_DOUBLE_EQ(shape.RadiusAt(diameter), radius) << diameter << " across at " << shape.PixelsPerUnit;
}

}  // namespace
}  // namespace varnholt
