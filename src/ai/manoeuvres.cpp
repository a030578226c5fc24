/*
 * Moves divisions that have no orders yet: beaten troops fall back, spare ones join attacks next
 * door, and the rest look for a more valuable station. Each of these passes keeps a best Move,
 * raised by strictly better offers, and hands the winner to Depart. The scripted attacks stand
 * apart: they order divisions by date and place name, without weighing any value.
 */
#include "ai/phases.h"

namespace varnholt {
namespace {

constexpr float HIGHEST_MORALE_TO_RETREAT = 30;
constexpr int REDEPLOYMENT_DRAWS = 60;
// Troops at sea would much rather be ashore.
constexpr float LANDFALL_FACTOR = 5;
constexpr float LANDFALL_BONUS = 50;

struct ScriptedAttack {
    int Date;
    std::string_view From;
    std::string_view To;
};

// The war in Korea opens as it did, whatever the odds.
constexpr ScriptedAttack SCRIPTED_ATTACKS[] = {
    {DateInt(6, 1950), "Kaesong", "Seoul"},
    {DateInt(6, 1950), "P'yonggang", "Ch'unch'on"},
};

// The best place found so far for a division to go.
struct Move {
    // Null while nothing better than the starting worth has been found; callers must check it
    // before departing.
    Location* To = nullptr;
    float Worth = 0;
    Movement Route = MOVEMENT_LAND;
};

// Takes the place instead if it is worth more and the division can get there.
void Prefer(Move& best, const Plan& plan, const Division& division, Location& place, float worth) {
    // The cheap comparison spares a route search for places that could not win. Ties keep the
    // earlier place, and with the default worth of 0 a place worth nothing is never chosen.
    if (worth <= best.Worth) return;
    const Movement route = AIDivisionCanMove(plan.game, division, place, true);
    if (IsPossible(route)) best = {&place, worth, route};
}

void Depart(Plan& plan, Division& division, Location& destination, Movement route) {
    plan.Withdraw(division);
    plan.OrderMove(division, destination, route);
}

// Troops put to sea only to get nearer the enemy, and land only where they are.
bool SensibleRedeployment(const Plan& plan, const Location& from, const Location& to) {
    if (&from == &to) return false;
    if (from.Ocean) return to.Ocean || plan.InNavalRange[to];
    return !to.Ocean || !plan.InNavalRange[from];
}

Move DrawBetterStation(Plan& plan, const Division& division) {
    const Location& here = *division.Location;
    // Starting from the value of the present place means that a draw must beat staying put.
    Move best{.Worth = plan.LocationValue[here]};
    for (int draw = 0; draw < REDEPLOYMENT_DRAWS; ++draw) {
        Location* place = plan.GetRandomFriendlyOrOceanBase(plan.game.random);
        if (place == nullptr) break;
        const float value = plan.LocationValue[*place];
        // A division at sea sees a land place of value 20 as 5 * 20 + 50 = 150, so it prefers that
        // to an ocean zone worth 140. The value of its present zone is not scaled.
        const float worth = here.Ocean && !place->Ocean ? LANDFALL_FACTOR * value + LANDFALL_BONUS : value;
        if (worth > best.Worth && plan.Connected(here, *place) && SensibleRedeployment(plan, here, *place) &&
            plan.MaySend(division, *place)) {
            Prefer(best, plan, division, *place, worth);
        }
    }
    return best;
}

// The neighbour may well be the enemy's, which is how idle troops keep up the pressure.
Move BetterNeighbour(const Plan& plan, const Division& division) {
    // The fallback when no draw was good enough. Only road neighbours are considered, so the
    // default land route stands and no route is looked up.
    Move best{.Worth = plan.LocationValue[*division.Location]};
    for (Location* next : division.Location->LandRoute) {
        const float worth = plan.LocationValue[*next];
        if (worth > best.Worth && plan.MaySend(division, *next)) best = {next, worth};
    }
    return best;
}

}  // namespace

// Applies to shaken divisions in places that we do not hold. The refuge is the held neighbour with
// the largest base, and one of size 0 does not qualify because Prefer needs more than 0. CanSpare
// is not asked, unlike in the other passes over idle troops.
void PlanRetreats(Plan& plan) {
    for (Division* division : Idle(plan.Divisions)) {
        if (plan.Holds(*division->Location) || division->Morale > HIGHEST_MORALE_TO_RETREAT) continue;
        Move refuge;
        for (Location* next : division->Location->LandRoute) {
            if (plan.Holds(*next))
                Prefer(refuge, plan, *division, *next, static_cast<float>(next->EffectiveBaseSize()));
        }
        // The retreat is ordered overland, whatever route Prefer recorded.
        if (refuge.To != nullptr && !plan.MistakeMade()) Depart(plan, *division, *refuge.To, MOVEMENT_LAND);
    }
}

// Reinforces attacks already planned: among neighbours under attack, the most valuable one that
// can be reached gets the division. It therefore has to run after whatever marks places as under
// attack.
void PlanAdvances(Plan& plan) {
    for (Division* division : Idle(plan.Divisions)) {
        if (!plan.CanSpare(*division)) continue;
        Move advance;
        for (Location* next : division->Location->LandRoute) {
            if (plan.UnderAttack(*next)) Prefer(advance, plan, *division, *next, plan.LocationValue[*next]);
        }
        if (advance.To != nullptr && !plan.MistakeMade()) Depart(plan, *division, *advance.To, advance.Route);
    }
}

// Unlike retreats and advances, this is not subject to mistakes; static divisions stay where they
// are.
void PlanRedeployment(Plan& plan) {
    for (Division* division : Idle(plan.Divisions)) {
        if (division->AIStatic || !plan.CanSpare(*division)) continue;
        Move move = DrawBetterStation(plan, *division);
        if (move.To == nullptr) move = BetterNeighbour(plan, *division);
        if (move.To != nullptr) Depart(plan, *division, *move.To, move.Route);
    }
}

void PlanScriptedAttacks(Plan& plan) {
    for (const ScriptedAttack& attack : SCRIPTED_ATTACKS) {
        // The date must match exactly, and the rule applies only to a historical computer player.
        if (!plan.ai.Historical || plan.game.DateStatic != attack.Date) continue;
        Location* target = plan.game.lman.GetLocation(attack.To);
        if (target == nullptr) continue;
        for (Division* division : plan.Divisions) {
            if (division->Location->Name == attack.From) plan.OrderMove(*division, *target, MOVEMENT_LAND);
        }
    }
}

}  // namespace varnholt
