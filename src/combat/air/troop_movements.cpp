/*
 * Resolves attacks from the air on troops in transit, and the landing of airborne troops.
 * InterceptAirlifts() lets patrolling fighters at the target thin out airlifted divisions,
 * LandAirborneTroops() then sets down what is left, and AttackMovingTroops() deals with columns on
 * the road and at sea. They work through the live orders of their kinds and change the divisions
 * directly, so an interception only tells on a landing if it runs first.
 */
#include "combat/air/air_phase.h"

// Troops on the move under an enemy sky: by parachute and helicopter, on the road and at sea.
namespace varnholt::combat {
namespace {

// Each landing is flown by two flights of transports in the replay.
constexpr int FLIGHTS_PER_LIFT = 2;
constexpr float HELICOPTER_BONUS = 2.2f;
// A column on the road can scatter; men on a ship cannot.
constexpr float ROAD_COVER = 5;

// Capped by what the victim holds at that moment, so losses must be booked before the next attack
// is drawn.
GroundLosses DrawAirAttack(Random& random, const Firepower& firepower, const Division& victim) {
    return AtMost(DrawLosses(random, firepower, 0.4f, 0.6f), Holdings(victim));
}

void AttackTransports(AirPhase& phase, const Sortie& fighters, Division& troops) {
    const Squadron& squadron = fighters.squadron;
    const Action attack(phase.game, squadron, CATEGORY_INTERCEPT);
    // An avionics factor of 1, Armament 10 and 12 aircraft give 3600 for the first figure and 72
    // for each of the other two.
    const float power = squadron.Type->AvionicsFactor() * squadron.Type->Armament * fighters.AircraftLeft() * 30;
    const GroundLosses losses = DrawAirAttack(attack.random, {power, power / 50, power / 50}, troops);
    // Shown where they were to land as they stood before the fighters came, even if none of them is left to land.
    attack.ShowHit(troops, ROLE_ATTACKING, losses);
    const float moraleLoss = attack.Inflict(troops, losses, MORALE_LOSS_AIRSTRIKE);

    phase.Show(fighters, attack.place.Ocean ? ROLE_INTERCEPT_NAVALSTRIKE : ROLE_INTERCEPT_STRIKE, FATE_SUCCESS);
    attack.LogCasualties(fmt::format("Transport aircraft carrying {} intercepted by {} ({}) over {}", troops.Name,
                                     squadron.Name, squadron.Type->Name, attack.place.Name),
                         losses, moraleLoss);
    attack.Summarise("{} aircraft intercept {} paratroopers", attack.Own(), attack.Enemy());
}

// The only kind of landing that costs troops in itself. Of 1000 men roughly 30 to 80 are lost, and
// the shares of guns and armour are drawn separately.
void Jump(const Action& landing, Division& troops) {
    landing.Log("Paratroopers from {} land in {}", troops.Name, landing.place.Name);
    landing.Summarise("{} paratroopers land in {}", landing.Own(), landing.place.Name);

    GroundLosses losses;
    losses.Men = Truncate(landing.random.Real(0.03f, 0.08f) * troops.Strength);
    losses.Guns = Truncate(landing.random.Real(0.1f, 0.25f) * troops.Guns);
    losses.Armour = Truncate(landing.random.Real(0.1f, 0.5f) * troops.Armour);
    // Small holdings round down to nothing: 3 guns lose at most 0.75, hence none. If that holds
    // for all three, neither a loss nor a log line is made.
    if (!AnyLost(losses)) return;
    landing.Book(troops, losses);
    landing.Log("Losses during jump: {}", LossText(losses));
}

// Only tells of the landing; the division is a parameter because the Land pointer in Airlift
// requires this signature.
void Assault(const Action& landing, Division& troops) {
    landing.Log("{} launches air assault on {}", troops.Name, landing.place.Name);
    landing.Summarise("{} forces launch air assault on {}", landing.Own(), landing.place.Name);
}

void Raid(const Action& landing, Division& troops) {
    landing.Log("{} raids {} by helicopter", troops.Name, landing.place.Name);
    landing.Summarise("{} forces launch airborne raid", landing.Own());
}

// Ties an order type to the transports shown in the replay and to what happens on landing. A new
// kind needs a row in AIRLIFTS and a place in the order list of InterceptAirlifts(), which does
// not read the table.
struct Airlift {
    OrderType Type;
    void (AAR::*ShowTransports)(const Division&, SquadronFate, const Location&);
    void (*Land)(const Action&, Division&);
};

// The rows set the sequence of landings: all paradrops, then air assaults, then raids.
constexpr Airlift AIRLIFTS[] = {
    {ORDER_PARADROP, &AAR::AddTransportSquadron, Jump},
    {ORDER_AIRASSAULT, &AAR::AddTransportHeli, Assault},
    {ORDER_HELI_RAID, &AAR::AddTransportHeli, Raid},
};

// The transports are shown coming from troops.Location, so that must still be the place of
// departure.
void FlyIn(GameLogic& game, const Airlift& airlift, Division& troops, Location& target) {
    const Action landing(game, target, troops.Team, CATEGORY_INTERCEPT);
    landing.report.Interesting = true;
    landing.report.AddInvolvedDivision(troops, ROLE_ATTACKING);
    for (int flight = 0; flight < FLIGHTS_PER_LIFT; ++flight) {
        (landing.report.*airlift.ShowTransports)(troops, FATE_SUCCESS, *troops.Location);
    }
    airlift.Land(landing, troops);
}

// A squadron without any order may attack columns too; only the three kinds of order named here
// keep it away.
bool HarassesColumns(const Sortie& sortie) {
    const Order* order = sortie.squadron.Order;
    const bool busy = order != nullptr && IsOneOf(order->Type, ORDER_KAMIKAZE, ORDER_NUCLEARSTRIKE, ORDER_RECON);
    return sortie.CanFight() && !busy;
}

// Armament 10, maneuverability 50, a draw of 20 and 4 aircraft without stores give 560. On the
// road that falls to 112, so the first figure is 28 and the others about 0.9; aboard ships it
// stays at 560 and gives 140.
Firepower FirepowerAgainstColumn(Random& random, const Sortie& sortie, const Division& troops) {
    const AircraftType& type = *sortie.squadron.Type;
    float power = type.Armament * (type.Maneuverability + random.Int(0, 40)) / 5 * sortie.AircraftLeft();
    if (type.Loadout) power += type.Loadout->SimplifiedDamageAgainstTarget(TARGET_GROUNDFORCES) * sortie.AircraftLeft();
    // Applied after the stores are added, so it raises guns and stores alike.
    if (type.Class == HELICOPTER) power *= HELICOPTER_BONUS;
    if (!troops.AboardShips) power /= ROAD_COVER;
    return {power * 0.25f, power / 120, power / 120};
}

void ReportColumnAttack(const Action& attack, const Division& troops, const GroundLosses& total, float moraleLoss) {
    // Troops heading for a place that their own side holds are reinforcements; otherwise they are
    // invaders.
    if (attack.place.Team == troops.Team) {
        attack.Summarise("{} aircraft attack {} reinforcements", attack.Own(), attack.Enemy());
    } else {
        attack.Summarise("{} aircraft attack invading {} forces", attack.Own(), attack.Enemy());
    }
    attack.LogCasualties(fmt::format("{} attacked by {} aircraft while marching towards {}", troops.Name, attack.Own(),
                                     attack.place.Name),
                         total, moraleLoss);
}

// The column is shown where it is going, as it will arrive there.
void AttackColumn(AirPhase& phase, Division& troops, const Order& move) {
    Location& destination = *move.Location;
    // The action belongs to the attackers, so Own() means the aircraft and Enemy() the column.
    const Action attack(phase.game, destination, OtherTeam(troops.Team), CATEGORY_INTERCEPT);
    GroundLosses total;
    bool attacked = false;
    for (const Sortie* sortie : phase.SortiesAt[destination]) {
        if (sortie->squadron.Team == troops.Team || !HarassesColumns(*sortie)) continue;
        const Firepower firepower = FirepowerAgainstColumn(attack.random, *sortie, troops);
        const GroundLosses losses = DrawAirAttack(attack.random, firepower, troops);
        attack.ShowHit(troops, ArrivalRole(move.Type, destination), losses);
        // Booked for each sortie at once, so the next one can only destroy what is left.
        attack.Book(troops, losses);
        phase.Show(*sortie, troops.AboardShips ? ROLE_NAVALSTRIKE : ROLE_STRIKE, FATE_SUCCESS);
        total += losses;
        attacked = true;
    }
    // Worked out once from the men lost to all sorties together, whereas AttackTransports()
    // settles morale for each squadron.
    const float moraleLoss = troops.MoraleLossFromCasualties(total.Men, MORALE_LOSS_AIRSTRIKE);
    if (attacked) ReportColumnAttack(attack, troops, total, moraleLoss);
}

}  // namespace

// Looks for fighters at the target, not at the place of departure. Every enemy squadron on patrol
// there that can fight attacks, so one division may be hit several times.
void InterceptAirlifts(AirPhase& phase) {
    for (const Order* order : LiveOrders(phase.game, ORDER_PARADROP, ORDER_AIRASSAULT, ORDER_HELI_RAID)) {
        for (const Sortie* sortie : phase.SortiesAt[*order->Location]) {
            const bool enemyFighters = sortie->squadron.Team != order->Unit->Team && sortie->squadron.Type->IsFighter();
            if (enemyFighters && sortie->IsPatrol() && sortie->CanFight()) {
                AttackTransports(phase, *sortie, DivisionOf(*order));
            }
        }
    }
}

void LandAirborneTroops(AirPhase& phase) {
    for (const Airlift& airlift : AIRLIFTS) {
        for (const Order* order : LiveOrders(phase.game, airlift.Type)) {
            Division& troops = DivisionOf(*order);
            if (troops.Strength > 0) FlyIn(phase.game, airlift, troops, *order->Location);
            // Set after FlyIn(), which still needs the old location, and also for a division with
            // no men left, which is moved without a landing being shown.
            troops.Location = order->Location;
        }
    }
}

// Leaves the divisions where they are; only their strength changes here. Road or sea is told by
// AboardShips, not by the type of order.
void AttackMovingTroops(AirPhase& phase) {
    for (const Order* order : LiveOrders(phase.game, ORDER_MOVE_GROUND, ORDER_MOVE_SEATRANSPORT, ORDER_SEA_RAID)) {
        AttackColumn(phase, DivisionOf(*order), *order);
    }
}

}  // namespace varnholt::combat
