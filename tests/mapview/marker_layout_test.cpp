// What the markers draw, read from their layout: no name covers another name or a counter, no row of counters lies
// over another where the places do not crowd, each counter sits by its own place, and each counter carries its size
// mark, at every zoom that the wheel reaches.
#include "mapview/marker_layout.h"

#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/tables.h"
#include "data/theatre/theatre.h"
#include "game/orders.h"
#include "mapview/map_look.h"
#include "mapview/map_view.h"
#include "play/screen_test.h"
#include "support/drawn_markers.h"
#include "support/marker_faults.h"
#include "support/played_openings.h"
#include "turn/setup.h"

namespace varnholt {
namespace {

// A base class, so that the game outlives the window that shows it.
struct OpenedGame {
    Random dice{1};
    std::optional<GameLogic> opened;
    GameLogic* game = nullptr;
};

class LaidOutMap : public OpenedGame, public ScreenTest, public testing::WithParamInterface<PlayedOpening> {
protected:
    MapView& Open(const std::string& key) {
        StartSettings start{.Campaign = key};
        start.Sandbox.SandboxEnabled = key.ends_with("Sandbox");
        opened.emplace(BuiltInTables(), dice, start);
        SetUpNewGame(*opened, Theatre{VARNHOLT_ASSETS});
        return Show(*opened);
    }

    MapView& Show(GameLogic& shown) {
        game = &shown;
        map_ = &ScreenTest::Open<MapView>(TEST_QML("MapScreen.qml"), Shared(), *game);
        map_->UpdateUnitIcons(*game, game->start.PlayerTeam[0], 0);
        return *map_;
    }

    Scene& View() { return *map_->MapScene(); }

    std::vector<const LocationMarker*> Markers() { return varnholt::Markers(View()); }

    // The view at another zoom, laid out and drawn.
    void ShowAtZoom(CameraView view, double zoom) {
        view.Zoom = zoom;
        map_->Show(view);
        StepFrame();
    }

    // In interface units, as drawn now.
    QPointF CentreOf(const LocationMarker& marker) {
        return marker.Position() * View().PixelsPerUnit() / Shared().Layout.Unit();
    }

    std::vector<std::string> Faults(bool close = false, bool crowdOnScreen = false) {
        return MarkerFaults(View(), *game,
                            {.Close = close,
                             .Labels = Shared().Settings.ShowLabels,
                             .CrowdOnScreen = crowdOnScreen,
                             .Unit = Shared().Layout.Unit()});
    }

