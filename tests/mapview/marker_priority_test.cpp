// What the map puts first where room is short, read from what it paints, at every zoom from closest to farthest and
// on every shape of screen: the war's objectives named, the armies in contact shown before those behind, rows of
// counters at full size where there is room, each row plainly its own place's, and names and rows that keep their side
// of their icons from one notch of the wheel to the next.
#include <cctype>
#include <functional>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "mapview/map_view.h"
#include "play/screen_test.h"
#include "support/drawn_markers.h"
#include "support/marker_faults.h"
#include "support/played_openings.h"

namespace varnholt {
namespace {

// A fault, told apart from the same fault at another zoom by more than its measures.
std::string Kind(const std::string& fault) {
    std::string kind = fault.substr(0, fault.find(" (since zoom"));
    std::erase_if(kind, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-'; });
    return kind;
}

class PrioritisedMap : public ScreenTest {
protected:
    MapView& Show(const PlayedOpening& played, QSize screen) {
        Resize(screen.width(), screen.height());
        game_ = &PlayedGame(played);
        map_ = &ScreenTest::Open<MapView>(TEST_QML("MapScreen.qml"), Shared(), *game_);
        map_->UpdateUnitIcons(*game_, game_->start.PlayerTeam[0], 0);
        where_ = fmt::format("{} {}x{}", varnholt::NameOf(played), screen.width(), screen.height());
        return *map_;
    }

    Scene& View() { return *map_->MapScene(); }
    GameLogic& Game() { return *game_; }
    QPointF Middle() { return QRectF{{}, View().ViewSize()}.center(); }

    // Half a notch of the wheel out, or as many notches out or in; whether the zoom changed.
    bool StepOut(double notches = 0.5) {
        const double zoom = View().CameraSize();
        emit View().Wheeled(-notches, Middle());
        StepFrame();
        return View().CameraSize() != zoom;
    }

    void ToFarthest() {
        while (StepOut(2)) {
        }
    }

    // Every fault of what is painted now, both those that the map has always been held to and those of its priority.
    std::vector<std::string> Faults(double opening) {
        const bool labels = Shared().Settings.ShowLabels;
        std::vector<std::string> faults = MarkerFaults(View(), Game(),
                                                       {.Close = View().CameraSize() <= opening + 1e-9,
                                                        .Labels = labels,
                                                        .CrowdOnScreen = true,
                                                        .Unit = Shared().Layout.Unit()});
        std::ranges::move(PriorityFaults(View(), Game(), labels), std::back_inserter(faults));
        AtLaidOutZoom([&] {
            std::ranges::move(RoomFaults(View(), Game(), labels, Shared().Layout.Unit()), std::back_inserter(faults));
        });
        return faults;
    }

    // Looks at the map where the markers shown now were laid out, and back: the room that a layout gives out holds
    // from there, where the places stand closest, until the next. No layout is made on the way.
    void AtLaidOutZoom(const std::function<void()>& look) {
        const int layouts = map_->Layouts();
        const CameraView now = map_->View();
        // Not quite all the way, lest a rounding take the view below it.
        map_->Show({now.Position, now.Zoom * map_->Stretch() * (1 - 1e-6)});
        StepFrame();
        look();
        map_->Show(now);
        StepFrame();
        EXPECT_EQ(map_->Layouts(), layouts) << At() << ": looking where the markers were laid out laid them out anew";
    }

    std::string At() { return fmt::format("{} zoom {:.4g}", where_, View().CameraSize()); }

    // From closest to farthest off, or `inward`, from farthest off to closest: every fault half a notch at a time;
    // then, turning the wheel a notch at a time as a mouse does, each notch's sides against the notch before. A walk by
    // half notches lays the map out between two notches, where a turn of the wheel goes from one to the next at once.
    void ExpectPriorityAtEveryZoom(const PlayedOpening& played, QSize screen, bool inward = false) {
        const double opening = Show(played, screen).View().Zoom;
        const double out = inward ? -1 : 1;
        int faulty = 0;
        // Each fault is told once, at the first zoom that shows it, so that a failure stays readable.
        std::set<std::string> told;
        const auto tell = [&](std::vector<std::string> faults) {
            faulty += !faults.empty();
            std::erase_if(faults, [&](const std::string& fault) { return !told.insert(Kind(fault)).second; });
            if (faults.empty()) return;
            ADD_FAILURE() << At() << ":" << Listed(faults);
            Screenshot(QString::fromStdString(At()).replace(' ', '_'));
        };
        Wheel("map", 40 * out);
        do tell(Faults(opening));
        while (StepOut(out / 2));
        Wheel("map", 40 * out);
        std::vector<DrawnMarker> notchBefore;
        double zoomBefore = 0;
        do {
            std::vector<DrawnMarker> drawn;
            AtLaidOutZoom([&] { drawn = DrawnMarkers(View()); });
            std::vector<std::string> faults;
            if (!notchBefore.empty()) {
                for (std::string& moved :
                     SideFaults(notchBefore, drawn, QRectF{{}, View().ViewSize()}, Shared().Layout.Unit()))
                    faults.push_back(fmt::format("{} (since zoom {:.4g})", moved, zoomBefore));
            }
            tell(std::move(faults));
            notchBefore = std::move(drawn);
            zoomBefore = View().CameraSize();
        } while (StepOut(out));
        EXPECT_EQ(faulty, 0) << where_ << ": faults at " << faulty << " zooms";
    }

private:
    GameLogic* game_ = nullptr;
    MapView* map_ = nullptr;
    std::string where_;  // the war and the screen, to name in a failure
};

// One scenario on one shape of screen.
struct Sweep {
    std::string Scenario;
    QSize Screen;
};

std::string NameOf(const Sweep& sweep) {
    return sweep.Scenario + "_" + ShapeName(sweep.Screen);
}

void PrintTo(const Sweep& sweep, std::ostream* out) {
    *out << NameOf(sweep);
}

class EveryZoom : public PrioritisedMap, public testing::WithParamInterface<Sweep> {};

std::vector<Sweep> EveryScenarioOnEveryScreen() {
    std::vector<Sweep> sweeps;
    for (const std::string& scenario : CampaignsAndSandboxes()) {
        for (const QSize screen : SCREEN_SHAPES) sweeps.push_back({scenario, screen});
    }
    return sweeps;
}

// At the opening and after 4 and 8 turns: from farthest off, East Asia 1975 once named 3 to 6 of its 24 objectives,
// Tokyo, Seoul and Saigon not among them, and Vietnam 1965 left Saigon unnamed while Vung Tau was named; the Korean
// War named Inch'on beside an unnamed Seoul. From far off, only 2 of 8 rows drawn in one view of the Korean War were
// at the front. Close up, Bien Hoa's, Xuan Loc's and Yokohama's rows were painted at half size with room around them,
// and between notches Yokohama's name went right, left and below, P'Ohang's and Andong's swapped sides.
TEST_P(EveryZoom, TheGreaterComeFirstAndKeepTheirPlaces) {
    for (const int turns : PLAYED_TURNS) ExpectPriorityAtEveryZoom({GetParam().Scenario, turns}, GetParam().Screen);
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, EveryZoom, testing::ValuesIn(EveryScenarioOnEveryScreen()),
                         [](const testing::TestParamInfo<Sweep>& info) { return NameOf(info.param); });

// Wars played otherwise than the sweeps play them, at other seeds and after other turns, and looked at closing in, as
// what a step of the zoom shows may depend on the way that the view came to it.
struct OtherWar {
    PlayedOpening Played;
    QSize Screen;
};

void PrintTo(const OtherWar& war, std::ostream* out) {
    *out << varnholt::NameOf(war.Played) << "_" << ShapeName(war.Screen);
}

class OtherWars : public PrioritisedMap, public testing::WithParamInterface<OtherWar> {};

TEST_P(OtherWars, TheGreaterComeFirstAndKeepTheirPlaces) {
    ExpectPriorityAtEveryZoom(GetParam().Played, GetParam().Screen, true);
}

INSTANTIATE_TEST_SUITE_P(SpotChecks, OtherWars,
                         testing::Values(OtherWar{{"ChineseCivilWar", 8, 1}, {1920, 1080}},
                                         OtherWar{{"Korea1950", 6, 3}, {1280, 720}},
                                         OtherWar{{"Vietnam1965", 10, 5}, {1080, 1920}},
                                         OtherWar{{"EastAsia1975", 3, 11}, {720, 1280}},
                                         OtherWar{{"TetOffensive", 5, 2}, {1920, 1080}}),
                         [](const testing::TestParamInfo<OtherWar>& info) {
                             return varnholt::NameOf(info.param.Played) + "_" + ShapeName(info.param.Screen);
                         });

// From farthest off on a large screen the war's aims read as on an atlas: East Asia 1975 names at least 20 of its 24
// objectives, and Vietnam 1965 the first six of the places that the Allies must take, which their list puts first.
TEST_F(PrioritisedMap, FromFarthestOffTheWarsObjectivesAreNamed) {
    struct Look {
        const char* Scenario;
        int Least;  // of the objectives named; -1 for all of those that the Allies' list of mandatory places sets apart
    };
    for (const QSize screen : {QSize{1920, 1080}, QSize{1080, 1920}}) {
        for (const auto& [scenario, least] : {Look{"EastAsia1975", 20}, Look{"Vietnam1965", -1}}) {
            Show({scenario, 0}, screen);
            ToFarthest();
            const PerLocation<MarkerState> states = TallyForces(Game(), Game().start.PlayerTeam[0], 0);
            std::vector<std::string> mandatory = Game().victory.AlliedMandatory;
            std::erase_if(mandatory, [&](const std::string& place) { return !IsSetApart(Game().victory, place); });
            std::vector<std::string> named;
            std::vector<std::string> unnamed;
            const std::vector<DrawnMarker> drawn = DrawnMarkers(View());
            for (size_t i = 0; i < drawn.size(); ++i) {
                const bool counted = least < 0 ? std::ranges::count(mandatory, drawn[i].Name) > 0
                                               : states[Game().lman[int(i)]].Objective;
                if (counted) (drawn[i].NameInk.isNull() ? unnamed : named).push_back(drawn[i].Name);
            }
            EXPECT_GE(Count(named), least < 0 ? Count(mandatory) : least)
                << At() << ": named " << fmt::format("{}", fmt::join(named, ", ")) << "; unnamed "
                << fmt::format("{}", fmt::join(unnamed, ", "));
        }
    }
}

// The Chinese Civil War after 8 turns, from farthest off to three notches in: Fuzhou's Nationalist division and
// squadrons once stood by Nanping's icon inside the Communist pocket, the test that a set-off row reads as its own
// having been waived where the place has a close neighbour, Matsu.
TEST_F(PrioritisedMap, ARowSetOffByACloseNeighbourStillReadsAsItsPlaces) {
    for (const QSize screen : SCREEN_SHAPES) {
        MapView& map = Show({"ChineseCivilWar", 8, 1}, screen);
        const Location& fuzhou = *Game().lman.GetLocation("Fuzhou");
        const Presence& held = TallyForces(Game(), Game().start.PlayerTeam[0], 0)[fuzhou].Forces[fuzhou.Team];
        ASSERT_GT(held.Men, 0) << "Fuzhou holds no army any more: look for another such row";
        map.CentreOn(fuzhou, map.View().Zoom);
        ToFarthest();
        for (int notch = 0; notch <= 3; ++notch) {
            std::vector<std::string> others = PriorityFaults(View(), Game(), true);
            std::vector<std::string> fuzhous;
            std::erase_if(others, [&](const std::string& fault) {
                if (fault.starts_with("Fuzhou's")) fuzhous.push_back(fault);
                return fault.starts_with("Fuzhou's");
            });
            EXPECT_TRUE(fuzhous.empty()) << At() << ":" << Listed(fuzhous);
            EXPECT_TRUE(others.empty()) << At() << ", elsewhere:" << Listed(others);
            emit View().Wheeled(1, Middle());
            StepFrame();
        }
    }
}

// The views of the reports, painted to look at, on every shape of screen: the whole of East Asia 1975, Vietnam 1965
// and the Korean War from farthest off and as they open, Saigon and Tokyo from closest, and the Chinese Civil War
// after 8 turns around Fuzhou from farthest off and three notches in.
TEST_F(PrioritisedMap, TheReportedViewsReadRightOnEveryScreen) {
    struct Look {
        PlayedOpening Opening;
        const char* Centre;
        enum { FARTHEST, OPENING, CLOSEST, THREE_IN } Zoom;
    };
    const Look looks[] = {
        {{"EastAsia1975", 0}, nullptr, Look::FARTHEST},        {{"EastAsia1975", 0}, nullptr, Look::OPENING},
        {{"Vietnam1965", 0}, nullptr, Look::FARTHEST},         {{"Vietnam1965", 0}, nullptr, Look::OPENING},
        {{"Korea1950", 0}, nullptr, Look::FARTHEST},           {{"Korea1950", 0}, nullptr, Look::OPENING},
        {{"Vietnam1965", 0}, "Saigon", Look::CLOSEST},         {{"EastAsia1975", 0}, "Tokyo", Look::CLOSEST},
        {{"ChineseCivilWar", 8, 1}, "Fuzhou", Look::FARTHEST}, {{"ChineseCivilWar", 8, 1}, "Fuzhou", Look::THREE_IN}};
    const char* const zooms[] = {"farthest", "opening", "closest", "three_in"};
    for (const QSize screen : SCREEN_SHAPES) {
        for (const Look& look : looks) {
            MapView& map = Show(look.Opening, screen);
            const double opening = map.View().Zoom;
            if (look.Centre)
                map.CentreOn(*Game().lman.GetLocation(look.Centre),
                             look.Zoom == Look::CLOSEST ? MapView::CLOSEST_ZOOM : opening);
            if (look.Zoom == Look::FARTHEST || look.Zoom == Look::THREE_IN) ToFarthest();
            if (look.Zoom == Look::THREE_IN) {
                emit View().Wheeled(3, Middle());
                StepFrame();
            }
            const std::string name =
                fmt::format("{}x{}_{}_{}{}", screen.width(), screen.height(), varnholt::NameOf(look.Opening),
                            zooms[look.Zoom], look.Centre ? std::string{"_"} + look.Centre : "");
            Screenshot(QString::fromStdString(name));
            const std::vector<std::string> faults = Faults(opening);
            EXPECT_TRUE(faults.empty()) << name << " " << At() << ":" << Listed(faults);
        }
    }
}

}  // namespace
}  // namespace varnholt
