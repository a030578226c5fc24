/*
 * Moves a scenario into the world: units go first because they point at locations, while side
 * names and start date follow the settings they are read from.
 */
#include "world/world.h"

namespace varnholt {

void World::SetScenario(Scenario scenario) {
    uman.InitialiseUnits();
    lman.Initialise(std::move(scenario.Locations));
    Campaign = std::move(scenario.Key);
    victory = std::move(scenario.Settings);
    teams = {victory.TeamNames[AXIS], victory.TeamNames[ALLIED]};
    OldDiplomaticStatus = DiplomaticStatus = victory.Diplomacy;
    SetDate(MakeDate(victory.StartYear, victory.StartMonth, 1));
}

void World::SetDate(Date today) {
    date = today;
    DateStatic = DateInt(today);
}

}  // namespace varnholt
