#pragma once

#include "game/game_logic.h"

namespace varnholt {

// The upkeep after a turn's combat: industry, weather and supply, replacements, new units, repairs and new aircraft.
// What a side gains goes into `LocationReinforcementAAR`, in the places where a battle report has its losses.
void AddReinforcements(GameLogic& game);

}  // namespace varnholt
