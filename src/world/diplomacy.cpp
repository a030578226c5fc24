/*
 * Says how deeply an order draws a nation into the war, and puts such a level into words. The
 * level depends on the kind of order and on where its target lies: on the giver's own side, at the
 * front or behind it. GetDiplomacyStateAfterOrder first rules out cases with no second nation or
 * no land, then picks one of the three levels from the table.
 */
#include "world/diplomacy.h"

#include "base/numbers.h"
#include "world/map/location.h"

namespace varnholt {
namespace {

// The levels that one kind of order implies, by the place of its target.
struct Escalation {
    DiplomacyLevel OnOwnSide = DIPLOMACY_NEUTRAL;
    DiplomacyLevel AtTheFront = DIPLOMACY_NEUTRAL;
    DiplomacyLevel BehindTheFront = DIPLOMACY_NEUTRAL;
};

Escalation EscalationOf(OrderType type) {
    // clang-format off
    switch (type) {
        case ORDER_MOVE_GROUND:
        case ORDER_PARADROP:
        case ORDER_MOVE_SEATRANSPORT:    return {DIPLOMACY_LAND_WAR, DIPLOMACY_LAND_WAR,      DIPLOMACY_LAND_WAR};
        case ORDER_CAP:
        case ORDER_RECON:                return {DIPLOMACY_LIMITED,  DIPLOMACY_LIMITED,       DIPLOMACY_LAND_WAR};
        case ORDER_REBASE:               return {DIPLOMACY_LIMITED,  DIPLOMACY_NEUTRAL,       DIPLOMACY_NEUTRAL};
        case ORDER_STRIKE:
        case ORDER_NAVALSTRIKE:
        case ORDER_KAMIKAZE:
        // The same raid weighs more in depth: against a front-line base it means a limited war,
        // and behind the front open war.
        case ORDER_STRATEGICBOMBING:     return {DIPLOMACY_LIMITED,  DIPLOMACY_FULL_TACTICAL, DIPLOMACY_FULL_STRATEGIC};
        case ORDER_NUCLEARSTRIKE:
        case ORDER_NAVAL_NUCLEAR_STRIKE: return {DIPLOMACY_NEUTRAL,  DIPLOMACY_NUCLEAR,       DIPLOMACY_NUCLEAR};
        // Sailing counts only towards a nation on the same side; enemy waters or ports imply
        // nothing by themselves.
        case ORDER_MOVE_SEA:             return {DIPLOMACY_LAND_WAR, DIPLOMACY_NEUTRAL,       DIPLOMACY_NEUTRAL};
        case ORDER_BOMBARD:
        case ORDER_CONVOYATTACK:         return {DIPLOMACY_LAND_WAR, DIPLOMACY_LAND_WAR,      DIPLOMACY_FULL_TACTICAL};
        // Orders not listed leave all three levels neutral.
        default:                         return {};
    }
    // clang-format on
}

}  // namespace

std::string GetDiplomaticDescription(DiplomacyLevel level, Side side, const Teams& teams) {
    const std::string friends = teams.GetName(side);
    const std::string enemies = teams.GetName(OtherTeam(side));
    switch (level) {
        case DIPLOMACY_NEUTRAL: return "neutral";
        case DIPLOMACY_LIMITED: return "providing air support to the " + friends;
        case DIPLOMACY_LAND_WAR: return "sending land forces to support the " + friends;
        case DIPLOMACY_FULL_TACTICAL: return "engaged in a limited conventional war against the " + enemies;
        case DIPLOMACY_FULL_STRATEGIC: return "engaged in open war against the " + enemies;
        case DIPLOMACY_NUCLEAR: return "engaged in nuclear war against the " + enemies;
    }
    // The switch has no default, so compilers can warn when a new level lacks a text; only a value
    // outside the enum gets here.
    return {};
}

DiplomacyLevel GetDiplomacyStateAfterOrder(Nation targetNation, Nation initiatingNation, OrderType orderType,
                                           bool frontlineBase, const Location& location) {
    // Negative ids stand for no nation and must be sifted out before GetTeam is asked about them.
    // An order against the nation's own ground implies nothing either.
    const bool twoNations =
        ToInt(targetNation) >= 0 && ToInt(initiatingNation) >= 0 && targetNation != initiatingNation;
    if (!twoNations || location.Ocean) return DIPLOMACY_NEUTRAL;

    const Escalation escalation = EscalationOf(orderType);
    if (Nations::GetTeam(targetNation) == Nations::GetTeam(initiatingNation)) return escalation.OnOwnSide;
    // The front matters only between enemies; the same-side case has already returned.
    return frontlineBase ? escalation.AtTheFront : escalation.BehindTheFront;
}

}  // namespace varnholt
