#pragma once

#include <string_view>
#include <vector>

#include "world/map/location.h"

namespace varnholt {

constexpr float Units2KM = 63.539f;

// Kilometres, from the positions on the map.
float CalculateDistanceBetween(const Location& a, const Location& b);

// The map of one game: its locations in a fixed order, the roads between them and their distances.
class LocationManager {
public:
    static constexpr float INACCESSIBLE = -1;

    LocationManager() = default;
    // Locations point at their neighbours.
    LocationManager(const LocationManager&) = delete;
    LocationManager& operator=(const LocationManager&) = delete;

    // Routes to places that are not among the locations are dropped.
    void Initialise(std::vector<Location> locations);

    int size() const { return static_cast<int>(location_.size()); }
    Location& operator[](int index) { return location_[index]; }
    const Location& operator[](int index) const { return location_[index]; }
    auto begin() { return location_.begin(); }
    auto end() { return location_.end(); }
    auto begin() const { return location_.begin(); }
    auto end() const { return location_.end(); }

    Location* GetLocation(std::string_view name);
    const Location* GetLocation(std::string_view name) const;

    // Kilometres as the crow flies.
    float DistanceBetween(const Location& a, const Location& b) const { return distance_[PairIndex(a, b)]; }

    // Notes what each location's holder can reach from it in up to three links. It holds for the whole turn.
    void CalculateAccessibility();
    // The straight distance, or `INACCESSIBLE`.
    float BaseAccessible(const Location& from, const Location& to) const { return accessible_[PairIndex(from, to)]; }

    // The shortest road from start to end through the side's own places, both ends included; empty if there is none.
    std::vector<Location*> GetPath(Location& start, const Location& end, Side side) const;

private:
    int PairIndex(const Location& a, const Location& b) const {
        return a.LocationManagerIndex * size() + b.LocationManagerIndex;
    }
    void MeasureDistances();
    void LinkRoutes();
    void MarkAccessible(const Location& origin, const Location& via, int linksLeft);

    std::vector<Location> location_;
    std::vector<float> distance_;
    std::vector<float> accessible_;
};

// Whether the two are direct neighbours by land.
bool LandRouteExists(const Location& a, const Location& b);

}  // namespace varnholt
