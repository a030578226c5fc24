// The names on the map as the player meets them in the window, read from what the scene paints.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "mapview/map_view.h"
#include "mapview/marker.h"
#include "play/commander.h"
#include "play/journeys/play_test.h"
#include "support/drawn_markers.h"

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
        std::vector<const LocationMarker*> markers;
        for (Node* node : scene.Root().Children()) {
            if (const auto* marker = dynamic_cast<const LocationMarker*>(node)) markers.push_back(marker);
        }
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

    static std::string Shape() { return fmt::format("{}x{}", GetParam().width(), GetParam().height()); }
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

INSTANTIATE_TEST_SUITE_P(EveryShapeOfScreen, MapNames,
                         testing::Values(QSize{1280, 720}, QSize{1920, 1080}, QSize{720, 1280}, QSize{1080, 1920}),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return fmt::format("{}x{}", info.param.width(), info.param.height());
                         });

}  // namespace
}  // namespace varnholt
