#pragma once

#include <string>

#include "data/theatre/theatre.h"
#include "game/game_logic.h"
#include "save/save_file.h"

// Both take a game that was just made from its start settings. `OpenGame` comes next.
namespace varnholt {

struct LoadResult {
    bool Loaded = false;
    // For the player, as plain text: why the file was refused, or else a warning or nothing.
    std::string Message;
};

// Loads the saved game or mission that `game.start.LoadFile` names. A file that is refused changes nothing.
[[nodiscard]] LoadResult LoadEncodedFile(GameLogic& game, const Theatre& theatre);

// The record must have passed the validator. A saved game brings its own players and difficulty; a mission keeps those
// of the start settings.
void LoadGame(GameLogic& game, const Theatre& theatre, const SaveFile& save);

}  // namespace varnholt
