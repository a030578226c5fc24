#pragma once

#include <string>
#include <vector>

namespace varnholt {

struct Location;
struct Unit;

enum class OrderType {
    ORDER_MOVE_GROUND = 1,
    ORDER_PARADROP = 2,
    ORDER_MOVE_SEATRANSPORT = 3,
    ORDER_AIRASSAULT = 4,
    ORDER_RECRUIT = 5,
    ORDER_HELI_RAID = 6,
    ORDER_SEA_RAID = 7,

    ORDER_REBASE = 100,
    ORDER_CAP = 101,
    ORDER_STRIKE = 102,
    ORDER_NAVALSTRIKE = 103,
    ORDER_KAMIKAZE = 104,
    ORDER_NUCLEARSTRIKE = 105,
    ORDER_RECON = 106,
    ORDER_STRATEGICBOMBING = 107,
    ORDER_SEAD = 108,

    ORDER_MOVE_SEA = 200,
    ORDER_BOMBARD = 201,
    ORDER_CONVOYATTACK = 202,
    ORDER_NAVAL_NUCLEAR_STRIKE = 203,
};
using enum OrderType;

constexpr bool IsGroundOrder(OrderType type) {
    return type < ORDER_REBASE;
}

constexpr bool IsNavalOrder(OrderType type) {
    return type >= ORDER_MOVE_SEA;
}

constexpr bool IsAirOrder(OrderType type) {
    return !IsGroundOrder(type) && !IsNavalOrder(type);
}

std::string GetDescription(OrderType type);
// What stands between the order's name and its target's, blanks included.
std::string GetJoiningWord(OrderType type);

// What one unit does in the coming turn.
struct Order {
    // Becomes the unit's order, and starts from where the unit is now.
    Order(varnholt::Unit& unit, varnholt::Location& target, OrderType type);
    Order(const Order&) = delete;
    Order& operator=(const Order&) = delete;

    varnholt::Unit* Unit;
    varnholt::Location* Location;
    varnholt::Location* Origin;
    OrderType Type;
    int Index = -1;  // Its slot in the order table.
    // From origin to target, by way of the places that a road march passes. The map draws an arrow for each leg.
    std::vector<varnholt::Location*> Path;
};

}  // namespace varnholt
