#pragma once

#include <span>

#include "mapview/marker.h"

// Keeps crowded markers readable. `spread` is the number of interface units that one map unit takes on screen.
namespace varnholt {

// How large icons and lines are at this spread: 1 from close by.
double DetailScale(double spread);

// Gives each marker's counters and name a free spot beside its icon, the more important first. Counters shrink where
// room is short; from afar, what finds none is left out. Panning changes nothing. The selected marker may be null.
void LayOutMarkers(std::span<LocationMarker* const> markers, double spread, bool showNames,
                   const LocationMarker* selected);

// The index of the marker that a tap means, or -1: the one under it, else the nearest within a finger's width.
int MarkerAt(std::span<LocationMarker* const> markers, QPointF position, double spread);

}  // namespace varnholt
