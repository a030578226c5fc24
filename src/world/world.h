#pragma once

#include <string>

#include "base/calendar.h"
#include "base/random.h"
#include "world/diplomacy.h"
#include "world/equipment/type_tables.h"
#include "world/map/location_manager.h"
#include "world/scenario.h"
#include "world/units/unit_manager.h"

namespace varnholt {

// One theatre at one moment: the map, the forces on it and the nations' part in the war.
struct World {
    World(const TypeTables& typeTables, Random& generator) : tables(typeTables), random(generator) {}

    // Takes the scenario's map, settings, side names, diplomacy and start date, and leaves no unit in the registry.
    void SetScenario(Scenario scenario);
    void SetDate(Date today);

    // The first of that name, or null.
    const WarshipType* GetShipType(std::string_view name) const { return GetShipTypeByName(tables.Warships, name); }
    const TaskForceType* GetTaskForceType(std::string_view name) const {
        return GetTaskForceTypeByName(tables.TaskForces, name);
    }

    const TypeTables& tables;
    Random& random;

    std::string Campaign;
    VictoryCondition victory;
    Date date;
    int DateStatic = -1;  // The month index of `date`.
    Teams teams;
    DiplomacyTable DiplomaticStatus;
    DiplomacyTable OldDiplomaticStatus;  // As it stood before the latest changes were announced.
    LocationManager lman;
    UnitManager uman;
};

}  // namespace varnholt
