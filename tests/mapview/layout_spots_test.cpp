#include "mapview/layout_spots.h"

#include <cmath>
#include <initializer_list>
#include <tuple>

#include <gtest/gtest.h>

#include "mapview/layout_plan.h"
#include "mapview/marker_layout.h"

namespace varnholt {
namespace {

// Close by, where every icon draws at its full size; the places stand as far apart as the icons' step has them, so
// that nothing draws apart before the next layout.
constexpr double DETAIL_SPREAD = 75;
const double SPREAD = DETAIL_SPREAD * std::exp2(1 / LAYOUTS_PER_DOUBLING);

PlaceToLay At(QPointF position, PlaceRank rank, NameShape name = {}, QSizeF row = {}) {
    return {.Position = position / SPREAD,
            .IconDiameter = 10,
            .Name = name,
            .Row = {.Size = row},
            .Rank = rank,
            .Last = {.IconScale = 0}};
}

// A place as the map measured it: its name's letters at a font size, with what of them hangs below the line and, where
// known, as painted at 0.85 of its size; its row's box with how far its ink reaches beyond it below and above.
struct MeasuredName {
    double Width = 0;
    double Font = 0;
    double Descent = 0;
    QRectF Painted;
};
struct MeasuredRow {
    double Width = 0;
    double Height = 0;
    double InkBelow = 0;
    double InkAbove = 0;
};
PlaceToLay Measured(QPointF position, double diameter, MeasuredName name, MeasuredRow row, PlaceRank rank,
                    MarkerLayout last) {
    PlaceToLay laid{.Position = position,
                    .IconDiameter = diameter,
                    .Name = {.Size = {name.Width, 1.4 * name.Font},
                             .Margin = QSizeF{0.25, 0.2} * name.Font,
                             .Descent = name.Descent},
                    .Row = {.Size = {row.Width, row.Height}, .InkBelow = row.InkBelow, .InkAbove = row.InkAbove},
                    .Rank = rank,
                    .Last = last};
    laid.Name.Painted[1] = name.Painted;
    return laid;
}

// A city's wide name stands below its icon, its letters a hair too near for its counters against the rim on either
// side, and a village stands just above it, where no spot over the icon or above it reads as the city's. The counters
// stand at their full size all the same, slid a little up along the side of the icon, where once they shrank.
TEST(LaidOutSpots, ARowSlidesAlongItsIconBeforeItShrinks) {
    LayoutRequest request{.Spread = SPREAD, .DetailSpread = DETAIL_SPREAD};
    request.Places.push_back(At({0, 0}, {.Major = true, .Prominence = 50, .Men = 5000, .KnownForces = true},
                                {.Size = {200, 24}, .Margin = {4, 9}}, {20, 20}));
    request.Places.push_back(At({0, 22}, {}));
    const MarkerLayout city = LayOut(request).Layouts[0];
    ASSERT_FALSE(city.Name.isNull()) << "the city is not named";
    ASSERT_LT(city.Name.bottom(), 0) << "the name does not stand below the icon";
    ASSERT_FALSE(city.Forces.isNull()) << "the city's counters are left out";
    EXPECT_DOUBLE_EQ(city.ForcesScale, LargestRowScale(1));
    EXPECT_TRUE(city.Forces.left() >= 5 || city.Forces.right() <= -5)
        << "the counters stand from " << city.Forces.left() << " to " << city.Forces.right() << " across the icon";
}

// Close by, the capital's name stood set off above its icon, beyond its counters, which still stand above the icon
// and take every spot beside it on that side: the name's letters 6 units above the counters, or only 2, a hair less
// than a name coming there anew keeps from them. The name stays set off on its side, where it once came back beside
// the icon on another.
TEST(LaidOutSpots, ANameSetOffCloseByKeepsItsSideWhileItsSpotIsFree) {
    for (const double gap : {6.0, 2.0}) {
        LayoutRequest request{.Spread = SPREAD, .DetailSpread = DETAIL_SPREAD};
        PlaceToLay capital =
            At({0, 0}, {.Mandatory = true, .Objective = true, .Major = true, .Prominence = 75, .Men = 5000},
               {.Size = {60, 20}, .Margin = {4, 3}}, {20, 20});
        const double rowScale = LargestRowScale(1);
        const QRectF row{-10 * rowScale, 5, 20 * rowScale, 20 * rowScale};
        capital.Last = {.IconScale = 1,
                        .ForcesScale = rowScale,
                        .Forces = row,
                        .Name = {-30, row.bottom() + gap - 3, 60, 20},
                        .NameLed = true};
        request.Places.push_back(capital);
        const MarkerLayout layout = LayOut(request).Layouts[0];
        ASSERT_EQ(layout.Forces, row) << "the counters moved";
        ASSERT_FALSE(layout.Name.isNull()) << "the capital is not named";
        const QRectF letters = capital.Name.Letters(layout.Name, layout.NameScale);
        EXPECT_GT(letters.top(), row.bottom())
            << "with the letters " << gap << " above the counters, the name left its "
            << "side of its icon for " << letters.top() << " to " << letters.bottom() << " units up from its middle";
        EXPECT_TRUE(layout.NameLed) << "with the letters " << gap << " above the counters";
    }
}

// From far off, the capital's counters stood set off to the right of its icon; now, close by, its name, which stayed
// below and to the left, reaches into every spot against the icon's rim on the right. The counters stay set off on
// their side, where once they went round the icon to a spot beside it above.
TEST(LaidOutSpots, ARowSetOffFromFarOffKeepsItsSideCloseBy) {
    LayoutRequest request{.Spread = SPREAD, .DetailSpread = DETAIL_SPREAD};
    PlaceToLay capital =
        At({0, 0}, {.Mandatory = true, .Objective = true, .Major = true, .Prominence = 75, .Men = 5000},
           {.Size = {50, 20}, .Margin = {4, 3}}, {20, 20});
    const double rowScale = LargestRowScale(1);
    const QRectF row{14, -10 * rowScale, 20 * rowScale, 20 * rowScale};
    capital.Last = {.IconScale = 1,
                    .ForcesScale = rowScale,
                    .NameScale = 1,
                    .Forces = row,
                    .Name = {-40, -24, 50, 20},
                    .ForcesLed = true};
    request.Places.push_back(capital);
    const MarkerLayout layout = LayOut(request).Layouts[0];
    ASSERT_EQ(layout.Name, capital.Last.Name) << "the name moved";
    ASSERT_FALSE(layout.Forces.isNull()) << "the capital's counters are left out";
    EXPECT_TRUE(layout.Forces.left() > 0 && layout.Forces.top() < 0 && layout.Forces.bottom() > 0)
        << "the counters left the right of the icon for " << layout.Forces.left() << " to " << layout.Forces.right()
        << " across and " << layout.Forces.top() << " to " << layout.Forces.bottom() << " up";
}

// Three towns a little way apart, each with a name that must be drawn and a row of counters behind the front, laid
// out a wheel notch out from where they were last laid out, to where rows behind the front need no longer be drawn.
// The first town's name, set off the last time, now finds room beside its icon, below it. Once the other parts have
// settled, the town's own row finds room only there; it does not turn the name back out onto a leader, as the name
// came first.
TEST(LaidOutSpots, ANameThatMustBeDrawnKeepsItsSpotBesideItsIconFromItsOwnLesserRow) {
    const auto town = [](QPointF position, double nameWidth, double fontSize, QSizeF row, PlaceRank rank) {
        return PlaceToLay{.Position = position,
                          .IconDiameter = 10,
                          .Name = {.Size = {nameWidth, 1.4 * fontSize}, .Margin = QSizeF{0.25, 0.2} * fontSize},
                          .Row = {.Size = row, .InkBelow = -1, .InkAbove = -1},
                          .Rank = rank,
                          .Last = {.IconScale = 0}};
    };
    LayoutRequest request{.Spread = 40.3, .DetailSpread = 40.3};
    request.Places.push_back(
        town({0, 0}, 52.7, 15, {72, 26}, {.Major = true, .Prominence = 35, .Men = 9500, .KnownForces = true}));
    request.Places.push_back(
        town({-0.126, 0.107}, 45.6, 15, {46, 26},
             {.Objective = true, .Major = true, .Prominence = 34, .Men = 6700, .KnownForces = true}));
    request.Places.push_back(town({-0.270, -0.486}, 79.9, 13, {20, 26},
                                  {.Objective = true, .Prominence = 78, .Men = 43, .KnownForces = true}));
    const LayoutResult before = LayOut(request);
    request.Spread = request.DetailSpread = 32;
    for (size_t i = 0; i < request.Places.size(); ++i) request.Places[i].Last = before.Layouts[i];
    const MarkerLayout layout = LayOut(request).Layouts[0];
    ASSERT_FALSE(layout.Name.isNull()) << "the town is not named";
    EXPECT_FALSE(layout.NameLed) << "the name is set off, to " << layout.Name.left() << " across and "
                                 << layout.Name.top() << " up, for the town's counters from " << layout.Forces.left()
                                 << " across and " << layout.Forces.top() << " up";
}

// Three towns with rows behind the front, laid out from where they stood a wheel notch farther in. The third town's
// name finds its spot of the last layout taken, as the second town's name, an objective's, stands in it; it makes
// way for itself, and the objective's name and the town's own row step aside. Then the town's name goes back to its
// own spot, which the objective's name has left, and so frees its row's: the row goes back to its spot too, where once
// it stayed aside, having had its turn to go back before its name moved.
TEST(LaidOutSpots, APartGoesBackToItsSpotOnceAMoveAfterItsTurnFreesIt) {
    const auto town = [](QPointF position, double nameWidth, double fontSize, double rowWidth, PlaceRank rank) {
        return PlaceToLay{.Position = position,
                          .IconDiameter = 10,
                          .Name = {.Size = {nameWidth, 1.4 * fontSize}, .Margin = QSizeF{0.25, 0.2} * fontSize},
                          .Row = {.Size = {rowWidth, 26}, .InkBelow = -1, .InkAbove = -1},
                          .Rank = rank,
                          .Last = {.IconScale = 0}};
    };
    LayoutRequest request{.Spread = 40.3, .DetailSpread = 40.3};
    request.Places.push_back(
        town({0.526, -0.585}, 70.1, 14.4, 70.4, {.Prominence = 29, .Men = 7580, .KnownForces = true}));
    request.Places.push_back(
        town({-0.386, 0.192}, 36, 12.4, 67.4, {.Objective = true, .Prominence = 39, .Men = 6867, .KnownForces = true}));
    request.Places.push_back(
        town({-0.538, -0.762}, 77.2, 12.4, 91.3, {.Prominence = 34, .Men = 3111, .KnownForces = true}));
    const LayoutResult before = LayOut(request);
    request.Spread = request.DetailSpread = 32;
    for (size_t i = 0; i < request.Places.size(); ++i) request.Places[i].Last = before.Layouts[i];
    const MarkerLayout was = before.Layouts[2];
    const MarkerLayout layout = LayOut(request).Layouts[2];
    ASSERT_FALSE(was.Forces.isNull() || layout.Forces.isNull()) << "the town's counters are left out";
    ASSERT_TRUE(was.Forces.top() < 0 && was.Forces.bottom() < 0 && was.Forces.left() < 0 && was.Forces.right() > 0)
        << "the counters did not stand below the icon to begin with";
    EXPECT_NEAR(layout.Forces.center().x(), was.Forces.center().x(), 1)
        << "the counters moved along below the icon, from " << was.Forces.left() << " to " << was.Forces.right()
        << " across to " << layout.Forces.left() << " to " << layout.Forces.right();
}

// Eight towns by a coast, laid out a step of the zoom farther out than they last were, where their names come nearer
// one another. The fourth town's name stood below and to the right of its icon, at a smaller size; at its turn, a great
// port's name takes that room, and the town's name makes way to the right of its icon, where it stands at its full
// size. The port's name moves on before the layout is done, and the town's name goes back to its own side of its
// icon, where once it stayed turned about it.
TEST(LaidOutSpots, ANameThatMadeWayGoesBackToItsSideOnceTheGreaterNameMovesOn) {
    const auto town = [](QPointF position, double diameter, MeasuredName name, MeasuredRow row, PlaceRank rank,
                         MarkerLayout last) {
        last.IconScale = 0.7705;
        return Measured(position, diameter, name, row, rank, last);
    };
    LayoutRequest request{.Spread = 35.92, .DetailSpread = 35.92};
    request.Places = {
        town({-2.251, 1.225}, 24, {85.7, 13, 1.3}, {26, 29, -0.53, 0},
             {.Prominence = 61, .Men = 16762, .AtFront = true, .KnownForces = true},
             {.ForcesScale = 0.95, .NameScale = 0.85, .Forces = {-0.79, 8.79, 24.70, 27.55}, .Name = {}}),
        town({-2.341, 0.240}, 23.04, {50.0, 15, 0}, {47, 29, 0.58, 0},
             {.Major = true, .Prominence = 140, .Men = 4856, .AtFront = true, .KnownForces = true},
             {.ForcesScale = 0.8,
              .NameScale = 1,
              .Forces = {-6.13, 5.86, 37.60, 23.20},
              .Name = {-25.00, -29.88, 50.00, 21.00}}),
        town({-1.015, -0.179}, 24, {78.3, 15, 1.5}, {47, 29, 0.58, 0},
             {.Major = true, .Prominence = 101, .Men = 3557, .KnownForces = true},
             {.ForcesScale = 0.95,
              .NameScale = 1,
              .Forces = {-22.32, 9.25, 44.65, 27.55},
              .Name = {-15.92, -27.39, 78.34, 21.00}}),
        town({0.000, 0.000}, 24, {62.3, 13, 0}, {47, 29, 0.58, 0},
             {.Prominence = 41, .Men = 2108, .AtFront = true, .KnownForces = true},
             {.ForcesScale = 0.95,
              .NameScale = 0.85,
              .Forces = {7.11, 7.11, 44.65, 27.55},
              .Name = {6.39, -15.27, 52.98, 15.47}}),
        town({-3.025, 0.819}, 24, {51.5, 13, 0}, {26, 29, -0.53, 0},
             {.Prominence = 45, .Men = 11309, .AtFront = true, .KnownForces = true},
             {.ForcesScale = 0.8,
              .NameScale = 1,
              .Forces = {-18.09, 7.31, 20.80, 23.20},
              .Name = {-42.33, -24.59, 51.54, 18.20}}),
        town({-3.205, -0.051}, 15.12, {62.6, 13, 0}, {26, 29, -0.53, 0},
             {.Prominence = 20, .Men = 12573, .AtFront = true, .KnownForces = true},
             {.ForcesScale = 0.95, .NameScale = 0.85, .Forces = {-15.44, -33.38, 24.70, 27.55}, .Name = {}}),
        town({-1.896, -0.864}, 17.76, {67.2, 13, 0}, {47, 29, 0.58, 0},
             {.Prominence = 60, .Men = 3388, .AtFront = true, .KnownForces = true},
             {.ForcesScale = 0.8,
              .NameScale = 1,
              .Forces = {-18.80, -5.80, 37.60, 23.20},
              .Name = {-33.59, -25.04, 67.19, 18.20}}),
        town({-0.180, -2.479}, 25.8, {93.8, 13, 0}, {19, 19, -0.19, -0.19}, {.Prominence = 80},
             {.ForcesScale = 0.95, .NameScale = 1, .Name = {-46.92, -28.14, 93.85, 18.20}})};
    const PlaceToLay& own = request.Places[3];
    const QRectF was = own.Name.Letters(own.Last.Name, own.Last.NameScale);
    ASSERT_TRUE(was.left() > 0 && was.bottom() < 0) << "the name did not stand below and to the right of its icon";
    const MarkerLayout layout = LayOut(request).Layouts[3];
    ASSERT_FALSE(layout.Name.isNull()) << "the town is not named";
    const QRectF letters = own.Name.Letters(layout.Name, layout.NameScale);
    EXPECT_TRUE(letters.left() > 0 && letters.bottom() < 0)
        << "the name went from below and to the right of its icon to " << letters.left() << " to " << letters.right()
        << " across and " << letters.top() << " to " << letters.bottom() << " up";
}

// From far off, a capital's name makes way for a greater one and is set off a long way over the coast, its leader
// passing the corner of a small town's counters, which it had them make way for, a hair nearer than a leader keeps
// from a part coming anew, though well clear of what is painted of them. The counters, above the town's icon at their
// spot of the last layout, go back there, where once they went round their icon.
TEST(LaidOutSpots, ARowKeepsItsSpotByALeaderThatPassesItByAHair) {
    const auto place = Measured;
    LayoutRequest request{.Spread = 22.63, .DetailSpread = 22.63, .PixelsPerUnit = 1.5};
    request.Places = {
        place({-4.030, 1.206}, 24, {92.97, 15, 1.5}, {},
              {.Mandatory = true, .Objective = true, .Major = true, .Prominence = 561},
              {.IconScale = 0.3289, .NameScale = 1, .Name = {-106.93, -95.40, 92.97, 21.00}, .NameLed = true}),
        place({0.456, 4.365}, 16.704, {71.61, 13, 0}, {}, {.Objective = true, .Major = true, .Prominence = 164},
              {.IconScale = 0.3331, .NameScale = 1, .Name = {2.78, -9.10, 71.61, 18.20}}),
        place({0.000, 0.000}, 15.12, {56.08, 13, 0}, {19, 19, -0.19, -0.19}, {.Prominence = 20},
              {.IconScale = 0.3331, .ForcesScale = 0.8, .Forces = {-0.53, 3.22, 15.20, 15.20}}),
        place({-2.083, -1.201}, 23.7, {48.89, 15, 0, QRectF{QPointF{-18.67, -6.29}, QPointF{18.67, 7.05}}}, {},
              {.Mandatory = true, .Objective = true, .Major = true, .Prominence = 570},
              {.IconScale = 0.6661, .NameScale = 0.75, .Name = {-72.45, -46.08, 36.67, 15.75}, .NameLed = true}),
        place({-2.660, -1.478}, 24, {52.07, 13, 0}, {}, {.Prominence = 31},
              {.IconScale = 0.2611, .NameScale = 0.85, .Name = {-47.39, -7.74, 44.26, 15.47}}),
        place({-1.151, -0.674}, 16.176, {}, {19, 19, -0.19, -0.19}, {.Prominence = 36},
              {.IconScale = 0.3331, .ForcesScale = 0.8, .Forces = {-7.60, 2.69, 15.20, 15.20}}),
        place({0.924, -1.289}, 15.384, {}, {47, 32, 0, 0},
              {.Prominence = 24, .Men = 12466, .AtFront = true, .KnownForces = true},
              {.IconScale = 0.3331, .ForcesScale = 0.8, .Forces = {4.09, 4.09, 37.60, 25.60}}),
        place({-2.367, -4.065}, 24, {}, {73, 29, 0.58, 0},
              {.Prominence = 45, .Men = 20595, .AtFront = true, .KnownForces = true},
              {.IconScale = 0.2611, .ForcesScale = 0.8, .Forces = {-60.57, -25.37, 58.40, 23.20}})};
    // Villages that show nothing but their icons.
    for (const auto& [position, diameter, rank] : std::initializer_list<std::tuple<QPointF, double, PlaceRank>>{
             {{-4.421, 2.310}, 15.12, {.Prominence = 20}},
             {{-4.472, 0.677}, 24, {.Prominence = 61}},
             {{-1.832, 0.234}, 16.176, {.Prominence = 36}},
             {{-2.811, 1.583}, 14.856, {.Prominence = 16}},
             {{-0.666, 3.526}, 15.12, {.Prominence = 20}},
             {{-0.469, 0.795}, 15.12, {.Prominence = 20}},
             {{-2.810, -0.594}, 16.176, {.Prominence = 36}},
             {{-0.775, -1.565}, 16.176, {.Prominence = 36}},
             {{0.499, -0.774}, 15.648, {.Prominence = 28}},
             {{1.406, -3.737}, 16.44, {.Prominence = 40}},
             {{1.085, -5.399}, 24, {.Mandatory = true, .Objective = true, .Major = true, .Prominence = 561}},
             {{-6.188, 3.203}, 19.08, {.Prominence = 80}},
             {{-9.749, 0.824}, 24, {.Major = true, .Prominence = 111}},
             {{-8.946, 3.900}, 24, {.Prominence = 45}},
             {{-4.062, 5.924}, 17.1, {.Prominence = 50}},
             {{3.982, 2.075}, 25.8, {.Prominence = 80}},
             {{-5.975, -3.659}, 25.8, {.Prominence = 80}}})
        request.Places.push_back(place(position, diameter, {}, {}, rank, {.IconScale = 0.33}));
    const MarkerLayout layout = LayOut(request).Layouts[2];
    ASSERT_FALSE(layout.Forces.isNull()) << "the town's counters are left out";
    EXPECT_GT(layout.Forces.top(), 0) << "the counters went from above the icon to " << layout.Forces.top() << " to "
                                      << layout.Forces.bottom() << " up";
}

// A notch in, a town's counters grow from left of its icon, where they stood across its middle, with its name close
// above them: grown from their middle they would come within a hair of the name, and once went round below the icon
// though the room left of it held them at their full size, grown from their upper edge down.
TEST(LaidOutSpots, ARowGrowsOnItsSideFromTheEdgeThatHasRoom) {
    constexpr double NEARER = 71.838;
    LayoutRequest request{.Spread = NEARER, .DetailSpread = NEARER};
    request.Places.push_back(Measured({0, 0}, 15, {61.6, 13}, {19.05, 19.05},
                                      {.Prominence = 36, .Men = 17000, .AtFront = true, .KnownForces = true},
                                      {.IconScale = DetailScale(64),
                                       .ForcesScale = 0.95,
                                       .Forces = {-25.7, -13.5, 18.1, 18.1},
                                       .Name = {-30.8, 7.7, 61.6, 18.2}}));
    // Its letters reach within a third of a unit of the foot of its box.
    request.Places[0].Name.Margin = {2, 0.3};
    const MarkerLayout layout = LayOut(request).Layouts[0];
    ASSERT_FALSE(layout.Forces.isNull()) << "the counters are left out";
    EXPECT_GT(layout.ForcesScale, 0.95) << "the counters did not grow";
    EXPECT_TRUE(layout.Forces.right() < 0 && layout.Forces.top() < 0 && layout.Forces.bottom() > 0)
        << "the counters left their side for " << layout.Forces.left() << " to " << layout.Forces.right()
        << " across and " << layout.Forces.top() << " to " << layout.Forces.bottom() << " up";
}

// From far off a port's name stood set off above and to the left of its icon, and its counters above it. A notch out,
// the name would find room beside its icon on that side but for its own counters, which kept their spot ahead of
// their turn; below the icon it is free. The name, which comes before a row behind the front, takes its side back,
// and the counters make way, where once the name went round below its icon though it had room on its side.
TEST(LaidOutSpots, ANameTakesItsSideBackFromItsOwnLesserRow) {
    LayoutRequest request{.Spread = 20.16, .DetailSpread = 20.16, .PixelsPerUnit = 1.5};
    request.Places.push_back(
        Measured({0, 0}, 24, {71.2, 15, 3.5}, {52, 29, 0, 0},
                 {.Objective = true, .Major = true, .Prominence = 300, .Men = 5000, .KnownForces = true},
                 {.IconScale = 0.6,
                  .ForcesScale = 0.8,
                  .NameScale = 0.75,
                  .Forces = {-20.8, 7.0, 41.6, 23.2},
                  .Name = {-87.0, 33.6, 53.4, 15.8},
                  .NameLed = true}));
    // A village, which holds forces and so draws its icon, now stands where the name stood.
    request.Places.push_back(
        Measured(QPointF{-70, 43} / 20.16, 16, {}, {}, {.Prominence = 20, .KnownForces = true}, {.IconScale = 0.6}));
    const MarkerLayout layout = LayOut(request).Layouts[0];
    ASSERT_FALSE(layout.Name.isNull()) << "the port is not named";
    EXPECT_TRUE(layout.Name.center().x() < 0 && layout.Name.center().y() > 0)
        << "the name left its side for " << layout.Name.left() << " to " << layout.Name.right() << " across and "
        << layout.Name.top() << " to " << layout.Name.bottom() << " up";
    EXPECT_FALSE(layout.Forces.isNull()) << "the counters are left out";
}

// From far off a town stands among four villages, whose icons leave its counters no spot by it: those of an army at
// the front are set off beyond them on a leader, while an army behind the front is left out rather than sent off among
// the crowded places, where the eye would take it for a neighbour's. A counter is 10 units wide, so that open ground,
// where a row set off reads as its own, lies just beyond the villages.
TEST(LaidOutSpots, FromFarOffOnlyAnArmyAtTheFrontIsSetOff) {
    constexpr double FAR = 20;
    const auto at = [&](QPointF position, PlaceRank rank, QSizeF row = {}) {
        PlaceToLay place = At(position, rank, {}, row);
        place.Position = position / FAR;
        return place;
    };
    for (const bool atFront : {true, false}) {
        LayoutRequest request{.Spread = FAR, .DetailSpread = FAR, .CounterWidth = 10};
        request.Places.push_back(
            at({0, 0}, {.Prominence = 20, .Men = 5000, .AtFront = atFront, .KnownForces = true}, {30, 20}));
        for (const QPointF corner : {QPointF{1, 1}, {-1, 1}, {-1, -1}, {1, -1}})
            request.Places.push_back(at(corner * 8 / std::sqrt(2), {.Prominence = 10}));
        const MarkerLayout layout = LayOut(request).Layouts[0];
        if (atFront) {
            EXPECT_TRUE(layout.ForcesLed) << "the army at the front is not set off";
        } else {
            EXPECT_TRUE(layout.Forces.isNull())
                << "the army behind the front stands at " << layout.Forces.left() << " to " << layout.Forces.right()
                << " across, set off " << layout.ForcesLed;
        }
    }
}

}  // namespace
}  // namespace varnholt
