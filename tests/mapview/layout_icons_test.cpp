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

}  // namespace
}  // namespace varnholt
