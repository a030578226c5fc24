/*
 * Carries the air phase from take-off to landing. Constructing an AirPhase moves the squadrons to
 * their targets and indexes them by place; the stages then work on that shared state one after
 * another. Losses gather in the sorties, and only the return to base books them on the squadrons.
 */
#include "combat/air/air_phase.h"

#include "combat/combat.h"
#include "game/orders.h"
#include "game/removal.h"

namespace varnholt {
namespace combat {
namespace {

constexpr float SHOT_DOWN_SHARE = 0.75f;

void TakeOff(GameLogic& game, Squadron& squadron) {
    squadron.FuelRemaining = squadron.Type->Fuel;
    squadron.Grounded = false;
    if (squadron.Order == nullptr) {
        if (squadron.Type->IsFighter()) AddOrder(game, squadron, *squadron.Location, ORDER_CAP);
    } else if (!squadron.HasOrder(ORDER_REBASE)) {
        squadron.Location = squadron.Order->Location;
    }
}

void LookAround(const Squadron& squadron) {
    float& intel = squadron.Location->IntelLevel[squadron.Team];
    intel += squadron.Strength;
    if (squadron.HasOrder(ORDER_RECON)) intel += squadron.Type->AvionicsFactor() * squadron.Strength + 5;
}

// A squadron's losses, and its end, are reported where it fought.
void ReturnToBase(AirPhase& phase) {
    for (const Sortie& sortie : phase.Sorties) {
        Squadron& squadron = sortie.squadron;
        Action(phase.game, squadron, CATEGORY_STRIKE).BookAircraft(squadron, sortie.PhaseLosses);
        if (squadron.Strength > 0) {
            squadron.Location = &sortie.StartLocation;
        } else {
            DestroyUnit(phase.game, squadron);
        }
    }
}

}  // namespace

int Sortie::Lose(int aircraft) {
    const int lost = std::max(0, std::min(aircraft, AircraftLeft()));
    PhaseLosses += lost;
    return lost;
}

SquadronFate Sortie::FateAfter(int losses, SquadronFate otherwise) const {
    // Exactly three quarters is not enough: of 12 aircraft, 9 lost give the other fate and 10 give
    // FATE_LOSS.
    return squadron.Strength * SHOT_DOWN_SHARE < losses ? FATE_LOSS : otherwise;
}

AirPhase::AirPhase(GameLogic& logic)
    : game(logic),
      SortiesAt(game.lman),
      UsingAirfields(game.lman),
      DivisionsAt(ByLocation(game.uman.dvn, game.lman)),
      TaskForcesAt(ByLocation(game.uman.tf, game.lman)) {
    for (Squadron& squadron : game.uman.sqn) {
        Sorties.push_back({squadron, *squadron.Location});
        TakeOff(game, squadron);
        LookAround(squadron);
    }
    // This needs a loop of its own: the lists keep pointers into Sorties, and these would dangle
    // if the vector still grew.
    for (Sortie& sortie : Sorties) {
        const Location& target = *sortie.squadron.Location;
        SortiesAt[target].push_back(&sortie);
        if (sortie.squadron.Carrier != nullptr) continue;
        UsingAirfields[target].push_back(&sortie);
        // A squadron that stays at its base is listed there once, not twice.
        if (&sortie.StartLocation != &target) UsingAirfields[sortie.StartLocation].push_back(&sortie);
    }
}

void AirPhase::Show(const Sortie& sortie, SquadronRole role, SquadronFate fate) const {
    game.LocationAAR[*sortie.squadron.Location].AddInvolvedSquadron(sortie.squadron, role, fate, sortie.StartLocation);
}

}  // namespace combat

void ResolveAir(GameLogic& game) {
    using namespace combat;
    AirPhase phase(game);
    FireSams(phase);
    // Comes before the interceptions, because the losses, fuel and groundings of these duels
    // decide which fighters can still intercept.
    FightPatrolDuels(phase);
    InterceptMissions(phase);
    FlyMissions(phase);
    InterceptAirlifts(phase);
    LandAirborneTroops(phase);
    AttackMovingTroops(phase);
    ReturnToBase(phase);
    RemoveEmptyUnits(game);
}

}  // namespace varnholt
