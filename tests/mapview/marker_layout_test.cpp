// What the markers draw, read from their layout: no name covers another name or a counter, each counter sits by its
// own place, and each counter carries its size mark, at every zoom that the wheel reaches.
#include "mapview/marker_layout.h"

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
#include "support/played_openings.h"
#include "turn/setup.h"

namespace varnholt {
namespace {

// In pixels, a little less than the layout keeps, for rounding.
constexpr double LEADER_CLEARANCE = 2;

std::string Box(const QRectF& box) {
    return fmt::format("({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", box.left(), box.top(), box.right(), box.bottom());
}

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

    std::vector<const LocationMarker*> Markers() {
        std::vector<const LocationMarker*> markers;
        for (Node* node : View().Root().Children()) {
            if (auto* marker = dynamic_cast<const LocationMarker*>(node)) markers.push_back(marker);
        }
        return markers;
    }

    // In interface units, as drawn now.
    QPointF CentreOf(const LocationMarker& marker) {
        return marker.Position() * View().PixelsPerUnit() / Shared().Layout.Unit();
    }

    // Every fault of what is drawn now, one line each, measured on the painted names and counters. Seen as close as
    // the opening view or closer, every objective and great city in sight must be named, and every place that holds
    // forces must show them unless it stands closer to a neighbour than its counters are wide.
    std::vector<std::string> Faults(bool close = false) {
        std::vector<std::string> faults;
        const std::vector<const LocationMarker*> markers = Markers();
        const std::vector<DrawnMarker> drawn = DrawnMarkers(View());
        const PerLocation<MarkerState> states = TallyForces(*game, game->start.PlayerTeam[0], 0);
        const QRectF inSight{{}, View().ViewSize()};
        for (size_t i = 0; i < drawn.size(); ++i) {
            const DrawnMarker& place = drawn[i];
            if (!place.Counters.isNull() && place.CountersLeader.isNull())
                ExpectOwn(drawn, i, place.Counters, "counters", faults);
            if (!place.Counters.isNull() && !place.CountersLeader.isNull())
                ExpectLed(drawn, i, place.Counters, place.CountersLeader, "counters", faults);
            if (!place.NameInk.isNull() && place.NameLeader.isNull())
                ExpectOwn(drawn, i, place.NameInk, "name", faults);
            if (!place.NameInk.isNull() && !place.NameLeader.isNull())
                ExpectLed(drawn, i, place.NameInk, place.NameLeader, "name", faults);
            if (!close || !inSight.contains(place.Centre)) continue;
            if (Shared().Settings.ShowLabels && states[game->lman[int(i)]].Objective && place.NameInk.isNull())
                faults.push_back("the objective " + place.Name + " is not named");
            else if (Shared().Settings.ShowLabels && markers[i]->IsMajor() && place.NameInk.isNull())
                faults.push_back("the great city " + place.Name + " is not named");
            const double width = markers[i]->ForcesSize(1).width() * Shared().Layout.Unit();
            if (width > 0 && place.Counters.isNull() && !IsCrowded(drawn, place, width))
                faults.push_back(place.Name + "'s counters are left out");
        }
        // The soft edge of antialiased letters and pictures may touch a neighbour's by a pixel.
        const auto covers = [](const QRectF& a, const QRectF& b) { return Padded(a, -1).intersects(b); };
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (drawn[i].NameInk.isNull()) continue;
            for (size_t j = 0; j < drawn.size(); ++j) {
                if (j > i && !drawn[j].NameInk.isNull() && covers(drawn[i].NameInk, drawn[j].NameInk))
                    faults.push_back(drawn[i].Name + "'s name covers " + drawn[j].Name + "'s");
                if (!drawn[j].Counters.isNull() && covers(drawn[i].NameInk, drawn[j].Counters))
                    faults.push_back(fmt::format("{}'s name covers {}'s counters: {} on {}", drawn[i].Name,
                                                 drawn[j].Name, Box(drawn[i].NameInk), Box(drawn[j].Counters)));
            }
        }
        ExpectLeadersCrossNothing(drawn, faults);
        for (const LocationMarker* marker : markers) ExpectMarked(*marker, *marker, faults);
        return faults;
    }

    static std::string NameOf(const LocationMarker& marker) {
        for (const Node* node : marker.Children()) {
            if (const auto* text = dynamic_cast<const Text*>(node)) return text->Content().toStdString();
        }
        return "?";
    }

private:
    // Whether another place's rim comes nearer to this one's than `room`.
    static bool IsCrowded(const std::vector<DrawnMarker>& drawn, const DrawnMarker& place, double room) {
        return std::ranges::any_of(drawn, [&](const DrawnMarker& other) {
            return &other != &place && QLineF{other.Centre, place.Centre}.length() - other.Radius - place.Radius < room;
        });
    }

