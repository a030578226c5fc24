/*
 * Plays out one ship's whole attack on another. Guns or depth charges come first, then perhaps
 * torpedoes, then missiles, and each applies its damage to the target at once. A blow that sinks
 * the target goes through ClaimSinking, which books the loss, rewards the attacker and keeps the
 * damage that AttackShip returns. The attack object serves once, but the torpedo supply and the
 * experience belong to the attacking ship and carry over to its later attacks.
 */
#include "combat/naval/ship_attack.h"

#include "base/log.h"
#include "base/text.h"
#include "combat/anti_ship.h"

namespace varnholt::combat {
namespace {

constexpr float CRITICAL_FACTOR = 3;
constexpr int CRITICAL_SALVO_CHANCE = 25;
constexpr int CRITICAL_DEPTH_CHARGE_CHANCE = 8;
constexpr int CRITICAL_TORPEDO_CHANCE = 30;
constexpr int TORPEDO_OPENING_CHANCE = 10;
constexpr int DUD_CHANCE = 5;
// Lighter hits are not worth a line.
constexpr float NOTABLE_SALVO = 100;
constexpr float NOTABLE_DEPTH_CHARGE = 1000;
constexpr float TONS_PER_EXPERIENCE = 600;

// `6"` from `12x6", 8x5"`.
std::string_view MainCalibre(const WarshipType& type) {
    // Takes the first entry and then what follows its x. An entry without an x is returned whole.
    const auto parts = Split(Split(type.ArmamentDescription, ',').front(), 'x');
    return parts.size() > 1 ? parts[1] : parts.front();
}

struct TorpedoTally {
    std::string ToString() const {
        std::vector<std::string> counts{CountStr(CriticalHits, "critical hit"), CountStr(Hits, "hit"),
                                        CountStr(Duds, "dud"), CountStr(Misses, "miss")};
        // Blank entries would leave stray commas in the joined text.
        std::erase(counts, "");
        return Join(counts, ", ");
    }

    int CriticalHits = 0;
    int Hits = 0;
    int Duds = 0;
    int Misses = 0;
};

class ShipAttack : Action {
public:
    ShipAttack(const Action& battle, Ship& attacker, Ship& target)
        : Action(battle), attacker_(attacker), type_(*attacker.Type), target_(target) {}

    // A ship that is withdrawing neither hunts submarines nor closes to torpedo range.
    float Make() {
        // The flag may have been set by an earlier attack in the same round, as the battle lets
        // the remaining ships finish their turns.
        const bool withdrawing = game.TaskForceFleeing[attacker_.TaskForce->Index];
        // A submarine is therefore shot at with guns only by a ship that is withdrawing. An
        // attacking submarine gets nothing from either branch, since both methods return at once
        // for it.
        if (target_.Type->Submarine && !withdrawing) {
            DropDepthCharges();
        } else {
            FireGuns();
        }
        if (!withdrawing && !target_.IsSunk() && GetsTorpedoShot()) FireTorpedoes();
        FireMissiles();
        return sinkingBlow_;
    }

private:
    void FireGuns() {
        if (type_.Submarine || type_.GunPower <= 0) return;
        // With a GunPower of 200 and a modifier of 1, a salvo does 100 to 200 damage, or 300 to
        // 600 when critical.
        float damage = random.Real(0.5f, 1) * type_.GunPower * attacker_.ExperienceModifier();
        if (random.Chance(CRITICAL_SALVO_CHANCE)) damage *= CRITICAL_FACTOR;
        const bool sank = target_.ApplyDamage(damage);
        if (sank || damage > NOTABLE_SALVO) {
            Log("{} hit by salvo of {} shells from {}", target_.FullName(), MainCalibre(type_), attacker_.FullName());
        }
        if (sank) ClaimSinking(damage, SUNK_BY_GUNFIRE);
        attacker_.AddExperience(0.7f);
    }

    void DropDepthCharges() {
        // The noisier the target, the likelier it is found: at a noise of 0.5, a draw of 49 leads
        // to an attack and a draw of 50 does not.
        if (type_.Submarine || Noise(target_) * 100 <= random.Int(0, 350)) return;
        const bool critical = random.Chance(CRITICAL_DEPTH_CHARGE_CHANCE);
        Log("{} drops depth charges {} {}", attacker_.FullName(), critical ? "directly over" : "near",
            target_.FullName());
        // An ASW of 100 and a modifier of 1 give 240 to 400, or 720 to 1,200 when critical. Such a
        // ship can pass the 1,000 that earns experience only with a critical attack.
        const float damage =
            attacker_.ExperienceModifier() * (random.Real(0.6f, 1) * type_.ASW * 4) * (critical ? CRITICAL_FACTOR : 1);
        if (target_.ApplyDamage(damage)) ClaimSinking(damage, SUNK_BY_DEPTH_CHARGE);
        if (damage > NOTABLE_DEPTH_CHARGE) attacker_.AddExperience(1);
    }

