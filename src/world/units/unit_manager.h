#pragma once

#include <deque>
#include <map>
#include <vector>

#include "world/slot_table.h"
#include "world/units/division.h"
#include "world/units/squadron.h"
#include "world/units/task_force.h"

namespace varnholt {

constexpr int MAX_DVNS = 4000;
constexpr int MAX_SQNS = 4000;
constexpr int MAX_TFS = 4000;

// Units that join the war together in a given month.
struct ReinforcementGroup {
    int ArrivalDate = 0;
    std::vector<Division*> dvn;
    std::vector<Squadron*> sqn;
    std::vector<TaskForce*> tf;
    bool InvasionForce = false;  // It may arrive at a base that the enemy holds.
};

// The registry. It owns every unit and ship that a game ever made, because orders, reports and sunk ships go on
// referring to units that have been removed. A unit is in play while it has a slot.
class UnitManager {
public:
    // Forgets every unit, ship and schedule.
    void InitialiseUnits();

    // Storage for the `Make...` functions, which are the way to create a unit.
    Division& NewDivision(Location& location, Nation nation, const DivisionType& type);
    Squadron& NewSquadron(Location& location, Nation nation, const AircraftType& type);
    TaskForce& NewTaskForce(Location& location, Nation nation);
    Ship& NewShip(const WarshipType& type, TaskForce* taskForce);

    // Each gives null, and changes nothing, when there is no free slot.
    Division* AddDivision(Division& division);
    // Also refuses a squadron without a real aircraft type, unless it is a carrier's.
    Squadron* AddSquadron(Squadron& squadron);
    // Only the slot: `AddTaskForce` of the world also embarks the air wings.
    TaskForce* AddTaskForce(TaskForce& taskForce);
    // One task force for each ship. False, with nothing changed, when the slots do not suffice.
    bool SplitTaskForce(TaskForce& taskForce);

    bool InPlay(const Unit& unit) const;
    void Remove(const Unit& unit);

    // Lists the ship, unless it is of the placeholder class.
    void AddShip(Ship& ship);
    // How many of the class were made, sunk ones included.
    int ExistingShips(const WarshipType& type) const;
    void ResetWarships();
    // For the editor, where a ship that is taken away never was: it leaves the list and frees its place in its class.
    void ForgetShipsWithoutTaskForce();
    // Numbers the listed ships anew and counts only those.
    void RecountShips();

    std::vector<Squadron*> SquadronsAboard(const Ship& ship) const;
    // The kilometres that the side's tankers at a base add to the reach of aircraft that can use them.
    float TankerRangeBoost(const Location& location, Side side) const;

    SlotTable<Division, MAX_DVNS> dvn;
    SlotTable<Squadron, MAX_SQNS> sqn;
    SlotTable<TaskForce, MAX_TFS> tf;
    // The highest slot that was ever added to; not a number of units.
    int DvnCount = 0;
    int SqnCount = 0;
    int TfCount = 0;

    std::vector<Ship*> Ships;  // Every ship of the game, sunk or yet to arrive; saves refer to a ship by its place.
    std::vector<ReinforcementGroup> Reinforcements;
    std::vector<Division*> StartDivision;
    std::vector<Squadron*> StartSquadron;
    std::vector<TaskForce*> StartTaskForce;

private:
    std::deque<Division> divisions_;
    std::deque<Squadron> squadrons_;
    std::deque<TaskForce> taskForces_;
    std::deque<Ship> ships_;
    std::map<int, int> existingShips_;  // By row of the warship table.
};

// Every unit in play: the divisions, then the squadrons, then the task forces.
template <typename Visit>
void ForEachUnit(const UnitManager& registry, Visit visit) {
    for (Division& division : registry.dvn) visit(division);
    for (Squadron& squadron : registry.sqn) visit(squadron);
    for (TaskForce& taskForce : registry.tf) visit(taskForce);
}

// The units of a table by where they stand at this moment, in slot order.
template <typename T, int Capacity, typename Map>
PerLocation<std::vector<T*>> ByLocation(const SlotTable<T, Capacity>& table, const Map& map) {
    PerLocation<std::vector<T*>> units(map);
    for (T& unit : table) units[*unit.Location].push_back(&unit);
    return units;
}

}  // namespace varnholt
