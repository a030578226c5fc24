/*
 * Resolves a squadron's attack on the enemy task forces at its target. FlyNavalStrike() makes a
 * FleetAttack for each fleet, which must first find it and catch it; then ship flak fires, and the
 * pilots one by one choose a ship, strafe it and release their stores. The attacks share one
 * Sortie, so aircraft lost to one fleet are missing against the next.
 */
#include "base/text.h"
#include "combat/air/mission.h"
#include "combat/anti_ship.h"

namespace varnholt::combat {
namespace {

// Kilometres.
constexpr float SHIP_FLAK_RANGE = 10;
// An AA power of 30.7 is cut to 30 and fires 300 bursts.
constexpr int BURSTS_PER_AA_POINT = 10;
constexpr int BURSTS_PER_HIT = 250;
// A pilot looks this often for a bigger ship than the one in his sights.
constexpr int SECOND_LOOKS = 6;

// One squadron's attack on one task force.
class FleetAttack : Mission {
public:
    // Copies the Mission, whose references still lead to the same sortie and squadron.
    FleetAttack(const Mission& mission, TaskForce& fleet)
        : Mission(mission),
          fleet_(fleet),
          standoff_(StandoffRange(fleet.SubmarineGroup() ? TARGET_SUBMARINES : TARGET_SHIPS)) {}

    // False when the fleet is not found, or gets away.
    bool Fly() {
        // Entered before the search, so the fleet is in the report even when it is not found.
        report.AddInvolvedTaskForce(fleet_);
        if (!Finds()) return false;
        if (FleetGetsAway()) {
            Log("{} escapes before {} arrives", fleet_.Name, squadron.Name);
            return false;
        }
        if (!fleet_.Ships.empty()) Attack();
        Show(ROLE_NAVALSTRIKE, sortie.Fate());
        Summarise("{} aircraft strike {} fleet", Own(), Enemy());
        return true;
    }

private:
    // Submarines are found by ASW alone, other fleets by intelligence: level 40 with a
    // TimeIncrement of 1 gives 30, roughly a 30 in 100 chance.
    bool Finds() const {
        const float onSurface = (place.IntelLevel[side] + 60) * game.TimeIncrement * 0.3f;
        return (fleet_.SubmarineGroup() ? type.ASW : onSurface) > random.Int(0, 100);
    }

    // Only a fleet with ships and an order to go elsewhere can escape; a top speed of 30 gives it
    // roughly 30 chances in 100.
    bool FleetGetsAway() const {
        const bool leaving = fleet_.Order != nullptr && fleet_.Order->Location != &place && !fleet_.Ships.empty();
        return leaving && fleet_.MaxSpeed() > random.Int(0, 100);
    }

    void Attack() {
        const int flakLosses = standoff_ < SHIP_FLAK_RANGE ? sortie.Lose(DrawShipFlak()) : 0;
        Log("{} attacks {} at range {} km", squadron.Name, fleet_.Name, Grouped(standoff_));
        if (flakLosses > 0) Log("{}", FlakText(flakLosses));

        // Some of those that are shot down have made their attack by then.
        const int attacking = squadron.Strength - random.Int(0, sortie.PhaseLosses);
        // The fleet is tested again before each pilot, because ChooseTarget() must have a ship to
        // pick.
        for (int pilot = 0; pilot < attacking && !fleet_.Ships.empty(); ++pilot) {
            Ship& target = ChooseTarget();
            Strafe(target);
            if (!target.IsSunk() && type.Loadout) ReleaseStores(target);
        }
    }

    int DrawShipFlak() const {
        const int bursts = Truncate(std::trunc(fleet_.TotalAAPower()) * BURSTS_PER_AA_POINT);
        // At most half are shot down, rounded down: 4 of 9, and none of 1.
        const int most = sortie.AircraftLeft() / 2;
        int downed = 0;
        for (int burst = 0; burst < bursts && downed < most; ++burst) {
            if (random.Int(0, BURSTS_PER_HIT) == 0) ++downed;
        }
        return downed;
    }

    // Favours heavy ships without being certain of them. In a fleet of two, the lighter one is
    // kept only if picked first and through six looks that each switch with chance 1/4, about 9
    // times in 100.
    Ship& ChooseTarget() const {
        Ship* target = random.Pick(fleet_.Ships);
        for (int look = 0; look < SECOND_LOOKS; ++look) {
            Ship* other = random.Pick(fleet_.Ships);
            if (other->Type->Tonnage > target->Type->Tonnage && random.Chance(50)) target = other;
        }
        return *target;
    }

    void Strafe(Ship& target) const {
        if (type.Armament <= 0 || target.Type->Submarine || standoff_ > STRAFING_RANGE) return;
        if (Truncate(type.Maneuverability + 10) <= random.Int(0, 120)) return;
        const float luck = random.Chance(1) ? 2 : 1;
        // Armament 10 does 9 to 21 damage, or twice that with luck. ApplyDamage() tells whether
        // the ship sinks, so a strafing run that sinks nothing is not logged.
        if (!target.ApplyDamage(luck * random.Real(0.3f, 0.7f) * type.Armament * 3)) return;
        Log("{} strafes {}", type.Name, target.FullName());
        ClaimSinking(target, SUNK_BY_GUNFIRE);
    }

    // All are released together, so those behind the one that sinks the ship still fly at it.
    void ReleaseStores(Ship& target) const {
        for (const auto& [munition, quantity] : type.GetLoadout(ORDER_NAVALSTRIKE)->Stores) {
            if (munition->AllowTarget[TargetKindOf(target)]) Release(*munition, quantity, target);
        }
    }

    void Release(const Munition& munition, int quantity, Ship& target) const {
        // Close-in weapons are tried only on a munition that has passed its own hit draw.
        if (munition.PH * 100 <= random.Int(0, 100) || StoppedByCIWS(*this, target, munition)) return;
        if (target.Type->Submarine && random.Int(0, 100) > type.ASW * Noise(target)) {
            return Log("{} fails to locate {}", type.Name, target.FullName());
        }
        Log("{} hits {} with {}", type.Name, target.FullName(), munition.Name);
        const float force = random.Real(0.9f, 1.6f) * type.AvionicsFactor();
        // One draw covers the whole quantity: 2 torpedoes of blast radius 100 with an avionics
        // factor of 1 do 540 to 960.
        if (target.ApplyDamage(force * quantity * munition.BlastRadius * ImpactFactor(munition))) {
            ClaimSinking(target, SUNK_BY_BOMB);
        }
    }

    void ClaimSinking(const Ship& ship, std::span<const std::string_view> endings) const {
        squadron.AddExperience(2);
        squadron.AddKill(*ship.Type);
        BookSinking(ship, endings);
    }

    TaskForce& fleet_;
    float standoff_;
};

}  // namespace

void FlyNavalStrike(const Mission& mission) {
    bool attacked = false;
    for (TaskForce* fleet : EnemiesOf(mission.side, mission.phase.TaskForcesAt[mission.place])) {
        // Fly() must run for every fleet; a short-circuiting || would stop after the first
        // success.
        attacked |= FleetAttack(mission, *fleet).Fly();
    }
    // Also reached when the fleets were found but escaped.
    if (attacked) return;
    mission.Log("{} fails to locate {} ships near {}", mission.squadron.Name, mission.Enemy(), mission.place.Name);
}

}  // namespace varnholt::combat