    // From the opening view to closest, and then to farthest off, half a notch of the wheel at a time, or `notch`, as
    // long as no fault is seen; or, `inward`, from farthest off to closest.
    void ExpectNoFaultsAtEveryZoom(const PlayedOpening& played, bool crowdOnScreen, bool inward = false,
                                   double notch = 0.5) {
        const double opening = Show(PlayedGame(played)).View().Zoom;
        const auto expectNoFaults = [&](const char* where) {
            const std::vector<std::string> faults = Faults(View().CameraSize() <= opening + 1e-9, crowdOnScreen);
            EXPECT_TRUE(faults.empty()) << varnholt::NameOf(played) << " " << where << " zoom " << View().CameraSize()
                                        << ":" << Listed(faults);
            return faults.empty();
        };
        expectNoFaults("at the opening");
        Wheel("map", inward ? -40 : 40);
        const QPointF middle = QRectF{{}, View().ViewSize()}.center();
        for (double zoom = 0; zoom != View().CameraSize() && expectNoFaults("at");) {
            zoom = View().CameraSize();
            // A step of the wheel from rest is taken at once; the frame loop's tick then lets the camera rest again.
            emit View().Wheeled(inward ? notch : -notch, middle);
            StepFrame();
        }
        EXPECT_GT(inward ? opening : View().CameraSize(), MapView::CLOSEST_ZOOM * 2);
    }

private:
    MapView* map_ = nullptr;
};

// The badge of an army short of supply hangs below its counter's picture.
bool ShowsASupplyBadge(const DrawnMarker& place) {
    return !place.Counters.isNull() && place.Counters.bottom() > place.Pictures.bottom() + 1;
}

// At the opening view, and at every zoom step from the closest to the farthest: half a notch of the wheel is less
// than the step at which the markers are laid out anew. A row may be left out only where a neighbour stands within a
// counter's width on the screen. Yokohama's name, below it, leaves its counters no spot from which they are not nearer
// to Tokyo. At the Korean War's opening a Communist division's counter once hid the "xxx" of the UN corps beside it:
// rows lay over one another wherever they found no clear spot, not only as a last resort. North of Saigon the Iron
// Triangle's name, tied to its place by its leader alone, once stood as near to An Loc's icon as to its own, where
// its neighbours stood just beyond a counter's width; and in Vietnam 1967 its division was left out while they stood
// 27 px off.
TEST_P(LaidOutMap, NothingCoversANameOrACounterAndEveryCounterIsMarked) {
    ExpectNoFaultsAtEveryZoom(GetParam(), true);
}

// Between two steps of the zoom the places draw apart, and a row left out for a neighbour that stood within a
// counter's width comes back once none stands so on the screen: the map is laid out anew there. Taejon's division
// north of Pusan, Sangju's, the Iron Triangle's north of Saigon and, on a tall screen, Andong's were once left out
// though their nearest neighbours stood 26 to 29 px off, a counter being 26 px wide; and Taejon's in Korea after 4
// turns, where Ch'onan's rim stood 24 to 26 px off at the zoom last laid out for. With Seoul looked at in
// December 1950, Taejon's row found room only once the lesser names beside it, which yield to counters, moved.
TEST_F(LaidOutMap, ARowLeftOutForItsNeighboursReturnsOnceTheyDrawApartOnTheScreen) {
    for (const PlayedOpening& played :
         {PlayedOpening{"PusanPerimeter", 4}, {"PusanPerimeter", 8}, {"TetOffensive", 8}, {"Korea1950", 4}}) {
        for (const bool inward : {false, true}) ExpectNoFaultsAtEveryZoom(played, true, inward);
    }
    // And within a step of the zoom, closing in on the opening view and past it by a tenth of a notch at a time.
    for (const PlayedOpening& played : {PlayedOpening{"PusanPerimeter", 4}, {"PusanPerimeter", 8}}) {
        const double opening = Show(PlayedGame(played)).View().Zoom;
        const QPointF middle = QRectF{{}, View().ViewSize()}.center();
        Wheel("map", -2);
        for (bool clean = true; clean && View().CameraSize() > opening / 2;) {
            emit View().Wheeled(0.1, middle);
            StepFrame();
            const std::vector<std::string> faults = Faults(View().CameraSize() <= opening + 1e-9, true);
            clean = faults.empty();
            EXPECT_TRUE(clean) << varnholt::NameOf(played) << " at zoom " << View().CameraSize() << ":"
                               << Listed(faults);
        }
    }
    struct Look {
        QSize Screen;
        int Turns;
        bool AtSeoul;
    };
    for (const auto& [screen, turns, atSeoul] :
         {Look{{720, 1280}, 7, false}, Look{{720, 1280}, 8, false}, Look{{1080, 1920}, 7, false},
          Look{{1080, 1920}, 8, false}, Look{{1280, 720}, 8, true}}) {
        Resize(screen.width(), screen.height());
        MapView& map = Show(PlayedGame({"Korea1950", turns}));
        if (atSeoul) {
            const Location& seoul = *game->lman.GetLocation("Seoul");
            map.CentreOn(seoul, map.View().Zoom);
            map.SetHighlight(&seoul);
        }
        const std::vector<std::string> faults = Faults(true, true);
        EXPECT_TRUE(faults.empty()) << screen.width() << "x" << screen.height() << " after " << turns
                                    << " turns:" << Listed(faults);
    }
}

// An objective's name tied to its place by its leader alone holds only while its place crowds: closing in by a tenth
// of a notch at a time, Sanch'ong's name once stood 14 px from its icon and 19 px from Kunsan's, its neighbours having
// drawn 26.4 px apart, and Kompong Som's nearer to the Gulf of Siam's icon than to its own. On a tall screen, by half
// notches, Sanch'ong's name stood so where Sunch'on's rim was painted 26.3 px off, though the layout, measuring the
// icons' boxes, still reckoned them less than a counter's width apart.
TEST_F(LaidOutMap, ATiedNameIsLaidOutAgainBeforeItStopsReadingAsItsOwn) {
    for (const PlayedOpening& played : {PlayedOpening{"Korea1950", 8}, {"Vietnam1972", 0}})
        ExpectNoFaultsAtEveryZoom(played, true, true, 0.1);
    Resize(720, 1280);
    ExpectNoFaultsAtEveryZoom({"Korea1950", 8}, true);
}

// Each layout searches the whole crowd for room. Rows that give way for want of room, as from far off, bring no
// layout between the zoom's steps: once, the largest campaign was laid out 40 times on the way from closest to
// farthest, across 30 steps.
TEST_F(LaidOutMap, TheLargestCampaignIsLaidOutOnlyAtTheZoomsSteps) {
    MapView& map = Show(PlayedGame({"EastAsia1975", 0}));
    Wheel("map", 40);
    const double closest = View().CameraSize();
    const int before = map.Layouts();
    const QPointF middle = QRectF{{}, View().ViewSize()}.center();
    for (double zoom = 0; zoom != View().CameraSize();) {
        zoom = View().CameraSize();
        emit View().Wheeled(-0.5, middle);
        StepFrame();
    }
    const double steps = LAYOUTS_PER_DOUBLING * std::log2(View().CameraSize() / closest);
    EXPECT_GT(steps, 20);
    EXPECT_LE(map.Layouts() - before, std::ceil(steps) + 1);
}

// A layout of the largest campaign takes as long as a few frames of the zoom to draw. As the view zooms on, the
// layouts of the steps nearer and farther off are made ahead, beside the window's thread, so that a frame that
// reaches a step takes its layout as made, in and out and out to the farthest, rather than wait while it is made.
TEST_F(LaidOutMap, TheStepsThatAZoomReachesWereLaidOutAhead) {
    MapView& map = Show(PlayedGame({"EastAsia1975", 0}));
    const QPointF middle = QRectF{{}, View().ViewSize()}.center();
    const int layouts = map.Layouts();
    const int onTheSpot = map.LayoutsMadeOnTheSpot();
    for (const double notches : {0.3, -0.3}) {
        for (double zoom = 0; zoom != View().CameraSize();) {
            zoom = View().CameraSize();
            emit View().Wheeled(notches, middle);
            StepFrame();
        }
    }
    EXPECT_GE(map.Layouts() - layouts, 30);
    // The first, where the view had not yet zoomed.
    EXPECT_LE(map.LayoutsMadeOnTheSpot() - onTheSpot, 2);
}

// The room that the layout holds for a row of counters is where the row is painted, neither less nor more: Hamhung's
// long size mark once reached out beyond its counter, under Yangdok's name, and the badge of an army short of supply
// below its counter, into Tainan's own name beside it; and the room held once reached 6 px above the size marks and
// 4 px below the army counters, as if every picture filled its square, so that Suwon's row shrank for room that
// nothing painted was in.
TEST_F(LaidOutMap, ARowOfCountersIsPaintedWithinTheRoomThatItHolds) {
    int badged = 0;
    for (const PlayedOpening& opening :
         {PlayedOpening{"Korea1950", 0}, {"ChineseIntervention", 4}, {"EastAsia1975", 4}}) {
        MapView& map = Show(PlayedGame(opening));
        const double unit = Shared().Layout.Unit();
        const CameraView opened = map.View();
        for (const double zoom : {opened.Zoom, opened.Zoom * 2}) {
            ShowAtZoom(opened, zoom);
            const std::vector<const LocationMarker*> markers = Markers();
            const std::vector<DrawnMarker> drawn = DrawnMarkers(View());
            int rows = 0;
            for (size_t i = 0; i < drawn.size(); ++i) {
                const MarkerLayout placed = markers[i]->Placed();
                if (placed.Forces.isNull()) continue;
                const QRectF held = markers[i]->ForcesInk(placed.Forces, placed.ForcesScale);
                ++rows;
                if (ShowsASupplyBadge(drawn[i])) ++badged;
                // The layout's boxes have y up.
                const QRectF onScreen{drawn[i].Centre.x() + held.left() * unit,
                                      drawn[i].Centre.y() - held.bottom() * unit, held.width() * unit,
                                      held.height() * unit};
                // The layout keeps the rows apart by this much, for the soft edges of their pictures.
                EXPECT_TRUE(Padded(onScreen, 2 * unit).contains(drawn[i].Counters))
                    << varnholt::NameOf(opening) << " at zoom " << zoom << ": " << drawn[i].Name << "'s row reaches "
                    << onScreen.left() - drawn[i].Counters.left() << " px beyond its room on the left, "
                    << drawn[i].Counters.right() - onScreen.right() << " px on the right, "
                    << onScreen.top() - drawn[i].Counters.top() << " px above and "
                    << drawn[i].Counters.bottom() - onScreen.bottom() << " px below";
                EXPECT_TRUE(Padded(drawn[i].Counters, 2 * unit).contains(onScreen))
                    << varnholt::NameOf(opening) << " at zoom " << zoom << ": " << drawn[i].Name << "'s room reaches "
                    << drawn[i].Counters.left() - onScreen.left() << " px beyond its row on the left, "
                    << onScreen.right() - drawn[i].Counters.right() << " px on the right, "
                    << drawn[i].Counters.top() - onScreen.top() << " px above and "
                    << onScreen.bottom() - drawn[i].Counters.bottom() << " px below";
            }
            EXPECT_GT(rows, 5) << varnholt::NameOf(opening) << " at zoom " << zoom;
        }
    }
    EXPECT_GT(badged, 0);
}

// The layout reckons each icon's rim as the screen paints it, to the pixel, from far off, where the icons are a few
// pixels across and some draw smaller, to close in: small icons were painted 4 px across where the layout reckoned 4.4
// or 3.7, so that a leader had to keep half a pixel more from every rim than the eye needs. Close in, a disc leaves a
// pixel of its square unpainted on each side; sea zones, places out of the war and damaged places paint other
// pictures.
TEST_F(LaidOutMap, TheLayoutReckonsEachIconsRimAsPainted) {
    for (const auto& [screen, opening] : {std::pair{QSize{1920, 1080}, PlayedOpening{"EastAsia1975", 0}},
                                          {QSize{1080, 1920}, {"Vietnam1965", 8}},
                                          {QSize{1280, 720}, {"Korea1950", 4}},
                                          {QSize{720, 1280}, {"EastAsia1975", 0}}}) {
        Resize(screen.width(), screen.height());
        MapView& map = Show(PlayedGame(opening));
        const double unit = Shared().Layout.Unit();
        const CameraView opened = map.View();
        for (const double zoom : {opened.Zoom * 4, opened.Zoom, opened.Zoom / 6}) {
            ShowAtZoom(opened, zoom);
            const std::vector<const LocationMarker*> markers = Markers();
            const std::vector<DrawnMarker> drawn = DrawnMarkers(View());
            ASSERT_EQ(markers.size(), drawn.size());
            std::set<double> sizes;
            for (size_t i = 0; i < drawn.size(); ++i) {
                const double scale = markers[i]->Placed().IconScale;
                if (scale == 0) continue;
                const double reckoned =
                    markers[i]->ShapeOfIcon(unit).RadiusAt(markers[i]->IconDiameter() * scale) * unit;
                sizes.insert(drawn[i].Radius);
                EXPECT_NEAR(reckoned, drawn[i].Radius, 1e-9)
                    << varnholt::NameOf(opening) << " on " << screen.width() << "x" << screen.height() << " at zoom "
                    << zoom << ": " << drawn[i].Name << ", " << markers[i]->IconDiameter() * scale * unit
                    << " px across";
            }
            EXPECT_GT(sizes.size(), 3u) << varnholt::NameOf(opening) << " at zoom " << zoom;
        }
    }
}

// A row set off from its place ends its leader at its counters. The badge of an army short of supply hangs below
// the counter's right half only, and the leaders to such rows above their places, as Nam Tha's in Laos from far off,
// once stopped short of the counters. The wars after 8 turns show such rows from far off where their places crowd;
// and every row short of supply in sight is also set off above its place by hand, whether or not the map would.
TEST_F(LaidOutMap, ALeaderEndsAtTheCountersOfItsRow) {
    int badged = 0;
    const auto expectLeadersEndAtCounters = [&](const PlayedOpening& opening) {
        for (const DrawnMarker& place : DrawnMarkers(View())) {
            if (place.CountersLeader.isNull()) continue;
            // Where it comes up to the row from below.
            const QPointF end = place.CountersLeader.p2();
            if (end.y() < place.Pictures.bottom() - 1) continue;
            if (ShowsASupplyBadge(place)) ++badged;
            EXPECT_LE(end.y() - place.Pictures.bottom(), 1)
                << varnholt::NameOf(opening) << ": " << place.Name << "'s leader at zoom " << View().CameraSize()
                << " ends below its counters";
        }
    };
    for (const PlayedOpening& opening : {PlayedOpening{"EastAsia1965", 8}, {"Vietnam1965", 8}}) {
        Show(PlayedGame(opening));
        Wheel("map", -40);
        const QPointF middle = QRectF{{}, View().ViewSize()}.center();
        for (int notch = 0; notch < 8; ++notch) {
            expectLeadersEndAtCounters(opening);
            emit View().Wheeled(0.5, middle);
            StepFrame();
        }
        const std::vector<DrawnMarker> drawn = DrawnMarkers(View());
        size_t i = 0;
        for (Node* node : View().Root().Children()) {
            auto* marker = dynamic_cast<LocationMarker*>(node);
            if (!marker) continue;
            if (ShowsASupplyBadge(drawn[i++])) {
                // Well above its icon, its leader coming up to it from below. The layout's boxes have y up.
                MarkerLayout led = marker->Layout();
                led.Forces.moveBottom(led.Forces.bottom() - led.Forces.top() + 2 * LocationMarker::CounterWidth());
                led.Forces.moveLeft(-led.Forces.width() / 2);
                led.ForcesLed = true;
                marker->SetLayout(led);
            }
        }
        StepFrame();
        expectLeadersEndAtCounters(opening);
    }
    EXPECT_GT(badged, 0);
}

// An order to the neighbour just north of a division leaves where its counters would stand; Inch'on, among Seoul,
// Suwon and Kimpo, is crowded out unless it is looked at.
TEST_F(LaidOutMap, TheSelectedAndTheOrderedPlacesKeepTheirNamesAndCountersClearOfTheArrow) {
    MapView& map = Open("Korea1950");
    Location& inchon = *game->lman.GetLocation("Inch'on");
    std::tuple<double, Division*, Location*> northward{90, nullptr, nullptr};
    for (Division& division : game->uman.dvn) {
        for (Location* next : division.Location->LandRoute) {
            const QLineF route{PositionOf(*division.Location), PositionOf(*next)};
            if (division.Team == ALLIED && route.length() < 1)
                northward = std::min(northward, {std::abs(route.angleTo({0, 0, 0, 1})), &division, next});
        }
    }
    const auto [angle, division, target] = northward;
    ASSERT_LT(angle, 30);
    game->lman.CalculateAccessibility();
    ASSERT_EQ(AddOrder(*game, *division, *target, ORDER_MOVE_GROUND), "");
    map.SetHighlight(&inchon);
    map.ShowOrdersOf(*game, ALLIED);

    const std::vector<const LocationMarker*> markers = Markers();
    const LocationMarker& from = *markers[division->Location->LocationManagerIndex];
    const LocationMarker& to = *markers[target->LocationManagerIndex];
    const LocationMarker& selected = *markers[inchon.LocationManagerIndex];
    // From farther off than the opening view, a name or a row of counters that finds no spot plainly its own is left
    // out, focus or not.
    const double opening = map.View().Zoom;
    for (const double zoom : {MapView::CLOSEST_ZOOM, opening, 4.0, 12.0}) {
        map.CentreOn(*target, zoom);
        const std::vector<std::string> faults = Faults();
        EXPECT_TRUE(faults.empty()) << "at zoom " << zoom << ":" << Listed(faults);
        for (const LocationMarker* focus : {&from, &to, &selected}) {
            EXPECT_TRUE(zoom > opening || !focus->Placed().Name.isNull()) << NameOf(*focus) << " at zoom " << zoom;
        }
        EXPECT_TRUE(zoom > opening || !selected.Placed().Forces.isNull()) << "at zoom " << zoom;

        // The shaft between the rims of the two icons.
        QLineF shaft{CentreOf(from), CentreOf(to)};
        const double length = shaft.length();
        shaft = {shaft.pointAt(from.IconDiameter() / length), shaft.pointAt(1 - to.IconDiameter() / length)};
        for (const LocationMarker* marker : markers) {
            const QRectF forces = marker->Placed().Forces.translated(CentreOf(*marker));
            const auto under = [&](int step) { return !forces.isNull() && forces.contains(shaft.pointAt(step / 8.0)); };
            EXPECT_FALSE(std::ranges::any_of(std::views::iota(0, 9), under))
                << "the arrow lies under " << NameOf(*marker) << "'s counters at zoom " << zoom;
        }
    }
}

// A click on a place whose name and counters stand clear already only rings it: nothing on the map moves, at the
// opening view and from close by, and on 7 December 1950, where a click on Taejon once moved Sangju's.
TEST_F(LaidOutMap, SelectingAPlaceThatStandsClearMovesNothing) {
    for (const PlayedOpening& opening : {PlayedOpening{"Korea1950", 0}, {"Vietnam1965", 0}, {"Korea1950", 7}}) {
        MapView& map = Show(PlayedGame(opening));
        const std::string key = varnholt::NameOf(opening);
        const auto placed = [&] {
            std::vector<std::pair<QRectF, QRectF>> parts;
            for (const LocationMarker* marker : Markers())
                parts.emplace_back(marker->Placed().Name, marker->Placed().Forces);
            return parts;
        };
        for (const double zoom : {map.View().Zoom, 4.0}) {
            int looked = 0;
            for (const Location& place : game->lman) {
                map.SetHighlight(nullptr);
                map.CentreOn(place, zoom);
                const std::vector<std::pair<QRectF, QRectF>> before = placed();
                const auto& [name, forces] = before[place.LocationManagerIndex];
                if (name.isNull() || forces.isNull()) continue;
                ++looked;
                map.SetHighlight(&place);
                const std::vector<std::pair<QRectF, QRectF>> after = placed();
                std::vector<std::string> moved;
                for (const Location& other : game->lman) {
                    const int i = other.LocationManagerIndex;
                    if (after[i] != before[i]) moved.push_back(other.Name);
                }
                EXPECT_TRUE(moved.empty()) << key << ": selecting " << place.Name << " at zoom " << zoom << " moves "
                                           << fmt::format("{}", fmt::join(moved, ", "));
            }
            EXPECT_GT(looked, 20) << key << " at zoom " << zoom;
        }
    }
}

// Bien Hoa, selected, once took the Iron Triangle's name and was written by the Iron Triangle's dot; a click on Seoul
// set Samch'ok's name beside Wonju's dot. Nor does a selected place lose the counters that it showed.
TEST_F(LaidOutMap, SelectingAPlaceTakesNoObjectivesNameAndWritesEveryNameByItsOwnPlace) {
    for (const PlayedOpening& opening : {PlayedOpening{"Vietnam1965", 0}, {"Korea1950", 0}, {"Korea1950", 8}}) {
        MapView& map = Show(PlayedGame(opening));
        const PerLocation<MarkerState> states = TallyForces(*game, game->start.PlayerTeam[0], 0);
        const auto namedObjectives = [&] {
            std::set<std::string> named;
            for (const DrawnMarker& place : DrawnMarkers(View())) {
                const Location& location = *game->lman.GetLocation(place.Name);
                if (states[location].Objective && !place.NameInk.isNull()) named.insert(place.Name);
            }
            return named;
        };
        const std::set<std::string> before = namedObjectives();
        const QRectF inSight{{}, View().ViewSize()};
        const std::vector<DrawnMarker> unselected = DrawnMarkers(View());
        for (const Location& place : game->lman) {
            map.SetHighlight(&place);
            std::vector<std::string> lost;
            std::ranges::set_difference(before, namedObjectives(), std::back_inserter(lost));
            EXPECT_TRUE(lost.empty()) << varnholt::NameOf(opening) << ": selecting " << place.Name
                                      << " takes the names of " << fmt::format("{}", fmt::join(lost, ", "));
            const std::vector<std::string> faults = Faults();
            EXPECT_TRUE(faults.empty()) << varnholt::NameOf(opening) << ": selecting " << place.Name << ":"
                                        << Listed(faults);
            const size_t i = size_t(place.LocationManagerIndex);
            const DrawnMarker selected = DrawnMarkers(View())[i];
            EXPECT_FALSE(inSight.contains(selected.Centre) && selected.UnshownWidth > unselected[i].UnshownWidth)
                << varnholt::NameOf(opening) << ": selecting " << place.Name << " hides its counters";
        }
        map.SetHighlight(nullptr);
    }
}

// Every opening, from the closest zoom out to the farthest, half a notch at a time, on each of four screens, as a
// player wheels out: each place that a side must take is named where it is in sight, plainly its own, and no lesser
// place takes the room of a greater one's name or of a row at the front. These were once asked only at the opening
// zoom and closer, and from farther off East Asia 1975 named three of its two dozen objectives; and in Vietnam 1972
// Quang Tri lost its name two thirds of the way out, as Da Nang's name, its leader held off its spot of the last
// layout by a lesser row's, went far off, so that Hue's went farther still and took Quang Tri's only room. But from
// farthest off, seven half notches in all, Seoul and Hanoi in the campaigns of all East Asia stay unnamed: the icons of
// the places about them that hold forces, which always draw, leave their names no spot that reads as theirs.
TEST_P(LaidOutMap, AtEveryZoomOnEveryScreenTheObjectivesComeBeforeTheLesserPlaces) {
    constexpr double CROWDED_CAPITALS_FROM = 41;
    const auto crowdedCapital = [](const std::string& fault) {
        return fault.ends_with("objective Seoul is not named") || fault.ends_with("objective Hanoi is not named");
    };
    for (const QSize screen : {QSize{1280, 720}, QSize{1920, 1080}, QSize{720, 1280}, QSize{1080, 1920}}) {
        Resize(screen.width(), screen.height());
        Show(PlayedGame(GetParam()));
        Wheel("map", 40);
        const QPointF middle = QRectF{{}, View().ViewSize()}.center();
        bool clean = true;
        for (double zoom = 0; clean && zoom != View().CameraSize();) {
            zoom = View().CameraSize();
            std::vector<std::string> faults = PriorityFaults(View(), *game, Shared().Settings.ShowLabels);
            if (zoom > CROWDED_CAPITALS_FROM) std::erase_if(faults, crowdedCapital);
            std::ranges::move(RoomFaults(View(), *game, Shared().Settings.ShowLabels, Shared().Layout.Unit()),
                              std::back_inserter(faults));
            clean = faults.empty();
            EXPECT_TRUE(clean) << varnholt::NameOf(GetParam()) << " " << screen.width() << "x" << screen.height()
                               << " at zoom " << zoom << ":" << Listed(faults);
            emit View().Wheeled(-0.5, middle);
            StepFrame();
        }
    }
}

// A name kept out of its room by the room of a greater place that gave way keeps the lesser names out of it in turn.
// In East Asia 1950 after two turns at another seed, wheeled out over Indochina on a wide screen, Lao Cai once went
// unnamed, as its one free spot beside its icon lay partly where Yen Bai's name would have stood, and Lai Chau's name
// stood in the rest of it. The same walk is asked on every shape of screen.
TEST_F(LaidOutMap, ANameKeptOutOfAGreaterOnesRoomKeepsTheLesserOnesOutOfItsOwn) {
    for (const QSize screen : SCREEN_SHAPES) {
        Resize(screen.width(), screen.height());
        Show(PlayedGame({"EastAsia1950", 2, 9}));
        Wheel("map", 40);
        const QPointF middle = QRectF{{}, View().ViewSize()}.center();
        for (double zoom = 0; zoom != View().CameraSize();) {
            zoom = View().CameraSize();
            const std::vector<std::string> faults =
                RoomFaults(View(), *game, Shared().Settings.ShowLabels, Shared().Layout.Unit());
            EXPECT_TRUE(faults.empty()) << screen.width() << "x" << screen.height() << " at zoom " << zoom << ":"
                                        << Listed(faults);
            emit View().Wheeled(-0.5, middle);
            StepFrame();
        }
    }
}

// Seen whole from farthest off, the war reads by its objectives, as on an atlas: East Asia 1975 once named only three
// to six of its two dozen, while Miyako, Ipil and Jolo were named, and Vietnam 1965 left Saigon unnamed while Long
// Xuyen and Rach Gia were. On the two large screens at least twenty of East Asia's objectives in sight are named, and
// every one of the six that the Allies must take in Vietnam.
TEST_F(LaidOutMap, FromFarthestOffTheWarsObjectivesAreNamed) {
    const std::vector<std::string> allied{"Saigon", "Hue", "Da Nang", "Iron Triangle", "A Shau Valley", "Ca Mau"};
    for (const QSize screen : {QSize{1920, 1080}, QSize{1080, 1920}}) {
        Resize(screen.width(), screen.height());
        const std::string size = fmt::format("{}x{}", screen.width(), screen.height());
        const auto namedFromFarthest = [&](const char* key) {
            Show(PlayedGame({key, 0}));
            Wheel("map", -40);
            const PerLocation<MarkerState> states = TallyForces(*game, game->start.PlayerTeam[0], 0);
            const QRectF inSight{{}, View().ViewSize()};
            std::map<std::string, bool> named;
            for (const DrawnMarker& drawn : DrawnMarkers(View())) {
                if (inSight.contains(drawn.Centre) && states[*game->lman.GetLocation(drawn.Name)].Objective)
                    named[drawn.Name] = !drawn.NameInk.isNull();
            }
            return named;
        };
        const std::map<std::string, bool> asia = namedFromFarthest("EastAsia1975");
        std::vector<std::string> unnamed;
        for (const auto& [name, shown] : asia)
            if (!shown) unnamed.push_back(name);
        EXPECT_GE(asia.size() - unnamed.size(), 20u) << size << ": of East Asia's " << asia.size()
                                                     << " objectives in sight, unnamed: " << fmt::format("{}", unnamed);
        const std::map<std::string, bool> vietnam = namedFromFarthest("Vietnam1965");
        for (const std::string& place : allied)
            EXPECT_TRUE(vietnam.contains(place) && vietnam.at(place)) << size << ": " << place << " is not named";
    }
}

// Between two views half a notch apart, every name and row drawn in both keeps its side of its icon unless its spot
// there is taken, judged where the markers were laid out. Wheeled in from farthest off, rows of counters that stood
// across their icons' middles, with a name a hair beyond one edge, grew from their middles into that name's room, and
// went round below or above their icons though their side held them grown from the other edge: Kaesong's on the
// demilitarized zone, Yen Bai's in Indochina and Tsushima's in the strait. Wheeled out over Indochina in 1950, Kompong
// Som's and Chumphon's names left their sides, kept out of the whole square about a greater place that had given way,
// and about its neighbours in turn, though no greater place's name could have stood there reading as its own. The old
// spot is carried on the side that the part is read on: Vung Tau's row in the Tet Offensive, a hair across its small
// icon's middle, was once carried across the middle of the icon grown larger, and so seen clear; and Pingxiang's name
// in 1950 was seen to leave a spot that its own row's leader had come to cross. Mu Gia Pass's row in the Vietnam
// sandbox and Cam Pha's in French Indochina after 4 turns left spots that cleared another row or a name by less
// than a pixel beyond the room between them: a pixel that the screen, stamping each on whole pixels, may take from the
// gap at another pan.
TEST_F(LaidOutMap, BetweenTwoNotchesNamesAndRowsKeepTheirSides) {
    struct Walk {
        QSize Screen;
        PlayedOpening Opening;
        double Notch;  // Half a notch in, or out.
    };
    for (const auto& [screen, opening, notch] : {Walk{{1920, 1080}, {"DMZSandbox", 8}, 0.5},
                                                 {{1920, 1080}, {"FrenchIndochinaSandbox", 4}, 0.5},
                                                 {{1280, 720}, {"KoreaSandbox", 0}, 0.5},
                                                 {{720, 1280}, {"EastAsia1950", 0}, -0.5},
                                                 {{720, 1280}, {"TetOffensive", 8}, 0.5},
                                                 {{1080, 1920}, {"EastAsia1950", 8}, -0.5},
                                                 {{1080, 1920}, {"VietnamSandbox", 0}, 0.5},
                                                 {{1080, 1920}, {"FrenchIndochinaSandbox", 4}, -0.5}}) {
        Resize(screen.width(), screen.height());
        Show(PlayedGame(opening));
        Wheel("map", notch > 0 ? -40 : 40);
        const QRectF inSight{{}, View().ViewSize()};
        std::vector<DrawnMarker> before = DrawnAsLaidOut(View());
        for (double zoom = 0; zoom != View().CameraSize();) {
            zoom = View().CameraSize();
            emit View().Wheeled(notch, inSight.center());
            StepFrame();
            const std::vector<std::string> faults = SideFaults(before, View(), Shared().Layout.Unit());
            EXPECT_TRUE(faults.empty()) << varnholt::NameOf(opening) << " " << screen.width() << "x" << screen.height()
                                        << " at zoom " << View().CameraSize() << ":" << Listed(faults);
            before = DrawnAsLaidOut(View());
        }
    }
}

// The crowded places of the reports, on every shape of screen: around Saigon with and without Bien Hoa selected, the
// Korean War at its opening and on 13 July 1950 from the opening view and from closest, and on 7 December 1950 and a
// turn later with Seoul selected, where a click on Seoul once set Samch'ok's name by Wonju's dot. Bien Hoa, selected,
// once showed no counters at all, though it shows them unselected. On a tall screen Kwangju's counters were once left
// out, though no neighbour stood within a counter's width: Mokp'o's and Sunch'on's rows held every spot beside it.
TEST_F(LaidOutMap, CrowdedPlacesReadRightOnEveryScreen) {
    struct Look {
        PlayedOpening Opening;
        const char* Centre;
        const char* Selected;
        bool Closest;
    };
    const Look looks[] = {
        {{"Vietnam1965", 0}, "Saigon", nullptr, false}, {{"Vietnam1965", 0}, "Saigon", "Bien Hoa", false},
        {{"Korea1950", 0}, nullptr, nullptr, false},    {{"Korea1950", 0}, "Seoul", nullptr, true},
        {{"Korea1950", 1}, nullptr, nullptr, false},    {{"Korea1950", 1}, "Seoul", nullptr, true},
        {{"Korea1950", 8}, "Seoul", "Seoul", false},    {{"Korea1950", 7}, nullptr, nullptr, false},
        {{"Korea1950", 7}, nullptr, "Seoul", false}};
    for (const QSize screen : SCREEN_SHAPES) {
        Resize(screen.width(), screen.height());
        for (const Look& look : looks) {
            MapView& map = Show(PlayedGame(look.Opening));
            const double opening = map.View().Zoom;
            if (look.Centre)
                map.CentreOn(*game->lman.GetLocation(look.Centre), look.Closest ? MapView::CLOSEST_ZOOM : opening);
            map.SetHighlight(look.Selected ? game->lman.GetLocation(look.Selected) : nullptr);
            const std::string name = fmt::format("{}x{}_{}_{}{}", screen.width(), screen.height(),
                                                 varnholt::NameOf(look.Opening), look.Closest ? "closest" : "default",
                                                 look.Selected ? std::string{"_"} + look.Selected : "");
            Screenshot(QString::fromStdString(name));
            const std::vector<std::string> faults = Faults(true);
            EXPECT_TRUE(faults.empty()) << name << ":" << Listed(faults);
            if (!look.Selected) continue;
            const Location& selected = *game->lman.GetLocation(look.Selected);
            EXPECT_EQ(DrawnMarkers(View())[size_t(selected.LocationManagerIndex)].UnshownWidth, 0)
                << name << ": " << look.Selected << "'s counters are not drawn";
        }
    }
}

// Where a city's name takes the only spot beside it that is plainly its own, its counters still stand by the city at
// full size, plainly its own: on it with the name beside them, or beside it. Taejon's and Kwangju's divisions and Bien
// Hoa's were once left out, though no neighbour stood within a counter's width of them.
TEST_F(LaidOutMap, ACityKeepsItsCountersAtFullSizeWhereItsNameTookTheOnlySpotBesideIt) {
    struct Look {
        PlayedOpening Opening;
        const char* Place;
        double Zoom;
    };
    const Look looks[] = {{{"Korea1950", 4}, "Taejon", 6.6},
                          {{"Korea1950", 4}, "Kwangju", 6.6},
                          {{"TetOffensive", 0}, "Bien Hoa", 4},
                          {{"Vietnam1965", 4}, "Bien Hoa", 4}};
    for (const Look& look : looks) {
        MapView& map = Show(PlayedGame(look.Opening));
        const double opening = map.View().Zoom;
        const Location& place = *game->lman.GetLocation(look.Place);
        map.CentreOn(place, look.Zoom);
        const DrawnMarker drawn = DrawnMarkers(View())[size_t(place.LocationManagerIndex)];
        const std::string where = fmt::format("{} at zoom {}", varnholt::NameOf(look.Opening), look.Zoom);
        EXPECT_FALSE(drawn.Counters.isNull()) << look.Place << "'s counters are left out in " << where;
        EXPECT_FALSE(drawn.NameInk.isNull()) << look.Place << " is unnamed in " << where;
        // Whose the counters read as, and whether they are drawn smaller while there is room for them whole.
        std::vector<std::string> faults = Faults(look.Zoom <= opening);
        std::ranges::move(RoomFaults(View(), *game, Shared().Settings.ShowLabels, Shared().Layout.Unit()),
                          std::back_inserter(faults));
        EXPECT_TRUE(faults.empty()) << where << ":" << Listed(faults);
    }
}

// A name set off with a leader and then moved gives its leader back: once, the leaders of names that had moved stayed
// behind unseen, Ulchin's and Samch'ok's among them, and kept Ulchin and P'Ohang unnamed.
TEST_F(LaidOutMap, ANameThatMovesLeavesNoLeaderInTheWay) {
    Resize(1280, 720);
    dice = Random{6};
    MapView& map = Open("KoreaOnlySandbox");
    CameraView view = map.View();
    view.Zoom *= 2;
    map.Show(view);
    StepFrame();
    const std::vector<DrawnMarker> drawn = DrawnMarkers(View());
    for (const char* name : {"Ulchin", "P'Ohang"}) {
        EXPECT_FALSE(drawn[size_t(game->lman.GetLocation(name)->LocationManagerIndex)].NameInk.isNull())
            << name << " is unnamed at zoom " << View().CameraSize();
    }
    const std::vector<std::string> faults = Faults();
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// A range ring's badges stand on the ring where they cover no place's icon, name or counters: once, the walker badge
// at the top of a division's ring hid Ulchin's name. Here a ring is drawn whose top passes through the middle of a
// name.
TEST_F(LaidOutMap, ARingsBadgesCoverNoPlace) {
    MapView& map = Open("Korea1950");
    const std::vector<DrawnMarker> drawn = DrawnMarkers(View());
    // A place, and a name straight above it, well clear of it.
    std::optional<std::pair<size_t, QPointF>> ring;
    for (size_t i = 0; i < drawn.size() && !ring; ++i) {
        for (const DrawnMarker& named : drawn) {
            const QPointF name = named.NameInk.center();
            if (named.NameInk.isNull() || std::abs(drawn[i].Centre.x() - name.x()) > 3 ||
                drawn[i].Centre.y() - name.y() < 100)
                continue;
            ring = {i, name};
            break;
        }
    }
    ASSERT_TRUE(ring);
    const auto [centre, name] = *ring;
    const double radius = QLineF{View().ToScene(drawn[centre].Centre), View().ToScene(name)}.length();
    map.ShowRangeCircle(RangeKind::Land, game->lman[int(centre)], float(radius) * Units2KM, {RangeIcon::Infantry});
    const std::vector<QRectF> badges = DrawnBadges(View());
    ASSERT_EQ(badges.size(), 1U);
    // Moved round the ring from its top, and still on it, a little inside.
    const QPointF middle = drawn[centre].Centre;
    EXPECT_GT(std::abs(badges[0].center().x() - middle.x()), 1);
    const double onRing = QLineF{middle, badges[0].center()}.length() - QLineF{middle, name}.length();
    EXPECT_LT(std::abs(onRing), View().PixelsPerUnit() * 0.1 + 2);
    for (const DrawnMarker& place : DrawnMarkers(View())) {
        EXPECT_GT(RimGap(badges[0], place), 0)
            << "the badge of " << drawn[centre].Name << "'s ring covers " << place.Name << "'s icon";
        const auto covers = [&](const QRectF& part) {
            return !part.isNull() && Padded(badges[0], -1).intersects(part);
        };
        EXPECT_FALSE(covers(place.NameInk)) << "the badge of " << drawn[centre].Name << "'s ring covers " << place.Name;
        EXPECT_FALSE(covers(place.Counters))
            << "the badge of " << drawn[centre].Name << "'s ring covers " << place.Name << "'s counters";
    }
}

// Zoomed out to see the whole war, the map once showed a single counter, and hung the objectives' names on leaders
// across half the country that crossed each other. From farthest off, at least a fifth of the ten strongest armies in
// sight show their counters and a quarter of the great cities their names, and no leader is longer than two counters;
// but the name of an objective, which its neighbours crowd, may stand out at sea as far as four.
TEST_F(LaidOutMap, FromFarthestOffTheStrongestArmiesAndTheGreatCitiesShow) {
    constexpr double LONGEST_LEADER = 52;
    constexpr double LONGEST_AIM_LEADER = 104;
    Resize(1280, 720);
    for (const char* key : {"Korea1950", "IndonesiaSandbox"}) {
        Open(key);
        const PerLocation<MarkerState> states = TallyForces(*game, game->start.PlayerTeam[0], 0);
        const QRectF inSight{{}, View().ViewSize()};
        for (double zoom = 0; zoom != View().CameraSize();) {
            zoom = View().CameraSize();
            emit View().Wheeled(-1, inSight.center());
            StepFrame();
        }
        const std::vector<const LocationMarker*> markers = Markers();
        const std::vector<DrawnMarker> drawn = DrawnMarkers(View());
        std::vector<size_t> armies;
        int cities = 0;
        int named = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (!inSight.contains(drawn[i].Centre)) continue;
            if (markers[i]->Men() > 0) armies.push_back(i);
            cities += markers[i]->IsMajor();
            named += markers[i]->IsMajor() && !drawn[i].NameInk.isNull();
            const bool aim = states[*game->lman.GetLocation(drawn[i].Name)].Objective;
            EXPECT_LE(drawn[i].NameLeader.length(),
                      (aim ? LONGEST_AIM_LEADER : LONGEST_LEADER) * Shared().Layout.Unit())
                << key << ": " << drawn[i].Name;
            EXPECT_LE(drawn[i].CountersLeader.length(), LONGEST_LEADER * Shared().Layout.Unit())
                << key << ": " << drawn[i].Name << "'s counters";
        }
        std::ranges::sort(armies, std::greater{}, [&](size_t i) { return markers[i]->Men(); });
        armies.resize(std::min<size_t>(armies.size(), 10));
        const auto shown = std::ranges::count_if(armies, [&](size_t i) { return !drawn[i].Counters.isNull(); });
        EXPECT_GE(5 * shown, Count(armies)) << key << ": " << shown << " of the strongest armies show";
        EXPECT_GE(4 * named, cities) << key << ": " << named << " of " << cities << " great cities are named";
        const std::vector<std::string> faults = Faults();
        EXPECT_TRUE(faults.empty()) << key << ":" << Listed(faults);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOpening, LaidOutMap, testing::ValuesIn(PlayedOpenings()),
                         [](const testing::TestParamInfo<PlayedOpening>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace varnholt
