/*
 * Stages a battle for the replay tests by filling in a report directly, with no turn played. A
 * StagedBattle owns a small game and takes one location and that location's report from it; its
 * methods add aircraft, divisions and ships for either side. Squadrons and task forces are first
 * placed in the game and then entered in the report, while divisions exist in the report alone.
 * StageHugeBattle combines them into one crowded battle.
 */
#pragma once

#include "support/small_game.h"

namespace varnholt {

// Rows of the division table.
constexpr int US_ARMOUR = 2;
constexpr int KOREAN_INFANTRY = 3;
constexpr int VIETNAMESE_MISSILES = 42;

// A report written by hand. The Allies defend, in mild and clear weather.
struct StagedBattle {
    explicit StagedBattle(std::string_view place = "Front") : Place{Game.At(place)}, Report{Game.ReportAt(place)} {
        Report.DefendingTeam = ALLIED;
        Report.Temperature = 15;
        Report.Weather = 80;
    }

    // Any side other than AXIS counts as the US.
    static Nation NationOf(Side side) { return side == AXIS ? NORTH_KOREA : US; }

    // Places one squadron and enters it count times, so the entries share one aircraft type, role
    // and fate.
    void Aircraft(Side side, std::string_view type, SquadronRole role, SquadronFate fate = FATE_SUCCESS,
                  int count = 1) {
        // Any role but these two flies under ORDER_STRIKE.
        const OrderType order = role == ROLE_CAP           ? ORDER_CAP
                                : role == ROLE_NAVALSTRIKE ? ORDER_NAVALSTRIKE
                                                           : ORDER_STRIKE;
        const AircraftType* found = Game.PlaceSquadron("South", NationOf(side), type).Type;
        Report.InvolvedSquadron.insert(Report.InvolvedSquadron.end(), count,
                                       {.Type = found, .Role = role, .Team = side, .Fate = fate, .orderCode = order});
    }

    // A division of its own, which loses that share of everything.
    ActionDisplayDivision& Troops(Side side, DivisionRole role, int men, int armour = 0, int guns = 0,
                                  int lostPercent = 0) {
        // The index is worked out before the list grows, so the first division gets -1 and the
        // second -2. Losses multiply before they divide, because 20 / 100 alone would be 0 in
        // whole numbers: 130 guns at 20 percent lose 26.
        return Report.InvolvedDivision.emplace_back(
            ActionDisplayDivision{.Strength = men,
                                  .Armour = armour,
                                  .Guns = guns,
                                  .Role = role,
                                  .Team = side,
                                  .Index = -1 - Count(Report.InvolvedDivision),  // No slot that the registry gives.
                                  .Type = &Game.tables.Divisions[side == AXIS ? KOREAN_INFANTRY : US_ARMOUR],
                                  .Entrenchment = role == ROLE_DEFENDING ? 60.0f : 0.0f,
                                  .Nationality = NationOf(side),
                                  .Losses_Men = men * lostPercent / 100,
                                  .Losses_Armour = armour * lostPercent / 100,
                                  .Losses_Guns = guns * lostPercent / 100});
    }

    void Fleet(Side side, std::string_view shipClass, int ships, const NavalActions& actions = {}, int sunk = 0) {
        TaskForce& fleet = Game.PlaceTaskForce("Sea", NationOf(side), shipClass, ships);
        // This must come before the loop, which records each loss on the last task force in the
        // report.
        Report.AddInvolvedTaskForce(fleet, actions);
        for (int i = 0; i < sunk; ++i) {
            Ship& ship = *fleet.Ships.back();
            // One point more than a ship of its type can take.
            ship.ApplyDamage(ship.Type->Hitpoints + 1);
            Report.InvolvedTaskForce.back().ShipLosses.push_back(&ship);
        }
    }

    // The image must be one that BackdropIndex knows, as its result is used without a check.
    void SetBackdrop(std::string_view image) { Place.TerrainImageIndex = BackdropIndex(image).value(); }

    // Game stays the first member: members are initialised in the order they are declared, and the
    // other two refer into it.
    SmallGame Game;
    Location& Place;
    AAR& Report;
};

// All five scenes, each more crowded than a campaign is likely to make it, in the rain.
inline void StageHugeBattle(StagedBattle& battle) {
    battle.Report.Weather = 10;
    for (const Side side : SIDES) {
        const bool axis = side == AXIS;
        // Both fates take part, so each side enters 8 fighters, 8 naval strike aircraft and 10
        // strike aircraft.
        for (const SquadronFate fate : {FATE_SUCCESS, FATE_LOSS}) {
            battle.Aircraft(side, axis ? "MiG-21PF" : "F-4C Phantom II", ROLE_CAP, fate, 4);
            battle.Aircraft(side, axis ? "Il-28" : "A-6A Intruder", ROLE_NAVALSTRIKE, fate, 4);
            battle.Aircraft(side, axis ? "Il-10" : "A-1H Skyraider", ROLE_STRIKE, fate, 5);
        }
        for (int i = 0; i < 12; ++i) battle.Troops(side, axis ? ROLE_ATTACKING : ROLE_DEFENDING, 12000, 120, 130, 20);
        battle.Fleet(side, axis ? "Sverdlov-Class" : "Iowa-Class", 4, {.Attack = true, .Bombard = true}, 1);
        battle.Fleet(side, axis ? "Kynda-Class" : "Leahy-Class", 8, {.Attack = true}, 2);
    }
}

}  // namespace varnholt
