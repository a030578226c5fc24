#pragma once

#include "combat/air/air_phase.h"

namespace varnholt::combat {

// Kilometres. Flak and missiles that reach no farther than this fight only the aircraft that attack them.
constexpr float POINT_DEFENCE_RANGE = 5;
// Kilometres. Aircraft that stay farther off than this do not use their guns.
constexpr float STRAFING_RANGE = 2;

// A squadron over its target.
struct Mission : Action {
    Mission(AirPhase& airPhase, Sortie& flown)
        : Action(airPhase.game, flown.squadron, CATEGORY_STRIKE),
          phase(airPhase),
          sortie(flown),
          squadron(flown.squadron),
          type(*squadron.Type) {}

    void Show(SquadronRole role, SquadronFate fate) const { phase.Show(sortie, role, fate); }
    std::vector<Division*> EnemyDivisions() const { return EnemiesOf(side, phase.DivisionsAt[place]); }
    // How close the squadron must come to use everything that it carries against such a target, in kilometres.
    float StandoffRange(TargetKind target) const;
    // The aircraft that the enemy's guns hit, at most one for every `gunsPerHit` and always fewer than `outOf`.
    int DrawFlak(float gunsPerHit, int outOf) const;
    // "3x F-84 are destroyed by AAA".
    std::string FlakText(int aircraft) const;
    // Credits the squadron with what its aircraft drop, given the load of one.
    void CountBombs(float load) const;

    AirPhase& phase;
    Sortie& sortie;
    Squadron& squadron;
    const AircraftType& type;
};

// What so many of one munition are worth: each further one adds less.
inline float Yield(int quantity) {
    return 2 * std::sqrt(static_cast<float>(quantity));
}

void FlyStrike(const Mission& mission, LossAllowance& allowance);
void FlySead(const Mission& mission, LossAllowance& allowance);
void FlyNavalStrike(const Mission& mission);

}  // namespace varnholt::combat
