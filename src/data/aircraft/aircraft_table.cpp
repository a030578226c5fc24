/*
 * Turns the written aircraft rows into the game's table of aircraft types. Each row is split into
 * its figures and four optional loadouts, whose munitions are looked up by name. The table is
 * built on the first request and shared from then on.
 */
#include <optional>
#include <vector>

#include "data/aircraft/aircraft_rows.h"
#include "data/tables.h"

namespace varnholt {
namespace {

// Every type can stay in an air battle equally long.
constexpr int COMBAT_ROUNDS_OF_FUEL = 8;

// A GENERIC row is put on the AXIS side without asking Nations for its team.
AircraftFigures FiguresOf(const AircraftRow& row) {
    return {
        .Name = row.Name,
        .Nationality = row.Nationality,
        .Team = row.Nationality == GENERIC ? AXIS : Nations::GetTeam(row.Nationality),
        .Class = row.Class,
        .Naval = row.Traits.Naval,
        .Speed = row.Speed,
        .Range = row.Range,
        .Maneuverability = row.Maneuverability,
        .Armament = row.Guns.Armament,
        .DefensiveArmament = row.Traits.DefensiveArmament,
        .TorpedoLoad = row.Traits.TorpedoLoad,
        .IntroDate = row.IntroDate,
        .OutroDate = row.OutroDate,
        .ArmString = row.Guns.ArmString,
        .ArmDefString = row.Traits.ArmDefString,
        .Crew = row.Crew,
        .Rockets = row.Traits.Rockets,
        .Fuel = COMBAT_ROUNDS_OF_FUEL,
        .MaxSquadronSize = row.Traits.MaxSquadronSize,
        .Rarity = row.Traits.Rarity,
        .MaxWeaponCalibre = row.Guns.MaxWeaponCalibre,
        .Avionics = row.Traits.Avionics,
        .ECM = row.Traits.ECM,
        .ASW = row.Traits.ASW,
        .MaxAltitude = row.MaxAltitude,
        .Seaplane = row.Traits.Seaplane,
        .NuclearCapable = row.Traits.NuclearCapable,
        .AARCapable = row.Traits.AARCapable,
        .AlwaysStrafe = row.Traits.AlwaysStrafe,
        .ReconRadius = row.Traits.ReconRadius,
    };
}

// Reads the slots up to the first one without a name, so a gap hides what follows it: A, empty, B
// gives only A. The two vectors stay in step, one quantity for each munition. With no named store
// the result is nullopt, not an empty loadout.
std::optional<Loadout> LoadoutOf(std::span<const AircraftRow::Store> stores) {
    std::vector<const Munition*> munitions;
    std::vector<int> quantities;
    for (const auto& [quantity, name] : stores) {
        if (name.empty()) break;
        munitions.push_back(GetMunition(MunitionTable(), name));
        quantities.push_back(quantity);
    }
    if (munitions.empty()) return std::nullopt;
    return Loadout(munitions, quantities);
}

AircraftLoadouts LoadoutsOf(const AircraftRow::Loadouts& carries) {
    // The values are matched by position, so their order must be the one AircraftLoadouts expects.
    return {LoadoutOf(carries.Default), LoadoutOf(carries.CAP), LoadoutOf(carries.NavalStrike),
            LoadoutOf(carries.SEAD)};
}

std::vector<AircraftType> BuildAircraftTable() {
    std::vector<AircraftType> table;
    // The blocks are joined in ascending order, so a type's position follows its row number as
    // long as the blocks have no gaps.
    for (const auto rows : {AircraftRowsFrom0(), AircraftRowsFrom100(), AircraftRowsFrom200(), AircraftRowsFrom300(),
                            AircraftRowsFrom400()}) {
        for (const AircraftRow& row : rows) table.emplace_back(row.Number, FiguresOf(row), LoadoutsOf(row.Carries));
    }
    return table;
}

}  // namespace

std::span<const AircraftType> AircraftTable() {
    // Initialised once, even with several threads, and not changed afterwards, so spans and
    // pointers into it stay valid. Nothing called while building it may call AircraftTable, as
    // re-entering the initialisation is undefined.
    static const std::vector<AircraftType> table = BuildAircraftTable();
    return table;
}

}  // namespace varnholt
