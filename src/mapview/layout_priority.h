#pragma once

#include <vector>

#include "mapview/layout_plan.h"
#include "mapview/layout_room.h"

// The order in which the parts of the places claim their room on the map, the most needed first. A lesser part never
// takes the room that a greater one needed, as it comes later.
namespace varnholt {

// From first to last.
enum class Tier {
    FOCUS,      // The selected place, and the places that the orders on the map touch.
    MANDATORY,  // The first few places that either side must take.
    NOTABLE,    // What a side may choose to take, and the great cities.
    AT_FRONT,   // Armies next to the enemy.
    BEHIND,     // Armies behind the front, and the question marks.
    LESSER,     // The other names.
};

// A place crowds where a neighbour's rim stands within a counter's width of its own; as the icons' painted rims lie a
// little inside their boxes, which the layout measures, so much nearer.
constexpr double CROWDING_MARGIN = 4;

// How far off the map is seen, which decides what it shows.
struct Distance {
    bool CloseBy = false;      // Every row of counters is wanted.
    bool MinorDetail = false;  // Question marks and the names of villages are shown.
};

// One part of one place, and how badly it is needed.
struct Claim {
    int Place = -1;
    PartKind Kind;
    Tier Rank = Tier::LESSER;
    int Weight = 0;  // Within its tier, the greater first.
    // Must be drawn: other parts make way for it, and where it finds no spot beside its place it is set off.
    bool Wanted = false;
};

// Whether the first place's name comes after the second's.
bool NameBelow(const PlaceRank& lesser, const PlaceRank& greater);

// Every part that the map shows at this distance, in the order in which they claim their room.
// Those of places that have given way to a greater name show none.
std::vector<Claim> ClaimsInOrder(const LayoutRequest& request, const Distance& distance,
                                 const std::vector<bool>& givenWay);

// How large each place draws its icon, as a share of its full size; 0 where it draws none. From far off, where not
// every row of counters is wanted, the places among the spots of a name that must be drawn give way to it, as on an
// atlas, so that the name reads as that place's own: one that shows nothing from this far off draws no icon, and one
// that the atlas ranks below an objective whose name it crowds draws a smaller icon, as the player must still see and
// pick a place that holds forces or is an objective; so does a place that a side must take, whatever its rank, where it
// crowds another such place, whose name must be drawn as surely as its own.
// `detail`, the icons' scale at this zoom.
std::vector<double> IconShares(const LayoutRequest& request, double detail, const Distance& distance,
                               const std::vector<Claim>& claims, const std::vector<bool>& givenWay);

// The places that may give way wholly, icon, name and row, to the name of `place` where it finds no room among their
// icons from far off: those that show no more than the atlas's lesser names and question marks, which tell the player
// nothing that the greater name does not, among its spots.
std::vector<int> MayGiveWayTo(const LayoutRequest& request, const Distance& distance, int place);

}  // namespace varnholt
