#pragma once

#include "world/world.h"

namespace varnholt {

enum class Movement {
    MOVEMENT_SEA = -2,
    MOVEMENT_LAND = -1,
    ERROR_OUT_OF_RANGE_LAND = 1,
    ERROR_OUT_OF_RANGE_SEA = 2,
    ERROR_SOURCE_LANDLOCKED = 3,
    ERROR_DESTINATION_LANDLOCKED = 4,
    ERROR_OTHER = 5,
    ERROR_NO_ROUTE = 6,
    ERROR_NAVAL_MOVEMENT_BANNED = 7,
    ERROR_OTHER_SEA_REGION = 8,
    ERROR_NATION_BANNED = 9,
};
using enum Movement;

constexpr bool IsPossible(Movement movement) {
    return movement == MOVEMENT_LAND || movement == MOVEMENT_SEA;
}

// Given to a land check, it makes the check search for a real road. Without one the check answers from the turn's
// table of accessible bases, which is stricter and cheap enough for the computer player's many questions.
struct PathFinder {
    std::vector<Location*> LastCalculatedPath;  // Empty after a move to a direct neighbour.
};

Movement DivisionCanMoveByLand(const World& world, const Division& division, const Location& destination,
                               PathFinder* finder = nullptr);
Movement DivisionCanMoveBySea(const World& world, const Division& division, const Location& destination);
// By land if it can, else by sea. When neither works, the reason is the land's.
Movement DivisionCanMove(const World& world, const Division& division, const Location& destination, bool seaAllowed,
                         PathFinder* finder = nullptr);
// The same within the computer player's restraints: garrisons stay, and a nation not fully at war does not attack.
Movement AIDivisionCanMove(const World& world, const Division& division, const Location& destination, bool seaAllowed,
                           PathFinder* finder = nullptr);

bool AITaskforceCanMove(const World& world, const TaskForce& taskForce, const Location& destination);
bool NavalUnitCanMove(const World& world, const Location& origin, const Location& destination);

}  // namespace varnholt
