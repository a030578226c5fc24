// What the markers draw, read from their layout: no name covers another name or a counter, each counter sits by its
// own place, and each counter carries its size mark, at every zoom that the wheel reaches.
#include "mapview/marker_layout.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/tables.h"
#include "data/theatre/theatre.h"
#include "game/orders.h"
#include "mapview/map_look.h"
#include "mapview/map_view.h"
#include "play/screen_test.h"
#include "support/scenario_keys.h"
#include "turn/setup.h"

namespace varnholt {
namespace {

// A base class, so that the game outlives the window that shows it.
struct OpenedGame {
    Random dice{1};
    std::optional<GameLogic> game;
};

class LaidOutMap : public OpenedGame, public ScreenTest, public testing::WithParamInterface<std::string> {
protected:
    MapView& Open(const std::string& key) {
        StartSettings start{.Campaign = key};
        start.Sandbox.SandboxEnabled = key.ends_with("Sandbox");
        game.emplace(BuiltInTables(), dice, start);
        SetUpNewGame(*game, Theatre{VARNHOLT_ASSETS});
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

    // Every fault of what is drawn now, one line each. Seen as close as the opening view or closer, every place that
    // holds forces must show them.
    std::vector<std::string> Faults(bool everyCounter = false) {
        std::vector<std::string> faults;
        const std::vector<const LocationMarker*> markers = Markers();
        std::vector<std::pair<QRectF, std::string>> names;
        std::vector<std::pair<QRectF, std::string>> forces;
        for (const LocationMarker* marker : markers) {
            const MarkerLayout layout = marker->Placed();
            const std::string name = NameOf(*marker);
            if (!layout.Name.isNull()) names.emplace_back(layout.Name.translated(CentreOf(*marker)), name);
            if (everyCounter && layout.Forces.isNull() && !marker->ForcesSize(1).isEmpty())
                faults.push_back(name + "'s counters are left out");
            if (layout.Forces.isNull()) continue;
            forces.emplace_back(layout.Forces.translated(CentreOf(*marker)), name);
            const QPointF middle = forces.back().first.center();
            const auto nearer = [&](const LocationMarker* other) {
                return QLineF{CentreOf(*other), middle}.length() < QLineF{CentreOf(*marker), middle}.length() - 0.5;
            };
            const auto stranger = std::ranges::find_if(markers, nearer);
            if (stranger != markers.end()) faults.push_back(name + "'s counters lie nearer to " + NameOf(**stranger));
        }
        // Rounding lets neighbours share a hair's breadth.
        const auto covers = [](const QRectF& a, const QRectF& b) { return Padded(a, -0.5).intersects(b); };
        for (size_t i = 0; i < names.size(); ++i) {
            for (size_t j = i + 1; j < names.size(); ++j) {
                if (covers(names[i].first, names[j].first))
                    faults.push_back(names[i].second + "'s name covers " + names[j].second + "'s");
            }
            for (const auto& [box, owner] : forces) {
                if (covers(names[i].first, box))
                    faults.push_back(names[i].second + "'s name covers " + owner + "'s counters");
            }
        }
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
    const double opening = Open(GetParam()).View().Zoom;
    const auto expectNoFaults = [&](const char* where) {
        const std::vector<std::string> faults = Faults(View().CameraSize() <= opening);
        EXPECT_TRUE(faults.empty()) << GetParam() << " " << where << " zoom " << View().CameraSize() << ":"
                                    << Listed(faults);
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
    for (const double zoom : {MapView::CLOSEST_ZOOM, map.View().Zoom, 4.0, 12.0}) {
        map.CentreOn(*target, zoom);
        const std::vector<std::string> faults = Faults();
        EXPECT_TRUE(faults.empty()) << "at zoom " << zoom << ":" << Listed(faults);
        for (const LocationMarker* focus : {&from, &to, &selected})
            EXPECT_FALSE(focus->Placed().Name.isNull()) << NameOf(*focus) << " at zoom " << zoom;
        EXPECT_FALSE(selected.Placed().Forces.isNull()) << "at zoom " << zoom;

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
// opening view and from close by.
TEST_F(LaidOutMap, SelectingAPlaceThatStandsClearMovesNothing) {
    for (const char* key : {"Korea1950", "Vietnam1965"}) {
        MapView& map = Open(key);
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

INSTANTIATE_TEST_SUITE_P(EveryOpening, LaidOutMap, testing::ValuesIn(ScenarioKeys()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace varnholt
