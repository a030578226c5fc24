#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/theatre/theatre.h"
#include "game/game_logic.h"

// Each of these takes a game that was just made from its start settings. An unknown campaign throws a `TheatreError`.
namespace varnholt {

// The campaign or sandbox of `game.start`, with its opening forces in play. `OpenGame` comes next.
void SetUpNewGame(GameLogic& game, const Theatre& theatre);

// The map, the settings and the computer players; for a new campaign also its order of battle, not yet in play. Given
// names, only the locations among them are kept, in the map's own order.
void SetCampaign(GameLogic& game, const Theatre& theatre, std::string_view key,
                 std::optional<std::span<const std::string>> locationsInCampaign = std::nullopt);
void SetCampaign(GameLogic& game, Scenario scenario);

// Its place among the locations that were kept; -1 for a location of another map.
int GetLocationIndex(const World& world, const Location& location);

}  // namespace varnholt