    // A counter or a name reads as its own place's: its gap to its own icon's rim is at most two thirds of its gap to
    // any other icon's rim, and it touches no other icon. A name's middle lies nearer its own rim than any other too.
    static void ExpectOwn(const std::vector<DrawnMarker>& drawn, size_t own, const QRectF& box, const char* part,
                          std::vector<std::string>& faults) {
        const double ownGap = RimGap(box, drawn[own]);
        const QRectF middle{box.center(), QSizeF{0, 0}};
        const bool name = part == std::string{"name"};
        for (size_t other = 0; other < drawn.size(); ++other) {
            if (other == own) continue;
            const double gap = RimGap(box, drawn[other]);
            if (gap == 0 || ownGap > gap * 2 / 3) {
                faults.push_back(fmt::format("{}'s {} stand {:.1f} px from its icon and {:.1f} px from {}'s",
                                             drawn[own].Name, part, ownGap, gap, drawn[other].Name));
                return;
            }
            if (name && RimGap(middle, drawn[own]) >= RimGap(middle, drawn[other])) {
                faults.push_back(fmt::format("{}'s name is centred nearer to {}", drawn[own].Name, drawn[other].Name));
                return;
            }
        }
    }

    // A name or a row of counters set off from its place shows a line from its own icon's rim to it, which passes by
    // no other icon; the part stands clear of every other icon, and nearer its own than any other, lest it read as a
    // neighbour's, unless a neighbour stands closer than a counter is wide or the part is long: there it may find no
    // such spot, and where the leader alone ties it, it stands close by, within two counters' width.
    void ExpectLed(const std::vector<DrawnMarker>& drawn, size_t own, const QRectF& part, const QLineF& leader,
                   const char* what, std::vector<std::string>& faults) {
        const DrawnMarker& place = drawn[own];
        const double room = std::max(LocationMarker::CounterWidth() * Shared().Layout.Unit(), part.width());
        const bool crowded = IsCrowded(drawn, place, room);
        const double fromRim = std::abs(QLineF{place.Centre, leader.p1()}.length() - place.Radius);
        if (fromRim > 2 || !Padded(part, 5).contains(leader.p2()))
            faults.push_back(
                fmt::format("{}'s leader from {},{} to {},{} does not join its icon at {},{} r {} to its "
                            "{} at {}",
                            place.Name, leader.x1(), leader.y1(), leader.x2(), leader.y2(), place.Centre.x(),
                            place.Centre.y(), place.Radius, what, Box(part)));
        for (size_t other = 0; other < drawn.size(); ++other) {
            if (other == own) continue;
            const QPointF near = leader.pointAt(std::clamp(
                QPointF::dotProduct(drawn[other].Centre - leader.p1(), leader.p2() - leader.p1()) /
                    std::max(1e-9, QPointF::dotProduct(leader.p2() - leader.p1(), leader.p2() - leader.p1())),
                0.0, 1.0));
            const double gap = RimGap(part, drawn[other]);
            if (gap < LEADER_CLEARANCE || RimGap(QRectF{near, QSizeF{0, 0}}, drawn[other]) < LEADER_CLEARANCE) {
                faults.push_back(fmt::format("{}'s {} or leader passes by {}'s icon: {:.1f} and {:.1f} px from its rim",
                                             place.Name, what, drawn[other].Name, gap,
                                             RimGap(QRectF{near, QSizeF{0, 0}}, drawn[other])));
                return;
            }
            const double ownGap = RimGap(part, place);
            const double reach = 2 * LocationMarker::CounterWidth() * Shared().Layout.Unit();
            if (gap <= ownGap && (!crowded || ownGap > reach)) {
                faults.push_back(fmt::format("{}'s led {} stands {:.1f} px from its icon and {:.1f} px from {}'s",
                                             place.Name, what, ownGap, gap, drawn[other].Name));
                return;
            }
        }
    }

    // A leader crosses no other leader, and no name or row of counters but the one that it leads to. A name's leader
    // may pass under its own place's counters.
    static void ExpectLeadersCrossNothing(const std::vector<DrawnMarker>& drawn, std::vector<std::string>& faults) {
        struct Led {
            const DrawnMarker* Place;
            QLineF Leader;
            const QRectF* To;
        };
        std::vector<Led> leaders;
        for (const DrawnMarker& place : drawn) {
            if (!place.NameLeader.isNull()) leaders.push_back({&place, place.NameLeader, &place.NameInk});
            if (!place.CountersLeader.isNull()) leaders.push_back({&place, place.CountersLeader, &place.Counters});
        }
        for (size_t i = 0; i < leaders.size(); ++i) {
            const auto& [place, leader, to] = leaders[i];
            for (size_t j = i + 1; j < leaders.size(); ++j) {
                if (leader.intersects(leaders[j].Leader, nullptr) == QLineF::BoundedIntersection)
                    faults.push_back(fmt::format("{}'s leader crosses {}'s", place->Name, leaders[j].Place->Name));
            }
            for (const DrawnMarker& other : drawn) {
                for (const QRectF* part : {&other.NameInk, &other.Counters}) {
                    if (part == to || part == &place->Counters || part->isNull() || !Crosses(leader, Padded(*part, -1)))
                        continue;
                    faults.push_back(fmt::format("{}'s leader crosses {}'s {}", place->Name, other.Name,
                                                 part == &other.NameInk ? "name" : "counters"));
                }
            }
        }
    }

