#include "mapview/layout_priority.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace varnholt {
namespace {

Tier NameTier(const PlaceRank& rank) {
    if (rank.Selected || rank.Ordered) return Tier::FOCUS;
    if (rank.Mandatory) return Tier::MANDATORY;
    if (rank.Objective || rank.Major) return Tier::NOTABLE;
    return Tier::LESSER;
}

Tier RowTier(const PlaceRank& rank) {
    if (rank.Selected || rank.Ordered) return Tier::FOCUS;
    return rank.AtFront && rank.KnownForces ? Tier::AT_FRONT : Tier::BEHIND;
}

// From far off, the names of villages would only bury the map; a row of question marks, likewise.
bool ShowsName(const PlaceToLay& place, const Distance& distance, bool showNames) {
    return showNames && !place.Name.Size.isEmpty() && (distance.MinorDetail || NameTier(place.Rank) != Tier::LESSER);
}

// The selected place's row comes before every other part of the focus.
constexpr int SELECTED_ROW = std::numeric_limits<int>::max();

// Within the focus, first the selected place's row: the player clicked it to see its forces. Then the names, by which
// the player follows the orders, so that an ordered place keeps its name where it stands and its row finds room
// around it; then the ordered places' rows.
int FocusStep(const Claim& claim) {
    if (claim.Kind == PartKind::NAME) return 1;
    return claim.Weight == SELECTED_ROW ? 0 : 2;
}

bool ShowsRow(const PlaceToLay& place, const Distance& distance) {
    return !place.Row.Size.isEmpty() &&
           (distance.CloseBy || distance.MinorDetail || place.Rank.KnownForces || RowTier(place.Rank) == Tier::FOCUS);
}

// A place that may give way to a name stands among its spots when it is nearer than the name is long and two counters,
// the longest leader of any name from far off: an objective's name set off farther stands out where no icon need give
// way to it.
constexpr double NAME_SPOTS_REACH = 52;

// How large the icon of a place that must still be seen draws where it gives way to a greater name: small enough that
// the name finds room beside its own icon, large enough to be seen and picked.
constexpr double SMALLER_ICON = 0.5;

// The share of its size at which a lesser place's icon draws where it gives way to a greater name: smaller than the
// greater place's own icon too, as a port or a base may draw a larger icon than the capital that it crowds.
double SmallerShare(const PlaceToLay& greater, const PlaceToLay& lesser) {
    return SMALLER_ICON * std::min(1.0, greater.IconDiameter / lesser.IconDiameter);
}

// Forces that the player knows of, or a row at the front, which the player must see and pick.
bool HoldsForces(const PlaceToLay& place) {
    return place.Rank.KnownForces || (place.Rank.AtFront && !place.Row.Size.isEmpty());
}

// Whether the place shows anything from this far off that its icon must be drawn for.
bool MustDrawIcon(const PlaceToLay& place, const Distance& distance, bool showNames) {
    return distance.MinorDetail || place.Rank.Objective || HoldsForces(place) ||
           ShowsName(place, distance, showNames) || ShowsRow(place, distance);
}

// Where a lesser place crowds an objective from far off, its icon draws smaller so that the objective's name reads as
// its own: every place gives way to an objective that the atlas ranks above it, the objectives that a side must take
// first, then the larger. How a place ranks is its own, whatever the player looks at, so that a click moves no icon.
int Standing(const PlaceRank& rank) {
    if (rank.Mandatory) return 2;
    return rank.Objective ? 1 : 0;
}

bool GivesWay(const PlaceRank& lesser, const PlaceRank& greater) {
    return Standing(greater) > 0 &&
           std::pair{Standing(lesser), lesser.Prominence} < std::pair{Standing(greater), greater.Prominence};
}

}  // namespace

bool NameBelow(const PlaceRank& lesser, const PlaceRank& greater) {
    return std::pair{NameTier(lesser), greater.Prominence} > std::pair{NameTier(greater), lesser.Prominence};
}

std::vector<Claim> ClaimsInOrder(const LayoutRequest& request, const Distance& distance,
                                 const std::vector<bool>& givenWay) {
    std::vector<Claim> claims;
    for (int i = 0; i < int(request.Places.size()); ++i) {
        if (givenWay[size_t(i)]) continue;
        const PlaceToLay& place = request.Places[size_t(i)];
        const PlaceRank& rank = place.Rank;
        if (ShowsName(place, distance, request.ShowNames)) {
            const Tier tier = NameTier(rank);
            claims.push_back({i, PartKind::NAME, tier, rank.Prominence, tier != Tier::LESSER});
        }
        if (ShowsRow(place, distance)) {
            const Tier tier = RowTier(rank);
            const int weight = tier == Tier::FOCUS && rank.Selected ? SELECTED_ROW : rank.Men;
            claims.push_back({i, PartKind::ROW, tier, weight, tier == Tier::FOCUS || distance.CloseBy});
        }
    }
    std::ranges::stable_sort(claims, [](const Claim& a, const Claim& b) {
        if (a.Rank != b.Rank) return a.Rank < b.Rank;
        if (a.Rank == Tier::FOCUS && FocusStep(a) != FocusStep(b)) return FocusStep(a) < FocusStep(b);
        return a.Weight > b.Weight;
    });
    return claims;
}

