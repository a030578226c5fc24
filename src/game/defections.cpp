/*
 * Finds the defection that fell in the turn before this one by comparing month indexes, with no
 * stored state.
 */
#include "game/defections.h"

namespace varnholt {
namespace {

constexpr const Defection* DEFECTIONS[] = {&NEW_ORDER};

}  // namespace

const Defection* TurnedLastTurn(const GameLogic& game, const Division& division) {
    const std::chrono::days turn{game.DisplayTimeIncrement};
    const int lastTurnBegan = DateInt(game.date - 2 * turn);
    const int lastTurnEnded = DateInt(game.date - turn);
    for (const Defection* defection : DEFECTIONS) {
        // With two-day turns, October's event matches on 3 October (29 September to 1 October) but
        // not on 5 October.
        const bool fellDue = lastTurnBegan < defection->Month && defection->Month <= lastTurnEnded;
        if (fellDue && division.Nationality == defection->TurnedTo) return defection;
    }
    return nullptr;
}

}  // namespace varnholt
