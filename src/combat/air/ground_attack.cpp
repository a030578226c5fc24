/*
 * Flies the attacks on enemy divisions, in two forms that share a base class. The base takes the
 * flak, exposes the squadron to each division's missiles and then calls the attack of the derived
 * class. That attack works out the damage as if there were a single target, and ShareOut divides
 * it among the divisions and passes it through the loss allowance. A strike goes on to damage the
 * base and, away from its own ground, to raid airfields. Aircraft can be lost between divisions,
 * so later targets may face fewer of them.
 */
#include <map>

#include "base/log.h"
#include "base/text.h"
#include "combat/air/mission.h"

// The two missions against troops: the strike and the suppression of air defences.
namespace varnholt::combat {
namespace {

constexpr float GUNS_PER_STRIKE_HIT = 60;
constexpr float GUNS_PER_SEAD_HIT = 50;

// Runs the gauntlet of flak and short-range missiles to attack each enemy division at the target in turn.
class GroundAttack : public Mission {
protected:
    // The targets are collected once, so TargetCount stays the same throughout and every
    // division's share has the same divisor.
    GroundAttack(const Mission& mission, LossAllowance& allowance)
        : Mission(mission), allowance_(allowance), targets_(EnemyDivisions()) {}

    // The flak claims half as many again on the way in, and another half on the way out.
    template <typename Attack>
    void AttackEachDivision(int flak, float standoff, Attack attack) {
        flak_ = flak;
        // The halves are rounded down: a flak of 5 costs 7 aircraft on the way in and 2 on the way
        // out.
        sortie.Lose(flak + flak / 2);
        // Set before the loop as well, because the airfield raid and the report read this count
        // even when there was no division to attack.
        attacking_ = sortie.AircraftLeft();
        for (Division* division : targets_) {
            FaceAirDefence(*division, standoff);
            attacking_ = sortie.AircraftLeft();
            attack(*division);
        }
        sortie.Lose(flak / 2);
    }

    bool HasAirDefence(const Division& division) const {
        return std::ranges::any_of(MissilesOf(division),
                                   [](const Munition* missile) { return missile->AllowTarget[TARGET_AIR]; });
    }

    float DrawAccuracy() const {
        return random.Real(0.6f, 1.2f) * type.AvionicsFactor() * place.GetAirUnitEffectiveness();
    }
    float DrawGunfire(float accuracy) const { return random.Real(0.5f, 1) * type.Armament * accuracy * attacking_; }

    // The squadron has one load for all its targets, so each takes only a share of what a whole attack would do.
    GroundLosses ShareOut(const Division& division, const GroundLosses& whole, float density = 1) {
        LOG_INFO("Losses of {} before sharing: {}", division.Name, LossText(whole));
        const auto share = [&](int count) {
            const int perTarget = count / TargetCount();
            // Both steps round down: 100 men among 3 targets are 33 each, and a density of 1.1
            // turns these into 36.
            return Truncate(density * static_cast<float>(perTarget));
        };
        const GroundLosses losses =
            allowance_.Take(division, {share(whole.Men), share(whole.Armour), share(whole.Guns)});
        total_ += losses;
        return losses;
    }

    void ShowAttack(const Division& division, const GroundLosses& losses) const {
        ShowHit(division, place.Ocean ? ROLE_LEAVING : ROLE_DEFENDING, losses);
        Show(place.Ocean ? ROLE_NAVALSTRIKE : ROLE_STRIKE, sortie.FateAfter(flak_));
    }

    // Parts of the report, which is written only when somebody was hurt.
    bool WorthReporting() const { return flak_ > 0 || AnyLost(total_); }
    std::string Attackers() const { return fmt::format("{} ({}x {})", squadron.Name, attacking_, type.Name); }
    std::string CasualtyLine() const { return "\tCasualties: " + LossText(total_); }
    std::string FlakLine() const { return flak_ > 0 ? "\n\t" + FlakText(flak_) : ""; }
    std::string WeaponLines() const {
        std::string lines = fmt::format("\tArmament: {}\n", type.ArmString);
        if (type.Loadout) lines += fmt::format("\tLoadout: {}\n", type.GetLoadout(squadron.Order->Type)->ToString());
        return lines;
    }

    int Attacking() const { return attacking_; }
    int TargetCount() const { return Count(targets_); }

private:
    std::span<const Munition* const> MissilesOf(const Division& division) const {
        // The armour count also serves as the number of launching vehicles, so a division without
        // any has no missiles.
        if (division.Armour <= 0) return {};
        return division.Type->GetVehicle(game.DateStatic).Munitions;
    }

