/*
 * Puts a value on the places of the map for one computer player and sorts them by it. Own places
 * start from a value that falls as aggression rises, the others from size, strategic value and
 * distance; later steps adjust for neighbours, depth behind the front, sea lanes and one landing
 * date. `UpdateRankings` runs these steps on a `Valuation`, which writes straight into the
 * `Rankings` being built, so their order matters. The index lists hold ranks, which are positions
 * in `RankedLocation`, and each place also has its rank written into the shared map.
 */
#include "ai/rankings.h"

#include <algorithm>
#include <functional>

#include "ai/front.h"
#include "base/log.h"
#include "base/numbers.h"

namespace varnholt {
namespace {

constexpr float USUAL_AGGRESSION = 100;

// An own place is worth this much over the aggression, and a fifth of that if no enemy can come by sea.
constexpr float CAUTION = 200;
constexpr float SHELTERED_SHARE = 0.2f;
constexpr float NEIGHBOURING_THREAT_SHARE = 0.01f;

// Kilometres. Enemy places within the first distance are equally handy; a road makes one nearer still.
constexpr float WITHIN_EASY_REACH = 1200;
constexpr float ROAD_SHORTCUT = 500;
constexpr float NO_OWN_PLACE = 999999;
constexpr float ADJACENCY_BONUS = 30;
constexpr float INCHON_BONUS = 300;

constexpr int DEEP_REAR = 18;
constexpr int FRONT_PASSES = 8;

// An ocean zone is worth what lies within a convoy's range: enemy coasts, then other zones that are worth something.
constexpr float ENEMY_COAST_BONUS = 10;
constexpr float SEA_LANE_BONUSES[] = {3, 1};

float PositiveOrUsual(float aggression) {
    return aggression > 0 ? aggression : USUAL_AGGRESSION;
}

// Null when the list is empty, as all of them are when the ranking was skipped.
Location* Draw(const Rankings& rankings, const std::vector<int>& ranks, Random& random) {
    return ranks.empty() ? nullptr : rankings.RankedLocation[random.Pick(ranks)];
}

// Works through references to the rankings and the world, so it must not outlive either. The
// constructor groups the places once for all later steps. Whatever land the player's team does not
// hold counts as hostile.
class Valuation {
public:
    Valuation(World& world, const AI& ai, Rankings& rankings)
        : world_(world), map_(world.lman), ai_(ai), rankings_(rankings), value_(rankings.LocationValue) {
        for (const Location& place : map_) {
            if (IsOwn(place)) own_.push_back(&place);
            if (place.Ocean) oceans_.push_back(&place);
            if (IsOwn(place) || place.Ocean) continue;
            ++rankings_.HostileBaseCount;
            if (!place.LandLocked) enemyCoasts_.push_back(&place);
        }
    }

    void SetBaseValues() {
        for (const Location& place : map_) {
            // Set before the value, because `ValueOfHolding` reads it for the same place.
            rankings_.InNavalRange[place] = IsOwn(place) && !place.Ocean && ReachesEnemyCoast(place);
            value_[place] = IsOwn(place) ? ValueOfHolding(place) : ValueOfTaking(place);
        }
    }

    // Own places next to prizes matter more, and so do enemy salients.
    void SmoothBorder() {
        for (const Location& place : map_) {
            if (IsOwn(place)) {
                value_[place] += NEIGHBOURING_THREAT_SHARE * ValueOfEnemyNeighbours(place);
            } else if (const int own = OwnNeighbours(place); own > 0) {
                const auto neighbours = static_cast<float>(place.LandRoute.size());
                // With three of four neighbours in own hands and an `AntiBorderGore` of 1, the
                // value grows by 1.75. At least one neighbour is known to exist here, so the
                // division cannot be by zero.
                value_[place] *= 1 + ai_.AntiBorderGore * static_cast<float>(own) / neighbours;
            }
        }
    }

