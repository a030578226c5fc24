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

// From far off, as on an atlas, the village beside the capital that must be held draws no icon, so that the capital's
// name reads as its own; a village that holds forces, one by a great city's name and one far from any such name still
// draw theirs.
TEST(LaidOutIcons, FromFarOffOnlyTheIdleVillagesBesideAMandatoryNameGiveWay) {
    const PlaceRank village;
    const PlaceRank held{.Men = 5000, .KnownForces = true};
    LayoutRequest request{.Spread = 10, .DetailSpread = 10};
    request.Places = {At({0, 0}, {.Mandatory = true, .Objective = true, .Prominence = 75}),
                      At({2, 0}, village),
                      At({0, 2}, held, {30, 20}),
                      At({60, 0}, {.Major = true, .Prominence = 50}),
                      At({62, 0}, village),
                      At({30, 30}, village)};
    const LayoutResult result = LayOut(request);
    ASSERT_EQ(result.Layouts.size(), request.Places.size());
    EXPECT_GT(result.Layouts[0].IconScale, 0) << "the capital";
    EXPECT_EQ(result.Layouts[1].IconScale, 0) << "the village beside the capital";
    EXPECT_GT(result.Layouts[2].IconScale, 0) << "the village that holds forces";
    EXPECT_GT(result.Layouts[4].IconScale, 0) << "the village beside the great city";
    EXPECT_GT(result.Layouts[5].IconScale, 0) << "the village far from both";
    // Closer in, where the villages' names show too, every icon draws.
    request.Spread = request.DetailSpread = 40;
    for (const MarkerLayout& layout : LayOut(request).Layouts) EXPECT_GT(layout.IconScale, 0);
}

}  // namespace
}  // namespace varnholt
