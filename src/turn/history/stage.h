#pragma once

#include "world/world.h"

// What the historical events ask of the map and do to the forces on it. Not every map has the places that they name.
namespace varnholt {

inline bool IsHeldBy(const World& world, std::string_view place, Side side) {
    const Location* location = world.lman.GetLocation(place);
    return location != nullptr && location->Team == side;
}

inline bool IsNeutral(const World& world, Nation nation) {
    return world.DiplomaticStatus.GetDiplomaticStatus(nation) == DIPLOMACY_NEUTRAL;
}

// A unit whose new station is not on the map leaves the game.
inline void Restation(World& world, Unit& unit, std::string_view station) {
    if (Location* location = world.lman.GetLocation(station)) {
        unit.Location = location;
    } else {
        world.uman.Remove(unit);
    }
}

// Air groups go or stay with their ships, which may be sailing in another nation's task force.
inline void Withdraw(World& world, Unit& unit, std::string_view station) {
    if (const auto* squadron = As<Squadron>(unit); squadron && squadron->Carrier) return;
    Restation(world, unit, station);
    if (const auto* taskForce = As<TaskForce>(unit)) {
        for (Squadron& squadron : world.uman.sqn) {
            if (squadron.InTaskForce(*taskForce)) Restation(world, squadron, station);
        }
    }
}

}  // namespace varnholt