    // Whether any point of the line lies in the box: the part of the line between the box's edges is not empty.
    static bool Crosses(const QLineF& line, const QRectF& box) {
        double from = 0;
        double to = 1;
        const QPointF step = line.p2() - line.p1();
        const std::pair<double, double> sides[] = {{-step.x(), line.x1() - box.left()},
                                                   {step.x(), box.right() - line.x1()},
                                                   {-step.y(), line.y1() - box.top()},
                                                   {step.y(), box.bottom() - line.y1()}};
        for (const auto& [towards, room] : sides) {
            if (towards == 0 && room < 0) return false;
            if (towards < 0) from = std::max(from, room / towards);
            if (towards > 0) to = std::min(to, room / towards);
        }
        return from <= to;
    }

    // A drawn army counter shows its size mark.
    static void ExpectMarked(const Node& node, const LocationMarker& marker, std::vector<std::string>& faults) {
        for (const Node* child : node.Children()) {
            const auto* text = dynamic_cast<const Text*>(child);
            if (text && &node != &marker && (!text->IsActive() || text->Content().isEmpty()))
                faults.push_back(NameOf(marker) + " has a counter without its size mark");
            if (child->IsActive()) ExpectMarked(*child, marker, faults);
        }
    }

    MapView* map_ = nullptr;
};

// The first few, so that a failure stays readable.
std::string Listed(const std::vector<std::string>& faults) {
    std::string listed;
    for (size_t i = 0; i < std::min<size_t>(faults.size(), 8); ++i) listed += "\n  " + faults[i];
    return listed;
}

// At the opening view, and at every zoom step from the closest to the farthest: half a notch of the wheel is less
// than the step at which the markers are laid out anew. Yokohama's name, below it, leaves its counters no spot from
// which they are not nearer to Tokyo.
TEST_P(LaidOutMap, NothingCoversANameOrACounterAndEveryCounterIsMarked) {
    const double opening = Show(PlayedGame(GetParam())).View().Zoom;
    const auto expectNoFaults = [&](const char* where) {
        const std::vector<std::string> faults = Faults(View().CameraSize() <= opening + 1e-9);
        EXPECT_TRUE(faults.empty()) << varnholt::NameOf(GetParam()) << " " << where << " zoom " << View().CameraSize()
                                    << ":" << Listed(faults);
        return faults.empty();
    };
    expectNoFaults("at the opening");
    Wheel("map", 40);
    const QPointF middle = QRectF{{}, View().ViewSize()}.center();
    for (double zoom = 0; zoom != View().CameraSize() && expectNoFaults("at");) {
        zoom = View().CameraSize();
        // The camera takes the wheel's steps at the next tick of the frame loop.
        emit View().Wheeled(-0.5, middle);
        StepFrame();
    }
    EXPECT_GT(View().CameraSize(), MapView::CLOSEST_ZOOM * 2);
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
// set Samch'ok's name beside Wonju's dot.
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
        for (const Location& place : game->lman) {
            map.SetHighlight(&place);
            std::vector<std::string> lost;
            std::ranges::set_difference(before, namedObjectives(), std::back_inserter(lost));
            EXPECT_TRUE(lost.empty()) << varnholt::NameOf(opening) << ": selecting " << place.Name
                                      << " takes the names of " << fmt::format("{}", fmt::join(lost, ", "));
            const std::vector<std::string> faults = Faults();
            EXPECT_TRUE(faults.empty()) << varnholt::NameOf(opening) << ": selecting " << place.Name << ":"
                                        << Listed(faults);
        }
        map.SetHighlight(nullptr);
    }
}

// The crowded places of the reports, on every shape of screen: around Saigon with and without Bien Hoa selected, the
// Korean War at its opening and on 13 July 1950 from the opening view and from closest, and on 7 December 1950 and a
// turn later with Seoul selected, where a click on Seoul once set Samch'ok's name by Wonju's dot.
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
    for (const QSize screen : {QSize{1280, 720}, QSize{1920, 1080}, QSize{720, 1280}, QSize{1080, 1920}}) {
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
        }
    }
}

// Zoomed out to see the whole war, the map once showed a single counter, and hung the objectives' names on leaders
// across half the country that crossed each other. From farthest off, at least a fifth of the ten strongest armies in
// sight show their counters and a quarter of the great cities their names, and no leader is longer than two counters.
TEST_F(LaidOutMap, FromFarthestOffTheStrongestArmiesAndTheGreatCitiesShow) {
    constexpr double LONGEST_LEADER = 52;
    Resize(1280, 720);
    for (const char* key : {"Korea1950", "IndonesiaSandbox"}) {
        Open(key);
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
            for (const QLineF& leader : {drawn[i].NameLeader, drawn[i].CountersLeader})
                EXPECT_LE(leader.length(), LONGEST_LEADER * Shared().Layout.Unit()) << key << ": " << drawn[i].Name;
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
