#pragma once

#include <optional>
#include <vector>

#include "world/equipment/division_type.h"

// The short form in which the division types are written down.
namespace varnholt::division_rows {

struct Movement {
    Mobility Type;
    float Radius;
};

struct Service {
    int StartDate;
    int EndDate;
};

struct Pictures {
    int Fifties;
    int Sixties;
    int Seventies;
};

enum Ability : unsigned {
    PLAIN = 0,
    AIRBORNE = 1 << 0,
    AIRMOBILE = 1 << 1,
    BREAKTHROUGH = 1 << 2,  // Tanks, airborne and airmobile troops and guerillas have it without saying so.
    GUERILLA = 1 << 3,
    RECRUITER = 1 << 4,
    DEFEND_ONLY = 1 << 5,
    HELI_RAIDER = 1 << 6,
    SEA_RAIDER = 1 << 7,
};

struct FieldedVehicle {
    std::string_view Name;
    int StartDate = 0;
    // Without one, the vehicle serves until the next takes over. With a later one, it holds its successor back.
    std::optional<int> EndDate;
};

struct Row {
    std::string_view Name;
    Nation Nationality;
    int Men;
    int Armour;
    int Guns;
    float Experience;
    float Rarity;
    Movement Moves;
    Service Serves;
    Pictures Images;
    unsigned Abilities;
    std::vector<FieldedVehicle> Vehicles;
};

std::vector<Row> Rows();

}  // namespace varnholt::division_rows
