#pragma once

#include "world/equipment/division_type.h"
#include "world/units/unit.h"

namespace varnholt {

constexpr float SUPPLY_CAP = 2000;

// How hard a casualty hits morale, by what caused it.
constexpr float MORALE_LOSS_COMBAT = 0.14f;
constexpr float MORALE_LOSS_BOMBARDMENT = 0.18f;
constexpr float MORALE_LOSS_AIRSTRIKE = 0.08f;

// One ground formation.
struct Division : Unit {
    static constexpr UnitKind KIND = UnitKind::Division;

    Division(varnholt::Location& location, Nation nation, const DivisionType& type)
        : Unit(KIND, location, nation), Type(&type) {}

    // Draws among the nation's types in service, and falls back on the placeholder when it has none.
    void SetRandomType(World& world, int date);
    // Takes the type at part strength, under a new name.
    void InitialiseDivision(Random& random, const DivisionType& type);
    void SetRandomName(Random& random, const DivisionType& type);

    // Returns what the replacements cost in industry points.
    int Reinforce(Random& random, int baseSize, int teamIndustryScore);
    void AddMorale(float change);
    void AddExperience(float change);
    void AddEntrenchment(Random& random, int days);
    // Lowers morale and returns what it lost, which is never more than it had.
    float MoraleLossFromCasualties(int casualties, float impactFactor);

    float ExperienceFactor() const;
    float MoraleFactor() const;
    float EntrenchmentFactor() const;
    // The attack value, on the ground where it stands.
    float GetAV(int date) const;
    // The lethality of the weapons that its men carry.
    float GetNewAV() const;
    float GetBaseSupplyConsumption(float timeIncrement) const;
    float GetMovementSupplyConsumption(int date) const;

    std::string GetExperienceString() const { return GetExperienceString(Experience, true); }
    std::string GetMoraleString() const { return GetMoraleString(Morale, true); }
    static std::string GetExperienceString(float experience, bool showRaw);
    static std::string GetMoraleString(float morale, bool showRaw);

    int Strength = 10000;  // Men.
    int Armour = 0;
    int Guns = 0;
    float Entrenchment = 0;
    float Morale = MAX_RATING;
    bool AIStatic = false;  // The computer player never moves it.
    float Supply = SUPPLY_CAP;
    bool AboardShips = false;
    int TotalCasualties = 0;
    const DivisionType* Type;
};

// A formation that an order of battle or a file gives in full.
struct DivisionDetails {
    std::string Name;
    const DivisionType& Type;
    int Strength;
    int Armour;
    int Guns;
    bool AIStatic = false;
};

// Each makes a division that the world owns but has not registered. Experience varies by a point either way.
Division& MakeDivision(World& world, Location& location, Nation nation);
Division& MakeDivision(World& world, Location& location, Nation nation, const DivisionType& type);
Division& MakeDivision(World& world, Location& location, Nation nation, const DivisionDetails& details);
Division& MakeDivision(World& world, Location& location, Nation nation, const DivisionDetails& details,
                       float experience);
Division& MakeDivision(World& world, Location& location, Nation nation, const DivisionDetails& details, int experience,
                       float entrenchment);

}  // namespace varnholt
