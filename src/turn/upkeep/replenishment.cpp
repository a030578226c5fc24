/*
 * Restores bases, divisions, squadrons and ships after a turn. Divisions and squadrons draw on
 * their side's banked points, in list order, so a unit early in the list can use up what a later
 * one would have had. Ship repairs and new carrier air groups are not charged; they depend on the
 * size of the port and, for air groups, on available industry and a draw. Gains in men and
 * aircraft are entered in the reinforcement report of the place where they occur.
 */
#include "turn/upkeep/replenishment.h"

#include <unordered_map>

#include <fmt/core.h>

#include "turn/upkeep/arrivals.h"
#include "turn/upkeep/industry.h"
#include "world/units/raising.h"

namespace varnholt {
namespace {

constexpr float BASE_REPAIR_PER_TURN = 1;
constexpr float MORALE_RECOVERY_PER_DAY = 10 * 0.08f;
// Drill takes troops this far; the rest is learned in battle.
constexpr float TRAINED_EXPERIENCE = 25;
constexpr float REPLACEMENT_COST_SHARE = 0.5f;
constexpr int AIRCRAFT_COST = 40;
constexpr float MONTHLY_SHIP_REPAIR_PER_BASE_SIZE = 25;
constexpr int SMALLEST_NAVAL_AIR_BASE = 40;
constexpr int EFFORT_FOR_AN_AIR_GROUP = 120000;

bool IsAtOwnBase(const Unit& unit) {
    return unit.Location->Team == unit.Team;
}

// One point is enough to pass: the full cost is charged afterwards and may leave a debt, which
// then stops paid deliveries to the side's later units.
bool IsSolvent(const GameLogic& game, Side side) {
    return game.SavedIndustryPoints[side] > 0;
}

void DraftReplacements(GameLogic& game, Division& division) {
    const Location& base = *division.Location;
    // Reinforce changes the division in place, so the old figures are kept to work out the gain
    // for the report.
    const GroundLosses before{division.Strength, division.Armour, division.Guns};
    const int used = division.Reinforce(game.random, base.EffectiveBaseSize(), AvailableIndustry(game, division.Team));
    // With 100 used and a rate of 2 the cost is 100 * 0.5 / 2 = 25 points.
    const float cost = used * REPLACEMENT_COST_SHARE / Nations::ReinforcementRate(division.Nationality);
    SpendIndustry(game, division.Team, RoundToInt(cost));
    game.LocationReinforcementAAR[base].AddLoss(
        division.Team, {division.Strength - before.Men, division.Armour - before.Armour, division.Guns - before.Guns});
}

// Returns the number of aircraft added so that the caller can decide whether to charge for them.
int DeliverAircraft(GameLogic& game, Squadron& squadron) {
    const Location& base = *squadron.Location;
    const int added = squadron.Reinforce(game.random, base.EffectiveBaseSize(), AvailableIndustry(game, squadron.Team));
    game.LocationReinforcementAAR[base].AddLoss(squadron.Team, *squadron.Type, added);
    return added;
}

// In calendar months, which need not be the months by which the yards work.
int MonthsOfRepair(const GameLogic& game, float damage, float repairPerTurn) {
    constexpr float DAYS_PER_MONTH = 30;
    // Turns are rounded up before months: damage 25 at 10 a turn takes 3 turns, which at 7 days
    // each is 21 days and shows as 1 month. The repair must be above zero, which Repair has
    // checked by then.
    return std::max(1, CeilToInt(std::ceil(damage / repairPerTurn) * game.DisplayTimeIncrement / DAYS_PER_MONTH));
}

void Repair(GameLogic& game, Ship& ship, const Location& port) {
    const float monthly = port.EffectiveBaseSize() * MONTHLY_SHIP_REPAIR_PER_BASE_SIZE;
    // A port of size 20 repairs 500 a month, so 105 in a turn of 7 days. The cap at the ship's
    // damage makes the last repair end at exactly zero.
    const float repair = std::min(ship.Damage, monthly * game.TimeIncrement * MONTHS_PER_DAY);
    // An undamaged ship gets no line in the report.
    if (repair <= 0) return;
    ship.Damage -= repair;
    // Damage is left only when the cap did not apply, so this repair is a full turn's work and
    // serves as the rate for the estimate.
    if (ship.Damage > 0) {
        AddUpkeepLine(game, port,
                      fmt::format("{} undergoing repairs (estimated time remaining: {} months)", ship.FullName(),
                                  MonthsOfRepair(game, ship.Damage, repair)));
    } else {
        AddUpkeepLine(game, port, fmt::format("Repairs on {} complete.", ship.FullName()));
    }
}

void TryNewAirGroup(GameLogic& game, const TaskForce& taskForce, Ship& carrier) {
    const Location& base = *taskForce.Location;
    if (base.EffectiveBaseSize() < SMALLEST_NAVAL_AIR_BASE) return;
    // Industry of 1000 at a base of size 60 gives 60000, half of the certain effort.
    const float monthlyEffort = static_cast<float>(AvailableIndustry(game, taskForce.Team)) * base.EffectiveBaseSize();
    if (!IsBuiltThisTurn(game, monthlyEffort, EFFORT_FOR_AN_AIR_GROUP)) return;

    const Squadron* squadron = AddCarrierSquadron(game, carrier);
    if (squadron == nullptr) return;
    AddUpkeepLine(game, base,
                  fmt::format("Reinforcements: {} aboard {}", squadron->Name, carrier.WithTaskForce("(", ")")));
    game.LocationReinforcementAAR[base].AddLoss(taskForce.Team, *squadron->Type, squadron->Strength);
}

// Carriers without squadrons have no entry; looking one up with [] in RefitFleets adds it with a
// count of zero.
std::unordered_map<const Ship*, int> CountAirGroups(const UnitManager& registry) {
    std::unordered_map<const Ship*, int> aboard;
    for (const Squadron& squadron : registry.sqn) {
        if (squadron.Carrier != nullptr) ++aboard[squadron.Carrier];
    }
    return aboard;
}

}  // namespace

void RepairBases(World& world) {
    for (Location& location : world.lman) location.Damage = std::max(location.Damage - BASE_REPAIR_PER_TURN, 0.0f);
}

void ReplenishDivisions(GameLogic& game) {
    for (Division& division : game.uman.dvn) {
        const bool atWar = game.DiplomaticStatus.InWar(division.Nationality);
        if (atWar && IsAtOwnBase(division) && IsSolvent(game, division.Team)) DraftReplacements(game, division);
        division.AddMorale(game.TimeIncrement * MORALE_RECOVERY_PER_DAY);
        // The test comes before the step, so 24 rises to 25 and stays there.
        if (division.Experience < TRAINED_EXPERIENCE) ++division.Experience;
    }
}

// There are two deliveries, and a side that cannot pay for the first still gets the second.
void ReplenishSquadrons(GameLogic& game) {
    for (Squadron& squadron : game.uman.sqn) {
        if (!IsAtOwnBase(squadron)) continue;
        if (IsSolvent(game, squadron.Team)) {
            // Only this delivery is charged, 5 aircraft costing 200 points. The debt it may leave
            // does not hold back the next one.
            SpendIndustry(game, squadron.Team, AIRCRAFT_COST * DeliverAircraft(game, squadron));
        }
        DeliverAircraft(game, squadron);
    }
}

void RefitFleets(GameLogic& game) {
    auto airGroups = CountAirGroups(game.uman);
    for (const TaskForce& taskForce : game.uman.tf) {
        if (!IsAtOwnBase(taskForce)) continue;
        for (Ship* ship : taskForce.Ships) {
            // Repairs need a supply point, but the air groups below do not.
            if (taskForce.Location->SupplyType != SUPPLY_NONE) Repair(game, *ship, *taskForce.Location);
            const int places = ship->Type->SquadronCapacity;
            // A carrier with 2 places and 1 group aboard gets one draw. More groups than places
            // gives a negative number, and the loop does not run.
            const int freePlaces = places > 0 ? places - airGroups[ship] : 0;
            for (int i = 0; i < freePlaces; ++i) TryNewAirGroup(game, taskForce, *ship);
        }
    }
}

}  // namespace varnholt
