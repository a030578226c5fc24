/*
 * Compares a game's casualty counters with its battle reports and looks for impossible values in
 * its units and bases. The constructor keeps a snapshot of the counters for each side, and the
 * later audit reads the live game, adds what the reports tell to the snapshot and expects the
 * present counters. Every finding is collected as a sentence naming the side or unit, so one run
 * shows all faults together.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/numbers.h"
#include "game/game_logic.h"

namespace varnholt {

// Audits one turn. Open the books before it is resolved, and afterwards expect `Discrepancies()` to be empty: every
// casualty counter has risen by what the reports tell, no strength is negative and no value is NaN.
class Books {
public:
    // The snapshot is read through game_, which must therefore stay declared before before_.
    explicit Books(const GameLogic& game) : game_(game), before_{CountersOf(AXIS), CountersOf(ALLIED)} {}

    std::vector<std::string> Discrepancies() {
        // Allows a repeated call without doubled findings; each call still measures from the same
        // snapshot.
        found_.clear();
        for (const Side side : SIDES) AuditCounters(side);
        for (const Division& division : game_.uman.dvn) Audit(division);
        for (const Squadron& squadron : game_.uman.sqn) Audit(squadron);
        for (const TaskForce& taskForce : game_.uman.tf) Audit(taskForce);
        for (const Location& location : game_.lman) Audit(location);
        return found_;
    }

private:
    // As doubles, which hold any sum of them exactly.
    struct Counters {
        double Total = 0;
        double Ground = 0;
        double Tanks = 0;
        double Prisoners = 0;
        double Aircraft = 0;
        double Ships = 0;
        // Aircrew and sailors together.
        double Crews = 0;
    };

    Counters CountersOf(Side side) const {
        // Converts before anything is added, so the sum of the two crew counters cannot overflow
        // an int. The values below are assigned by position and must keep the order of the fields
        // in Counters.
        const auto read = [side](const PerSide<int>& counter) { return static_cast<double>(counter[side]); };
        return {read(game_.TotalCasualties),
                read(game_.GroundCasualties),
                read(game_.TankCasualties),
                read(game_.PoWCasualties),
                read(game_.AircraftCasualties),
                read(game_.ShipCasualties),
                read(game_.AircrewCasualties) + read(game_.SailorCasualties)};
    }

    // The reinforcement reports are left out: what they list as losses are arrivals.
    double Reported(PerSide<int> AAR::*losses, Side side) const {
        // The caller chooses the kind of loss by a pointer to member, so one loop serves every
        // comparison.
        double sum = 0;
        for (const AAR& report : game_.LocationAAR) sum += (report.*losses)[side];
        return sum;
    }

    void AuditCounters(Side side) {
        const Counters now = CountersOf(side);
        // The pointer picks the same counter from both snapshots. The message gives the two rises,
        // not the totals.
        const auto compare = [&](std::string_view name, double Counters::*counter, double rise) {
            const int expected = Truncate(before_[side].*counter + rise);
            if (now.*counter == expected) return;
            found_.push_back(fmt::format("{} {}: counted {}, reported {}", game_.teams.GetDescriptor(side), name,
                                         now.*counter - before_[side].*counter, rise));
        };
        const double tanks = Reported(&AAR::ArmourLosses, side);
        // Each tank lost counts as three men: 50 infantry, 4 tanks and 6 guns make 50 + 12 + 6 =
        // 68.
        const double ground = Reported(&AAR::InfantryLosses, side) + 3 * tanks + Reported(&AAR::GunLosses, side);
        compare("ground casualties", &Counters::Ground, ground);
        compare("tanks", &Counters::Tanks, tanks);
        compare("prisoners", &Counters::Prisoners, Reported(&AAR::InfantryPOWs, side));
        compare("aircraft", &Counters::Aircraft, Reported(&AAR::TotalAircraftLosses, side));
        compare("ships", &Counters::Ships, Reported(&AAR::TotalShipLosses, side));
        // Crew losses are not taken from the reports; the rise of their own counters is used. With
        // 68 on the ground and crews up from 10 to 15, the total must rise by 73.
        compare("total casualties", &Counters::Total, ground + now.Crews - before_[side].Crews);
    }

    void Audit(const Division& division) {
        ExpectCounts(division.Name, {division.Strength, division.Armour, division.Guns});
        ExpectNumbers(division.Name, {division.Morale, division.Experience, division.Entrenchment, division.Supply});
    }

    void Audit(const Squadron& squadron) {
        ExpectCounts(squadron.Name, {squadron.Strength});
        ExpectNumbers(squadron.Name, {squadron.Experience, squadron.BombTonnage});
    }

    void Audit(const TaskForce& taskForce) {
        for (const Ship* ship : taskForce.Ships) {
            ExpectNumbers(ship->Name, {ship->Damage, ship->Experience});
            // A sunk ship has to be out of its task force by the end of the turn.
            if (ship->IsSunk()) found_.push_back(ship->Name + " has sunk but still sails");
        }
    }

    void Audit(const Location& location) {
        ExpectNumbers(location.Name, {location.Damage, location.Temperature, location.WeatherQuality,
                                      location.IntelLevel[AXIS], location.IntelLevel[ALLIED]});
    }

    void ExpectCounts(const std::string& owner, std::initializer_list<int> counts) {
        // The smallest count decides, so an owner gets one finding however many of its counts are
        // negative.
        if (std::min(counts) < 0) found_.push_back(owner + " has a negative strength");
    }

    void ExpectNumbers(const std::string& owner, std::initializer_list<float> values) {
        // Infinity is reported as well as NaN. A negative value passes, since it is still a
        // number.
        if (std::ranges::all_of(values, [](float value) { return std::isfinite(value); })) return;
        found_.push_back(owner + " has a value that is no number");
    }

    // Held by reference, so the game must outlive the books and be the very one whose turn is
    // resolved.
    const GameLogic& game_;
    PerSide<Counters> before_;
    std::vector<std::string> found_;
};

}  // namespace varnholt
