#pragma once

#include "game/computer_player.h"
#include "world/world.h"

// Where history lets the computer send each nation's forces. A human player is not bound by any of this.
namespace varnholt {

enum class Arm { TYPE_GROUND = 1, TYPE_AIR = 2, TYPE_SEA = 3 };
using enum Arm;

bool NationCanReinforce(const World& world, const AI& ai, Nation nation, const Location& location, Arm arm);

bool SouthEastAsianNation(Nation nation);
bool VietnamWarParticipant(Nation nation);
bool CommonwealthNation(Nation nation);
bool IndonesiaNation(Nation nation);

}  // namespace varnholt
