/*
 * Writes the encyclopedia's cards for aircraft, warships and vehicles, and decides which types the
 * current world uses. Each card's text is joined from blocks of lines, and blocks that do not
 * apply come out empty. For warships and vehicles, the test for use and the card rest on the same
 * search of the world's units, so the two agree. Nothing is cached, so a card shows the world as
 * it is when asked for.
 */
#include "screen/windows/articles.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "screen/units/flags.h"
#include "screen/windows/equipment_text.h"

namespace varnholt {
namespace {

// Seaplane is tested first, so it wins over Naval.
const char* Basing(const AircraftType& type) {
    if (type.Seaplane) return "Seaplane";
    return type.Naval ? "Carrier-based" : "Land-based";
}

std::string LoadoutLines(const char* heading, const std::optional<Loadout>& loadout) {
    // Without a loadout the heading goes too, so the caller can join all four blocks
    // unconditionally.
    return loadout ? fmt::format("{}:\n{}", heading, loadout->ToLongString()) : "";
}

std::string AircraftText(const AircraftType& type) {
    return fmt::format("{}\n{}Avionics: {}\n", Basing(type), PerformanceLines(type),
                       AircraftType::AvionicsDescription(type.Avionics)) +
           SystemsLines(type, "+") + LoadoutLines("Default loadout", type.Loadout) +
           LoadoutLines("Air-air loadout", type.CAPLoadout) +
           LoadoutLines("Anti-ship loadout", type.NavalStrikeLoadout) + LoadoutLines("SEAD loadout", type.SEADLoadout);
}

std::vector<const Ship*> ShipsOfClass(const World& world, const WarshipType& type) {
    std::vector<const Ship*> ships;
    for (const Ship* ship : world.uman.Ships) {
        // Sunk ships are kept in the list, because LossesLine counts the losses from it.
        if (ship->Type->DictionaryIndex == type.DictionaryIndex) ships.push_back(ship);
    }
    return ships;
}

std::string LossesLine(const World& world, const WarshipType& type) {
    const std::vector<const Ship*> ships = ShipsOfClass(world, type);
    const int lost = static_cast<int>(std::ranges::count_if(ships, &Ship::IsSunk));
    // The class size is the larger of the ships present and the names listed: 3 ships and 10 names
    // give 10, while 12 ships and 10 names give 12. Losses are counted among the ships present, so
    // they cannot exceed it.
    return fmt::format("{} ships in class, of which {} have been lost in action.\n",
                       Grouped(std::max(Count(ships), Count(type.ShipNames))), Grouped(lost));
}

std::string WarshipText(const World& world, const WarshipType& type) {
    return HullLines(type) + GunsAndTubesLine(type, ", ") +
           fmt::format("{} AA guns, {} ASW\n", GetShipAARating(type.AA), GetShipASWRating(type.ASW)) +
           LoadoutLines("Other weapons systems", type.Loadout) + AirGroupLine(type) +
           fmt::format("Sound level: {}\n", WarshipType::NoiseDescription(type.NoiseLevel)) + LossesLine(world, type);
}

// In the order of their first divisions.
std::vector<Nation> UsersOf(const World& world, const VehicleType& type) {
    std::vector<Nation> users;
    for (const Division& division : world.uman.dvn) {
        // A division with Armour 0 still counts if its type allows some.
        const bool hasVehicles = division.Armour > 0 || division.Type->MaxArmour > 0;
        // The vehicle is matched by address, so `type` must be the very object that GetVehicle
        // returns a reference to; a copy would match no division. As the vehicle depends on the
        // date, the users can change from month to month.
        if (!hasVehicles || &division.Type->GetVehicle(world.DateStatic) != &type) continue;
        if (!Contains(users, division.Nationality)) users.push_back(division.Nationality);
    }
    return users;
}

}  // namespace

// One squadron is enough, whatever its strength.
bool AircraftInUse(const World& world, const AircraftType& type) {
    for (const Squadron& squadron : world.uman.sqn) {
        if (squadron.Type->DictionaryIndex == type.DictionaryIndex) return true;
    }
    return false;
}

bool ShipInUse(const World& world, const WarshipType& type) {
    return !ShipsOfClass(world, type).empty();
}

bool TankInUse(const World& world, const VehicleType& type) {
    return !UsersOf(world, type).empty();
}

FactCard ArticleOn(const World& world, const AircraftType& type) {
    return {.Title = std::string{type.Name},
            .Subtitle = Nations::GetNationality(type.Nationality) + " " + type.ClassName(),
            .Text = AircraftText(type),
            .Picture = IllustrationOf(type),
            .Flag = FlagFile(type.Nationality, world.DateStatic)};
}

FactCard ArticleOn(const World& world, const WarshipType& type) {
    return {.Title = std::string{type.Name},
            .Subtitle = Nations::GetNationality(type.Nationality) + " " + WarshipType::FullClassString(type.Class),
            .Text = WarshipText(world, type),
            .Picture = IllustrationOf(type, OtherTeam(type.Team)),
            .Flag = FlagFile(type.Nationality, world.DateStatic)};
}

// Several nations can share a vehicle, so the subtitle joins all their names and Flag keeps its
// default.
FactCard ArticleOn(const World& world, const VehicleType& type) {
    std::vector<std::string> users;
    for (const Nation nation : UsersOf(world, type)) users.push_back(Nations::GetName(nation));
    return {.Title = std::string{type.Name},
            .Subtitle = "used by " + Join(users, ", "),
            .Text = MobilityLines(type) + ArmamentLines(type),
            .Picture = IllustrationOf(type)};
}

}  // namespace varnholt