    // A quiet submarine makes its own openings.
    bool GetsTorpedoShot() const {
        // Guarantees that FireTorpedoes has at least one torpedo to fire.
        if (attacker_.TorpsRemainingThisTurn < 1) return false;
        if (random.Chance(TORPEDO_OPENING_CHANCE)) return true;
        return type_.Submarine && Noise(attacker_) * 100 < random.Int(0, 100);
    }

    void FireTorpedoes() {
        // A Torpedo of 24 gives the draw an upper bound of 1. A draw of 1 makes a salvo of 2,
        // unless only one torpedo is left.
        const int salvo = std::min(random.Int(0, FloorToInt(type_.Torpedo / 20)) + 1, attacker_.TorpsRemainingThisTurn);
        attacker_.TorpsRemainingThisTurn -= salvo;
        Log("{} fires {} at {}", attacker_.FullName(),
            salvo > 1 ? fmt::format("salvo of {} torpedoes", salvo) : "torpedo", target_.FullName());

        // In percent, and lower against faster targets: an experience of 100 and a target speed of
        // 60 give 25 * 100 / 100 = 25, or 50 from a submarine.
        const float hitChance =
            (attacker_.Experience * 0.05f + 20) * 100 / (target_.Type->Speed + 40) * (type_.Submarine ? 2 : 1);
        TorpedoTally tally;
        for (int torpedo = 0; torpedo < salvo; ++torpedo) RunTorpedo(hitChance, tally);
        // A dud is not a miss, so even a salvo of nothing but duds goes on to earn experience.
        if (tally.Misses == salvo) return Log("\tAll torpedoes miss");
        attacker_.AddExperience(0.2f);
        // For a target that went down, RunTorpedo has already logged the tally.
        if (!target_.IsSunk()) Log("\t{}", tally.ToString());
    }

    void RunTorpedo(float hitChance, TorpedoTally& tally) {
        if (hitChance <= random.Int(0, 100)) {
            ++tally.Misses;
        } else if (random.Chance(DUD_CHANCE)) {
            ++tally.Duds;
        } else {
            const bool critical = random.Chance(CRITICAL_TORPEDO_CHANCE);
            ++(critical ? tally.CriticalHits : tally.Hits);
            // Experience improves the aim but not the damage, which is 2,500 to 6,000, or 7,500 to
            // 18,000 when critical.
            const float damage = random.Real(2500, 6000) * (critical ? CRITICAL_FACTOR : 1);
            if (!target_.ApplyDamage(damage)) return;
            Log("\t{}", tally.ToString());
            ClaimSinking(damage, SUNK_BY_TORPEDO);
        }
    }

    // The magazine is never used up, and the missiles fly even at a ship that is already going down.
    void FireMissiles() {
        for (const auto& [munition, quantity] : StoresOf(type_.Loadout)) {
            if (!munition->AllowTarget[TargetKindOf(target_)]) continue;
            // The salvo grows with the square root of the quantity: 16 missiles make a salvo of 4,
            // and 10 make one of 3.
            const int salvo = Truncate(std::sqrt(static_cast<float>(quantity)));
            LOG_INFO("{}x {}:", quantity, munition->Name);
            Log("{} fires {}x {}", attacker_.Name, salvo, munition->Name);
            for (int missile = 0; missile < salvo; ++missile) FlyMissile(*munition);
        }
    }

    void FlyMissile(const Munition& munition) {
        // The target's defences are tried only against a missile that has passed its own accuracy
        // test.
        if (munition.PH * 100 <= random.Int(0, 100) || StoppedByCIWS(*this, target_, munition)) return;
        // Low noise protects the target here: at 0.5, a draw above 50 makes the missile miss.
        if (Noise(target_) * 100 < random.Int(0, 100)) return;
        const float damage = munition.BlastRadius * 100 * ImpactFactor(munition);
        LOG_INFO("{} ship damage", FloorToInt(damage));
        Log("{} hits {} with {}", attacker_.Name, target_.FullName(), munition.Name);
        attacker_.AddExperience(0.5f);
        if (target_.ApplyDamage(damage)) ClaimSinking(damage, SUNK_BY_TORPEDO);
    }

    void ClaimSinking(float damage, std::span<const std::string_view> endings) {
        // Make returns this once all weapons have fired, and the battle adds it to the damage of
        // the target's side.
        sinkingBlow_ = damage;
        // Sinking a ship of 9,000 tons earns 15.
        attacker_.AddExperience(target_.Type->Tonnage / TONS_PER_EXPERIENCE);
        BookSinking(target_, endings);
        // ShipKills is indexed by hull class, so a target with NO_HULL is left out of the tally.
        if (const HullClass hull = target_.Type->Class; hull != NO_HULL) {
            const int kills = ++attacker_.ShipKills[hull];
            LOG_INFO("{} now has {} {} kills", attacker_.Name, kills, WarshipType::FullClassString(hull));
        }
    }

    Ship& attacker_;
    const WarshipType& type_;
    Ship& target_;
    float sinkingBlow_ = 0;
};

}  // namespace

float AttackShip(const Action& battle, Ship& attacker, Ship& target) {
    return ShipAttack(battle, attacker, target).Make();
}

}  // namespace varnholt::combat
