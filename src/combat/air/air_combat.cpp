/*
 * Plays out one battle between two squadrons: missiles are exchanged while the distance shrinks,
 * and then, unless one side is gone or the defender slips past, a dogfight follows in rounds.
 * Ratings, stores and abort counts are fixed at the start, and a shared flag ends the rounds.
 * Aircraft lost are only counted and handed back, whereas fuel, kills, experience, orders and
 * grounding are written to the squadrons at once. A caller that needs a squadron's order
 * afterwards must therefore read it beforehand.
 */
#include "combat/air/air_combat.h"

#include "base/log.h"
#include "combat/action.h"

namespace varnholt::combat {
namespace {

// Kilometres.
constexpr int OPENING_RANGE = 100;
constexpr int CLOSING_STEP = 10;
constexpr int LONGEST_MISSILE_RANGE = 999;

// Each round burns one unit of fuel on both sides, so this limit is reached only if both squadrons
// start with at least 1001 units.
constexpr int MAX_ROUNDS = 1001;
// Knots. Speed beyond this is of little use in a turning fight, though it serves a squadron that only wants to pass.
constexpr float TURNING_SPEED = 450;

// A gun pass is decided by two draws from these shares of the ratings; the attacker's luck varies less.
constexpr float ATTACKER_LEAST_LUCK = 0.7f;
constexpr float DEFENDER_LEAST_LUCK = 0.6f;

// A flight that is passing through is rated by its whole speed, others by only a fifth of what
// exceeds the turning speed. Speed 950 with maneuverability 20 makes 2 * 950 + 70 = 1970 for the
// first and 2 * 550 + 70 = 1170 for the second, before experience and handicap are multiplied in.
float CombatRating(const Flight& flight, bool passingThrough) {
    const AircraftType& type = *flight.Squadron.Type;
    const bool wholeSpeedCounts = passingThrough || type.Speed <= TURNING_SPEED;
    const float speed = wholeSpeedCounts ? type.Speed : TURNING_SPEED + 0.2f * (type.Speed - TURNING_SPEED);
    return flight.Squadron.GetExperienceModifier() * (2 * speed + 3.5f * type.Maneuverability) * flight.Handicap;
}

std::span<const Loadout::Store> CarriedBy(const Squadron& squadron) {
    if (squadron.Order == nullptr) return StoresOf(squadron.Type->Loadout);
    const Loadout* loadout = squadron.Type->GetLoadout(squadron.Order->Type);
    if (loadout == nullptr) return {};
    return loadout->Stores;
}

// On equal range the first one listed wins, and null means that no store can be used against
// aircraft. The quantity plays no part, so a dogfight never uses this missile up.
const Munition* DogfightMissile(std::span<const Loadout::Store> stores) {
    const Munition* shortest = nullptr;
    for (const auto& [munition, quantity] : stores) {
        if (munition->AllowTarget[TARGET_AIR] && (!shortest || munition->Range < shortest->Range)) shortest = munition;
    }
    return shortest;
}

// The fields are initialised in the order of their declaration, and that order matters: Missile is
// chosen from Stores, and AbortCount is computed from Strength. Twelve aircraft with a threshold
// of 0.35 get an AbortCount of 4.
struct Combatant {
    Combatant(const Flight& flight, bool passingThrough)
        : squadron(flight.Squadron),
          type(*squadron.Type),
          OnMission(passingThrough),
          Rating(CombatRating(flight, passingThrough)),
          Stores(CarriedBy(squadron)),
          Missile(DogfightMissile(Stores)),
          Strength(std::max(flight.Strength, 0)),
          AbortCount(std::clamp(FloorToInt(Strength * flight.RetreatThreshold), 0, Strength)) {}

    int Flying() const { return Strength - Lost; }

    Squadron& squadron;
    const AircraftType& type;
    bool OnMission;
    float Rating;
    std::span<const Loadout::Store> Stores;
    const Munition* Missile;
    int Strength;
    int AbortCount;
    int Lost = 0;
};

class Engagement : Action {
public:
    Engagement(GameLogic& logic, const Flight& attacker, const Flight& defender, LogCategory logCategory)
        : Action(logic, attacker.Squadron, logCategory),
          defence_(logic, defender.Squadron, logCategory),
          attacker_(attacker, false),
          defender_(defender, defender.Squadron.Order != nullptr && !defender.Squadron.HasOrder(ORDER_CAP)) {}

    AirCombatLosses Fight() {
        LOG_INFO("Attacker: {}, Defender: {}", attacker_.type.Name, defender_.type.Name);
        Log("Combat begins between {} and {}", attacker_.squadron.Name, defender_.squadron.Name);
        Close();
        const bool merges = BothFlying() && !DefenderSlipsPast();
        if (!merges || Dogfight()) {
            attacker_.squadron.AddExperience(random.IntInclusive(0, defender_.Lost));
            defender_.squadron.AddExperience(random.IntInclusive(0, attacker_.Lost));
        }
        return {attacker_.Lost, defender_.Lost};
    }

private:
    bool BothFlying() const { return attacker_.Flying() > 0 && defender_.Flying() > 0; }

