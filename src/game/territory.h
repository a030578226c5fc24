#pragma once

#include "game/game_logic.h"

namespace varnholt {

// The men that each side's divisions have at each location.
PerLocation<PerSide<int>> CountTroops(const World& world);

// Keeps, for the report of a capture that the division may bring about there, how it came to its place without an
// order of its own. `logged` when the line has gone into the log of the place already.
void NoteArrival(GameLogic& game, const Division& division, std::string line, bool logged);

// The report of a place that changes hands by some other way than capture says what handed it over.
void ReportHandOver(GameLogic& game, const Location& place, const std::string& cause);

// Hands over every location whose holder has no more than a remnant left in the face of a stronger enemy.
void UpdateBaseOwnership(GameLogic& game);

// All of the nation's land goes to the conqueror, and what forces it has there lay down their arms.
void NationalSurrender(GameLogic& game, Nation conquered, Side conqueror);

}  // namespace varnholt
