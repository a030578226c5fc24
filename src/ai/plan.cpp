/*
 * Sizes up one turn for one computer player and gives the planning phases their shared helpers.
 * The constructor ranks the map, collects the units that the computer commands, tallies the
 * strength at each place and turns the tallies into surpluses; each step reads what earlier ones
 * left. The offensive then draws the surpluses down as it commits troops. Orders are checked
 * against the current diplomatic levels before they reach `AddOrder`, and the offensive takes an
 * empty answer for success.
 */
#include "ai/plan.h"

#include "base/numbers.h"
#include "game/orders.h"

namespace varnholt {
namespace {

// What a place calls for, for each point of its value.
constexpr float GROUND_POWER_PER_VALUE = 3000;
constexpr float AIR_DEFENCE_PER_VALUE = 1500;
constexpr float NAVAL_POWER_PER_VALUE = 600;
// A town in the rear needs no fighters, and a large city always wants more.
constexpr int LARGEST_TOWN = 39;
constexpr int LARGEST_SMALL_CITY = 60;
constexpr float LARGE_CITY_AIR_DEFENCE = 3000;
constexpr float ODDS_AGAINST_INTRUDERS = 2;
constexpr float TONS_PER_NAVAL_POWER = 500;

// The pointers lead into the game's own tables. Units of player-controlled nations are left out
// here but still count in the tallies below.
template <typename T, int Capacity>
std::vector<T*> Commanded(const Plan& plan, const SlotTable<T, Capacity>& table) {
    std::vector<T*> units;
    for (T& unit : table) {
        if (unit.Team == plan.ai.team && !plan.game.IsPlayerControlled(unit.Nationality, 0)) units.push_back(&unit);
    }
    return units;
}

void TallyDivisions(Plan& plan) {
    plan.DivisionPower.resize(plan.game.uman.dvn.Extent());
    for (const Division& division : plan.game.uman.dvn) {
        const float power =
            division.MoraleFactor() * static_cast<float>(division.Strength) * division.ExperienceFactor();
        plan.DivisionPower[division.Index] = power;
        int& strength = plan.SideStrength[*division.Location][division.Team];
        // Whole points only: two divisions of 10.6 add 20 here, while `DivisionPower` keeps their
        // fractions.
        strength = SaturatingAdd(strength, Truncate(power));
    }
}

void TallyAirAndSea(Plan& plan) {
    for (const Squadron& squadron : plan.game.uman.sqn) {
        if (squadron.Team == plan.ai.team) plan.OwnAirDefence[*squadron.Location] += squadron.AAStrength();
    }
    for (const TaskForce& fleet : plan.game.uman.tf) {
        PerLocation<float>& power = fleet.Team == plan.ai.team ? plan.OwnNavalPower : plan.EnemyNavalPower;
        power[*fleet.Location] += fleet.TotalGunPower() + fleet.TotalTonnage() / TONS_PER_NAVAL_POWER;
    }
}

bool InTheRear(const Plan& plan, const Location& place) {
    return plan.DistanceFromFrontline[place] > 1;
}

// At the front, 10000 of own power, a value of 2 and 1000 of enemy power leave 10000 - 6000 - 2000
// = 2000. Ocean zones need no garrison.
float GroundSurplus(const Plan& plan, const Location& place) {
    const auto own = static_cast<float>(plan.OwnStrength(place));
    if (place.Ocean) return own;
    const float garrison = InTheRear(plan, place) ? 0 : GROUND_POWER_PER_VALUE * plan.LocationValue[place];
    return own - garrison - ODDS_AGAINST_INTRUDERS * static_cast<float>(plan.EnemyStrength(place));
}

float AirSurplus(const Plan& plan, const Location& place) {
    const int size = place.EffectiveBaseSize();
    if (InTheRear(plan, place) && size <= LARGEST_TOWN) return plan.OwnAirDefence[place];
    // Lower aggression raises the need: at 50 it doubles. The divisor is never zero, because
    // `ScenarioAggressionOf` replaces anything not positive with 100.
    const float need = AIR_DEFENCE_PER_VALUE * plan.LocationValue[place] * (100 / ScenarioAggressionOf(plan.ai));
    return plan.OwnAirDefence[place] - need - (size > LARGEST_SMALL_CITY ? LARGE_CITY_AIR_DEFENCE : 0);
}

float NavalSurplus(const Plan& plan, const Location& place) {
    return place.LandLocked ? 0 : plan.OwnNavalPower[place] - NAVAL_POWER_PER_VALUE * plan.LocationValue[place];
}

void WeighNeeds(Plan& plan, const Location& place) {
    plan.ExcessStrength[place] = GroundSurplus(plan, place);
    plan.ExcessAA[place] = AirSurplus(plan, place);
    plan.ExcessNavalPower[place] = NavalSurplus(plan, place);
    // A nation that is not at war keeps its surpluses but adds nothing to the totals. Two places
    // at war with 5000 and -2000 give a balance of 3000 and a reserve of 5000.
    if (!plan.game.DiplomaticStatus.InWar(place.Nationality)) return;
    plan.OverallBalance += plan.ExcessStrength[place];
    plan.OffensiveReserve += std::max(plan.ExcessStrength[place], 0.0f);
}

Arm ArmOf(const Unit& unit) {
    if (unit.Kind == UnitKind::Division) return TYPE_GROUND;
    return unit.Kind == UnitKind::Squadron ? TYPE_AIR : TYPE_SEA;
}

}  // namespace

// The base class is built before `game` and `ai` are bound, so the ranking is handed the
// parameters.
Plan::Plan(GameLogic& plannedGame, AI& planner)
    : Rankings(UpdateRankings(plannedGame, planner)), game(plannedGame), ai(planner) {
    Divisions = Commanded(*this, game.uman.dvn);
    Squadrons = Commanded(*this, game.uman.sqn);
    TaskForces = Commanded(*this, game.uman.tf);
    for (const int rank : FriendlyLocationIndex) OwnLand.push_back(RankedLocation[rank]);
    for (const int rank : EnemyLocationIndex) EnemyLand.push_back(RankedLocation[rank]);

    TallyDivisions(*this);
    TallyAirAndSea(*this);
    // This needs both tallies finished. Without a hostile place on the map the ranking is empty,
    // and every surplus stays as it was initialised.
    for (const Location* place : RankedLocation) {
        if (Holds(*place)) WeighNeeds(*this, *place);
    }
}

std::string Plan::AddOrderIfPossible(Unit& unit, Location& target, OrderType type) {
    const bool onTheFront = DistanceFromFrontline[target] == 0;
    const DiplomacyLevel implied = GetDiplomacyStateAfterOrder(target.EffectiveNationality(game.DateStatic),
                                                               unit.Nationality, type, onTheFront, target);
    // Both nations must already stand at the level that the order implies, or a routine move could
    // widen the war.
    if (implied > Level(unit.Nationality) || implied > Level(target.Nationality)) return "Fail";
    return AddOrder(game, unit, target, type);
}

std::string Plan::OrderMove(Division& division, Location& destination, Movement movement) {
    const OrderType type = movement == MOVEMENT_SEA ? ORDER_MOVE_SEATRANSPORT : ORDER_MOVE_GROUND;
    return AddOrderIfPossible(division, destination, type);
}

// Every call rolls afresh, so two calls in one decision can differ. A chance of zero never errs.
bool Plan::MistakeMade() {
    return ai.MistakeChance > static_cast<float>(game.random.Int(0, 100));
}

void Plan::MakeNote(std::string_view note) {
    if (ai.RecordNotes) ai.notes.append(note).append("\n\n");
}

bool Plan::MaySend(const Unit& unit, const Location& place) const {
    return NationCanReinforce(game, ai, unit.Nationality, place, ArmOf(unit));
}

// Two coastal places pass without a look at range or ships, so a true answer is only a first
// sieve; the movement check still decides.
bool Plan::Connected(const Location& origin, const Location& destination) const {
    if (!origin.LandLocked && !destination.LandLocked && game.victory.AllowNavalMoves[ai.team]) return true;
    return game.lman.BaseAccessible(origin, destination) != LocationManager::INACCESSIBLE;
}

}  // namespace varnholt
