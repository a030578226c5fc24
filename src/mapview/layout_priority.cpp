#include "mapview/layout_priority.h"

#include <algorithm>
#include <limits>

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

bool ShowsRow(const PlaceToLay& place, const Distance& distance) {
    return !place.Row.Size.isEmpty() &&
           (distance.CloseBy || distance.MinorDetail || place.Rank.KnownForces || RowTier(place.Rank) == Tier::FOCUS);
}

}  // namespace

std::vector<Claim> ClaimsInOrder(const LayoutRequest& request, const Distance& distance) {
    std::vector<Claim> claims;
    for (int i = 0; i < int(request.Places.size()); ++i) {
        const PlaceToLay& place = request.Places[size_t(i)];
        const PlaceRank& rank = place.Rank;
        if (ShowsName(place, distance, request.ShowNames)) {
            const Tier tier = NameTier(rank);
            claims.push_back({i, PartKind::NAME, tier, rank.Prominence, tier != Tier::LESSER});
        }
        if (ShowsRow(place, distance)) {
            const Tier tier = RowTier(rank);
            // The selected place's row comes before the ordered places'.
            const int weight = tier == Tier::FOCUS && rank.Selected ? std::numeric_limits<int>::max() : rank.Men;
            claims.push_back({i, PartKind::ROW, tier, weight, tier == Tier::FOCUS || distance.CloseBy});
        }
    }
    // Within a tier a place's row comes before its name only in the focus: the player looked at its forces.
    std::ranges::stable_sort(claims, [](const Claim& a, const Claim& b) {
        if (a.Rank != b.Rank) return a.Rank < b.Rank;
        if (a.Rank == Tier::FOCUS && a.Kind != b.Kind) return a.Kind == PartKind::ROW;
        return a.Weight > b.Weight;
    });
    return claims;
}

}  // namespace varnholt
