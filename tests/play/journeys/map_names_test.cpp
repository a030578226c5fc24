// The names on the map as the player meets them in the window, read from what the scene paints.
#include <tuple>

#include <fmt/format.h>

#include "mapview/map_look.h"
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
    // Longer than the camera takes to glide to a place.
    static constexpr float GLIDE_SECONDS = 1;

    void Open(const QString& campaign, const QString& side) {
        Restart();
        Resize(GetParam().width(), GetParam().height());
        StartCampaign(campaign, side);
        Arrive();
    }

    // Past the last page of the review and the news, once the camera has glided back from the last report to the
    // front: the view that the player reads, not one on the way to it.
    void Arrive() {
        WalkReview();
        DismissNews();
        Advance(GLIDE_SECONDS);
    }

    // Every place in sight that has no name while a spot beside its icon, where its name would plainly read as its
    // own (as the room guards judge it), is kept from it by a lesser place's name alone: no icon, counter or other
    // name stands there, nor so near that the two names would run together.
    std::vector<std::string> NamedOutOfOrder() {
        Scene& scene = *Screen().Map()->MapScene();
        const std::vector<const LocationMarker*> markers = Markers(scene);
        const std::vector<DrawnMarker> drawn = DrawnMarkers(scene);
        const QRectF inSight{{}, scene.ViewSize()};
        std::vector<std::string> faults;
        for (size_t unnamed = 0; unnamed < drawn.size(); ++unnamed) {
            const DrawnMarker& place = drawn[unnamed];
            if (!place.NameInk.isNull() || !inSight.contains(place.Centre)) continue;
            for (const QRectF& spot : SpotsBeside(place)) {
                // Open: it would read as the place's own, and only the names of lesser places stand in it.
                std::vector<std::string> inTheWay;
                bool open = !place.Counters.intersects(spot) &&
                            ReadsPlainlyAsOwn(drawn, unnamed, spot, true, Shared().Layout.Unit());
                for (size_t other = 0; other < drawn.size() && open; ++other) {
                    if (other == unnamed) continue;
                    const DrawnMarker& neighbour = drawn[other];
                    open = !neighbour.Counters.intersects(spot);
                    if (!open || !Padded(spot, NAMES_APART * Shared().Layout.Unit()).intersects(neighbour.NameInk))
                        continue;
                    open = NameRank(*markers[other]) < NameRank(*markers[unnamed]);
                    inTheWay.push_back(neighbour.Name);
                }
                if (!open || inTheWay.empty()) continue;
                for (const std::string& lesser : inTheWay)
                    faults.push_back(fmt::format("{} is unnamed beside {}", place.Name, lesser));
                break;
            }
        }
        return faults;
    }

    // Two names closer than this run together.
    static constexpr double NAMES_APART = 4;

    // The order in which the map gives its room to names: the mandatory objectives, then the other objectives and
    // the great cities, then the larger places.
    static std::tuple<bool, bool, int> NameRank(const LocationMarker& marker) {
        return {marker.IsMandatory(), marker.IsObjective() || marker.IsMajor(), marker.Prominence()};
    }

    // Where a name may stand beside an icon, at the size at which it was last tried: on either side, above, below,
    // and at the four corners, a pixel or two off the rim.
    static std::vector<QRectF> SpotsBeside(const DrawnMarker& place) {
        constexpr double GAP = 2;
        const QSizeF name = place.UnshownName;
        std::vector<QRectF> spots;
        for (const int across : {-1, 0, 1}) {
            for (const int down : {-1, 0, 1}) {
                if (across == 0 && down == 0) continue;
                const double rim = across != 0 && down != 0 ? place.Radius * M_SQRT1_2 : place.Radius;
                const QPointF middle = place.Centre + QPointF{across * (rim + GAP + name.width() / 2),
                                                              down * (rim + GAP + name.height() / 2)};
                spots.emplace_back(middle - QPointF{name.width(), name.height()} / 2, name);
            }
        }
        return spots;
    }

    // Nothing drawn covers a name or a counter, and each stands by its own place. `close`: as close as the opening
    // view or closer, where every objective and great city in sight is named too.
    void ExpectReadable(const std::string& where, bool close) {
        const std::vector<std::string> faults =
            MarkerFaults(*Screen().Map()->MapScene(), Game(),
                         {.Close = close, .Labels = Shared().Settings.ShowLabels, .Unit = Shared().Layout.Unit()});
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
// place's name where they find another spot themselves. A place may still go unnamed where every spot beside it
// covers an icon, reads as a neighbour's or holds counters, as where the places crowd round Seoul at the opening
// view, but never for a lesser place's name alone.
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
    Arrive();
    ExpectReadable("korea_turn_2", Screen().Map()->View().Zoom <= opening);
    Screen().Map()->CentreOn(Place("Inch'on"));
    Settle();
    ExpectReadable("korea_turn_2_closest", true);
    Click("exitToMenu");
    Click("Continue");
    ChooseSlot(0);
    Arrive();
    Select("Seoul");
    ExpectReadable("korea_continued_seoul", Screen().Map()->View().Zoom <= opening);

    Restart();
    Resize(GetParam().width(), GetParam().height());
    Click("Sandbox");
    Choose("Map list", "Indonesia & Malaysia");
    Click("Start Sandbox");
    ChooseSlot(0);
    Arrive();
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
