// The names on the map as the player meets them in the window, read from what the scene paints.
#include <fmt/format.h>

#include "mapview/map_view.h"
#include "mapview/marker.h"
#include "play/commander.h"
#include "play/journeys/play_test.h"
#include "support/drawn_markers.h"
#include "support/marker_faults.h"

namespace varnholt {
namespace {

class MapNames : public Commander<PlayTest>, public testing::WithParamInterface<QSize> {
protected:
    void Open(const QString& campaign, const QString& side) {
        Restart();
        Resize(GetParam().width(), GetParam().height());
        StartCampaign(campaign, side);
        WalkReview();
        DismissNews();
    }

    // Every place in sight that has no name while a lesser place close by has one.
    std::vector<std::string> NamedOutOfOrder() {
        Scene& scene = *Screen().Map()->MapScene();
        const std::vector<const LocationMarker*> markers = Markers(scene);
        const std::vector<DrawnMarker> drawn = DrawnMarkers(scene);
        const double near = 3 * LocationMarker::CounterWidth() * Shared().Layout.Unit();
        const QRectF inSight{{}, scene.ViewSize()};
        std::vector<std::string> faults;
        for (size_t unnamed = 0; unnamed < drawn.size(); ++unnamed) {
            if (!drawn[unnamed].NameInk.isNull() || !inSight.contains(drawn[unnamed].Centre)) continue;
            for (size_t named = 0; named < drawn.size(); ++named) {
                if (drawn[named].NameInk.isNull() || markers[named]->Prominence() >= markers[unnamed]->Prominence() ||
                    QLineF{drawn[named].Centre, drawn[unnamed].Centre}.length() > near)
                    continue;
                faults.push_back(fmt::format("{} is unnamed beside {}", drawn[unnamed].Name, drawn[named].Name));
            }
        }
        return faults;
    }

    // Nothing drawn covers a name or a counter, and each stands by its own place. `close`: as close as the opening
    // view or closer, where every objective and great city in sight is named too.
    void ExpectReadable(const std::string& where, bool close) {
        const std::vector<std::string> faults =
            MarkerFaults(*Screen().Map()->MapScene(), Game(), {.Close = close, .Labels = Shared().Settings.ShowLabels});
        EXPECT_TRUE(faults.empty()) << where << " on " << Shape() << ":" << Listed(faults);
        Screenshot(QString::fromStdString(Shape() + "_" + where));
    }

    void Select(std::string_view place) {
        Click(Find("map").mapToScene(Screen().Map()->ScreenPosition(Place(place))));
        Settle();
    }

    static std::string Shape() { return ShapeName(GetParam()); }
};

// At the Korean War's opening Suwon had no name while Inch'on, half its size, had one: its own counters, and on a wide
// screen Haeju's below Sariwon, stood where its name could. Lesser places' counters and names make way for a larger
// place's name where they find another spot themselves.
TEST_P(MapNames, NoPlaceIsLeftUnnamedBesideALesserOneThatIsNamed) {
    Open("Korean War", "UN");
    EXPECT_EQ(NamedOutOfOrder(), std::vector<std::string>{}) << "the Korean War's opening on " << Shape();
    Open("Vietnam 1965", "Allies");
    Screen().Map()->CentreOn(Place("Saigon"), Screen().Map()->View().Zoom);
    Settle();
    EXPECT_EQ(NamedOutOfOrder(), std::vector<std::string>{}) << "around Saigon in 1965 on " << Shape();
}

// The views of the crowded places that players reported, in the window itself on every shape of screen: around
// Saigon with and without Bien Hoa selected, the Korean War at its opening and after a turn, from the opening view
// and from closest, continued from its slot with Seoul selected, and the Indonesia sandbox from farthest off.
TEST_P(MapNames, TheCrowdedPlacesReadRight) {
    Open("Vietnam 1965", "Allies");
    Screen().Map()->CentreOn(Place("Saigon"), Screen().Map()->View().Zoom);
    Settle();
    ExpectReadable("saigon", true);
    Select("Bien Hoa");
    ExpectReadable("saigon_bien_hoa", true);

    Open("Korean War", "UN");
    const double opening = Screen().Map()->View().Zoom;
    ExpectReadable("korea_opening", true);
    Screen().Map()->CentreOn(Place("Seoul"));
    Settle();
    ExpectReadable("korea_opening_closest", true);
    Screen().Map()->CentreOn(Place("Seoul"), opening);
    Settle();
    EndTurnAndResolve();
    WalkReview();
    DismissNews();
    ExpectReadable("korea_turn_2", Screen().Map()->View().Zoom <= opening);
    Screen().Map()->CentreOn(Place("Inch'on"));
    Settle();
    ExpectReadable("korea_turn_2_closest", true);
    Click("exitToMenu");
    Click("Continue");
    ChooseSlot(0);
    WalkReview();
    DismissNews();
    Select("Seoul");
    ExpectReadable("korea_continued_seoul", Screen().Map()->View().Zoom <= opening);

    Restart();
    Resize(GetParam().width(), GetParam().height());
    Click("Sandbox");
    Choose("Map list", "Indonesia & Malaysia");
    Click("Start Sandbox");
    ChooseSlot(0);
    WalkReview();
    DismissNews();
    for (double zoom = 0; zoom != Screen().Map()->View().Zoom;) {
        zoom = Screen().Map()->View().Zoom;
        Wheel("map", -5);
        Settle();
    }
    ExpectReadable("indonesia_farthest", false);
}

INSTANTIATE_TEST_SUITE_P(EveryShapeOfScreen, MapNames, testing::ValuesIn(SCREEN_SHAPES),
                         [](const testing::TestParamInfo<QSize>& shape) { return ShapeName(shape); });

}  // namespace
}  // namespace varnholt
