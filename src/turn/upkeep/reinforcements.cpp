/*
 * Runs the upkeep steps in an order that matters, since later steps read the points, supply and
 * ownership left by earlier ones.
 */
#include "turn/upkeep/reinforcements.h"

#include "game/territory.h"
#include "turn/upkeep/aircraft_upgrades.h"
#include "turn/upkeep/guerrillas.h"
#include "turn/upkeep/industry.h"
#include "turn/upkeep/production.h"
#include "turn/upkeep/replenishment.h"
#include "turn/upkeep/schedule.h"
#include "turn/upkeep/supply.h"
#include "turn/upkeep/weather.h"
#include "world/population.h"

namespace varnholt {

void AddReinforcements(GameLogic& game) {
    CalculateIndustryScores(game);
    UpdateWeather(game);
    UpdateSupplyLines(game, true);

    // Counted before anything lands, so that this turn's arrivals do not decide which shipyards
    // work.
    const auto survivors = CountTroops(game);
    RepairBases(game);
    ReplenishDivisions(game);
    RecruitLocals(game);
    LandScheduledGroups(game);
    if (game.victory.RandomizedReinforcements) {
        ProduceLandAndAirUnits(game);
        if (game.victory.Naval) LaunchTaskForces(game, survivors);
    }
    RaiseGuerrillas(game);

    // Landings can change who holds a place, and the squadrons and fleets below are replenished
    // only where their own side holds it.
    UpdateBaseOwnership(game);
    AddTerritoryIntel(game.lman);

    ReplenishSquadrons(game);
    RefitFleets(game);
    UpgradeAircraft(game);
}

}  // namespace varnholt
