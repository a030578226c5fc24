/*
 * Writes newly arrived units and end-of-turn notes into the reports of the place concerned. Each
 * `ReportArrival` enters the unit's strength and then the unit itself, and follows its `Location`
 * unchecked, so the unit must be placed first.
 */
#include "turn/upkeep/arrivals.h"

namespace varnholt {

void ReportArrival(GameLogic& game, const Division& division) {
    AAR& report = game.LocationReinforcementAAR[*division.Location];
    // `AddLoss` carries the strength that came in here, not men who were lost.
    report.AddLoss(division.Team, {division.Strength, division.Armour, division.Guns});
    report.AddInvolvedDivision(division, ROLE_ATTACKING);
}

void ReportArrival(GameLogic& game, const Squadron& squadron) {
    AAR& report = game.LocationReinforcementAAR[*squadron.Location];
    report.AddLoss(squadron.Team, *squadron.Type, squadron.Strength);
    report.AddInvolvedSquadron(squadron, ROLE_CAP, FATE_SUCCESS, *squadron.Location);
}

void ReportArrival(GameLogic& game, const TaskForce& taskForce) {
    AAR& report = game.LocationReinforcementAAR[*taskForce.Location];
    // The ships come first: were the task force already in the replay, they would be shown sinking.
    for (const Ship* ship : taskForce.Ships) report.AddLoss(*ship);
    report.AddInvolvedTaskForce(taskForce);
}

void AddUpkeepLine(GameLogic& game, const Location& location, std::string_view line) {
    game.LocationAAR[location].AddLogLine(line, CATEGORY_ENDTURN);
}

}  // namespace varnholt
