/*
 * Flies the squadrons' missions of one air phase. FlyMissions() wraps active sorties in a Mission
 * and sends them on by order type; reconnaissance, strategic bombing and nuclear strikes are flown
 * here, the other kinds by the functions that the header declares. The Mission members defined
 * here give those flights their common sums: standoff range, flak hits and bomb tonnage. Losses go
 * into the shared Sortie, so whatever counts aircraft must run after the flak.
 */
#include "combat/air/mission.h"

#include "base/log.h"
#include "base/text.h"
#include "combat/nuclear.h"

namespace varnholt::combat {
namespace {

// Kilometres, for a squadron that carries nothing for its target.
constexpr float GUNS_ONLY_RANGE = 1;
// Far beyond the flak and strafing ranges that a standoff distance is compared with, so unarmed
// aircraft neither shoot nor draw short-range fire.
constexpr float HARMLESS_RANGE = 1000;

constexpr float GUNS_PER_BOMBER_HIT = 60;
constexpr std::string_view STRATEGIC_TARGETS[] = {"industrial facilities", "transportation facilities",
                                                  "oil storage facilities", "military facilities", "supply depots"};

void ShowDefenders(const Mission& mission) {
    for (const Division* division : mission.EnemyDivisions()) {
        mission.report.AddInvolvedDivision(*division, ROLE_DEFENDING);
    }
}

// Raises the intelligence of the flying side at places nearer than ReconRadius; one exactly at the
// radius gains nothing.
void FlyReconnaissance(const Mission& mission) {
    mission.Summarise("{} aircraft conduct reconnaissance", mission.Own());
    mission.report.Interesting = true;
    mission.Show(ROLE_RECON, FATE_SUCCESS);
    for (Location& seen : mission.game.lman) {
        if (mission.game.lman.DistanceBetween(mission.place, seen) >= mission.type.ReconRadius) continue;
        // With an avionics factor of 1, 12 aircraft add 13. The extra point keeps the gain above
        // zero even when the product is 0.
        seen.IntelLevel[mission.side] += mission.type.AvionicsFactor() * mission.squadron.Strength + 1;
    }
    ShowDefenders(mission);
}

float IndustryDamage(const Mission& mission) {
    const float weight =
        mission.type.AvionicsFactor() * mission.place.GetAirUnitEffectiveness() * mission.sortie.AircraftLeft();
    float hits = 0;
    for (const auto& [bomb, quantity] : StoresOf(mission.type.Loadout)) {
        if (!bomb->AllowTarget[TARGET_INFRASTRUCTURE]) continue;
        // Rounded down for each munition, so a weak one may add nothing. Weight 10, quantity 4
        // (yield 4), blast radius 90 and PH 0.4 give 16.2, hence 16 hits; with a base size of 50
        // the result is 24.
        hits += std::floor(weight * Yield(quantity) * bomb->BlastRadius * (bomb->PH + 0.5f) * 0.005f);
    }
    return hits * 3 * mission.place.EffectiveBaseSize() / 100;
}

void ReportBombing(const Mission& mission, float industryDamage, float baseDamage, int flakLosses) {
    mission.Log("{} bombs {} (industry damage: {}, base damage {}%){}", mission.squadron.Name,
                mission.random.Pick(STRATEGIC_TARGETS), industryDamage, Grouped(baseDamage),
                flakLosses > 0 ? ". " + mission.FlakText(flakLosses) : "");
    mission.Summarise("{} conduct strategic bombing", AircraftText(mission.side));
    mission.report.Interesting = true;
    mission.Show(ROLE_STRIKE, FATE_SUCCESS);
}

void FlyStrategicBombing(const Mission& mission) {
    if (!mission.type.Loadout) return;
    ShowDefenders(mission);
    // Flak comes before the damage and the tonnage, as both count AircraftLeft().
    const int flakLosses = mission.sortie.Lose(mission.DrawFlak(GUNS_PER_BOMBER_HIT, mission.sortie.AircraftLeft()));

    const float damage = IndustryDamage(mission);
    mission.DamageIndustry(mission.place.Team, Truncate(damage));
    const float baseDamage = mission.place.AddDamage(damage / 10);
    mission.CountBombs(mission.type.Loadout->GetBombMass());
    // A raid without damage or losses earns no experience and no bombing report, but its tonnage
    // has been counted and the defenders shown.
    if (damage <= 0 && flakLosses == 0) return;
    mission.squadron.AddExperience(2);
    ReportBombing(mission, damage, baseDamage, flakLosses);
}

void FlyNuclearStrike(const Mission& mission) {
    const Location& target = mission.place;
    mission.Log("{} drops nuclear bomb on {}", mission.squadron.Name, target.Name);
    mission.Summarise("{} aircraft drops nuclear weapon on {}", mission.Own(), target.Name);
    mission.Show(ROLE_NUCLEARSTRIKE, FATE_SUCCESS);
    // Counted against the side that holds the city, not the one that drops the bomb.
    if (Contains(mission.game.CriticalCities, target.Name)) ++mission.game.NuclearWeaponsUsed[target.Team];
    Detonate(mission, mission.phase.DivisionsAt[target]);
    for (const Sortie* victim : mission.phase.UsingAirfields[target]) {
        if (victim->squadron.Team == mission.side) continue;
        BlastAirfield(mission, victim->squadron, victim->Exposure(), victim->AircraftLeft());
    }
}

}  // namespace

// Needs a squadron with an order, as the loadout is looked up by order type. Stores that cannot be
// used on the target are ignored, and the guns decide.
float Mission::StandoffRange(TargetKind target) const {
    const Loadout* loadout = type.GetLoadout(squadron.Order->Type);
    if (loadout != nullptr && loadout->AllowsTarget(target)) return loadout->GetMinRange(target);
    return type.Armament > 0 ? GUNS_ONLY_RANGE : HARMLESS_RANGE;
}

int Mission::DrawFlak(float gunsPerHit, int outOf) const {
    float guns = 0;
    for (const Division* division : phase.DivisionsAt[place]) {
        if (division->Team != side) guns += division->Guns;
    }
    const float flakPower = guns * squadron.GetFlakModifier();
    LOG_INFO("Flak power against {} is {}", squadron.Name, flakPower);
    // 1200 guns with a modifier of 1 and 60 guns per hit draw between 0 and 20; 12 aircraft lose
    // at most 11 of them. A lone aircraft is never hit, since its cap is 0.
    return std::min(Truncate(random.Real(0, flakPower / gunsPerHit)), outOf - 1);
}

std::string Mission::FlakText(int aircraft) const {
    return fmt::format("{}x {} are destroyed by AAA", aircraft, type.Name);
}

// 10 aircraft with a load of 2000 credit 40.
void Mission::CountBombs(float load) const {
    squadron.BombTonnage += load * sortie.AircraftLeft() * 2 * 0.001f;
}

void FlyMissions(AirPhase& phase) {
    // One allowance for the whole phase, shared by strike and SEAD missions, so it must stay
    // outside the loop.
    LossAllowance allowance(phase.game.uman);
    for (Sortie& sortie : phase.Sorties) {
        if (!sortie.IsActive()) continue;
        // The Mission is const but holds references, so losses, experience and tonnage still reach
        // the sortie and its squadron.
        const Mission mission(phase, sortie);
        switch (sortie.squadron.Order->Type) {
            case ORDER_RECON: FlyReconnaissance(mission); break;
            case ORDER_STRATEGICBOMBING: FlyStrategicBombing(mission); break;
            case ORDER_STRIKE: FlyStrike(mission, allowance); break;
            case ORDER_SEAD: FlySead(mission, allowance); break;
            case ORDER_NAVALSTRIKE: FlyNavalStrike(mission); break;
            case ORDER_NUCLEARSTRIKE: FlyNuclearStrike(mission); break;
            default: break;
        }
    }
}

}  // namespace varnholt::combat
