#include "mapview/layout_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "base/numbers.h"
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

// Of the places that gave way, the lesser places named where one of them would have stood named: beside its icon, on
// any side, over no icon drawn, plainly nearer its own than any other, and clear of the parts of places as great as it.
// Plainly: by two thirds of the rim gaps, and a few units to spare. Clear: as far as two names keep apart.
constexpr double READING = 3;
constexpr double NAMES_APART = 4;
std::vector<std::string> NamedInTheRoomOfOneThatGaveWay(const LayoutRequest& request, const LayoutResult& result) {
    const double spread = request.Spread;
    const auto onMap = [&](size_t i, const QRectF& box) { return box.translated(request.Places[i].Position * spread); };
    const auto free = [&](const QRectF& room, size_t gave) {
        const PlaceToLay& greater = request.Places[gave];
        for (size_t i = 0; i < request.Places.size(); ++i) {
            const PlaceToLay& other = request.Places[i];
            const MarkerLayout& layout = result.Layouts[i];
            const double radius = other.IconDiameter * layout.IconScale / 2;
            if (i == gave || radius == 0) continue;
            const double gap = RimGap(room, other.Position * spread, radius);
            if (gap == 0 || RimGap(room, greater.Position * spread, 0) + READING > gap * 2 / 3 ||
                (!layout.Forces.isNull() && onMap(i, layout.Forces).intersects(room)) ||
                (!layout.Name.isNull() && other.Rank.Prominence >= greater.Rank.Prominence &&
                 Padded(onMap(i, layout.Name), NAMES_APART).intersects(room)))
                return false;
        }
        return true;
    };
    std::vector<std::string> faults;
    for (size_t gave = 0; gave < request.Places.size(); ++gave) {
        if (result.Layouts[gave].IconScale > 0) continue;
        const PlaceToLay& greater = request.Places[gave];
        const QSizeF size = greater.Name.Size;
        constexpr double GAP = 3;
        for (const QPointF corner :
             {QPointF{GAP, -size.height() / 2}, QPointF{-GAP - size.width(), -size.height() / 2},
              QPointF{-size.width() / 2, GAP}, QPointF{-size.width() / 2, -GAP - size.height()}, QPointF{GAP, GAP},
              QPointF{-GAP - size.width(), GAP}, QPointF{GAP, -GAP - size.height()},
              QPointF{-GAP - size.width(), -GAP - size.height()}}) {
            const QRectF room{greater.Position * spread + corner, size};
            if (!free(room, gave)) continue;
            for (size_t i = 0; i < request.Places.size(); ++i) {
                const MarkerLayout& layout = result.Layouts[i];
                const PlaceToLay& lesser = request.Places[i];
                if (layout.Name.isNull() || lesser.Rank.Prominence >= greater.Rank.Prominence) continue;
                const QRectF common = onMap(i, lesser.Name.Letters(layout.Name, layout.NameScale)).intersected(room);
                if (common.width() > 3 && common.height() > 3)
                    faults.push_back(fmt::format(
                        "the place at {:.2f}, {:.2f} is named where the greater one at {:.2f}, "
                        "{:.2f} would be",
                        lesser.Position.x(), lesser.Position.y(), greater.Position.x(), greater.Position.y()));
            }
        }
    }
    return faults;
}

// From far off, a capital that must be held, the first place, in a half ring of towns that hold forces, open to the
// east, so close that no spot beside it, nor set off a little way, is nearer its own icon than theirs.
LayoutRequest CapitalInARing() {
    const PlaceRank capital{.Mandatory = true, .Objective = true, .Major = true, .Prominence = 75};
    const PlaceRank held{.Men = 5000, .KnownForces = true};
    LayoutRequest request{.Spread = 10, .DetailSpread = 10};
    request.Places.push_back(At({0, 0}, capital));
    for (const int degrees : {60, 90, 135, 180, 225, 270, 300}) {
        const double angle = degrees * std::numbers::pi / 180;
        request.Places.push_back(At(QPointF{std::cos(angle), std::sin(angle)} * 0.8, held));
    }
    return request;
}

