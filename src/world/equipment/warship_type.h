#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "world/equipment/munition.h"
#include "world/nations.h"

namespace varnholt {

// The numbers index the kill tables of saved games.
enum class HullClass {
    NO_HULL = -1,
    CARRIER = 0,
    ESCORT_CARRIER = 1,
    BATTLESHIP = 2,
    BATTLECRUISER = 3,
    CRUISER = 4,
    LIGHT_CRUISER = 5,
    DESTROYER = 6,
    MONITOR = 7,
    DESTROYER_ESCORT = 8,
    TORPEDO_BOAT = 9,
    CORVETTE = 10,
    GUNBOAT = 11,
    FRIGATE = 12,
    PATROL = 14,
    SUBMARINE = 15,
    NUCLEAR_ATTACK_SUB = 16,
    NUCLEAR_MISSILE_SUB = 17,
    CARRIER_NUCLEAR = 18,
    CRUISER_GUIDED = 19,
    CRUISER_GUIDED_NUCLEAR = 20,
    FRIGATE_GUIDED = 21,
    DESTROYER_GUIDED = 22,
    HELICOPTER_CARRIER = 23,
    AIRCRAFT_CRUISER = 24,
    GUIDED_MISSILE_SUB = 25,
    MISSILE_BOAT = 26,
};
using enum HullClass;
constexpr int CLASS_COUNT = 27;

template <typename T>
using PerHullClass = EnumArray<HullClass, T, CLASS_COUNT>;

constexpr int AIRCRAFTTYPE_ANY = -1;

struct WarshipFigures {
    std::string_view Name;
    Side Team = ALLIED;
    Nation Nationality = GENERIC;
    HullClass Class = DESTROYER;
    float Speed = 22;
    float Tonnage = 1000;
    float GunPower = 32;
    std::string_view ArmamentDescription;
    float Torpedo = 0;
    float AA = 10;
    float ASW = 100;
    bool Submarine = false;
    int SquadronCapacity = 0;
    int IntroDate = 0;
    int OutroDate = 999;
    int Crew = 100;
    int AircraftType = AIRCRAFTTYPE_ANY;  // The row of the aircraft table that its air wing must fly.
    bool NuclearCapable = false;
    int CIWS = 0;            // Close-in weapon mounts.
    float NoiseLevel = 160;  // Decibels.
};

struct WarshipType : WarshipFigures {
    WarshipType(int row, const WarshipFigures& figures, std::vector<std::string_view> shipNames = {"Default ship"},
                std::optional<varnholt::Loadout> loadout = {});

    bool IsPlaceholder() const { return DictionaryIndex == 0; }
    // Where a critical hit on such a ship may strike.
    std::span<const std::string_view> HitLocations() const;

    // "DD".
    static std::string ClassString(HullClass hull);
    // "Destroyer".
    static std::string FullClassString(HullClass hull);
    static std::string NoiseDescription(float decibels);
    static float NoiseDetectionProbability(float decibels) { return (decibels - 90) / 60; }
    // The percentage of incoming missiles that so many mounts stop.
    static float CIWSFactor(int mounts, Nation nation);

    int DictionaryIndex;
    std::vector<std::string_view> ShipNames;
    std::optional<varnholt::Loadout> Loadout;
    float Hitpoints;
    float Range = 5600;  // Kilometres.
};

// A template for random task forces: up to three groups of ships by hull class.
struct TaskForceType {
    static constexpr int SLOT_COUNT = 3;

    bool InService(int date) const { return IntroDate <= date && date < OutroDate; }

    std::string_view Name;
    Side Team = ALLIED;
    Nation Nationality = GENERIC;
    std::array<int, SLOT_COUNT> ShipCount{};
    std::array<HullClass, SLOT_COUNT> ShipClass{NO_HULL, NO_HULL, NO_HULL};
    int IntroDate = 0;
    int OutroDate = 999;
};

inline const WarshipType* GetShipTypeByName(std::span<const WarshipType> warships, std::string_view name) {
    return FindByName(warships, name);
}

inline const TaskForceType* GetTaskForceTypeByName(std::span<const TaskForceType> templates, std::string_view name) {
    return FindByName(templates, name);
}

}  // namespace varnholt
