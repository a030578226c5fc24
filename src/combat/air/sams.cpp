/*
 * Fires the surface-to-air missiles of both sides at the enemy squadrons above them. Divisions and
 * ships stock a site for their place and side, sorties are counted over it and SEAD patrols
 * suppress part of it, then the remaining missiles are shared out and fired. Reports and replay
 * entries come last, from the losses that the firing left in the sorties. The sites last for one
 * call of FireSams(), and the units' own stocks are not drawn down.
 */
#include <map>

#include "combat/air/mission.h"

namespace varnholt::combat {
namespace {

// A division with 20 Armour brings 100 missiles of each kind that its vehicle carries.
constexpr int MISSILES_PER_VEHICLE = 5;
// A ship has a quarter of its magazine ready to fire.
constexpr int SHIP_RELOADS = 4;
constexpr float MAX_SUPPRESSION = 0.95f;
// Knots. A faster aircraft has a chance to outrun a missile.
constexpr int MISSILE_SPEED = 800;
constexpr float ABORT_LOSS_SHARE = 0.5f;

// Anti-air munitions that reach no farther than point defence are left out here.
bool IsSam(const Munition& munition) {
    return munition.AllowTarget[TARGET_AIR] && munition.Range > POINT_DEFENCE_RANGE;
}

// Ready is the sum over all units at the site. Suppressed stays below it, at 95% or less, so their
// difference is not negative.
struct Battery {
    const Munition* Missile = nullptr;
    int Ready = 0;
    int Suppressed = 0;
};

// One side's missiles at one place, and the enemy aircraft above them.
struct SamSite {
    // False when that adds no missile.
    bool Stock(const Munition& munition, int missiles) {
        // Rejected before the map is touched, so each battery in it has a missile and Missile can
        // be dereferenced freely.
        if (!IsSam(munition) || missiles <= 0) return false;
        Battery& battery = Batteries[munition.dictionaryIndex];
        // Assigning the whole battery also resets Suppressed to 0, so all stocking must be over
        // before any patrol suppresses the site.
        battery = {&munition, SaturatingAdd(battery.Ready, missiles)};
        return true;
    }

    std::map<int, Battery> Batteries;    // By row of the munition table.
    std::vector<const Unit*> Launchers;  // Divisions, then task forces.
    int ActiveIntruders = 0;             // Squadrons.
    std::vector<const Squadron*> SeadPatrols;
};

float SuppressionRatio(const Squadron& squadron, const Loadout& loadout, const Munition& sam) {
    float effectiveness = 0;
    for (const auto& [munition, quantity] : loadout.Stores) {
        const float threat = munition->PH * quantity * (munition->BlastRadius + 1000) * squadron.Strength / 1400;
        effectiveness += munition->Range > sam.Range ? threat : threat / 2;
    }
    return MAX_SUPPRESSION - MAX_SUPPRESSION * 5 / (effectiveness + 5);
}

// A missile must pass three draws. Aircraft slower than 800 knots never outrun it, one at 1600
// does about half the time; an ECM of 30 then defeats 30 in 100 of the rest.
bool Hits(Random& random, const Munition& missile, const AircraftType& target) {
    return random.Real(0, 1) < missile.PH && random.Int(0, Truncate(target.Speed)) < MISSILE_SPEED &&
           random.Real(0, 100) > target.ECM;
}

void ReportMissiles(const Action& defence, const SamSite& site) {
    if (site.Batteries.empty()) return;
    defence.Log("SAMs present:");
    for (const auto& [row, battery] : site.Batteries) {
        if (site.ActiveIntruders > 0) defence.Log("  {}x {}", battery.Ready, battery.Missile->Name);
    }
    defence.Log("Units:");
    for (const Unit* launcher : site.Launchers) defence.Log("  {}", launcher->Name);
}

void ReportSuppression(const Action& defence, const SamSite& site) {
    // Shares are rounded down, so patrols too weak to stop a single launch are not listed.
    if (std::ranges::none_of(site.Batteries, [](const auto& entry) { return entry.second.Suppressed > 0; })) return;
    defence.Log("SEAD patrols:");
    for (const Squadron* patrol : site.SeadPatrols) defence.Log("  {} ({})", patrol->Name, patrol->Type->Name);
    defence.Log("Launches prevented by SEAD:");
    for (const auto& [row, battery] : site.Batteries) {
        if (battery.Suppressed > 0) defence.Log("  {}x {}", battery.Suppressed, battery.Missile->Name);
    }
}

class SamDefences {
public:
    explicit SamDefences(AirPhase& phase) : phase_(phase), game_(phase.game), sites_(game_.lman) {}

    // The order of the steps matters. Suppression works on batteries already stocked, the sharing
    // needs the full count of intruders, and the reports need the losses. Firing must be over for
    // both sides before scored_ can tell whose launchers to show.
    void Engage() {
        for (const Division& division : game_.uman.dvn) Deploy(division);
        for (const TaskForce& taskForce : game_.uman.tf) Deploy(taskForce);
        for (const Sortie& sortie : phase_.Sorties) Track(sortie);
        for (Sortie& sortie : phase_.Sorties) FireAt(sortie);
        for (const Side side : SIDES) Report(side);
        for (const Location& place : game_.lman) ShowLaunchers(place);
    }

private:
    SamSite& SiteOf(const Unit& unit) { return sites_[*unit.Location][unit.Team]; }
    // The site that threatens a squadron belongs to the other side at the place where the squadron
    // is.
    SamSite& SiteBelow(const Squadron& squadron) { return sites_[*squadron.Location][OtherTeam(squadron.Team)]; }