// The capital's name is set off with a leader that passes between the towns, out to the open ground beyond, where it
// stands by no other place. Where a lone town stands out there too, the name does not stand by it.
TEST(LaidOutReading, ANameSetOffStandsNearerItsOwnIconOrByNoPlace) {
    for (const bool loneTown : {false, true}) {
        LayoutRequest request = CapitalInARing();
        if (loneTown) request.Places.push_back(At({5, 0}, {.Men = 5000, .KnownForces = true}));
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

// A name above its icon whose descenders reach down toward it, with a neighbour's icon off its lower end: the eye
// judges all that is painted of the name, its descenders with its letters, and so finds it nearer its own icon by the
// share of the gaps; though, with the neighbour a little nearer, no longer.
TEST(LaidOutReading, ANameIsJudgedByItsDescendersAsWellAsItsLetters) {
    const QRectF letters{-20, 6, 40, 15};
    for (const auto& [neighbour, reads] : {std::pair{28.0, true}, std::pair{26.0, false}}) {
        const std::vector<Icon> icons{{{0, 0}, 5, 0}, {{neighbour, 0}, 5, 1}};
        EXPECT_EQ(ReadsAsOwn(TakenRoom{icons}, icons[0], letters, true, {.Descent = 3}), reads)
            << "with the neighbour " << neighbour << " off";
    }
}

// From far off, the capital in a full ring of towns that hold forces, and a wider ring of them beyond, as a capital
// stands in a crowded peninsula: the nearest ground that lies a counter's width from every other icon is more than two
// counters off. Its name is set off out there, on a leader that passes between the towns; and so is that of a city
// that a side may choose to take, standing so.
TEST(LaidOutReading, AnObjectiveThatTheTownsCrowdIsNamedOutBeyondThem) {
    for (const PlaceRank& rank : {PlaceRank{.Mandatory = true, .Objective = true, .Major = true, .Prominence = 75},
                                  PlaceRank{.Objective = true, .Prominence = 75}}) {
        LayoutRequest request{.Spread = 10, .DetailSpread = 10};
        request.Places.push_back(At({0, 0}, rank));
        for (const auto& [radius, towns] : {std::pair{1.0, 5}, std::pair{3.0, 9}}) {
            for (int i = 0; i < towns; ++i) {
                const double angle = (i + 0.5) * 2 * std::numbers::pi / towns;
                request.Places.push_back(
                    At(QPointF{std::cos(angle), std::sin(angle)} * radius, {.Men = 5000, .KnownForces = true}));
            }
        }
        const char* const which = rank.Mandatory ? "the capital" : "the city";
        const MarkerLayout layout = LayOut(request).Layouts[0];
        ASSERT_FALSE(layout.Name.isNull()) << which << " is not named";
        ASSERT_TRUE(layout.NameLed) << which;
        const double radius = 10 * layout.IconScale / 2;
        const QRectF letters = request.Places[0].Name.Letters(layout.Name, layout.NameScale);
        double nearest = INFINITY;
        for (size_t i = 1; i < request.Places.size(); ++i)
            nearest = std::min(nearest, RimGap(letters, request.Places[i].Position * request.Spread, radius));
        EXPECT_GT(nearest, request.CounterWidth) << which << "'s name stands " << nearest << " from another icon";
        EXPECT_GT(RimGap(letters, {}, radius), 2 * request.CounterWidth) << which;
        EXPECT_LE(RimGap(letters, {}, radius), 4 * request.CounterWidth) << which;
    }
}

// From far off a city that a side may choose to take, with a town that holds forces just below it, as Yokohama stands
// by Tokyo: the town's icon draws smaller, still to be seen and picked, so that the city's name reads as its own.
TEST(LaidOutReading, ATownCrowdingAnObjectiveDrawsSmallerSoThatTheObjectiveIsNamed) {
    LayoutRequest request{.Spread = 10, .DetailSpread = 10};
    request.Places.push_back(At({0, 0}, {.Objective = true, .Major = true, .Prominence = 75}));
    request.Places.push_back(At({0, -0.35}, {.Prominence = 20, .Men = 5000, .KnownForces = true}));
    const LayoutResult result = LayOut(request);
    const MarkerLayout& city = result.Layouts[0];
    const MarkerLayout& town = result.Layouts[1];
    ASSERT_FALSE(city.Name.isNull()) << "the city is not named";
    EXPECT_GT(town.IconScale, 0) << "the town that holds forces draws no icon";
    EXPECT_LT(town.IconScale, city.IconScale);
    const QRectF letters = request.Places[0].Name.Letters(city.Name, city.NameScale);
    EXPECT_LT(RimGap(letters, {}, 10 * city.IconScale / 2),
              RimGap(letters, request.Places[1].Position * request.Spread, 10 * town.IconScale / 2));
}

// Seen from as far off as the villages are named, a capital amid a field of them of many sizes, each showing no more
// than its name, and one that holds forces: the villages in the way of the capital's name give way to it wholly, icon
// and name, as on an atlas, and the rest are drawn; the one that holds forces is drawn whatever stands in the way. No
// smaller village is named where a greater one that gave way would have stood named: beside its icon, on any side,
// over no icon drawn and nearer its own than any other.
TEST(LaidOutReading, TheVillagesInTheWayOfACapitalsNameGiveWayToIt) {
    LayoutRequest request{.Spread = 25, .DetailSpread = 25};
    request.Places.push_back(At({0, 0}, {.Mandatory = true, .Objective = true, .Major = true, .Prominence = 75}));
    for (int x = -6; x <= 6; ++x) {
        for (int y = -6; y <= 6; ++y) {
            if (x == 0 && y == 0) continue;
            const bool holds = x == 1 && y == 0;
            request.Places.push_back(At(QPointF{double(x), double(y)} * 0.7,
                                        holds ? PlaceRank{.Prominence = 5, .Men = 5000, .KnownForces = true}
                                              : PlaceRank{.Prominence = 1 + (7 * x + 3 * y + 60) % 9}));
        }
    }
    const LayoutResult result = LayOut(request);
    const MarkerLayout& capital = result.Layouts[0];
    ASSERT_FALSE(capital.Name.isNull()) << "the capital is not named";
    const QRectF letters = request.Places[0].Name.Letters(capital.Name, capital.NameScale);
    const double ownGap = RimGap(letters, {}, 10 * capital.IconScale / 2);
    int drawn = 0;
    for (size_t i = 1; i < request.Places.size(); ++i) {
        const PlaceToLay& village = request.Places[i];
        const MarkerLayout& layout = result.Layouts[i];
        if (village.Rank.KnownForces) {
            EXPECT_GT(layout.IconScale, 0) << "the village that holds forces is not drawn";
        }
        if (layout.IconScale == 0) {
            EXPECT_TRUE(layout.Name.isNull()) << "a village that draws no icon is named";
            continue;
        }
        ++drawn;
        EXPECT_LT(ownGap, RimGap(letters, village.Position * request.Spread, 10 * layout.IconScale / 2))
            << "the capital's name stands nearer the village at " << village.Position.x() << ", "
            << village.Position.y();
    }
    EXPECT_GT(drawn, Count(request.Places) * 3 / 4) << "more villages give way than stand in the name's way";
    const std::vector<std::string> faults = NamedInTheRoomOfOneThatGaveWay(request, result);
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", faults);
}

// Forty villages of many sizes scattered about a capital that must be held, each with its name on some side of its icon
// in the last layout. Two lesser ones kept their spots beside the icon of a greater village that had given way to the
// capital's name, where its own name would have read as its own and nothing else stood: they keep out of that room, as
// they would of the greater name had it been drawn.
TEST(LaidOutReading, NoLesserVillageIsNamedWhereOneThatGaveWayWouldBe) {
    uint32_t draw = 25u * 2654435761u + 1;
    const auto next = [&] {
        draw = draw * 1664525u + 1013904223u;
        return double(draw >> 8) / double(1u << 24) * 2 - 1;
    };
    LayoutRequest request{.Spread = 25, .DetailSpread = 25};
    request.Places.push_back(At({0, 0}, {.Mandatory = true, .Objective = true, .Major = true, .Prominence = 75}));
    for (int i = 0; i < 40; ++i) {
        const QPointF position{next() * 3.5, next() * 3.5};
        if (QLineF{{}, position}.length() < 0.35) continue;
        const double width = 40 + 15 * (next() + 1);
        PlaceToLay village = At(position, {.Prominence = 1 + int((next() + 1) * 4)});
        village.Name = {.Size = {width, 18}, .Margin = {4, 3}};
        const QPointF side[] = {{8, -9}, {-8 - width, -9}, {-width / 2, 8}, {-width / 2, -26}};
        village.Last = {.IconScale = 1, .Name = {side[int((next() + 1) * 2) % 4], village.Name.Size}};
        request.Places.push_back(village);
    }
    const LayoutResult result = LayOut(request);
    ASSERT_TRUE(std::ranges::any_of(result.Layouts, [](const MarkerLayout& layout) { return layout.IconScale == 0; }))
        << "no village gives way";
    const std::vector<std::string> faults = NamedInTheRoomOfOneThatGaveWay(request, result);
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", faults);
}

// In the last layout the capital's name stood set off to the east and above its icon, where it is still free; an
// order's arrow now runs east through the spots on that side that stand nearer the icon, and one below the icon is
// free with a shorter leader. The name keeps its side of its icon, where once it went round to the spot below.
TEST(LaidOutReading, ANameSetOffKeepsItsSideOfItsIconWhileItsSpotIsFree) {
    LayoutRequest request = CapitalInARing();
    const LayoutResult first = LayOut(request);
    ASSERT_TRUE(first.Layouts[0].NameLed);
    for (size_t i = 0; i < request.Places.size(); ++i) request.Places[i].Last = first.Layouts[i];
    MarkerLayout& last = request.Places[0].Last;
    last.Name.translate(0, 20);
    request.Arrows.push_back({QPointF{0.5, 0.5}, QPointF{12, 0.5}});
    const MarkerLayout again = LayOut(request).Layouts[0];
    const QRectF letters = request.Places[0].Name.Letters(again.Name, again.NameScale);
    ASSERT_FALSE(again.Name.isNull()) << "the capital is not named";
    EXPECT_GT(letters.top(), 0) << "the name went from above its icon to between " << letters.top() << " and "
                                << letters.bottom() << " units up from its middle";
    EXPECT_TRUE(again.NameLed);
}

// A leader from a place's rim to a long name up and to the right of it, judged as the places draw apart until the next
// layout, its end moving out with the name: a town just beyond its end, which it clears at this zoom, comes under it
// by the next. One that it passes nearer than the clearance, but clear of the floor, it may still pass, at a cost.
TEST(LaidOutReading, ALeaderKeepsItsFloorFromOtherIconsAllThroughTheStep) {
    struct Case {
        QPointF Other;
        double Radius;
        double StretchShare;
        bool WithinClearance;
        bool WithinFloor;
    };
    const Case cases[] = {{{25, -6}, 2, 0.12, false, false},
                          {{25, -3.5}, 1, 0.12, true, false},
                          {{56, 0.5}, 0.7, 0, false, false},
                          {{56, 0.5}, 0.7, 0.12, true, true}};
    const Icon own{{0, 0}, 5, 0};
    const QRectF name{50, 2, 200, 20};
    const QPointF end = name.topLeft();
    const QLineF leader{end * (own.Radius / QLineF{{}, end}.length()), end};
    for (const Case& one : cases) {
        const TakenRoom room{{own, {one.Other, one.Radius, 1}}};
        const Reading reading{.StretchShare = one.StretchShare};
        EXPECT_EQ(LeaderPassesWithin(room, own, name, leader, reading, LEADER_CLEARANCE), one.WithinClearance)
            << one.Other.x() << ", " << one.Other.y() << " drawing apart by " << one.StretchShare;
        EXPECT_EQ(LeaderPassesWithin(room, own, name, leader, reading, LeaderFloorAt(1)), one.WithinFloor)
            << one.Other.x() << ", " << one.Other.y() << " drawing apart by " << one.StretchShare;
    }
}

// As the places draw apart, a leader's start turns on its icon's rim to face its name as the name moves out, and so
// comes nearer an icon that stands by the start: P'yongyang's leader, set off up and to the left, was laid out clear
// of Namp'o's rim by 2.0 and 2.1 px at the ends of the step, judged from a start that stayed put, and was painted
// 1.96 px from it between them.
TEST(LaidOutReading, ALeaderTurnsOnItsRimAsItsNameMovesOut) {
    const Icon own{{0, 0}, 3.5, 0};
    const TakenRoom room{{own, {{-10, 12}, 3.5, 1}}};
    const QRectF name{-86.33, 64.325, 63.97, 10.63};
    const QPointF end{name.right(), name.top()};
    const QLineF leader{end * (own.Radius / QLineF{{}, end}.length()), end};
    EXPECT_FALSE(LeaderPassesWithin(room, own, name, leader, {}, LeaderFloorAt(1))) << "at this zoom";
    EXPECT_TRUE(LeaderPassesWithin(room, own, name, leader, {.StretchShare = 0.1225}, LeaderFloorAt(1)))
        << "all through the step";
}

// A town's counters stood above and to the left of its icon, off the corner, their near edges over the large icon of
// the zoom before. Seen from farther off the icon is drawn far smaller: the row keeps its side, above and to the left
// of the icon's middle, where it once was carried its old way into the rim and across the middle; and so does all
// that is painted of it where its pictures reach below its box, where once its box's edge alone stopped at the middle.
TEST(LaidOutReading, ARowOffTheCornerOfAShrinkingIconKeepsItsSide) {
    for (const double below : {0.0, 2.0}) {
        LayoutRequest request{.Spread = 10, .DetailSpread = 10};
        PlaceToLay town = At({0, 0}, {.Men = 5000, .KnownForces = true});
        town.Row = {.Size = {20, 20}, .InkBelow = below};
        town.Last = {.IconScale = 2, .ForcesScale = 0.8, .Forces = {-20, 2, 16, 16}};
        request.Places.push_back(town);
        const MarkerLayout layout = LayOut(request).Layouts[0];
        ASSERT_FALSE(layout.Forces.isNull()) << "the town's counters are left out";
        const QRectF ink = town.Row.Ink(layout.Forces, layout.ForcesScale);
        EXPECT_LE(ink.right(), 0) << "the counters reach across the icon's middle to " << ink.right();
        EXPECT_GE(ink.top(), 0) << "the counters reach down across the icon's middle to " << ink.top() << ", " << below
                                << " below their box";
    }
}

}  // namespace
}  // namespace varnholt
