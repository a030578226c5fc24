#pragma once

#include <span>

#include "game/game_logic.h"
#include "mapview/map_view.h"

namespace varnholt {

// What follows from the ticked units, which are all of one kind and stand in one place.
using Selection = std::span<Unit* const>;

// The orders that every one of them can carry out.
std::vector<OrderType> OfferedOrders(const GameLogic& game, Selection units);

// Every order that some choice among them can be offered, in the order of the buttons: the places that the buttons keep
// however they are ticked.
std::vector<OrderType> OrderPlaces(const GameLogic& game, Selection units);

// Divisions added up on one line; aircraft and ships by type, a line each.
std::string SummariseSelection(Selection units);

struct Reach {
    RangeKind Kind;
    float Kilometres;
    std::vector<RangeIcon> Icons;
};

// How far they can go together, by each means that they have.
std::vector<Reach> ReachOf(const GameLogic& game, Selection units);

// Empty unless the order draws the target's nation deeper into the war.
std::string EscalationWarning(const GameLogic& game, const Unit& unit, const Location& target, OrderType type);

}  // namespace varnholt
