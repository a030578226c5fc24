#pragma once

#include <span>
#include <string>

#include "world/map/location.h"
#include "world/order.h"

namespace varnholt {

struct World;

enum class UnitKind { Division, Squadron, TaskForce };

enum class UnitStatus { STATUS_NORMAL, STATUS_SURRENDERED };
using enum UnitStatus;

// The top of the scales of experience, morale and entrenchment.
constexpr float MAX_RATING = 100;

// What divisions, squadrons and task forces have in common. The registry owns them all, and everything else points.
struct Unit {
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    void SetIndex(int slot) { Index = slot; }
    void SetTeam(Side side) { Team = side; }
    bool HasOrder(OrderType type) const { return Order != nullptr && Order->Type == type; }

    const UnitKind Kind;
    std::string Name = "New Division";
    Side Team;
    Nation Nationality;
    float Experience = 0;
    varnholt::Location* Location;
    varnholt::Order* Order = nullptr;
    int Index = -1;  // Its registry slot, from when it is registered.
    UnitStatus Status = STATUS_NORMAL;

protected:
    Unit(UnitKind kind, varnholt::Location& location, Nation nation)
        : Kind(kind), Team(Nations::GetTeam(nation)), Nationality(nation), Location(&location) {}
    ~Unit() = default;
};

// The unit as a `Division`, `Squadron` or `TaskForce`; null if it is of another kind.
template <typename T>
T* As(Unit& unit) {
    return unit.Kind == T::KIND ? static_cast<T*>(&unit) : nullptr;
}

template <typename T>
const T* As(const Unit& unit) {
    return unit.Kind == T::KIND ? static_cast<const T*>(&unit) : nullptr;
}

struct RatingWord {
    float Above;
    std::string Word;
};

// The first word whose threshold the value exceeds, else the last; with `showRaw` as in "Veteran (72)".
std::string RatingString(float value, bool showRaw, std::span<const RatingWord> words);

}  // namespace varnholt
