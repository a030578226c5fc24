/*
 * Works out what the orders screen can offer for a selection of units: which orders, where their
 * buttons go, a text summary, the reach to draw and a warning before an escalating order. The
 * first unit's kind decides which rules apply to orders and reach, so those functions return early
 * for an empty selection. Divisions and squadrons are narrowed to the orders that they have in
 * common, whereas task forces are judged by their ships together. The functions read the game and
 * the units without changing them.
 */
#include "screen/orders/order_choices.h"

#include <map>

#include <fmt/core.h>

#include "game/orders.h"
#include "screen/pages/forces_at_base.h"
#include "world/strength_text.h"

namespace varnholt {
namespace {

// From then on paratroops are trained for helicopter assaults too.
constexpr int AIR_ASSAULT_TRAINING_DATE = DateInt(1, 1970);
constexpr int NUCLEAR_START_DATE = DateInt(8, 1945);

// In the order of their buttons.
constexpr OrderType GROUND_ORDERS[] = {ORDER_MOVE_GROUND, ORDER_MOVE_SEATRANSPORT, ORDER_PARADROP, ORDER_AIRASSAULT,
                                       ORDER_HELI_RAID,   ORDER_SEA_RAID,          ORDER_RECRUIT};
constexpr OrderType AIR_ORDERS[] = {ORDER_CAP,  ORDER_STRIKE, ORDER_NAVALSTRIKE, ORDER_STRATEGICBOMBING,
                                    ORDER_SEAD, ORDER_RECON,  ORDER_REBASE,      ORDER_NUCLEARSTRIKE};
constexpr OrderType NAVAL_ORDERS[] = {ORDER_MOVE_SEA, ORDER_BOMBARD, ORDER_NAVAL_NUCLEAR_STRIKE};

// OrderPlaces walks this list to lay out the buttons, so the order within the arrays is what the
// player sees.
std::span<const OrderType> ButtonOrder(UnitKind kind) {
    if (kind == UnitKind::Division) return GROUND_ORDERS;
    if (kind == UnitKind::Squadron) return AIR_ORDERS;
    return NAVAL_ORDERS;
}

// Picks out the units of one kind in selection order. Units of other kinds are skipped, so the
// result may be empty even if the selection is not.
template <typename T>
std::vector<const T*> All(Selection units) {
    std::vector<const T*> found;
    for (const Unit* unit : units) {
        if (const T* match = As<T>(*unit)) found.push_back(match);
    }
    return found;
}

// Orders without a case of their own, such as ORDER_MOVE_GROUND, are open to every division. An
// order added to GROUND_ORDERS is therefore offered everywhere until it gets a case here.
bool CanCarryOut(const GameLogic& game, const Division& division, OrderType order) {
    const DivisionType& type = *division.Type;
    const bool coastal = !division.Location->LandLocked;
    // clang-format off
    switch (order) {
        // Sea transport needs both a base with access to the sea and the side's permission in the
        // victory settings.
        case ORDER_MOVE_SEATRANSPORT: return coastal && game.victory.AllowNavalMoves[division.Team];
        case ORDER_PARADROP:          return type.Airborne;
        case ORDER_AIRASSAULT:        return type.Airmobile || (type.Airborne && game.DateStatic >= AIR_ASSAULT_TRAINING_DATE);
        case ORDER_HELI_RAID:         return type.HeliRaider;
        case ORDER_SEA_RAID:          return coastal && type.SeaRaider;
        case ORDER_RECRUIT:           return type.GuerillaRecruiter;
        default:                      return true;
    }
    // clang-format on
}

bool CanCarryOut(const GameLogic& game, const Squadron& squadron, OrderType order) {
    const AircraftType& type = *squadron.Type;
    // A loadout with an empty list of stores counts as unarmed.
    const bool armed = type.Loadout && !type.Loadout->Stores.empty();
    // The scenario must allow the weapons and the date must have been reached; the start date
    // itself counts.
    const bool nuclearWar = game.victory.NuclearWeapons && game.DateStatic >= NUCLEAR_START_DATE;
    // clang-format off
    switch (order) {
        case ORDER_CAP:              return type.IsFighter() || type.CAPLoadout;
        // Armament alone is enough for a strike, even without stores, while naval strike and SEAD
        // below need a stocked loadout.
        case ORDER_STRIKE:           return squadron.StrikeCapable() || type.Armament != 0;
        case ORDER_NAVALSTRIKE:      return armed && (squadron.NavalStrikeCapable() || type.NavalStrikeLoadout);
        // Helicopters and reconnaissance aircraft are refused even if the squadron is otherwise
        // capable.
        case ORDER_STRATEGICBOMBING: return squadron.StrategicBombingCapable() && !IsOneOf(type.Class, HELICOPTER, RECON);
        case ORDER_SEAD:             return armed && (squadron.SEADCapable() || type.SEADLoadout);
        case ORDER_RECON:            return type.Class != TANKER;
        case ORDER_NUCLEARSTRIKE:    return nuclearWar && type.Loadout && type.NuclearCapable;
        default:                     return true;
    }
    // clang-format on
}

// Starts from the full list and strikes out what any unit of type T cannot do, which keeps the
// button order. If one division is Airborne and another is not, ORDER_PARADROP goes, but
// ORDER_MOVE_GROUND stays.
template <typename T>
std::vector<OrderType> CommonOrders(const GameLogic& game, Selection units, std::span<const OrderType> orders) {
    std::vector<OrderType> common(orders.begin(), orders.end());
    for (const T* unit : All<T>(units))
        std::erase_if(common, [&](OrderType order) { return !CanCarryOut(game, *unit, order); });
    return common;
}

std::vector<const Ship*> ShipsOf(Selection units) {
    std::vector<const Ship*> ships;
    for (const TaskForce* taskForce : All<TaskForce>(units))
        ships.insert(ships.end(), taskForce->Ships.begin(), taskForce->Ships.end());
    return ships;
}

std::vector<OrderType> NavalOrders(const GameLogic& game, Selection units) {
    // One capable ship in any of the selected fleets is enough.
    const bool nuclear =
        std::ranges::any_of(ShipsOf(units), [](const Ship* ship) { return ship->Type->NuclearCapable; });
    if (nuclear && game.victory.NuclearWeapons) return {std::begin(NAVAL_ORDERS), std::end(NAVAL_ORDERS)};
    return {ORDER_MOVE_SEA, ORDER_BOMBARD};
}

std::string SummariseDivisions(Selection units) {
    ForcesAtBase total;
    for (const Division* division : All<Division>(units)) total.Add(*division);
    return GroundStr(total.Men, total.Armour, total.Guns, FULL_INTEL);
}

// Types lie in one table, so their addresses are in the table's order.
std::string SummariseSquadrons(Selection units) {
    std::map<const AircraftType*, int> aircraft;
    for (const Squadron* squadron : All<Squadron>(units))
        aircraft[squadron->Type] = SaturatingAdd(aircraft[squadron->Type], squadron->Strength);
    std::string lines;
    for (const auto& [type, count] : aircraft) {
        // A type whose squadrons have no aircraft left gets no line.
        if (count > 0) lines += fmt::format("{}x {}\n", count, type->Name);
    }
    return lines;
}

std::string SummariseTaskForces(Selection units) {
    std::map<const WarshipType*, int> ships;
    // Counts single ships across all selected fleets, so three of one type in two fleets make one
    // line with 3x.
    for (const Ship* ship : ShipsOf(units)) ++ships[ship->Type];
    std::string lines;
    for (const auto& [type, count] : ships)
        lines += fmt::format("{}x {} {}\n", count, type->Name, WarshipType::FullClassString(type->Class));
    return lines;
}

RangeIcon IconOf(Mobility mobility) {
    // Indexed by the value of Mobility, so the icons must stay in the order of that enumeration.
    constexpr EnumArray<Mobility, RangeIcon, 4> ICONS{RangeIcon::Infantry, RangeIcon::Truck, RangeIcon::Tank,
                                                      RangeIcon::Horse};
    return ICONS[mobility];
}

// Gives nothing if no division is Airborne or Airmobile. A division that is both counts as
// Airborne.
std::optional<Reach> AirliftOf(const std::vector<const Division*>& divisions) {
    Reach lift{RangeKind::Air, 0, {}};
    for (const Division* division : divisions) {
        const DivisionType& type = *division->Type;
        if (!type.Airborne && !type.Airmobile) continue;
        lift.Kilometres = type.Airborne ? AIRBORNE_TRANSPORT_RANGE : type.HeliMovementRadius;
        const RangeIcon icon = type.Airborne ? RangeIcon::Airborne : RangeIcon::Helicopter;
        // Each icon is listed once, however many divisions share it.
        if (!Contains(lift.Icons, icon)) lift.Icons.push_back(icon);
    }
    return lift.Icons.empty() ? std::nullopt : std::optional{lift};
}

// Needs at least one division, because the minimum of an empty list is undefined; ReachOf calls it
// only when the first unit is a division. The slowest division sets the land radius, and its
// location decides about land and sea for the whole selection.
std::vector<Reach> GroundReach(const std::vector<const Division*>& divisions) {
    const Division& slowest = *std::ranges::min(divisions, {}, [](auto* unit) { return unit->Type->MovementRadius; });
    const Location& base = *slowest.Location;
    // From an ocean base the land reach is kept in the list with a radius of 0 rather than left
    // out.
    std::vector<Reach> reach{
        {RangeKind::Land, base.Ocean ? 0 : slowest.Type->GetMovementRadius(), {IconOf(slowest.Type->MovementType)}}};
    if (!base.LandLocked) reach.push_back({RangeKind::Sea, SEA_TRANSPORT_RANGE, {RangeIcon::Sea}});
    if (const auto lift = AirliftOf(divisions)) reach.push_back(*lift);
    return reach;
}

// Finds the unit with the smallest range, then measures that unit again for the result. There must
// be at least one unit of type T, which the callers ensure by looking at the first unit's kind.
template <typename T, typename Range>
float Shortest(Selection units, Range range) {
    return range(std::ranges::min(All<T>(units), {}, range));
}

}  // namespace

std::vector<OrderType> OfferedOrders(const GameLogic& game, Selection units) {
    if (units.empty()) return {};
    if (units.front()->Kind == UnitKind::Division) return CommonOrders<Division>(game, units, GROUND_ORDERS);
    if (units.front()->Kind == UnitKind::Squadron) return CommonOrders<Squadron>(game, units, AIR_ORDERS);
    return NavalOrders(game, units);
}

// Divisions and squadrons are offered only what all of them can do, so whatever a choice of them is offered, some one
// of them alone is offered too; a fleet gets whatever any of its ships can do, so all of them together get it all.
std::vector<OrderType> OrderPlaces(const GameLogic& game, Selection units) {
    if (units.empty()) return {};
    std::vector<OrderType> anyChoice = OfferedOrders(game, units);
    // Asks again for each unit as a selection of its own, through a span of length one over the
    // selection's own element.
    for (Unit* const& unit : units)
        std::ranges::copy(OfferedOrders(game, Selection{&unit, 1}), std::back_inserter(anyChoice));
    std::vector<OrderType> places;
    // Going through the button order both sorts the orders and drops repeats. Take two inland
    // divisions, one only Airborne and one only HeliRaider, before the air assault training date:
    // together they share just ORDER_MOVE_GROUND, but the places are that, ORDER_PARADROP and
    // ORDER_HELI_RAID.
    for (const OrderType order : ButtonOrder(units.front()->Kind)) {
        if (Contains(anyChoice, order)) places.push_back(order);
    }
    return places;
}

std::string SummariseSelection(Selection units) {
    // Unlike the orders, the summary covers units of all three kinds, always in this sequence.
    return SummariseDivisions(units) + SummariseSquadrons(units) + SummariseTaskForces(units);
}

std::vector<Reach> ReachOf(const GameLogic& game, Selection units) {
    if (units.empty()) return {};
    if (units.front()->Kind == UnitKind::Division) return GroundReach(All<Division>(units));
    if (units.front()->Kind == UnitKind::Squadron) {
        // The squadron with the smallest mission radius limits the whole selection.
        const float radius = Shortest<Squadron>(units, [&](auto* unit) { return MissionRadius(game, *unit); });
        return {{RangeKind::Air, radius, {RangeIcon::Aircraft}}};
    }
    return {{RangeKind::Sea, Shortest<TaskForce>(units, [](auto* unit) { return unit->Range(); }), {RangeIcon::Sea}}};
}

// Compares the current diplomatic level with the one that the order would lead to. The text is
// empty if the target is on the unit's own side or the present level is already at least as high.
std::string EscalationWarning(const GameLogic& game, const Unit& unit, const Location& target, OrderType type) {
    // The nationality is taken as of the game's current date, and both the comparison and the
    // message use it.
    const Nation nation = target.EffectiveNationality(game.DateStatic);
    const DiplomacyLevel after = GetDiplomacyStateAfterOrder(nation, unit.Nationality, type, false, target);
    if (target.Team == unit.Team || game.DiplomaticStatus.GetDiplomaticStatus(nation) >= after) return {};
    return "This action will trigger diplomatic escalation with " + Nations::GetName(nation);
}

}  // namespace varnholt
