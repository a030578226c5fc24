#include "mapview/marker_layout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/numbers.h"
#include "mapview/layout_planner.h"

namespace varnholt {
namespace {

using planning::Planner;
using planning::RadiusOf;

constexpr double FULL_DETAIL_SPREAD = 75;
constexpr double DETAIL_EXPONENT = 0.42;
constexpr double GREATEST_DETAIL = 1.35;
constexpr double LEAST_DETAIL = 0.3;
constexpr double FINGER_REACH = 26;

// The place's last layout with its name where it stands in `laid`, and its row where the eye saw it, carried along to
// its icon there.
MarkerLayout NameFrom(const PlaceToLay& place, const MarkerLayout& laid) {
    MarkerLayout from = place.Last;
    const auto radius = [&](const MarkerLayout& layout) { return RadiusOf(place, layout.IconScale); };
    if (!from.Forces.isNull()) from.Forces = Carried(from.Forces, radius(place.Last), radius(laid), from.Forces.size());
    from.IconScale = laid.IconScale;
    from.Name = laid.Name;
    from.NameScale = laid.NameScale;
    from.NameLed = laid.NameLed;
    return from;
}

// The request laid out again where the names that found no spot in the first layout stand as they do in `laid`, so
// that the places that gave way to them stay given way. Every other part starts from where the eye saw it: one that
// moved in the first layout moved for a place that has since given way, or for a part that finds its spot anew, as its
// own row may.
LayoutRequest WithNamesFound(const LayoutRequest& request, const std::vector<int>& unnamed, const LayoutResult& laid) {
    LayoutRequest again = request;
    for (const int place : unnamed) {
        PlaceToLay& to = again.Places[size_t(place)];
        if (!laid.Layouts[size_t(place)].Name.isNull()) to.Last = NameFrom(to, laid.Layouts[size_t(place)]);
    }
    return again;
}

PlaceRank RankOf(const LocationMarker& marker, const MarkerFocus& focus) {
    return {.Selected = &marker == focus.Selected,
            .Ordered = std::ranges::find(focus.Ordered, &marker) != focus.Ordered.end(),
            .Mandatory = marker.IsMandatory(),
            .Objective = marker.IsObjective(),
            .Major = marker.IsMajor(),
            .Prominence = marker.Prominence(),
            .Men = marker.Men(),
            .AtFront = marker.IsAtFront(),
            .KnownForces = marker.HasKnownForces()};
}

}  // namespace

double DetailScale(double spread) {
    return std::clamp(std::pow(spread / FULL_DETAIL_SPREAD, DETAIL_EXPONENT), LEAST_DETAIL, GREATEST_DETAIL);
}

// Where a name that must be drawn finds no spot among the icons from far off, the places around it that show
// nothing the player needs give way to it, as on an atlas; once it has its spot, those that do not stand in its way
// are drawn after all.
LayoutResult LayOut(const LayoutRequest& request, Judging judging) {
    Planner first{request, std::vector<bool>(request.Places.size(), false), judging};
    LayoutResult laid = first.Run();
    const std::vector<int> unnamed = first.Unnamed();
    const std::vector<bool> yielding = first.MayGiveWay(unnamed);
    if (std::ranges::none_of(yielding, std::identity{})) return laid;
    Planner second{request, yielding, judging, true};
    const LayoutResult ahead = second.Run();
    const std::vector<bool> inTheWay = second.YieldersInTheWay(yielding);
    if (std::ranges::none_of(inTheWay, std::identity{})) return laid;
    return Planner{WithNamesFound(request, unnamed, ahead), inTheWay, judging}.Run();
}

LayoutRequest RequestOf(std::span<LocationMarker* const> markers, double spread, double detailSpread,
                        double pixelsPerUnit, bool showNames, const MarkerFocus& focus,
                        std::span<const MarkerLayout> last) {
    LayoutRequest request{.Arrows = focus.Arrows,
                          .Spread = spread,
                          .DetailSpread = detailSpread,
                          .ShowNames = showNames,
                          .CounterWidth = LocationMarker::CounterWidth(),
                          .PixelsPerUnit = pixelsPerUnit};
    for (int i = 0; i < Count(markers); ++i) {
        const LocationMarker& marker = *markers[size_t(i)];
        request.Places.push_back({.Position = marker.Position(),
                                  .IconDiameter = marker.IconDiameter(),
                                  .IconInk = marker.ShapeOfIcon(pixelsPerUnit),
                                  .Name = marker.ShapeOfName(pixelsPerUnit),
                                  .Row = marker.ShapeOfRow(pixelsPerUnit),
                                  .Rank = RankOf(marker, focus),
                                  .Last = i < Count(last) ? last[size_t(i)] : MarkerLayout{.IconScale = 0}});
    }
    return request;
}

void ShowLayout(std::span<LocationMarker* const> markers, const LayoutRequest& request, const LayoutResult& result) {
    for (int i = 0; i < Count(markers); ++i)
        markers[size_t(i)]->SetLayout(result.Layouts[size_t(i)], request.Places[size_t(i)].Name,
                                      request.Places[size_t(i)].Row, request.Places[size_t(i)].IconInk);
}

LayoutResult LayOutMarkers(std::span<LocationMarker* const> markers, double spread, double detailSpread,
                           double pixelsPerUnit, bool showNames, const MarkerFocus& focus,
                           std::span<const MarkerLayout> last) {
    const LayoutRequest request = RequestOf(markers, spread, detailSpread, pixelsPerUnit, showNames, focus, last);
    LayoutResult result = LayOut(request);
    ShowLayout(markers, request, result);
    return result;
}

int MarkerAt(std::span<LocationMarker* const> markers, QPointF position, double spread) {
    enum Hit { ON_ICON, ON_PART, NEAR, MISSED };
    std::pair best{MISSED, 0.0};
    int found = -1;
    for (int i = 0; i < Count(markers); ++i) {
        const MarkerLayout layout = markers[i]->Placed();
        const QPointF offset = (position - markers[i]->Position()) * spread;
        const double distance = QLineF{{}, offset}.length();
        Hit hit = distance <= FINGER_REACH ? NEAR : MISSED;
        if (layout.Forces.contains(offset) || layout.Name.contains(offset)) hit = ON_PART;
        if (distance <= markers[i]->IconDiameter() * layout.IconScale / 2) hit = ON_ICON;
        if (std::pair{hit, distance} < best) {
            best = {hit, distance};
            found = i;
        }
    }
    return found;
}

}  // namespace varnholt