    // Every missile is fired once, as soon as the enemy is within its range.
    void Close() {
        // Each step covers the band from its own range up to the previous one, so a missile with a
        // range of 35 goes off at the 30 km step and at no other. Those that reach less than 10 km
        // are never fired here.
        int previous = LONGEST_MISSILE_RANGE;
        for (int range = OPENING_RANGE; range > 0 && BothFlying(); range -= CLOSING_STEP) {
            FireAtRange(attacker_, defender_, range, previous);
            FireAtRange(defender_, attacker_, range, previous);
            previous = range;
        }
    }

    void FireAtRange(const Combatant& shooter, Combatant& target, int range, int previous) {
        for (const auto& [missile, quantity] : shooter.Stores) {
            const bool comesIntoRange = missile->Range >= range && missile->Range < previous;
            if (!missile->AllowTarget[TARGET_AIR] || !comesIntoRange || !BothFlying()) continue;
            const int shots = random.Int(0, quantity * shooter.Flying() / 2);
            Log("{}s fire {}x {} at range {}km", shooter.type.Name, shots, missile->Name, range);
            for (int shot = 0; shot < shots && BothFlying(); ++shot) FireLongShot(shooter, target, *missile);
        }
    }

    void FireLongShot(const Combatant& shooter, Combatant& target, const Munition& missile) {
        // With a PH of 0.8 and an avionics factor of 1 the shot guides in about 40 of 100 cases,
        // half the chance that FireMissiles gives it. An ECM of 30 then defeats roughly 30 of 100
        // of those that guide.
        const bool guides = missile.PH * 50 * shooter.type.AvionicsFactor() > random.Int(0, 100);
        if (guides && target.type.ECM < random.Int(0, 100)) MissileHits(shooter, target, missile);
    }

    void MissileHits(const Combatant& shooter, Combatant& target, const Munition& missile) {
        ++target.Lost;
        Log("{} shot down by {} with {}", target.type.Name, shooter.type.Name, missile.Name);
    }

    bool DefenderSlipsPast() {
        if (!defender_.OnMission) return false;
        if (Evades(defender_, attacker_, defence_)) return true;
        if (defender_.type.MaxAltitude <= attacker_.type.MaxAltitude * random.Real(1, 1.3f)) return false;
        defence_.Log("{} is unable to reach altitude to engage {}", attacker_.squadron.Name, defender_.squadron.Name);
        return true;
    }

    bool Evades(const Combatant& quarry, const Combatant& hunter, const Action& narrator) {
        const float dash = quarry.type.Speed * random.Real(0.7f, 1.3f);
        if (dash <= hunter.type.Speed * random.Real(0.7f, 1.3f)) return false;
        narrator.Log("{} evades {} and continues mission", quarry.squadron.Name, hunter.squadron.Name);
        return true;
    }

    // False when it had to be cut short undecided.
    bool Dogfight() {
        Log("Merge! Dogfight commences between {}x {} and {}x {}", attacker_.Flying(), attacker_.type.Name,
            defender_.Flying(), defender_.type.Name);
        int rounds = 0;
        for (; !over_ && rounds < MAX_ROUNDS; ++rounds) FightRound();
        return rounds < MAX_ROUNDS;
    }

    // The attacker fires first, and aircraft it downs no longer shoot back. The checks for
    // destruction come last and can't be dropped: CheckNerve and BurnFuel pass over a flight with
    // nobody left, so they would not end the fight for it.
    void FightRound() {
        FireMissiles(attacker_, defender_);
        FireMissiles(defender_, attacker_);
        FireGuns(attacker_, defender_, ATTACKER_LEAST_LUCK);
        FireGuns(defender_, attacker_, DEFENDER_LEAST_LUCK);
        CheckNerve(attacker_);
        CheckNerve(defender_);
        TryToDisengage();
        BurnFuel(attacker_, *this);
        BurnFuel(defender_, defence_);
        CheckDestroyed(attacker_);
        CheckDestroyed(defender_);
    }

    void FireMissiles(Combatant& shooter, Combatant& target) {
        if (shooter.Missile == nullptr) return;
        for (int pilot = 0; pilot < shooter.Flying() && BothFlying(); ++pilot) {
            if (shooter.Rating * random.Real(1, 3) <= target.Rating) continue;
            if (shooter.Missile->PH * 100 * shooter.type.AvionicsFactor() <= random.Int(0, 100)) continue;
            MissileHits(shooter, target, *shooter.Missile);
            shooter.squadron.AddKill(target.type);
        }
    }

