/*
 * Carries out the fire of fleets on enemy divisions: shore bombardment, attacks on troops at sea,
 * and nuclear missiles. The first two share one path, in which a table of rates and the fleet's
 * firepower give a random loss for each victim, cut by the phase's shared allowance before it is
 * inflicted and logged. A fleet must be on station to fire at all. Bombardment and missiles need
 * an order, while troops at sea are attacked without one.
 */
#include "combat/naval/naval_phase.h"
#include "combat/nuclear.h"

// A fleet's fire on the divisions where it lies, ashore or afloat.
namespace varnholt::combat {
namespace {

constexpr float MAX_LOSS_SHARE = 0.8f;
constexpr float GUN_POWER_PER_DAMAGE = 1000;

// What sets the two kinds of shelling apart: how deadly they are, and how the replay and the log
// present them.
struct Shelling {
    // What a point of firepower does in a day.
    float MenRate;
    float EquipmentRate;
    DivisionRole VictimRole;
    NavalActions Actions;
    std::string_view Verb;
};

constexpr Shelling SHORE_BOMBARDMENT{0.006f, 0.0024f, ROLE_DEFENDING, {.Bombard = true}, "bombards"};
constexpr Shelling TROOP_SHIP_ATTACK{0.2f, 0.08f, ROLE_LEAVING, {.Attack = true}, "attacks ships carrying"};

// Gun power counts against any target; a munition counts only if it may be used against this one.
// `worth` gives the value of one kind of munition aboard a ship.
template <typename Worth>
float FirepowerAgainst(const TaskForce& fleet, TargetKind target, Worth worth) {
    float firepower = fleet.TotalGunPower();
    for (const Ship* ship : fleet.Ships) {
        for (const auto& [munition, quantity] : StoresOf(ship->Type->Loadout)) {
            if (munition->AllowTarget[target]) firepower += worth(*munition, quantity);
        }
    }
    return firepower;
}

// Firepower of 5,000 over 10 days is 50,000. At the shore rates that is up to 300 men, and 120 of
// equipment, which means at most 1 vehicle and 3 guns. The draw then takes between half and the
// whole of each.
GroundLosses DrawShellfire(NavalPhase& phase, const Shelling& shelling, float firepower, const Division& victim) {
    const float fire = firepower * phase.game.TimeIncrement;
    const float equipment = fire * shelling.EquipmentRate;
    GroundLosses losses =
        DrawLosses(phase.game.random, {fire * shelling.MenRate, equipment / 100, equipment / 40}, 0.5f, 1);
    // The allowance is the tighter limit for a fresh division. This one bites when other losses
    // have shrunk it: with 500 men still allowed but 400 left, at most 320 fall.
    losses.Men = std::min(losses.Men, Truncate(victim.Strength * MAX_LOSS_SHARE));
    return phase.Allowance.Take(victim, losses);
}

// False when there is no enemy division to fire at.
bool Shell(NavalPhase& phase, const Action& action, const TaskForce& fleet, const Shelling& shelling, float firepower) {
    const std::vector<Division*> victims = EnemiesOf(fleet.Team, phase.DivisionsAt[action.place]);
    if (victims.empty()) return false;
    // The firepower is not shared out: every enemy division there faces the whole of it.
    for (Division* victim : victims) {
        const GroundLosses losses = DrawShellfire(phase, shelling, firepower, *victim);
        action.ShowHit(*victim, shelling.VictimRole, losses);
        const float moraleLoss = action.Inflict(*victim, losses, MORALE_LOSS_BOMBARDMENT);
        action.LogCasualties(fmt::format("{} {} {}", fleet.Name, shelling.Verb, victim->Name), losses, moraleLoss);
    }
    // Added once however many divisions were hit, and from gun power alone: 2,000 makes 2 points.
    action.place.AddDamage(fleet.TotalGunPower() / GUN_POWER_PER_DAMAGE);
    action.report.AddInvolvedTaskForce(fleet, shelling.Actions);
    return true;
}

void Bombard(NavalPhase& phase, const TaskForce& fleet) {
    const Action action(phase.game, fleet, CATEGORY_BOMBARD);
    const float firepower = FirepowerAgainst(fleet, TARGET_GROUNDFORCES, [](const Munition& munition, int quantity) {
        return munition.BlastRadius * munition.PH * 3 * quantity;
    });
    if (!Shell(phase, action, fleet, SHORE_BOMBARDMENT, firepower)) return;
    action.Summarise("{} fleet {} {} ground forces", action.Own(), GetString(TEXT_BOMBARDS), action.Enemy());
}

// Makes two reports, one for the launch and one for the strike, under different categories.
void FireNuclearMissile(NavalPhase& phase, const TaskForce& fleet) {
    const Action launch(phase.game, fleet, CATEGORY_BOMBARD);
    launch.Log("{} fires nuclear missile at {}", fleet.Name, launch.place.Name);
    launch.report.AddInvolvedTaskForce(fleet, {.NuclearStrike = true});
    launch.Summarise("{} fleet attacks with nuclear missiles", launch.Own());

    const Action strike(phase.game, fleet, CATEGORY_STRIKE);
    Detonate(strike, phase.DivisionsAt[strike.place]);
    for (Squadron* squadron : EnemiesOf(fleet.Team, phase.SquadronsAt[strike.place])) {
        // Squadrons aboard a carrier are not on the airfield.
        if (squadron->Carrier == nullptr) BlastAirfield(strike, *squadron, 1, squadron->Strength);
    }
}

}  // namespace

void BombardCoasts(NavalPhase& phase) {
    for (const TaskForce& fleet : phase.game.uman.tf) {
        if (!phase.OnStation(fleet)) continue;
        if (fleet.HasOrder(ORDER_BOMBARD)) Bombard(phase, fleet);
        if (fleet.HasOrder(ORDER_NAVAL_NUCLEAR_STRIKE)) FireNuclearMissile(phase, fleet);
    }
}

void AttackTroopShips(NavalPhase& phase) {
    for (const TaskForce& fleet : phase.game.uman.tf) {
        if (!phase.OnStation(fleet) || !fleet.Location->Ocean) continue;
        const Action action(phase.game, fleet, CATEGORY_BOMBARD);
        const float firepower = FirepowerAgainst(
            fleet, TARGET_SHIPS, [](const Munition& munition, int /*quantity*/) { return munition.BlastRadius; });
        if (!Shell(phase, action, fleet, TROOP_SHIP_ATTACK, firepower)) continue;
        action.Summarise("{} fleet attacks {} transport ships", action.Own(), action.Enemy());
    }
}

}  // namespace varnholt::combat
