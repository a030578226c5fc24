#pragma once

#include "game/game_logic.h"

namespace varnholt {

// Empties the queue, as the screen would.
inline std::vector<std::string> TakeNews(GameLogic& game) {
    std::vector<std::string> messages;
    for (const NewsEvent& item : game.NewsQueue) messages.push_back(item.Message);
    game.NewsQueue.clear();
    return messages;
}

}  // namespace varnholt
