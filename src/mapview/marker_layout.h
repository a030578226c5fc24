#pragma once

#include <QLineF>
#include <span>
#include <vector>

#include "mapview/marker.h"

// Keeps crowded markers readable. `spread` is the number of interface units that one map unit takes on screen.
namespace varnholt {

// How large icons and lines are at this spread: 1 from close by.
double DetailScale(double spread);

// The markers are laid out anew this many times in each doubling of the zoom, and no more often, or they would
// flicker from spot to spot; in between, the places draw apart or together, and their parts with them.
constexpr double LAYOUTS_PER_DOUBLING = 6;

// What the player is looking at: its names are never left out, and its counters come before all others. What of it
// stood clear in the last layout stays where it was drawn, so that a click moves nothing that was well.
struct MarkerFocus {
    const LocationMarker* Selected = nullptr;
    // Where the orders on the map leave from and go to, and their arrows in map units.
    std::vector<const LocationMarker*> Ordered;
    std::vector<QLineF> Arrows;
};

// Gives each marker's counters and name a free spot beside its own icon, the more important first, so that no name
// covers another name or a counter. Counters shrink where room is short, never so far that their size marks go; a
// name that finds no room is left out, the least important first, but never one of the focus. Panning changes nothing.
// The places stand as far apart as at `spread`; the icons' size, and which parts are shown, are those of the zoom at
// `detailSpread`, so that they change only at its steps.
//
// Where places lie closer together than a counter is wide, a row of counters may be left out, and a name tied to its
// place by its leader alone. Returns how far the view may zoom in from `spread`, as a factor of it, before the places
// draw so far apart that one of those stands clear of every neighbour: the map must be laid out anew from there.
double LayOutMarkers(std::span<LocationMarker* const> markers, double spread, double detailSpread, bool showNames,
                     const MarkerFocus& focus);

// The index of the marker that a tap means, or -1: the one under it, else the nearest within a finger's width.
int MarkerAt(std::span<LocationMarker* const> markers, QPointF position, double spread);

}  // namespace varnholt
