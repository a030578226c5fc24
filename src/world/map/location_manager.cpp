#include "world/map/location_manager.h"

#include <utility>

#include "base/log.h"
#include "base/numbers.h"

namespace varnholt {
namespace {

constexpr int MAX_LINKS_PER_MOVE = 3;
// A place this far from the start of a move, or farther, leads no further.
constexpr float MAX_RELAY_DISTANCE = 1200;
constexpr int MAX_EXPANSIONS = 10000;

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
    for (const AStarLocation* node = &end; node != nullptr; node = node->parent) path.push_back(node->l);
    std::ranges::reverse(path);
    return path;
}

AStarLocation& TakeMostPromising(std::vector<AStarLocation*>& open) {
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
        location_[i].LocationManagerIndex = location_[i].LandNetworkID = i;
        CheckSeaRegions(location_[i]);
    }
    LOG_INFO("Location count: {}", size());
    MeasureDistances();
    LinkRoutes();
    CalculateAccessibility();
}

Location* LocationManager::GetLocation(std::string_view name) {
    return const_cast<Location*>(std::as_const(*this).GetLocation(name));
}

const Location* LocationManager::GetLocation(std::string_view name) const {
    const auto found = std::ranges::find(location_, name, &Location::Name);
    return found == location_.end() ? nullptr : &*found;
}

void LocationManager::MeasureDistances() {
    distance_.clear();
    for (const Location& a : location_) {
        for (const Location& b : location_) distance_.push_back(CalculateDistanceBetween(a, b));
    }
}

void LocationManager::LinkRoutes() {
    // Each place's roads, as its author named them; names of places not on this map lead nowhere.
    PerLocation<std::vector<Location*>> named(*this);
    for (Location& location : location_) {
        location.LandRoute.clear();
        for (const std::string& name : location.ExtraLandRoutes) {
            Location* neighbour = GetLocation(name);
            if (neighbour != nullptr && neighbour != &location) named[location].push_back(neighbour);
        }
    }
    // A place lists first the places before it that already lead to it, then those it names itself, then those after
    // it that name it. The order decides which of two equal roads a march or a retreat takes.
    for (Location& location : location_) {
        std::vector<Location*> roads;
        const auto link = [&roads](Location* neighbour) {
            if (!Contains(roads, neighbour)) roads.push_back(neighbour);
        };
        for (Location& other : location_) {
            if (LandRouteExists(other, location)) link(&other);
        }
        for (Location* neighbour : named[location]) link(neighbour);
        for (Location& other : location_) {
            if (Contains(named[other], &location)) link(&other);
        }
        location.LandRoute = std::move(roads);
    }
}

void LocationManager::CalculateAccessibility() {
    accessible_.assign(distance_.size(), INACCESSIBLE);
    for (const Location& origin : location_) {
        accessible_[PairIndex(origin, origin)] = 0;
        MarkAccessible(origin, origin, MAX_LINKS_PER_MOVE);
    }
}

void LocationManager::MarkAccessible(const Location& origin, const Location& via, int linksLeft) {
    for (const Location* next : via.LandRoute) {
        const float distance = DistanceBetween(origin, *next);
        accessible_[PairIndex(origin, *next)] = distance;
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
        if (current.l == &end) return PathTo(current);

        for (Location* next : current.l->LandRoute) {
            AStarLocation& node = nodes[*next];
            const float road = current.g + DistanceBetween(*current.l, *next);
            const bool passable = next->Team == side || next == &end;
            if (!passable || node.state == Closed || (node.state == Open && node.g < road)) continue;
            node = {road + DistanceBetween(end, *next), road, &current, next, Open};
            open.push_back(&node);
        }
    }
    LOG_INFO("Failed to find path from {} to {}", start.Name, end.Name);
    return {};
}

}  // namespace varnholt
