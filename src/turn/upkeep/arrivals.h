#pragma once

#include "game/game_logic.h"

// What the reports say of a unit that has just come into play.
namespace varnholt {

// Its strength goes into its location's reinforcement report, and it into that report's replay.
void ReportArrival(GameLogic& game, const Division& division);
void ReportArrival(GameLogic& game, const Squadron& squadron);
void ReportArrival(GameLogic& game, const TaskForce& taskForce);

// A closing line for the log of the location's battle report.
void AddUpkeepLine(GameLogic& game, const Location& location, std::string_view line);

// What a side learns of a place from the troops that gather there.
constexpr float INTEL_FROM_NEW_DIVISION = 30;

}  // namespace varnholt
