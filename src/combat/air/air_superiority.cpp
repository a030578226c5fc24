/*
 * Lets the fighters over a place fight, first among themselves and then against squadrons that
 * arrive there on missions. Both stages build a Flight for either side from the aircraft its
 * sortie has left, hand the pair to AirCombat and book the returned losses on the sorties. Fuel,
 * orders and grounding carry over from one fight to the next, so an early duel can weaken or
 * prevent a later interception.
 */
#include "base/text.h"
#include "combat/air/air_combat.h"
#include "combat/air/air_phase.h"

namespace varnholt::combat {
namespace {

// Aircraft that are laden for a mission fight worse.
constexpr float MISSION_HANDICAP = 0.8f;

Flight FlightOf(const Sortie& sortie, float retreatThreshold, float handicap = 1) {
    return {sortie.squadron, sortie.AircraftLeft(), handicap, retreatThreshold};
}

void BookLosses(Sortie& attacker, Sortie& defender, const AirCombatLosses& losses) {
    attacker.Lose(losses.Attacker);
    defender.Lose(losses.Defender);
}

void Duel(AirPhase& phase, const Action& patrol, Sortie& attacker, Sortie& defender) {
    patrol.Log("{} attacks {}", attacker.squadron.Name, defender.squadron.Name);
    const Flight attack = FlightOf(attacker, patrol.random.Real(0.2f, 0.5f));
    const Flight defence = FlightOf(defender, patrol.random.Real(0.3f, 0.6f));
    BookLosses(attacker, defender, AirCombat(phase.game, attack, defence, CATEGORY_CAP));
    phase.Show(defender, ROLE_CAP, defender.Fate());
}

void Patrol(AirPhase& phase, Sortie& sortie) {
    const Squadron& squadron = sortie.squadron;
    const Action patrol(phase.game, squadron, CATEGORY_CAP);
    patrol.Log("{} ({}) conducts combat air patrol over {}", squadron.Name, squadron.Type->Name, patrol.place.Name);
    for (Sortie* other : phase.SortiesAt[patrol.place]) {
        // Each patrol gets its own turn as the attacker, so two rivals that both stay able to
        // fight meet twice.
        const bool rival = other->squadron.Team != squadron.Team && other->IsPatrol() && other->CanFight();
        if (rival && sortie.AircraftLeft() > 0) Duel(phase, patrol, sortie, *other);
    }
    patrol.Summarise("{} aircraft conduct combat air patrol", patrol.Own());
    phase.Show(sortie, ROLE_CAP, sortie.Fate());
}

float RetreatThreshold(Random& random, OrderType mission) {
    // With a threshold of 1 losses never make the squadron turn back, though running out of fuel
    // still can.
    if (mission == ORDER_KAMIKAZE) return 1;
    return mission == ORDER_RECON ? 0.2f : random.Real(0.2f, 0.4f);
}

SquadronRole RoleOnMission(OrderType mission) {
    switch (mission) {
        case ORDER_NAVALSTRIKE: return ROLE_NAVALSTRIKE;
        case ORDER_KAMIKAZE: return ROLE_KAMIKAZE;
        case ORDER_RECON: return ROLE_RECON;
        default: return ROLE_STRIKE;
    }
}

void Intercept(AirPhase& phase, Sortie& fighters, Sortie& intruder, OrderType mission) {
    const Action interception(phase.game, fighters.squadron, CATEGORY_INTERCEPT);
    interception.Log("{} intercepted by {}", intruder.squadron.Name, fighters.squadron.Name);
    // The intruder is the defending side and has a mission order, which gives it the chance to
    // slip past or evade in AirCombat.
    const Flight defence = FlightOf(intruder, RetreatThreshold(interception.random, mission), MISSION_HANDICAP);
    const Flight attack = FlightOf(fighters, 0.75f + interception.random.Real(-0.1f, 0.1f));
    BookLosses(fighters, intruder, AirCombat(phase.game, attack, defence, CATEGORY_INTERCEPT));

    const bool againstShips = IsOneOf(mission, ORDER_NAVALSTRIKE, ORDER_KAMIKAZE);
    phase.Show(fighters, againstShips ? ROLE_INTERCEPT_NAVALSTRIKE : ROLE_INTERCEPT_STRIKE, fighters.Fate());
}

// Asked anew for each fighter squadron, so once the intruder has broken off or lost its last
// aircraft the others leave it alone. An intruder that evaded one of them still has to face the
// next.
bool CanIntercept(const Sortie& fighters, const Sortie& intruder) {
    const Squadron& squadron = fighters.squadron;
    return squadron.Team != intruder.squadron.Team && squadron.HasOrder(ORDER_CAP) && squadron.Type->IsFighter() &&
           fighters.CanFight() && intruder.CanFight();
}

void ApproachTarget(AirPhase& phase, Sortie& intruder) {
    const Squadron& squadron = intruder.squadron;
    // Copied now, because a squadron that breaks off in AirCombat loses its order, while the
    // replay entry below still needs the mission.
    const OrderType mission = squadron.Order->Type;
    const Action approach(phase.game, squadron, CATEGORY_STRIKE);
    approach.Log("{} ({}) approaches {} on {} mission", squadron.Name, squadron.Type->Name, approach.place.Name,
                 ToLower(GetDescription(mission)));

    bool intercepted = false;
    for (Sortie* fighters : phase.SortiesAt[approach.place]) {
        if (!CanIntercept(*fighters, intruder)) continue;
        Intercept(phase, *fighters, intruder, mission);
        intercepted = true;
    }
    if (!intercepted) return;
    approach.Summarise("{} intercept {}", AircraftText(OtherTeam(squadron.Team)), AircraftText(squadron.Team));
    // A squadron that gets through is not shown here, only one that has broken off or has no
    // aircraft left.
    if (!intruder.IsActive()) {
        phase.Show(intruder, RoleOnMission(mission), intruder.FateAfter(intruder.PhaseLosses, FATE_ABORT));
    }
}

}  // namespace

void FightPatrolDuels(AirPhase& phase) {
    for (Sortie& sortie : phase.Sorties) {
        if (!sortie.squadron.Grounded && sortie.IsPatrol()) Patrol(phase, sortie);
    }
}

void InterceptMissions(AirPhase& phase) {
    for (Sortie& sortie : phase.Sorties) {
        // IsActive has to be tested first, since it makes sure that there is an order to read the
        // type from.
        if (sortie.IsActive() && !IsOneOf(sortie.squadron.Order->Type, ORDER_CAP, ORDER_REBASE)) {
            ApproachTarget(phase, sortie);
        }
    }
}

}  // namespace varnholt::combat
