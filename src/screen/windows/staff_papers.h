#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_logic.h"

// What the statistics window has to say on intelligence, communications and diplomacy.
namespace varnholt {

// A dated message to the player.
struct Dispatch {
    std::string Address;
    std::string Subject;
    std::string Body;
};

// For the human player (0 or 1) whose turn it is; nothing while there is nothing to report.
std::optional<Dispatch> IntelligenceDispatch(const GameLogic& game, int player);
// The friendly computer player's briefing.
Dispatch AlliedDispatch(const GameLogic& game);

struct DiplomacyGroup {
    std::string Heading;
    std::vector<Nation> Members;
};

// How far a nation at that level is drawn into the war, as a heading.
std::string_view InvolvementHeading(DiplomacyLevel level);
// The nations with land or forces in the theatre, from the neutral to the most deeply involved.
std::vector<DiplomacyGroup> NationsByInvolvement(const World& world);

}  // namespace varnholt
