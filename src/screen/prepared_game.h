#pragma once

#include <memory>
#include <string>

#include "data/theatre/theatre.h"
#include "game/game_logic.h"
#include "platform/services.h"

namespace varnholt {

// A game that is set up or loaded, but whose first turn has not begun.
struct PreparedGame {
    std::shared_ptr<GameLogic> Game;  // Null when it was refused.
    std::string Message;              // For the player: why it was refused, or else a warning or nothing.
};

// Writes no file. The game will be saved in the data folder of the services.
PreparedGame PrepareGame(Services& services, const Theatre& theatre, StartSettings start);

}  // namespace varnholt
