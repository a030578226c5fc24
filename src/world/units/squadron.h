#pragma once

#include "world/equipment/aircraft_type.h"
#include "world/equipment/warship_type.h"
#include "world/units/unit.h"

namespace varnholt {

struct Ship;
struct TaskForce;

enum class SquadronKind { ANY_SQUADRON, FIGHTER_SQUADRON, ATTACKER_SQUADRON };
using enum SquadronKind;

// Given in place of an experience, it asks for a draw of the usual one.
constexpr float USUAL_EXPERIENCE = -1;

// A number of aircraft of one type, based ashore or aboard a ship.
struct Squadron : Unit {
    static constexpr UnitKind KIND = UnitKind::Squadron;

    Squadron(varnholt::Location& location, Nation nation, const AircraftType& type)
        : Unit(KIND, location, nation), Type(&type) {}

    // Draws among the nation's types that suit the base. With none in service it takes an older one, or the
    // placeholder.
    void SetRandomType(World& world, int date, bool carrierBased, SquadronKind kind, bool allowPrototypes);
    // Takes the type with a dozen or so aircraft and no experience, under a new name.
    void InitialiseSquadron(World& world, const AircraftType& type, bool carrierBased);
    void SetRandomName(World& world, const AircraftType& type, bool carrierBased);

    // What it can fly follows from its type alone, and so is right however it came by that type.
    bool CAPCapable() const { return Type->IsFighter(); }
    bool NavalStrikeCapable() const { return CanAttack(TARGET_SHIPS) || CanAttack(TARGET_SUBMARINES); }
    bool StrikeCapable() const { return CanAttack(TARGET_GROUNDFORCES); }
    bool StrategicBombingCapable() const { return CanAttack(TARGET_INFRASTRUCTURE); }
    bool SEADCapable() const { return CanAttack(TARGET_RADARS); }

    // Returns the aircraft added, which is negative for a squadron above its type's size.
    int Reinforce(Random& random, int baseSize, int teamIndustryScore);
    void AddExperience(int change);
    void AddKill(const AircraftType& victim);
    void AddKill(const WarshipType& victim);

    float AAStrength() const;
    bool InTaskForce(const TaskForce& taskForce) const;
    float GetExperienceModifier() const { return Experience / 200 + 0.9f; }
    float GetFlakModifier() const;
    std::string GetExperienceString() const { return GetExperienceString(Experience, true); }
    static std::string GetExperienceString(float experience, bool showRaw);

    int Strength = 20;       // Aircraft.
    int FuelRemaining = 20;  // Rounds of air combat.
    const AircraftType* Type;
    Ship* Carrier = nullptr;
    bool Grounded = false;  // Out of this turn's air phase.
    bool Upgradeable = true;

    int TotalKills = 0;
    int TotalShipKills = 0;
    PerAircraftClass<int> TypeKills;
    PerHullClass<int> ShipKills;
    float BombTonnage = 0;
    int MerchantKills = 0;
    int MerchantTonnage = 0;

private:
    bool CanAttack(TargetKind target) const { return Type->Loadout && Type->Loadout->AllowsTarget(target); }
};

// A squadron that an order of battle or a file gives in full.
struct SquadronDetails {
    std::string Name;
    const AircraftType& Type;
    int Strength;
    float Experience = USUAL_EXPERIENCE;
    bool Upgradeable = true;
};

// Each makes a squadron that the world owns but has not registered.
Squadron& MakeSquadron(World& world, Location& location, Nation nation, int date, bool allowPrototypes = false);
Squadron& MakeSquadron(World& world, Location& location, Nation nation, const SquadronDetails& details);
Squadron& MakeCarrierSquadron(World& world, Location& location, Nation nation, int date, Ship& carrier,
                              SquadronKind kind, bool allowPrototypes = false);

}  // namespace varnholt