    void FaceAirDefence(const Division& division, float standoff) {
        // The missiles leave at least flak_ aircraft alone, which covers the flak still to come on
        // the way out. Of 12 aircraft with a flak of 4, 6 are lost on the way in, and at most 2 of
        // the other 6 can fall to this division.
        const int most = std::max(0, sortie.AircraftLeft() - flak_);
        int downed = 0;
        for (const Munition* missile : MissilesOf(division)) {
            const bool engages = missile->Range >= standoff && missile->Range <= POINT_DEFENCE_RANGE;
            if (!engages || !missile->AllowTarget[TARGET_AIR]) continue;
            for (int vehicle = 0; vehicle < division.Armour && downed < most; ++vehicle) {
                if (random.Real(0, 1) < missile->PH) downed += random.IntInclusive(1, 2);
            }
        }
        // A hit can down two aircraft at once and so overshoot the limit by one, hence the second
        // cap.
        sortie.Lose(std::min(downed, most));
    }

    LossAllowance& allowance_;
    std::vector<Division*> targets_;
    int flak_ = 0;
    int attacking_ = 0;
    GroundLosses total_;
};

class Strike : GroundAttack {
public:
    Strike(const Mission& mission, LossAllowance& allowance)
        : GroundAttack(mission, allowance),
          troops_(place.TroopsAtBaseThisTurn[OtherTeam(side)]),
          density_((static_cast<float>(troops_) + 8000) / 30000),
          standoff_(StandoffRange(TARGET_GROUNDFORCES)) {}

    void Fly() {
        // A squadron that can strike from the point defence range or beyond meets no flak at all.
        const int flak = standoff_ < POINT_DEFENCE_RANGE ? DrawFlak(GUNS_PER_STRIKE_HIT, squadron.Strength) : 0;
        squadron.AddExperience(1);
        AttackEachDivision(flak, standoff_, [this](Division& division) { Attack(division); });
        if (WorthReporting()) Report();
        if (!OnOwnGround()) RaidAirfields();
        DamageBase();
    }

private:
    void Attack(Division& division) {
        const float accuracy = DrawAccuracy() * (type.Class == HELICOPTER ? 2 : 1);
        GroundLosses whole;
        if (standoff_ <= STRAFING_RANGE) whole.Men = FloorToInt(DrawGunfire(accuracy));
        // Doubles the effect of the guns alone, so it has to come before the stores are added.
        if (type.Gunship) whole.Men = SaturatingAdd(whole.Men, whole.Men);
        for (const Loadout::Store& store : StoresOf(type.Loadout)) whole += Effect(store, accuracy, division);

        const GroundLosses losses = ShareOut(division, whole, density_);
        ShowAttack(division, losses);
        moraleLoss_ += Inflict(division, losses, MORALE_LOSS_AIRSTRIKE);
        Summarise("{} aircraft strike {}", Own(), ForcesText(division.Team));
    }

    GroundLosses Effect(const Loadout::Store& store, float accuracy, const Division& division) const {
        const Munition& munition = *store.Munition;
        const float salvo = Yield(store.Quantity) * accuracy;
        const float blast = salvo * Attacking() * munition.BlastRadius;
        const float hits = salvo * Attacking() * munition.PH;
        GroundLosses effect;
        if (munition.AllowTarget[TARGET_GROUNDFORCES]) {
            // The products are rounded down one by one, for each store: 2.4 hits cost 36 men, 2
            // armour and 2 guns.
            effect = {FloorToInt(hits * 15), FloorToInt(hits), FloorToInt(hits)};
            effect += {FloorToInt(blast * 0.04f), FloorToInt(blast * 0.001f),
                       FloorToInt(salvo * munition.BlastRadius * 0.0025f)};
        } else if (munition.AllowTarget[TARGET_RADARS]) {
            // Guns suffer in any case, armour only if the division has missiles against aircraft.
            // Here 2.4 hits cost 3 armour and 6 guns.
            effect = {0, HasAirDefence(division) ? FloorToInt(hits * 1.5f) : 0, FloorToInt(hits * 2.5f)};
        }
        LOG_INFO("Losses to {}: {}", munition.Name, LossText(effect));
        return effect;
    }

    void Report() const {
        const int bonus = Truncate(std::round(density_ * 100 - 100));
        Log("{} strikes {} forces;\n\t{} {} troops in area: {}{}% damage\n{}\tRange: {} km\n{}\n\tMorale loss: {}%{}",
            Attackers(), Enemy(), Grouped(troops_), Enemy(), bonus > 0 ? "+" : "", bonus, WeaponLines(), standoff_,
            CasualtyLine(), RoundToInt(moraleLoss_ / TargetCount()), FlakLine());
    }