    void DiscountTheRear() {
        PerLocation<int>& distance = rankings_.DistanceFromFrontline;
        for (const Location* place : own_) distance[*place] = DEEP_REAR;
        SpreadAlongRoads(map_, distance, FRONT_PASSES);
        for (const Location& place : map_) {
            // In a naval scenario every coast counts as front, both for the discount here and for
            // the garrisons that the plan works out later.
            if (!place.LandLocked && world_.victory.Naval) distance[place] = 0;
            // Distances 0 and 1 leave the value alone; a place still at 18 keeps an eighteenth of
            // it.
            if (distance[place] > 0) value_[place] /= static_cast<float>(distance[place]);
        }
    }

    void ValueOceans() {
        for (const Location* zone : oceans_) {
            const auto near = [&](const Location* coast) { return InConvoyRange(*zone, *coast); };
            // Assigned, not added: this replaces whatever the earlier steps gave the zone, so it
            // has to follow them.
            value_[*zone] = ENEMY_COAST_BONUS * static_cast<float>(std::ranges::count_if(enemyCoasts_, near));
        }
        // A zone near three enemy coasts starts at 30. If it and one other valued zone are in
        // range, the passes add 6 and then 2, which makes 38. Values change in place, so a zone
        // raised from zero already counts for those handled after it.
        for (const float bonus : SEA_LANE_BONUSES) {
            for (const Location* zone : oceans_) AddSeaLanes(*zone, bonus);
        }
    }

    void FavourInchon() {
        if (!ai_.Historical || world_.DateStatic != INCHON_LANDING_DATE || ai_.team != ALLIED) return;
        // Comes after the discount for the rear, which would otherwise divide the bonus, and
        // before the sort that is to reflect it.
        for (const Location& place : map_) {
            if (place.Name == INCHON) value_[place] += INCHON_BONUS;
        }
    }

    void Rank() {
        std::vector<Location*>& ranked = rankings_.RankedLocation;
        for (Location& place : map_) ranked.push_back(&place);
        // Highest value first. Equal values keep their map order, so the same position gives the
        // same ranks.
        std::ranges::stable_sort(ranked, std::greater{}, [this](const Location* place) { return value_[*place]; });
        for (int rank = 0; rank < Count(ranked); ++rank) File(*ranked[rank], rank);
    }

private:
    bool IsOwn(const Location& place) const { return place.Team == ai_.team; }

    bool InConvoyRange(const Location& from, const Location& to) const {
        return map_.DistanceBetween(from, to) < SEA_TRANSPORT_RANGE;
    }

    bool ReachesEnemyCoast(const Location& place) const {
        // Distance alone is not enough: the two coasts must also lie on sea regions that connect.
        return !place.SeaRegion.empty() && std::ranges::any_of(enemyCoasts_, [&](const Location* coast) {
            return InConvoyRange(place, *coast) && CanMoveBetweenSeaRegions(place, *coast);
        });
    }

    int OwnNeighbours(const Location& place) const {
        return static_cast<int>(std::ranges::count(place.LandRoute, ai_.team, &Location::Team));
    }

    float ValueOfEnemyNeighbours(const Location& place) const {
        float sum = 0;
        for (const Location* next : place.LandRoute) sum += IsOwn(*next) ? 0 : value_[*next];
        return sum;
    }

    float Remoteness(const Location& place) const {
        const auto distanceTo = [&](const Location* own) { return map_.DistanceBetween(place, *own); };
        const auto nearest = std::ranges::min_element(own_, {}, distanceTo);
        // Without any own place the huge distance leaves a target next to no value, and the
        // missing element is not dereferenced.
        if (nearest == own_.end()) return NO_OWN_PLACE;
        const float distance = std::max(distanceTo(*nearest), WITHIN_EASY_REACH);
        // Only the nearest own place is asked for a road. The shortest result is 1200 - 500 = 700,
        // so the distance never turns negative.
        return LandRouteExists(place, **nearest) ? distance - ROAD_SHORTCUT : distance;
    }

