/*
 * Rebuilds a pair of reports for each location, in map order; the reinforcement report is copied
 * before the holder and weather are filled in, so these assignments reach only the other.
 */
#include "game/game_logic.h"

namespace varnholt {

void OpenReports(GameLogic& game) {
    game.LocationAAR.clear();
    game.LocationReinforcementAAR.clear();
    game.Arrivals.clear();
    for (const Location& location : game.lman) {
        AAR report(game, location);
        game.LocationReinforcementAAR.push_back(report);
        report.DefendingTeam = location.Team;
        report.Temperature = location.Temperature;
        report.Weather = location.WeatherQuality;
        game.LocationAAR.push_back(std::move(report));
    }
}

}  // namespace varnholt
