#pragma once

#include <optional>
#include <vector>

#include "mapview/layout_plan.h"

// The spots that a name or a row of counters may take around its place, each with what it costs the reader: the
// farther down the spots' order of preference, the smaller, the farther set off, the costlier. At each scale the spot
// of the last layout comes first, and the side on which the part stood before comes before the other sides, so that
// the map keeps still as it zooms.
namespace varnholt {

enum class Stand {
    BESIDE,          // Beside its icon.
    ON_PLACE,        // A row over its own icon, as on a printed map.
    LED,             // Set off, with a leader to the icon.
    // A name that must be drawn, set off where its place crowds at this zoom though its neighbours may draw apart
    // before the next layout: close by, with its leader's end nearer its own icon than any other.
    LED_CLOSE_BY,
    AMONG_COUNTERS,  // A row against other rows, covering none of them.
    OVER_COUNTERS,   // A row over others, hiding what it must.
};

// The spots of a part are ordered in bands of this width: a scale, a way of standing, a leader's length.
constexpr double SPOT_BAND = 1000;

struct Spot {
    QRectF Box;  // From the place.
    double Scale = 1;
    Stand How = Stand::BESIDE;
    double Cost = 0;
    // The part's spot of the last layout, carried along with its icon, which it keeps while it stands clear by a
    // little less than a part that comes to a spot anew must keep.
    bool Kept = false;
    bool Last = false;  // And at the scale at which it stood.
};

// Which band a spot's cost falls in.
inline int BandOf(const Spot& spot) {
    return int(spot.Cost / SPOT_BAND);
}

// What a part may try: `wanted`, it must be drawn; `farOff`, the map is seen from far off, where a row may be set off.
struct Seeking {
    double Radius = 0;  // Of its icon.
    double Detail = 1;  // The icons' scale.
    bool Wanted = false;
    bool FarOff = false;
    const MarkerLayout* Last = nullptr;  // Null where the map is new.
    double LastRadius = 0;               // Of its icon in the last layout.
};

// The cost below which a spot is as good as `spot` for a part that moves to make way for a lesser one: in the same
// band, and on the same side of its icon where `spot` kept its side.
double AsGoodAs(const Spot& spot);

// The name's spots, cheapest first; `row`, its own place's row where it stands on the place.
std::vector<Spot> NameSpots(const NameShape& name, const Seeking& seeking, const QRectF& row);
std::vector<Spot> RowSpots(const RowShape& row, const Seeking& seeking);

// The scales at which a row of counters is drawn, the largest first: any smaller, and its size marks could not be
// read.
double LargestRowScale(double detail);

}  // namespace varnholt
