#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "mapview/layout_plan.h"
#include "mapview/marker_layout.h"

namespace varnholt {
namespace {

PlaceToLay At(QPointF position, PlaceRank rank) {
    return {.Position = position,
            .IconDiameter = 10,
            .Name = {.Size = {60, 20}, .Margin = {4, 3}},
            .Rank = rank,
            .Last = {.IconScale = 0}};
}

double RimGap(const QRectF& box, QPointF centre, double radius) {
    const QPointF nearest{std::clamp(centre.x(), box.left(), box.right()),
                          std::clamp(centre.y(), box.top(), box.bottom())};
    return std::max(0.0, QLineF{nearest, centre}.length() - radius);
}

// From far off a capital that must be held stands in a half ring of towns that hold forces, so close that no spot
// beside it, nor set off a little way, is nearer its own icon than theirs: its name is set off with a leader that
// passes between them, out to the open ground beyond, where it stands by no other place. Where a lone town stands
// out there too, the name does not stand by it.
TEST(LaidOutReading, ANameSetOffStandsNearerItsOwnIconOrByNoPlace) {
    const PlaceRank capital{.Mandatory = true, .Objective = true, .Major = true, .Prominence = 75};
    const PlaceRank held{.Men = 5000, .KnownForces = true};
    for (const bool loneTown : {false, true}) {
        LayoutRequest request{.Spread = 10, .DetailSpread = 10};
        request.Places.push_back(At({0, 0}, capital));
        for (const int degrees : {60, 90, 135, 180, 225, 270, 300}) {
            const double angle = degrees * std::numbers::pi / 180;
            request.Places.push_back(At(QPointF{std::cos(angle), std::sin(angle)} * 0.8, held));
        }
        if (loneTown) request.Places.push_back(At({5, 0}, held));
        const LayoutResult result = LayOut(request);
        const MarkerLayout& layout = result.Layouts[0];
        const double radius = 10 * layout.IconScale / 2;
        const QRectF letters = request.Places[0].Name.Letters(layout.Name, layout.NameScale);
        if (!loneTown) {
            ASSERT_FALSE(layout.Name.isNull()) << "the capital is not named";
            EXPECT_TRUE(layout.NameLed);
        }
        if (layout.Name.isNull()) continue;
        double nearest = INFINITY;
        for (size_t i = 1; i < request.Places.size(); ++i)
            nearest = std::min(nearest, RimGap(letters, request.Places[i].Position * request.Spread, radius));
        EXPECT_TRUE(nearest > request.CounterWidth || RimGap(letters, {}, radius) < nearest)
            << (loneTown ? "with the lone town: " : "") << "the name stands " << nearest << " from another icon and "
            << RimGap(letters, {}, radius) << " from its own";
    }
}

}  // namespace
}  // namespace varnholt
