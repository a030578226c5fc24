#pragma once

#include "game/game_logic.h"
#include "save/save_file.h"

namespace varnholt {

// The game as it stands between two turns. Orders, reports and weather are not part of it.
SaveFile MakeSaveFile(const GameLogic& game);

// Replaces the game's save slot. When that fails, the slot still holds what it held.
[[nodiscard]] bool SaveGame(const GameLogic& game);

}  // namespace varnholt
