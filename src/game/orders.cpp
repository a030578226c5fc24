/*
 * Gives, replaces and takes back the orders of units, and works out how far squadrons can fly. A
 * new order meets the general refusals of `RefuseOrder` first, then the monthly nuclear limit or a
 * route check, and the unit's earlier order is replaced only when both let it through.
 * `game.orderStore` holds the orders that units point to, so those links have to be cut before it
 * is cleared.
 */
#include "game/orders.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "game/order_rules.h"
#include "world/movement.h"

namespace varnholt {
namespace {

bool IsMove(OrderType type) {
    return IsOneOf(type, ORDER_REBASE, ORDER_MOVE_GROUND, ORDER_MOVE_SEATRANSPORT, ORDER_MOVE_SEA);
}

std::string RefuseNuclearStrike(const GameLogic& game, const Unit& unit) {
    // The unit's own strike is left out of the count, so it can be aimed elsewhere even when the
    // month's limit is reached.
    const auto others = std::ranges::count_if(
        game.order, [&unit](const Order& order) { return order.Type == ORDER_NUCLEARSTRIKE && order.Unit != &unit; });
    if (others < NUCLEAR_STRIKES_PER_MONTH) return {};
    return fmt::format("A maximum of {} nuclear strikes are authorized per month.\n", NUCLEAR_STRIKES_PER_MONTH);
}

std::string RefuseMove(const GameLogic& game, const Division& division, const Location& target, Movement movement) {
    switch (movement) {
        case MOVEMENT_LAND:
        case MOVEMENT_SEA: return {};
        case ERROR_OUT_OF_RANGE_LAND:
            return fmt::format("Out of range!\n{} can only move {}km by road.", division.Name,
                               Grouped(division.Type->GetMovementRadius()));
        case ERROR_OUT_OF_RANGE_SEA:
            return fmt::format("Out of range!\n{} can only move {}km by sea.", division.Name,
                               Grouped(division.Type->SeaMovementRadius));
        case ERROR_NAVAL_MOVEMENT_BANNED:
            return game.teams.GetName(division.Team) + " cannot transport troops by sea in this campaign.";
        case ERROR_SOURCE_LANDLOCKED:
            return fmt::format("Sea travel not possible; {} is landlocked.", division.Location->Name);
        case ERROR_DESTINATION_LANDLOCKED:
            return fmt::format("Sea travel not possible; {} is landlocked.", target.Name);
        default: return "No valid route exists.";
    }
}

// What can only be told once the order is known to be no cancellation.
std::string RefuseExecution(const GameLogic& game, const Unit& unit, const Location& target, OrderType type,
                            PathFinder& finder) {
    if (type == ORDER_NUCLEARSTRIKE) return RefuseNuclearStrike(game, unit);
    const auto* division = As<Division>(unit);
    // Both moves use `division` without a null test, so the unit must be a division by the time
    // this runs.
    if (type == ORDER_MOVE_GROUND)
        return RefuseMove(game, *division, target, DivisionCanMoveByLand(game, *division, target, &finder));
    if (type == ORDER_MOVE_SEATRANSPORT)
        return RefuseMove(game, *division, target, DivisionCanMoveBySea(game, *division, target));
    return {};
}

void Record(GameLogic& game, Unit& unit, Location& target, OrderType type, std::vector<Location*> road) {
    // The old order goes first because `DeleteOrder` clears `AboardShips`, which a sea transport
    // has to find set at the end.
    DeleteOrder(game, unit.Order);
    Order& order = game.orderStore.emplace_back(unit, target, type);
    if (!road.empty()) order.Path = std::move(road);
    game.order.Add(order);
    game.OrderCount = std::max(game.OrderCount, order.Index);
    if (type == ORDER_MOVE_SEATRANSPORT) As<Division>(unit)->AboardShips = true;
}

}  // namespace

std::string AddOrder(GameLogic& game, Unit& unit, Location& target, OrderType type) {
    if (std::string refusal = RefuseOrder(game, unit, target, type); !refusal.empty()) return refusal;
    // Comes before the route check and the slot limit, neither of which should stop an order from
    // being taken back.
    if (IsMove(type) && &target == unit.Location) {
        DeleteOrder(game, unit.Order);
        return {};
    }

    // The land check leaves its road in here, and `Record` stores it without a second search.
    PathFinder finder;
    if (std::string refusal = RefuseExecution(game, unit, target, type, finder); !refusal.empty()) return refusal;
    // With the list full, a unit that has an order can still change it, since `Record` removes the
    // old one before adding the new.
    if (game.order.FreeSlots() == 0 && unit.Order == nullptr) return "Too many orders";
    Record(game, unit, target, type, std::move(finder.LastCalculatedPath));
    return {};
}

void DeleteOrder(GameLogic& game, Order* order) {
    if (order == nullptr) return;
    game.order.Remove(*order);
    // An order that its unit no longer holds leaves the list, but must not wipe the one that took
    // its place.
    if (order->Unit->Order != order) return;
    order->Unit->Order = nullptr;
    // Troops who are not to sail after all go ashore again, or enemy fleets would attack transports that never left.
    if (auto* division = As<Division>(*order->Unit)) division->AboardShips = false;
}

void ClearOrders(GameLogic& game) {
    // Unlinks the units first, as clearing the store destroys the orders they point to.
    for (Order& order : game.order) DeleteOrder(game, &order);
    game.orderStore.clear();
}

float MissionRadius(const GameLogic& game, const Squadron& squadron) {
    float radius = UnrefuelledRadius(squadron);
    if (squadron.Type->AARCapable) radius += game.uman.TankerRangeBoost(*squadron.Location, squadron.Team);
    return radius;
}

float UnrefuelledRadius(const Squadron& squadron) {
    return squadron.Type->Range * RANGE_FACTOR + (squadron.Carrier != nullptr ? CARRIER_TRAVEL_RANGE : 0);
}

}  // namespace varnholt
