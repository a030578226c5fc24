#pragma once

#include <string_view>

#include "game/game_logic.h"

namespace varnholt {

// An event of the calendar that hands a nation's troops to the other side wherever they stand. The places of the
// enemy where they stood fall to them in the turn after, and the event's news is why.
struct Defection {
    int Month;  // Its month index.
    Nation TurnedTo;
    std::string_view News;
};

constexpr Defection NEW_ORDER{DateInt(10, 1965), INDONESIA_NEW_ORDER,
                              "Suharto overthrows Sukarno; Indonesian 'New Order' begins."};

// The event that turned the division where it stands in the turn before this one; none for troops that did not
// change sides then. Nothing of it is kept: as with the calendar itself, the date and the division tell.
const Defection* TurnedLastTurn(const GameLogic& game, const Division& division);

}  // namespace varnholt