    void FireGuns(Combatant& shooter, Combatant& target, float leastLuck) {
        for (int pilot = 0; pilot < shooter.Flying() && BothFlying(); ++pilot) {
            // The least share holds for both draws. With ratings of 1000 against 1500, an attacker
            // gets at most 1000 while its target has at least 0.7 * 1500 = 1050, so no pass
            // succeeds; a defender with the same ratings has to beat only 900 at best.
            const float position = shooter.Rating * random.Real(leastLuck, 1);
            if (position > target.Rating * random.Real(leastLuck, 1.2f)) MakeGunPass(shooter, target);
        }
    }

    void MakeGunPass(Combatant& shooter, Combatant& target) {
        const float aim = shooter.type.Armament * shooter.squadron.GetExperienceModifier();
        const bool downed = aim * shooter.type.AvionicsFactor() > random.Int(0, 50);
        if (downed) {
            ScoreKill(shooter, target);
            Log("{} shot down by {}", target.type.Name, shooter.type.Name);
        }
        // The gunners may fire even if their aircraft has just been shot down, so one pass can
        // cost both sides an aircraft.
        if (!LingersUnderFire(shooter)) return;
        if (target.type.DefensiveArmament * target.squadron.GetExperienceModifier() > random.Int(0, 40)) {
            ScoreKill(target, shooter);
            Log("{} shot down by defensive gunner in {}{}", shooter.type.Name, downed ? "downed " : "",
                target.type.Name);
        }
    }

    // The slower the pass, the likelier that the target's gunners get a shot.
    bool LingersUnderFire(const Combatant& shooter) {
        const float speed = shooter.type.Speed;
        if (&shooter == &defender_) return random.Real(0, speed) < 100;
        // At a speed of 500 this gives 22 - 10 = 12 of 100. From about 742 upwards the result is
        // no longer positive, and the attacker never lingers.
        return (110 / speed - speed / 5000) * 100 > random.Int(0, 100);
    }

    static void ScoreKill(Combatant& victor, Combatant& victim) {
        ++victim.Lost;
        victor.squadron.AddKill(victim.type);
    }

    void CheckNerve(Combatant& flight) {
        // With an AbortCount of 4 and a draw of 2 the flight holds until its sixth loss. A
        // threshold of 1 makes AbortCount the whole strength, so such a flight is gone before its
        // nerve can fail.
        if (flight.Lost < flight.AbortCount + random.Int(0, 3) || flight.Flying() == 0) return;
        if (&flight == &defender_ && flight.squadron.Order == nullptr) {
            Log("{} escapes from {} with {} aircraft remaining", flight.squadron.Name, attacker_.squadron.Name,
                flight.Flying());
        } else {
            Log("{} aborts mission due to losses", flight.squadron.Name);
        }
        BreakOff(flight);
    }

    void TryToDisengage() {
        if (!BothFlying()) return;
        // Evading ends the fight without BreakOff, so the squadron keeps its order and is not
        // grounded. An armed attacker never tries it.
        if (attacker_.type.Armament == 0 && Evades(attacker_, defender_, *this)) over_ = true;
        const bool defenderRuns = defender_.type.Armament == 0 || defender_.OnMission;
        if (defenderRuns && Evades(defender_, attacker_, defence_)) over_ = true;
    }

    void BurnFuel(Combatant& flight, const Action& narrator) {
        // The fuel belongs to the squadron and not to this engagement, so its next fight starts
        // with what is left. From 3 units, the first round passes quietly, the second logs the
        // warning and the third makes the flight break off.
        const int fuel = --flight.squadron.FuelRemaining;
        if (flight.Flying() == 0 || fuel > 1) return;
        if (fuel == 1) return Log("{} is low on fuel and ammunition", flight.squadron.Name);
        narrator.Log("{} aborts mission - out of fuel and ammunition", flight.squadron.Name);
        BreakOff(flight);
    }

    void CheckDestroyed(const Combatant& flight) {
        if (flight.Flying() > 0) return;
        Log("{} destroyed", flight.squadron.Name);
        over_ = true;
    }

    void BreakOff(Combatant& flight) {
        flight.squadron.Order = nullptr;
        flight.squadron.Grounded = true;
        over_ = true;
    }

    Action defence_;  // The lines that go to the report of the defender's location.
    Combatant attacker_;
    Combatant defender_;
    bool over_ = false;
};

}  // namespace

AirCombatLosses AirCombat(GameLogic& game, const Flight& attacker, const Flight& defender, LogCategory category) {
    if (attacker.Squadron.Grounded || defender.Squadron.Grounded) return {};
    return Engagement(game, attacker, defender, category).Fight();
}

}  // namespace varnholt::combat