    void RaidAirfields() const {
        std::map<int, int> wrecks;  // By row of the aircraft table.
        for (const Sortie* victim : phase.UsingAirfields[place]) {
            if (victim->squadron.Team == side) continue;
            const int lost = DrawWrecks(*victim);
            // Wrecks are booked at once and not through Lose, so the victim's PhaseLosses stay as
            // they were.
            BookAircraft(victim->squadron, lost);
            if (lost > 0) wrecks[victim->squadron.Type->DictionaryIndex] += lost;
            Show(ROLE_STRIKE, sortie.Fate());
            Summarise("{} aircraft bomb {} airfields", Own(), Enemy());
        }
        CountBombs(type.BombLoad);
        if (!wrecks.empty()) ReportWrecks(wrecks);
    }

    // A raid never destroys a squadron's last aircraft.
    int DrawWrecks(const Sortie& victim) const {
        float blast = 0;
        for (const auto& [munition, quantity] : StoresOf(type.Loadout)) {
            if (!munition->AllowTarget[TARGET_GROUNDFORCES]) continue;
            blast += random.Real(0.9f, 1.6f) * Attacking() * quantity * munition->BlastRadius;
        }
        const float damage = blast * victim.Exposure() * place.GetAirUnitEffectiveness() * 0.005f;
        // A blast of 4000 at an effectiveness of 1 does 26 damage to a grounded squadron, which
        // makes 1 or 2 wrecks; one in the air with an order has an exposure of 0.4 and loses
        // nothing. If the victim has no aircraft left the cap is -1, which the outer max turns
        // into 0.
        return std::max(0, std::min(Truncate(damage * random.Real(0.5f, 1) * 0.1f), victim.AircraftLeft() - 1));
    }

    void ReportWrecks(const std::map<int, int>& wrecks) const {
        std::string lines;
        for (const auto& [row, count] : wrecks)
            lines += fmt::format("\n\t{}x {}", count, game.tables.Aircraft[row].Name);
        Log("{} bombs {} airfields in {} - losses: {}", squadron.Name, Enemy(), place.Name, lines);
    }

    void DamageBase() const {
        const float size = place.EffectiveBaseSize() / 100.0f;
        const float damage = type.BombLoad * place.GetAirUnitEffectiveness() * size * sortie.AircraftLeft() / 360;
        // Damage is added in whole hundredths, and less than one is dropped. A bomb load of 3000,
        // an effectiveness of 1, a size of 0.5 and 12 aircraft left after all flak give 50, which
        // adds 0.5.
        place.AddDamage(std::trunc(damage) / 100);
    }

    int troops_;
    float density_;  // Crowded troops are easier to hit.
    float standoff_;
    float moraleLoss_ = 0;
};

class Suppression : GroundAttack {
public:
    Suppression(const Mission& mission, LossAllowance& allowance) : GroundAttack(mission, allowance) {}

    void Fly() {
        const int flak = DrawFlak(GUNS_PER_SEAD_HIT, squadron.Strength);
        // A standoff of 0 lets every missile within point defence range engage, whatever the
        // squadron carries.
        AttackEachDivision(flak, 0, [this](Division& division) { Attack(division); });
        if (!WorthReporting()) return;
        Log("{} attacks {} air defences;\n{}{}{}", Attackers(), Enemy(), WeaponLines(), CasualtyLine(), FlakLine());
    }

private:
    void Attack(Division& division) {
        // Read before the losses are booked, since a division that loses its last armour no longer
        // counts as having launchers.
        const bool hasLaunchers = HasAirDefence(division);
        squadron.AddExperience(hasLaunchers ? 6 : 1);
        GroundLosses whole = DrawEffect();
        if (!hasLaunchers) whole.Armour = 0;

        const GroundLosses losses = ShareOut(division, whole);
        ShowAttack(division, losses);
        Book(division, losses);
        Summarise("{} aircraft attack {} air defences ", Own(), Enemy());
    }

    GroundLosses DrawEffect() const {
        const float accuracy = DrawAccuracy();
        // Armour and guns each get a gunfire draw of their own, and the braces fix the order of
        // the two draws.
        GroundLosses effect{0, FloorToInt(DrawGunfire(accuracy) * 0.05f), FloorToInt(DrawGunfire(accuracy) * 0.04f)};
        for (const auto& [munition, quantity] : StoresOf(type.Loadout)) {
            // Stores that can't be aimed at radars add nothing to a suppression, even if they
            // would hurt troops in a strike.
            if (!munition->AllowTarget[TARGET_RADARS]) continue;
            const float hits = Yield(quantity) * accuracy * Attacking() * munition->PH;
            effect += {0, FloorToInt(hits * 6), FloorToInt(hits * 5)};
        }
        return effect;
    }
};

}  // namespace

void FlyStrike(const Mission& mission, LossAllowance& allowance) {
    Strike(mission, allowance).Fly();
}

void FlySead(const Mission& mission, LossAllowance& allowance) {
    Suppression(mission, allowance).Fly();
}

}  // namespace varnholt::combat
