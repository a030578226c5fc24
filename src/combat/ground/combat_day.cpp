/*
 * Works out one day of fighting without touching any unit. The divisions still in the battle are
 * summed into one force per side, each force is given a combat power, and the ratio of the two
 * powers sets the casualty rate of every division. Both powers are known to be positive before the
 * first loss is written, so the ratios never divide by zero. The caller applies the losses, which
 * lets both sides suffer from the same starting state.
 */
#include "combat/ground/combat_day.h"

#include "base/numbers.h"
#include "combat/losses.h"
#include "world/equipment/qjm.h"

namespace varnholt::QJM {

// The side that does not hold the place loses 1.4 times as fast. With both factors at 1, a
// defender's rate is 0.020 * 1.2 = 0.024, or 240 of 10,000 men, and an attacker's is 0.0336, or
// 336.
float CalculateCasualtyRate(const Division& division, float totalForceSize, float oppositionFactor) {
    constexpr float DEFENDER_RATE = 0.020f;
    constexpr float ATTACKER_RATE = 0.028f;
    const float base = division.Team == division.Location->Team ? DEFENDER_RATE : ATTACKER_RATE;
    return base * CasualtySizeStrengthFactor(totalForceSize) * CasualtyOppositionFactor(oppositionFactor) * 1.2f;
}

}  // namespace varnholt::QJM

namespace varnholt::combat {
namespace {

// A division that is down to so few men, on a side so outmatched, is overrun.
constexpr int OVERRUN_STRENGTH = 100;
constexpr float OVERRUN_FORCE_RATIO = 0.5f;

struct Force {
    // Needs Men above zero; CombatPower turns an empty force away before asking for this.
    float EntrenchmentFactor() const { return QJM::EntrenchmentFactor(EntrenchmentSum / Men); }

    float Men = 0;
    float Value = 0;
    float EntrenchmentSum = 0;  // Weighted by men.
};

PerSide<Force> Weigh(std::span<Division* const> divisions, const Location& location, int date) {
    PerSide<Force> forces;
    for (const Division* division : divisions) {
        if (!FightsAt(*division, location)) continue;
        Force& force = forces[division->Team];
        force.Men += division->Strength;
        force.Value += division->GetAV(date);
        force.EntrenchmentSum += division->Entrenchment * division->Strength;
    }
    return forces;
}

float CombatPower(const Force& own, const Force& enemy, const Location& location) {
    if (own.Men <= 0 || own.Value <= 0) return 0;
    // Snow hides nobody, so the cover is that of bare ground.
    const float vulnerability = QJM::CalculateVulnerabilityFactor(own.Men, own.EntrenchmentFactor(),
                                                                  location.Terrain->Defence, enemy.Value, own.Value, 1);
    return own.Value * vulnerability * own.EntrenchmentFactor();
}

// Entrenchment spares the guns directly, while for men and armour it counts only through the force
// ratio.
GroundLosses DayLosses(const Division& division, const Force& force, float forceRatio) {
    const float rate = QJM::CalculateCasualtyRate(division, force.Men, forceRatio) *
                       division.Location->GetMobilityFactor() * QJM::OvercrowdingFactor(Truncate(force.Men));
    GroundLosses losses{RoundToInt(rate * division.Strength), RoundToInt(rate * (division.Armour * 0.2f * 5.4f)),
                        RoundToInt(rate * (division.Guns * 0.3f) / force.EntrenchmentFactor())};
    // With 150 men, 60 lost and a ratio of 0.4, the 90 left are under the limit and all 150 fall.
    // At a ratio of 0.5 or more the 90 would fight on.
    if (division.Strength - losses.Men <= OVERRUN_STRENGTH && forceRatio < OVERRUN_FORCE_RATIO) {
        losses.Men = division.Strength;
    }
    // Rounding and high rates must not take more than the division has.
    return AtMost(losses, Holdings(division));
}

}  // namespace

bool Simulate1DayGroundCombat(std::span<Division* const> divisions, const Location& location, int date,
                              std::span<GroundLosses> losses) {
    const PerSide<Force> forces = Weigh(divisions, location, date);
    PerSide<float> power;
    for (const Side side : SIDES) {
        power[side] = CombatPower(forces[side], forces[OtherTeam(side)], location);
        if (power[side] <= 0) return true;
    }
    for (int i = 0; i < Count(divisions); ++i) {
        if (!FightsAt(*divisions[i], location)) continue;
        const Side side = divisions[i]->Team;
        // Powers of 300 and 200 give ratios of 1.5 and about 0.67.
        losses[i] = DayLosses(*divisions[i], forces[side], power[side] / power[OtherTeam(side)]);
    }
    return false;
}

}  // namespace varnholt::combat