    void Deploy(const Division& division) {
        if (division.Armour <= 0) return;
        // Multiplied as double, so that a large Armour cannot overflow an int on the way.
        const int missiles = Truncate(static_cast<double>(division.Armour) * MISSILES_PER_VEHICLE);
        bool armed = false;
        for (const Munition* munition : division.Type->GetVehicle(game_.DateStatic).Munitions) {
            armed |= SiteOf(division).Stock(*munition, missiles);
        }
        if (armed) SiteOf(division).Launchers.push_back(&division);
    }

    void Deploy(const TaskForce& taskForce) {
        bool armed = false;
        for (const Ship* ship : taskForce.Ships) {
            for (const auto& [munition, quantity] : StoresOf(ship->Type->Loadout)) {
                // Divided for each ship and munition apart: two ships with 6 missiles each ready 1
                // apiece, not 3 together, and a ship with 3 readies none.
                armed |= SiteOf(taskForce).Stock(*munition, quantity / SHIP_RELOADS);
            }
        }
        if (armed) SiteOf(taskForce).Launchers.push_back(&taskForce);
    }

    void Track(const Sortie& sortie) {
        if (!sortie.IsActive()) return;
        SamSite& site = SiteBelow(sortie.squadron);
        ++site.ActiveIntruders;
        if (sortie.squadron.HasOrder(ORDER_SEAD)) Suppress(site, sortie.squadron);
    }

    // The efforts of several squadrons do not add up: the last one's counts.
    static void Suppress(SamSite& site, const Squadron& squadron) {
        const Loadout* loadout = squadron.Type->GetLoadout(ORDER_SEAD);
        // A patrol without a SEAD loadout still counts as an intruder, but is not listed and
        // suppresses nothing.
        if (loadout == nullptr) return;
        site.SeadPatrols.push_back(&squadron);
        for (auto& [row, battery] : site.Batteries) {
            battery.Suppressed = Truncate(SuppressionRatio(squadron, *loadout, *battery.Missile) * battery.Ready);
        }
    }

    // The missiles are shared among the active squadrons, but an idle one beside them faces as many.
    void FireAt(Sortie& sortie) {
        const SamSite& site = SiteBelow(sortie.squadron);
        // Also keeps the division below from dividing by zero.
        if (site.ActiveIntruders == 0) return;
        for (const auto& [row, battery] : site.Batteries) {
            // 30 ready and 16 suppressed against 4 intruders leave 3 for each; the remaining 2 are
            // not fired. The battery is not reduced, so the order of the sorties does not change
            // anyone's share.
            const int missiles = (battery.Ready - battery.Suppressed) / site.ActiveIntruders;
            for (int i = 0; i < missiles && sortie.AircraftLeft() > 0; ++i) {
                if (Hits(game_.random, *battery.Missile, *sortie.squadron.Type)) sortie.SamLosses += sortie.Lose(1);
            }
        }
        // Marks the side that fired, not the one that lost aircraft.
        if (sortie.SamLosses > 0) scored_[OtherTeam(sortie.squadron.Team)] = true;
    }

    void Report(Side side) {
        for (Location& place : game_.lman) {
            const Action defence(game_, place, side, CATEGORY_SAM);
            ReportMissiles(defence, sites_[place][side]);
            ReportSuppression(defence, sites_[place][side]);
        }
        for (const Sortie& sortie : phase_.Sorties) {
            if (sortie.squadron.Team != side && sortie.SamLosses > 0) ReportVictim(sortie);
        }
    }

    void ReportVictim(const Sortie& sortie) {
        Squadron& squadron = sortie.squadron;
        const Action flight(game_, squadron, CATEGORY_SAM);
        flight.Log("{}{} {} from {} shot down by SAMs", sortie.SamLosses, squadron.Team == AXIS ? "x" : "",
                   squadron.Type->Name, squadron.Name);
        // Counts all losses of the phase, not just those to missiles. Of 12 aircraft, 6 lost let
        // the mission go on and 7 end it.
        if (squadron.Order == nullptr || sortie.PhaseLosses <= squadron.Strength * ABORT_LOSS_SHARE) return;
        // From here on the squadron has no order, so later code must test the pointer before
        // reading its type.
        squadron.Order = nullptr;
        squadron.Grounded = true;
        flight.Log("{} aborts mission due to SAM intensity", squadron.Name);
        phase_.Show(sortie, ROLE_RECON, FATE_LOSS);
    }

    // One kill anywhere puts all of a side's launchers into the replay.
    void ShowLaunchers(const Location& place) {
        AAR& report = game_.LocationAAR[place];
        const auto shown = [&](const Unit* unit) {
            return scored_[unit->Team] && Contains(SiteOf(*unit).Launchers, unit);
        };
        // The list holds divisions of both sides; each is judged by whether its own side has
        // scored.
        for (const Division* division : phase_.DivisionsAt[place]) {
            if (shown(division)) report.AddInvolvedDivision(*division, ROLE_DEFENDING);
        }
        for (const TaskForce* taskForce : phase_.TaskForcesAt[place]) {
            if (shown(taskForce)) report.AddInvolvedTaskForce(*taskForce);
        }
    }

    AirPhase& phase_;
    GameLogic& game_;
    PerLocation<PerSide<SamSite>> sites_;
    PerSide<bool> scored_;
};

}  // namespace

void FireSams(AirPhase& phase) {
    SamDefences(phase).Engage();
}

}  // namespace varnholt::combat
