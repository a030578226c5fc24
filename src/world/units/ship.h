#pragma once

#include <span>
#include <string>

#include "world/equipment/warship_type.h"

namespace varnholt {

struct TaskForce;
struct World;

// One warship. It is no unit: it sails and takes orders with its task force.
struct Ship {
    Ship(const WarshipType& type, varnholt::TaskForce* taskForce) : Type(&type), TaskForce(taskForce) {}
    Ship(const Ship&) = delete;
    Ship& operator=(const Ship&) = delete;

    // True when this damage sinks it. It then leaves its task force's list, but still knows the task force.
    bool ApplyDamage(float damage);
    bool IsSunk() const { return Damage > Type->Hitpoints; }
    float EffectiveHP() const { return Type->Hitpoints; }
    float DamageRequiredBeforeSinking() const { return Type->Hitpoints - Damage; }
    float ExperienceModifier() const { return (Experience + 120) / 140; }
    void AddExperience(float change);
    int TotalKills() const;
    // "Missouri (BB)".
    std::string FullName() const;
    // Where a squadron is aboard: "HMAS Sydney, Task Force 49", the task force set off by `open` and `close`. The ship
    // is not named twice where its task force's name begins with it, as a carrier's often does: "USS Hancock" in the
    // task force "USS Hancock", "USS Valley Forge, TF 77" in "Valley Forge, TF 77".
    std::string WithTaskForce(std::string_view open = ", ", std::string_view close = "") const;
    std::string GetHitLocation(Random& random) const;

    const WarshipType* Type;
    varnholt::TaskForce* TaskForce;
    std::string Name;
    int Index = 0;  // Its place in the game-wide ship list.
    float Damage = 0;
    float Experience = 22;
    PerHullClass<int> ShipKills;
    int FlakKills = 0;
    int MerchantKills = 0;
    int MerchantTonnage = 0;
    int TorpsRemainingThisTurn = 0;
};

// Each makes a ship that the world owns and counts against its class, but that is in no list yet.
// This one takes a name of the class that no listed ship bears, as far as one can be found.
Ship& MakeShip(World& world, const WarshipType& type, TaskForce* taskForce);
// A negative experience asks for the usual one.
Ship& MakeShip(World& world, const WarshipType& type, TaskForce* taskForce, std::string name, float experience);

// In place, with every order as likely as any other.
std::span<Ship*> ShuffleShipList(Random& random, std::span<Ship*> ships);

}  // namespace varnholt
