/*
 * Orders patrols over own bases and transfers between them, mostly by chance, weighed against the
 * balance of defensive strength that the plan keeps for each base in ExcessAA. PlanAirDefence runs
 * before the missions and looks at squadrons on places the side holds; PlanRebasing runs later and
 * takes those still idle. Filling a gap or rebasing a fighter changes the balance at once, so
 * squadrons later in the same loop see what is left.
 */
#include "ai/air_basing.h"

namespace varnholt {
namespace {

// In percent.
constexpr int SHELTERED_BASE_CHANCE = 30;
constexpr int FILL_GAP_CHANCE = 40;
constexpr int SPARE_PATROL_CHANCE = 20;
constexpr int WANDER_CHANCE = 40;

// A fighter stays home to patrol when a draw up to half the aggression plus 50 falls below this.
constexpr float DEFENSIVE_TEMPER = 30;
constexpr int WANDERING_DRAWS = 5;
constexpr int REBASING_DRAWS = 10;

// A base that the enemy can reach by sea always gets attention, any other now and then.
bool SeemsExposed(Plan& plan, const Location& base) {
    return plan.InNavalRange[base] || plan.Chance(SHELTERED_BASE_CHANCE);
}

// A base of the squadron's own nation needs just MaySend. A foreign one also needs its nation in
// the land war and the squadron's nation at the limited level or above.
bool WelcomeAt(const Plan& plan, const Squadron& squadron, const Location& base) {
    const bool allied =
        plan.Level(base.Nationality) >= DIPLOMACY_LAND_WAR && plan.Level(squadron.Nationality) >= DIPLOMACY_LIMITED;
    return (allied || base.Nationality == squadron.Nationality) && plan.MaySend(squadron, base);
}

// The most valuable of a few own bases drawn at random that takes the squadron, if it beats the one where it is.
template <typename Test>
Location* DrawBetterBase(Plan& plan, const Squadron& squadron, int draws, Test appeals) {
    // Starting from the present base and asking for strictly more value means that a repeated draw
    // or the present base itself changes nothing.
    Location* best = squadron.Location;
    for (int draw = 0; draw < draws; ++draw) {
        Location* base = plan.GetRandomFriendlyBase(plan.game.random);
        if (base != nullptr && plan.LocationValue[*base] > plan.LocationValue[*best] &&
            WelcomeAt(plan, squadron, *base) && appeals(*base)) {
            best = base;
        }
    }
    return best == squadron.Location ? nullptr : best;
}

void Patrol(Plan& plan, Squadron& squadron) {
    plan.AddOrderIfPossible(squadron, *squadron.Location, ORDER_CAP);
}

bool WantsDefensivePatrol(Plan& plan, const Location& base) {
    // With aggression 50 the draw runs up to 75, with 100 up to 100, so an aggressive side keeps
    // fewer fighters at home.
    const float temper = plan.game.random.Real(0, AggressionOf(plan.ai) * 0.5f + 50);
    return temper < DEFENSIVE_TEMPER && SeemsExposed(plan, base);
}

void FillGap(Plan& plan, Squadron& fighter) {
    const auto gap = std::ranges::find_if(plan.OwnLand, [&](const Location* base) {
        return plan.ExcessAA[*base] < 0 && base != fighter.Location && SeemsExposed(plan, *base) &&
               !plan.MistakeMade() && WelcomeAt(plan, fighter, *base);
    });
    if (gap == plan.OwnLand.end()) return;
    // With strength 10, an excess of 25 here and -4 at the gap become 15 and 6, and the next
    // fighter no longer sees a gap there.
    plan.ExcessAA[*fighter.Location] -= fighter.AAStrength();
    plan.ExcessAA[**gap] += fighter.AAStrength();
    plan.AddOrderIfPossible(fighter, **gap, ORDER_REBASE);
}

bool IsSurplus(const Plan& plan, const Squadron& squadron) {
    // Strictly more, so the base keeps something after the squadron leaves: with strength 10 an
    // excess of 10 is too little.
    return plan.ExcessAA[*squadron.Location] > squadron.AAStrength();
}

void Wander(Plan& plan, Squadron& squadron) {
    const auto appeals = [&](const Location& base) {
        return IsSurplus(plan, squadron) && plan.Coin() && SeemsExposed(plan, base);
    };
    if (Location* base = DrawBetterBase(plan, squadron, WANDERING_DRAWS, appeals)) {
        plan.AddOrderIfPossible(squadron, *base, ORDER_REBASE);
    }
}

void EmploySurplus(Plan& plan, Squadron& squadron) {
    const bool fighter = squadron.Type->Class == FIGHTER;
    const bool ashore = squadron.Carrier == nullptr;
    if (ashore && fighter && plan.Chance(FILL_GAP_CHANCE)) FillGap(plan, squadron);
    if (squadron.Order != nullptr) return;
    // A land-based fighter that gets this far wanders in 80% of 40%, or 32%, of cases; a
    // land-based squadron of another class in 40%.
    if (fighter && plan.Chance(SPARE_PATROL_CHANCE)) {
        Patrol(plan, squadron);
    } else if (ashore && plan.Chance(WANDER_CHANCE)) {
        Wander(plan, squadron);
    }
}

}  // namespace

void PlanAirDefence(Plan& plan) {
    for (Squadron* squadron : plan.Squadrons) {
        if (!plan.Holds(*squadron->Location)) continue;
        if (squadron->Type->Class == FIGHTER && WantsDefensivePatrol(plan, *squadron->Location))
            Patrol(plan, *squadron);
        if (IsSurplus(plan, *squadron)) EmploySurplus(plan, *squadron);
    }
}

void PlanRebasing(Plan& plan) {
    for (Squadron* squadron : Idle(plan.Squadrons)) {
        const bool fighter = squadron->Type->Class == FIGHTER;
        float& excess = plan.ExcessAA[*squadron->Location];
        // Unlike in IsSurplus, an excess equal to the strength is enough here. Other classes
        // ignore the balance.
        if ((fighter && squadron->AAStrength() > excess) || !plan.Coin()) continue;
        Location* base = DrawBetterBase(plan, *squadron, REBASING_DRAWS, [](const Location&) { return true; });
        if (base == nullptr) continue;
        // The reference changes the plan itself: at an excess of 25, two fighters of strength 10
        // may go and a third stays.
        if (fighter) excess -= squadron->AAStrength();
        plan.AddOrderIfPossible(*squadron, *base, ORDER_REBASE);
    }
}

}  // namespace varnholt
