/*
 * Builds the map's distance table, land links and reach table, and finds land routes over them.
 * Initialise stores the locations and gives each its index, which the later steps use to address
 * their tables. Distances and links come next, and accessibility last because it reads both.
 * GetPath then searches the same links with A*, using the distances as road lengths and as its
 * estimate. Links are pointers into the stored vector, so that vector must not be resized
 * afterwards.
 */
#include "world/map/location_manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/log.h"
#include "base/numbers.h"

namespace varnholt {
namespace {

constexpr int MAX_LINKS_PER_MOVE = 3;
// A place this far from the start of a move, or farther, leads no further.
constexpr float MAX_RELAY_DISTANCE = 1200;
// Stops a search that fails to end; GetPath then logs an error and returns no path.
constexpr int MAX_EXPANSIONS = 10000;

// The search's record for one location. Parents point at other records in the same table, so the
// table must keep its size during a search.
struct AStarLocation {
    enum class State { Unseen, Open, Closed };

    float f = 0;  // The estimated total.
    float g = 0;  // The road so far.
    const AStarLocation* parent = nullptr;
    Location* l = nullptr;
    State state = State::Unseen;
};

std::vector<Location*> PathTo(const AStarLocation& end) {
    std::vector<Location*> path;
    // The parents lead from the end back to the start, so the collected path has to be reversed.
    for (const AStarLocation* node = &end; node != nullptr; node = node->parent) path.push_back(node->l);
    std::ranges::reverse(path);
    return path;
}

AStarLocation& TakeMostPromising(std::vector<AStarLocation*>& open) {
    // Of several equal estimates, the one earliest in the list is taken.
    const auto best = std::ranges::min_element(open, {}, &AStarLocation::f);
    AStarLocation& node = **best;
    open.erase(best);
    node.state = AStarLocation::State::Closed;
    return node;
}

void CheckSeaRegions(const Location& location) {
    for (const SeaRegion region : location.SeaRegion) {
        if (region == REGION_ANY && !location.LandLocked) LOG_ERROR("{} has invalid sea region!", location.Name);
    }
}

}  // namespace

float CalculateDistanceBetween(const Location& a, const Location& b) {
    const float dx = a.Position.x - b.Position.x;
    const float dy = a.Position.y - b.Position.y;
    return std::sqrt(dx * dx + dy * dy) * Units2KM;
}

bool LandRouteExists(const Location& a, const Location& b) {
    return Contains(a.LandRoute, &b);
}

void LocationManager::Initialise(std::vector<Location> locations) {
    location_ = std::move(locations);
    for (int i = 0; i < size(); ++i) {
        location_[i].Initialise();
        // Each place starts as a land network of its own.
        location_[i].LocationManagerIndex = location_[i].LandNetworkID = i;
        CheckSeaRegions(location_[i]);
    }
    LOG_INFO("Location count: {}", size());
    MeasureDistances();
    LinkRoutes();
    CalculateAccessibility();
}

Location* LocationManager::GetLocation(std::string_view name) {
    // Removing const is allowed because this overload runs on a non-const manager, so the location
    // itself isn't const.
    return const_cast<Location*>(std::as_const(*this).GetLocation(name));
}

const Location* LocationManager::GetLocation(std::string_view name) const {
    const auto found = std::ranges::find(location_, name, &Location::Name);
    // Of places with the same name, the first on the map is found.
    return found == location_.end() ? nullptr : &*found;
}

void LocationManager::MeasureDistances() {
    distance_.clear();
    for (const Location& a : location_) {
        // Appends one row for each a, with an entry for each b, so n places give n * n distances.
        for (const Location& b : location_) distance_.push_back(CalculateDistanceBetween(a, b));
    }
}

void LocationManager::LinkRoutes() {
    // The places that each place names as its neighbours, and those that name it, both in map order. Names of places
    // that are not on this map lead nowhere.
    PerLocation<std::vector<Location*>> named(*this);
    PerLocation<std::vector<Location*>> namedBy(*this);
    for (Location& location : location_) {
        location.LandRoute.clear();
        for (const std::string& name : location.ExtraLandRoutes) {
            Location* neighbour = GetLocation(name);
            if (neighbour == nullptr || neighbour == &location) continue;
            named[location].push_back(neighbour);
            // Recording the reverse direction is what makes a route named at one end usable from
            // both.
            namedBy[*neighbour].push_back(&location);
        }
    }
    // A place lists first its neighbours that come before it on the map, in map order, then those that it names, then
    // those after it that name it. The order decides which of two equal roads a march or a retreat takes.
    for (Location& location : location_) {
        const auto isEarlier = [&location](const Location* other) {
            return other->LocationManagerIndex < location.LocationManagerIndex;
        };
        std::vector<Location*> candidates;
        std::ranges::copy_if(named[location], std::back_inserter(candidates), isEarlier);
        std::ranges::copy_if(namedBy[location], std::back_inserter(candidates), isEarlier);
        std::ranges::sort(candidates, {}, &Location::LocationManagerIndex);
        candidates.insert(candidates.end(), named[location].begin(), named[location].end());
        candidates.insert(candidates.end(), namedBy[location].begin(), namedBy[location].end());
        for (Location* neighbour : candidates) {
            // Candidates may repeat, as when both ends name each other, and the first occurrence
            // fixes the position.
            if (!LandRouteExists(location, *neighbour)) location.LandRoute.push_back(neighbour);
        }
    }
}

void LocationManager::CalculateAccessibility() {
    accessible_.assign(distance_.size(), INACCESSIBLE);
    for (const Location& origin : location_) {
        accessible_[PairIndex(origin, origin)] = 0;
        MarkAccessible(origin, origin, MAX_LINKS_PER_MOVE);
    }
}

// Walks outward link by link and records the direct distance from the origin, not the length of
// the road. Reaching a place twice therefore writes the same value again.
void LocationManager::MarkAccessible(const Location& origin, const Location& via, int linksLeft) {
    for (const Location* next : via.LandRoute) {
        const float distance = DistanceBetween(origin, *next);
        accessible_[PairIndex(origin, *next)] = distance;
        // A place held by the other side can be reached but not passed through. The result depends
        // on who holds what, so it reflects the holders at the time of the calculation.
        if (linksLeft > 1 && next->Team == origin.Team && distance < MAX_RELAY_DISTANCE) {
            MarkAccessible(origin, *next, linksLeft - 1);
        }
    }
}

std::vector<Location*> LocationManager::GetPath(Location& start, const Location& end, Side side) const {
    using enum AStarLocation::State;
    PerLocation<AStarLocation> nodes(*this);
    nodes[start].l = &start;
    std::vector<AStarLocation*> open{&nodes[start]};

    for (int expansions = 0; !open.empty(); ++expansions) {
        if (expansions == MAX_EXPANSIONS) {
            LOG_ERROR("A* infinite loop!");
            return {};
        }
        const AStarLocation& current = TakeMostPromising(open);
        // The end is tested when taken from the list, not when first seen, since a shorter road to
        // it may still turn up before then. If start and end are the same, the path is that one
        // place.
        if (current.l == &end) return PathTo(current);

        for (Location* next : current.l->LandRoute) {
            AStarLocation& node = nodes[*next];
            const float road = current.g + DistanceBetween(*current.l, *next);
            // The end may belong to either side, so an attack can be routed to it.
            const bool passable = next->Team == side || next == &end;
            // A strictly shorter known road is kept, while an equal one is replaced by the road
            // found later.
            if (!passable || node.state == Closed || (node.state == Open && node.g < road)) continue;
            // The direct distance to the end never exceeds the road left, as each link is itself
            // measured in a straight line.
            node = {road + DistanceBetween(end, *next), road, &current, next, Open};
            open.push_back(&node);
        }
    }
    LOG_INFO("Failed to find path from {} to {}", start.Name, end.Name);
    return {};
}

}  // namespace varnholt
