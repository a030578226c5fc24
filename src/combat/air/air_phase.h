#pragma once

#include <vector>

#include "combat/action.h"

namespace varnholt::combat {

// A squadron's part in the air phase. Its losses are counted apart until it lands, and until then the rules read the
// strength with which it took off.
struct Sortie {
    int AircraftLeft() const { return squadron.Strength - PhaseLosses; }
    bool CanFight() const { return !squadron.Grounded && AircraftLeft() > 0; }
    bool IsActive() const { return squadron.Order != nullptr && CanFight(); }
    bool IsPatrol() const { return squadron.Order ? squadron.HasOrder(ORDER_CAP) : squadron.Type->IsFighter(); }
    // Takes no more than are left, and returns how many that was.
    int Lose(int aircraft);
    // The replay shows it as shot down when these losses are most of it.
    SquadronFate FateAfter(int losses, SquadronFate otherwise = FATE_SUCCESS) const;
    SquadronFate Fate() const { return FateAfter(PhaseLosses); }
    // How much of it a raid on its airfield catches there.
    float Exposure() const { return squadron.Order == nullptr || squadron.Grounded ? 1.3f : 0.4f; }

    Squadron& squadron;
    Location& StartLocation;
    int PhaseLosses = 0;
    int SamLosses = 0;
};

// Who is where while the squadrons are over their targets. Every list is in slot order.
struct AirPhase {
    // Sends the squadrons to their targets.
    explicit AirPhase(GameLogic& logic);
    AirPhase(const AirPhase&) = delete;
    AirPhase& operator=(const AirPhase&) = delete;

    // Puts the squadron into the battle replay of the place where it is.
    void Show(const Sortie& sortie, SquadronRole role, SquadronFate fate) const;

    GameLogic& game;
    std::vector<Sortie> Sorties;
    PerLocation<std::vector<Sortie*>> SortiesAt;
    // The land-based squadrons that are at a place or took off from it.
    PerLocation<std::vector<Sortie*>> UsingAirfields;
    PerLocation<std::vector<Division*>> DivisionsAt;  // Before any of them is airlifted.
    PerLocation<std::vector<TaskForce*>> TaskForcesAt;
};

// The stages of the phase, in their order.
void FireSams(AirPhase& phase);
void FightPatrolDuels(AirPhase& phase);
void InterceptMissions(AirPhase& phase);
void FlyMissions(AirPhase& phase);
void InterceptAirlifts(AirPhase& phase);
void LandAirborneTroops(AirPhase& phase);
void AttackMovingTroops(AirPhase& phase);

}  // namespace varnholt::combat
