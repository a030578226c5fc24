/*
 * Moves units to the places their orders name, and lets enemy fleets attack the troops that go by
 * sea, once as they leave and once as they arrive. Departures have to be handled before the moves,
 * because the fleets are looked up at the place where the troops stand at that moment. Both
 * attacks draw their losses from the fleet's guns and torpedoes and share one routine to inflict
 * and report them. Marches and changes of base meet no fleet here.
 */
#include "combat/naval/naval_phase.h"

// The moves of divisions and squadrons, and the fleets that lie in wait for those that go by sea.
namespace varnholt::combat {
namespace {

constexpr int DEPARTURE_INTERCEPT_CHANCE = 50;

// Munitions are left out, unlike when a fleet shells troops at sea.
float PowerAgainstTransports(const TaskForce& fleet) {
    return fleet.TotalGunPower() + fleet.TotalTorpedo();
}

// Only troops that lose men are written of. The replay shows them as they stood when the fleet found them, in the part
// they play there, with the men who went down among them: a division already shown there, shelled on the quay or
// landing, is shown with these losses too, rather than sailing on whole.
void AttackTransports(const Action& attack, const TaskForce& fleet, Division& troops, const GroundLosses& drawn,
                      std::string_view heading, DivisionRole role) {
    attack.report.AddInvolvedTaskForce(fleet, {.Attack = true});
    // No allowance applies here, so a division caught aboard ship can be lost entirely.
    const GroundLosses losses = AtMost(drawn, Holdings(troops));
    if (losses.Men == 0) {
        attack.Inflict(troops, losses, MORALE_LOSS_BOMBARDMENT);
        return;
    }
    // Shown before the losses are inflicted, so that the replay has the strength the fleet met.
    attack.ShowHit(troops, role, losses);
    const float moraleLoss = attack.Inflict(troops, losses, MORALE_LOSS_BOMBARDMENT);
    attack.LogCasualties(fmt::format("{} attacks transport ships carrying {} {} {}", fleet.Name, troops.Name, heading,
                                     attack.place.Name),
                         losses, moraleLoss);
}

// A fleet with power 100 counts as 300 here: 150 to 300 men, 2 to 5 vehicles and 3 to 7 guns. If
// the place belongs to the fleet's side, the troops are leaving enemy ground and the summary calls
// them retreating.
void AttackDeparture(GameLogic& game, const TaskForce& fleet, Division& troops) {
    const Action attack(game, fleet, CATEGORY_NAVALINTERCEPT);
    const float power = PowerAgainstTransports(fleet) * 3;
    const GroundLosses losses = DrawLosses(game.random, {power, power / 60, power / 40}, 0.5f, 1);
    AttackTransports(attack, fleet, troops, losses, "leaving", ROLE_LEAVING);
    attack.Summarise("{} fleet {} {} {}", attack.Own(), GetString(TEXT_ATTACK),
                     GetString(attack.OnOwnGround() ? TEXT_RETREATING : TEXT_DEPARTING), ForcesText(troops.Team));
}

// Deadlier to men and less of a gamble than an attack on a departure: power 100 counts as 600, and
// takes 240 to 360 men, 1 or 2 vehicles and 1 or 2 guns. The summary depends on where the troops
// arrive: at sea they are transports, on ground of the fleet's side invaders, and elsewhere
// reinforcements.
void AttackArrival(GameLogic& game, const TaskForce& fleet, Division& troops, OrderType voyage) {
    const Action attack(game, fleet, CATEGORY_NAVALINTERCEPT);
    const float power = PowerAgainstTransports(fleet) * 6;
    const GroundLosses losses = DrawLosses(game.random, {power, power / 160, power / 140}, 0.4f, 0.6f);
    AttackTransports(attack, fleet, troops, losses, "en route to", ArrivalRole(voyage, attack.place));
    if (attack.place.Ocean) {
        attack.Summarise("{} fleet {} {} transport ships", attack.Own(), GetString(TEXT_ATTACK), attack.Enemy());
    } else if (attack.OnOwnGround()) {
        attack.Summarise("{} fleet intercepts invading {} forces", attack.Own(), attack.Enemy());
    } else {
        attack.Summarise("{} fleet intercepts {} reinforcements", attack.Own(), attack.Enemy());
    }
}

void March(GameLogic& game, const Division& troops) {
    const Action march(game, troops, CATEGORY_LANDING);
    march.report.AddInvolvedDivision(troops, ArrivalRole(ORDER_MOVE_GROUND, march.place));
    if (march.OnOwnGround()) {
        march.Summarise("{} reinforcements {} {}", march.Own(), GetString(TEXT_MOVE_TO), march.place.Name);
    } else {
        march.Summarise("{} forces {} {}", march.Own(), GetString(TEXT_ATTACK), march.place.Name);
    }
}

void ReportVoyage(GameLogic& game, const Division& troops, OrderType type) {
    const Action voyage(game, troops, CATEGORY_LANDING);
    // A sea transport that ends its move in an ocean is still on its way and has not landed.
    const bool underWay = type == ORDER_MOVE_SEATRANSPORT && voyage.place.Ocean;
    voyage.report.AddInvolvedDivision(troops, ArrivalRole(type, voyage.place));
    if (type == ORDER_SEA_RAID) {
        voyage.Summarise("{} forces launch raid by sea", voyage.Own());
    } else if (underWay) {
        voyage.Summarise("{} troops transported through {}", voyage.Own(), voyage.place.Name);
    } else {
        voyage.Summarise("{} {} land in {}", voyage.Own(), voyage.OnOwnGround() ? "reinforcements" : "forces",
                         voyage.place.Name);
    }
}

// Only communist fleets attack transports as they arrive.
void ArriveBySea(NavalPhase& phase, Division& troops, OrderType type) {
    // The voyage is reported first, so the arrival stands in the record before any attack on it.
    ReportVoyage(phase.game, troops, type);
    for (const TaskForce* fleet : EnemiesOf(troops.Team, phase.TaskForcesAt[*troops.Location])) {
        if (fleet->Team == AXIS && phase.OnStation(*fleet)) AttackArrival(phase.game, *fleet, troops, type);
    }
}

}  // namespace

void InterceptDepartures(NavalPhase& phase) {
    for (const Order* order : LiveOrders(phase.game, ORDER_MOVE_SEATRANSPORT, ORDER_SEA_RAID)) {
        Division& troops = DivisionOf(*order);
        // Embarking costs the trenches, even for troops that are not yet aboard and so cannot be
        // attacked.
        troops.Entrenchment = 0;
        if (!troops.AboardShips) continue;
        for (const TaskForce* fleet : EnemiesOf(troops.Team, phase.TaskForcesAt[*troops.Location])) {
            // Each fleet draws for itself, so two fleets on station may both attack the same
            // division.
            if (phase.OnStation(*fleet) && phase.game.random.Chance(DEPARTURE_INTERCEPT_CHANCE)) {
                AttackDeparture(phase.game, *fleet, troops);
            }
        }
    }
}

void CarryOutMoves(NavalPhase& phase) {
    for (const Order* order :
         LiveOrders(phase.game, ORDER_MOVE_GROUND, ORDER_MOVE_SEATRANSPORT, ORDER_SEA_RAID, ORDER_REBASE)) {
        // The move comes before the reports and the interception, which both read the unit's
        // location and must find the destination there.
        order->Unit->Location = order->Location;
        if (order->Type == ORDER_MOVE_GROUND) {
            March(phase.game, DivisionOf(*order));
        } else if (order->Type != ORDER_REBASE) {
            ArriveBySea(phase, DivisionOf(*order), order->Type);
        }
    }
}

}  // namespace varnholt::combat
