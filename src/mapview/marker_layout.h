#pragma once

#include <QLineF>
#include <span>
#include <vector>

#include "mapview/layout_plan.h"
#include "mapview/marker.h"

// Keeps crowded markers readable. `spread` is the number of interface units that one map unit takes on screen.
namespace varnholt {

// How large icons and lines are at this spread: 1 from close by.
double DetailScale(double spread);

// The markers are laid out anew this many times in each doubling of the zoom, and no more often, or they would
// flicker from spot to spot; in between, the places draw apart or together, and their parts with them.
constexpr double LAYOUTS_PER_DOUBLING = 6;

// Gives each place's name and row of counters a spot beside its own icon, where it covers no other part and reads
// as its own, in one pass over the parts in the order of their need (see `ClaimsInOrder`): each takes the cheapest
// of its spots that is free, and a part that must be drawn and finds none has the parts in its way make room, each
// of which must find another spot. Panning changes nothing.
LayoutResult LayOut(const LayoutRequest& request, Judging judging = Judging::ON_FREE_THREADS);

// What the player is looking at: its parts come before all others.
struct MarkerFocus {
    const LocationMarker* Selected = nullptr;
    // Where the orders on the map leave from and go to, and their arrows in map units.
    std::vector<const LocationMarker*> Ordered;
    std::vector<QLineF> Arrows;
};

// What the layout is asked of the markers: `last` holds their layouts as last laid out, or nothing on a new map.
// `pixelsPerUnit`: the screen's pixels to an interface unit, at which the markers' names are painted.
LayoutRequest RequestOf(std::span<LocationMarker* const> markers, double spread, double detailSpread,
                        double pixelsPerUnit, bool showNames, const MarkerFocus& focus,
                        std::span<const MarkerLayout> last = {});

// Shows the markers as laid out for the request.
void ShowLayout(std::span<LocationMarker* const> markers, const LayoutRequest& request, const LayoutResult& result);

// Lays the map's markers out, and shows them so. `last` holds their layouts as last laid out, or nothing on a new map.
// `pixelsPerUnit`: the screen's pixels to an interface unit, at which the markers' names are painted.
LayoutResult LayOutMarkers(std::span<LocationMarker* const> markers, double spread, double detailSpread,
                           double pixelsPerUnit, bool showNames, const MarkerFocus& focus,
                           std::span<const MarkerLayout> last = {});

// The index of the marker that a tap means, or -1: the one under it, else the nearest within a finger's width.
int MarkerAt(std::span<LocationMarker* const> markers, QPointF position, double spread);

}  // namespace varnholt
