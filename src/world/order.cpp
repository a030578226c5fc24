/*
 * Puts order types into words and ties a new order to the unit that carries it out. Both text
 * functions read from one switch, so an order's description and its joining word stay side by
 * side. Constructing an `Order` also changes the unit, which from then on points at it.
 */
#include "world/order.h"

#include "world/localisation.h"
#include "world/units/unit.h"

namespace varnholt {
namespace {

struct OrderWords {
    std::string Description;
    // Carries its own spaces, so description, joining word and place name can simply be strung
    // together. Where no preposition is wanted it is a single space.
    std::string JoiningWord;
};

// Without a default label, compilers can warn when a new type has no case. A value outside the
// enum reaches the return after the switch.
OrderWords WordsOf(OrderType type) {
    // clang-format off
    switch (type) {
        case ORDER_MOVE_GROUND:          return {GetString(TEXT_MOVE),                " to "};
        case ORDER_PARADROP:             return {GetString(TEXT_PARADROP),            " into "};
        case ORDER_MOVE_SEATRANSPORT:    return {GetString(TEXT_SEA_TRANSPORT),       " to "};
        case ORDER_AIRASSAULT:           return {"Helicopter assault",                " at "};
        case ORDER_RECRUIT:              return {"Recruit locals",                    " at "};
        case ORDER_HELI_RAID:            return {"Raid (by helicopter)",              " "};
        case ORDER_SEA_RAID:             return {"Raid (by sea)",                     " "};
        case ORDER_REBASE:               return {GetString(TEXT_REBASE),              " to "};
        case ORDER_CAP:                  return {GetString(TEXT_CAP),                 " over "};
        case ORDER_STRIKE:               return {GetString(TEXT_LAND_STRIKE),         " at "};
        case ORDER_NAVALSTRIKE:          return {GetString(TEXT_NAVAL_STRIKE),        " at "};
        case ORDER_KAMIKAZE:             return {"Kamikaze strike",                   " at "};
        case ORDER_NUCLEARSTRIKE:        return {"Nuclear strike",                    " at "};
        case ORDER_RECON:                return {GetString(TEXT_RECON),               " "};
        case ORDER_STRATEGICBOMBING:     return {GetString(TEXT_STRATEGIC_BOMBING),   " at "};
        case ORDER_SEAD:                 return {"Suppression of enemy air defences", " near "};
        case ORDER_MOVE_SEA:             return {GetString(TEXT_MOVE__SEA),           " to "};
        case ORDER_BOMBARD:              return {GetString(TEXT_BOMBARD),             " "};
        case ORDER_CONVOYATTACK:         return {GetString(TEXT_CONVOY_ATTACK),       " near "};
        case ORDER_NAVAL_NUCLEAR_STRIKE: return {"Nuclear strike",                    " at "};
    }
    // clang-format on
    return {"INVALID ORDER CODE", "INVALID ORDER CODE"};
}

}  // namespace

std::string GetDescription(OrderType type) {
    return WordsOf(type).Description;
}

std::string GetJoiningWord(OrderType type) {
    return WordsOf(type).JoiningWord;
}

// `Path` is built from the members `Origin` and `Location`, so the class must declare those before
// it. The unit is given this object's address in place of its previous order, so a copy of the
// order would not be the one the unit points at.
Order::Order(varnholt::Unit& unit, varnholt::Location& target, OrderType type)
    : Unit(&unit), Location(&target), Origin(unit.Location), Type(type), Path{Origin, Location} {
    unit.Order = this;
}

}  // namespace varnholt