    float ValueOfHolding(const Location& place) const {
        // At an aggression of 100 an exposed place is worth 2 and a sheltered one 0.4; at 200 both
        // halve.
        return CAUTION / AggressionOf(ai_) * (rankings_.InNavalRange[place] ? 1 : SHELTERED_SHARE);
    }

    // Twice its worth at a thousand kilometres, falling with the square of the distance.
    float ValueOfTaking(const Location& place) const {
        // The added 20 gives even a place without size or strategic value some worth. A worth of
        // 60 yields about 98 at 1200 kilometres and about 161 at 700, before the bonus for
        // adjacency.
        const auto worth = static_cast<float>(place.EffectiveBaseSize() + place.StrategicValue + 20);
        const float distance = Remoteness(place);
        return (OwnNeighbours(place) > 0 ? ADJACENCY_BONUS : 0) + worth * 4'000'000 / (distance * distance + 1'000'000);
    }

    void AddSeaLanes(const Location& zone, float bonus) {
        for (const Location* other : oceans_) {
            if (value_[*other] > 0 && InConvoyRange(zone, *other)) value_[zone] += bonus;
        }
    }

    void File(Location& place, int rank) {
        // Kept on the place itself, so the next player's ranking overwrites it.
        place.RankedIndex = rank;
        // Ocean zones go into both mixed lists and neither land list. Filing runs in rank order,
        // so each list starts with its most valuable place.
        if (place.Ocean || IsOwn(place)) rankings_.FriendlyOrOceanLocationIndex.push_back(rank);
        if (place.Ocean || !IsOwn(place)) rankings_.EnemyOrOceanLocationIndex.push_back(rank);
        if (place.Ocean) return;
        (IsOwn(place) ? rankings_.FriendlyLocationIndex : rankings_.EnemyLocationIndex).push_back(rank);
    }

    const World& world_;
    LocationManager& map_;
    const AI& ai_;
    Rankings& rankings_;
    PerLocation<float>& value_;
    std::vector<const Location*> own_;
    std::vector<const Location*> oceans_;
    std::vector<const Location*> enemyCoasts_;
};

}  // namespace

float ScenarioAggressionOf(const AI& ai) {
    return PositiveOrUsual(ai.ScenarioAggression);
}

// The product is checked again, since a factor of zero would undo the first check. The result is
// always positive, and callers divide by it.
float AggressionOf(const AI& ai) {
    return PositiveOrUsual(ScenarioAggressionOf(ai) * ai.AggressionFactor);
}

Location* Rankings::GetRandomFriendlyBase(Random& random) const {
    return Draw(*this, FriendlyLocationIndex, random);
}

Location* Rankings::GetRandomFriendlyOrOceanBase(Random& random) const {
    return Draw(*this, FriendlyOrOceanLocationIndex, random);
}

Location* Rankings::GetRandomEnemyBase(Random& random) const {
    return Draw(*this, EnemyLocationIndex, random);
}

Location* Rankings::GetRandomEnemyOrOceanBase(Random& random) const {
    return Draw(*this, EnemyOrOceanLocationIndex, random);
}

Rankings UpdateRankings(World& world, const AI& ai) {
    Rankings rankings{PerLocation<float>(world.lman), PerLocation<int>(world.lman), PerLocation<bool>(world.lman)};
    Valuation valuation(world, ai, rankings);
    valuation.SetBaseValues();
    valuation.SmoothBorder();
    valuation.DiscountTheRear();
    valuation.ValueOceans();
    valuation.FavourInchon();
    // With nothing hostile left the values are still set, but `RankedLocation` and the index lists
    // stay empty and the places keep their former ranks.
    if (rankings.HostileBaseCount > 0) valuation.Rank();
    return rankings;
}

int GetLocationRankedIndex(const Location& location) {
    // Logged but not stopped: the caller still receives -1, which is no valid position in
    // `RankedLocation`.
    if (location.RankedIndex == -1) LOG_ERROR("Error: location '{}'not in ranked list", location.Name);
    return location.RankedIndex;
}

}  // namespace varnholt