namespace {

// How far from its place the spots of the place's name reach (see `NAME_SPOTS_REACH`).
double NameSpotsReach(const PlaceToLay& greater) {
    return greater.Name.Size.width() + NAME_SPOTS_REACH;
}

// Whether the lesser place stands among the spots of the greater's name, told at once of those as far apart along
// either axis, as most of the map is from any one place.
bool AmongNameSpots(const LayoutRequest& request, const PlaceToLay& greater, const PlaceToLay& lesser) {
    const double reach = NameSpotsReach(greater);
    const QPointF apart = (greater.Position - lesser.Position) * request.Spread;
    return std::max(std::abs(apart.x()), std::abs(apart.y())) < reach &&
           QLineF{greater.Position, lesser.Position}.length() * request.Spread < reach;
}

// Whether the two places crowd each other, their icons drawn at their full size at this zoom (see `CROWDING_MARGIN`).
bool Crowd(const LayoutRequest& request, double detail, const PlaceToLay& one, const PlaceToLay& other) {
    const double apart = QLineF{one.Position, other.Position}.length() * request.Spread;
    return apart - (one.IconDiameter + other.IconDiameter) * detail / 2 + CROWDING_MARGIN < request.CounterWidth;
}

// How large the icon of the `other` place draws among the spots of the `named` place's name, which must be drawn, as a
// share of its size: none where it shows nothing from this far off; smaller where it gives way to the named place;
// and smaller where both are places that a side must take that crowd each other, whichever ranks above. Both names are
// drawn at every zoom: the greater's icon at its full size, hard by the lesser's, may wall in every way out that the
// lesser's leader could take, where at half its size it opens them and is still seen and picked.
double ShareAmongNameSpots(const LayoutRequest& request, double detail, const Distance& distance,
                           const PlaceToLay& named, const PlaceToLay& other) {
    if (!MustDrawIcon(other, distance, request.ShowNames)) return 0;
    if (GivesWay(other.Rank, named.Rank)) return SmallerShare(named, other);
    return other.Rank.Mandatory && named.Rank.Mandatory && Crowd(request, detail, named, other) ? SMALLER_ICON : 1;
}

}  // namespace

std::vector<double> IconShares(const LayoutRequest& request, double detail, const Distance& distance,
                               const std::vector<Claim>& claims, const std::vector<bool>& givenWay) {
    std::vector<double> shares(request.Places.size(), 1);
    for (size_t i = 0; i < shares.size(); ++i)
        if (givenWay[i]) shares[i] = 0;
    if (distance.CloseBy) return shares;
    // The places from west to east, so that the names that must be drawn, a hundred from far off, each look only at
    // the places as far off along that axis as their spots reach (see `AmongNameSpots`), not at every place.
    std::vector<size_t> fromWest(shares.size());
    std::iota(fromWest.begin(), fromWest.end(), size_t{0});
    const auto east = [&](size_t place) { return request.Places[place].Position.x(); };
    std::ranges::sort(fromWest, [&](size_t a, size_t b) { return east(a) < east(b); });
    // The names that must be drawn clear the icons around them.
    for (const Claim& claim : claims) {
        if (claim.Kind != PartKind::NAME || !claim.Wanted) continue;
        const PlaceToLay& named = request.Places[size_t(claim.Place)];
        const double reach = NameSpotsReach(named);
        const auto apart = [&](size_t place) { return (named.Position.x() - east(place)) * request.Spread; };
        const auto from = std::ranges::partition_point(fromWest, [&](size_t place) { return apart(place) >= reach; });
        const auto to = std::partition_point(from, fromWest.end(), [&](size_t place) { return apart(place) > -reach; });
        for (auto at = from; at != to; ++at) {
            const size_t i = *at;
            const PlaceToLay& other = request.Places[i];
            // An icon that draws at none of its size already draws no smaller for another name.
            if (shares[i] == 0 || int(i) == claim.Place || !AmongNameSpots(request, named, other)) continue;
            shares[i] = std::min(shares[i], ShareAmongNameSpots(request, detail, distance, named, other));
        }
    }
    return shares;
}

std::vector<int> MayGiveWayTo(const LayoutRequest& request, const Distance& distance, int place) {
    std::vector<int> yielding;
    if (distance.CloseBy) return yielding;
    const PlaceToLay& greater = request.Places[size_t(place)];
    for (int i = 0; i < int(request.Places.size()); ++i) {
        const PlaceToLay& lesser = request.Places[size_t(i)];
        const PlaceRank& rank = lesser.Rank;
        const bool knownBy = rank.Objective || HoldsForces(lesser) || NameTier(rank) != Tier::LESSER;
        if (i != place && !knownBy && GivesWay(rank, greater.Rank) && AmongNameSpots(request, greater, lesser))
            yielding.push_back(i);
    }
    return yielding;
}

}  // namespace varnholt
