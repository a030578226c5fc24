#pragma once

#include <vector>

#include "world/units/ship.h"
#include "world/units/unit.h"

namespace varnholt {

// A group of ships that sail together.
struct TaskForce : Unit {
    static constexpr UnitKind KIND = UnitKind::TaskForce;

    TaskForce(varnholt::Location& location, Nation nation) : Unit(KIND, location, nation) {}

    // Draws one of the nation's templates in service and fills it at part strength.
    void SetRandomType(World& world, int date);
    // Fills the template with such ships as its navy has left.
    void InitialiseTaskForce(World& world, const TaskForceType& type, int date, bool fullStrength);
    // Whether a ship can be found for any of the template's slots.
    static bool IsTaskForceViable(World& world, const TaskForceType& type, int date);

    // New ships, which also join the game-wide list. A ship of the placeholder class is reported, unless the task
    // force was made to a template by hand.
    void AddShips(World& world, const WarshipType& type, int count, bool reportPlaceholder = true);
    // A ship that is already made. It does not leave another task force's list by this.
    void Adopt(Ship& ship);

    // "Destroyer Division 21", or a lone ship's own name.
    void GenerateNameFromShips(Random& random);
    void SetRandomName(Random& random);

    int TotalShipCount() const { return static_cast<int>(Ships.size()); }
    float TotalGunPower() const;
    float TotalAAPower() const;
    float TotalASWPower() const;
    float TotalTorpedo() const;
    float TotalTonnage() const;
    // That of the slowest ship.
    float MaxSpeed() const;
    // That of the ship with the shortest legs, in kilometres.
    float Range() const;
    int AirWingCapacity() const;
    // True of an empty task force too.
    bool SubmarineGroup() const;
    // Its guns count in `TotalAAPower`; this is fighter cover, of which ships have none.
    static float AAStrength() { return 0; }

    // The name of a ship, with `asw` of one that can hunt submarines.
    std::string GetRandomShip(Random& random, bool asw) const;
    Ship* GetRandomCarrier(Random& random) const;

    std::vector<Ship*> Ships;  // Those afloat, in the order in which they joined.
    const TaskForceType* Type = nullptr;
};

struct ShipOrder {
    const WarshipType& Type;
    int Count;
};

// Each makes a task force that the world owns but has not registered. This one is empty.
TaskForce& MakeTaskForce(World& world, Location& location, Nation nation);
// From a random template, at part strength.
TaskForce& MakeTaskForce(World& world, Location& location, Nation nation, int date);
// From the template, at full strength.
TaskForce& MakeTaskForce(World& world, Location& location, Nation nation, int date, const TaskForceType& type);
TaskForce& MakeTaskForce(World& world, Location& location, Nation nation, std::string name, int date,
                         const TaskForceType& type);
// Of new ships of the given classes.
TaskForce& MakeTaskForce(World& world, Location& location, Nation nation, std::string name,
                         std::span<const ShipOrder> ships, const TaskForceType* type = nullptr);
// Of ships that are already made, which join the game-wide list.
TaskForce& MakeTaskForce(World& world, Location& location, Nation nation, std::string name,
                         std::span<Ship* const> ships);

}  // namespace varnholt
