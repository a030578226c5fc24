#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "data/tables.h"
#include "game/game_logic.h"

namespace varnholt {

// A coastal town on farmland, so many kilometres east of the origin, in its own nation's hands.
inline Location Town(std::string name, float eastKm, Nation nation, std::vector<std::string> roads = {}) {
    return {.Name = std::move(name),
            .Position = {eastKm / Units2KM, 0},
            .SeaRegion = {REGION_INDIAN},
            .ExtraLandRoutes = std::move(roads),
            .TerrainTypeID = TerrainID::Farmland,
            .TerrainImage = "RuralCoast",
            .Team = Nations::GetTeam(nation),
            .Nationality = nation,
            .HomeTerritory = true};
}

inline Location Inland(Location town) {
    town.LandLocked = true;
    town.SeaRegion.clear();
    town.TerrainImage = "Farmland";
    return town;
}

inline Location OceanZone(std::string name, float eastKm) {
    Location zone = Town(std::move(name), eastKm, NONE);
    zone.Ocean = true;
    zone.Size = 0;
    zone.TerrainTypeID = TerrainID::Ocean;
    zone.TerrainImage = "Ocean";
    return zone;
}

// North - Border | Front - South on one road, 100 km apart, with the Sea beyond. North is inland.
inline std::vector<Location> LittleKorea() {
    return {Inland(Town("North", 0, NORTH_KOREA, {"Border"})), Town("Border", 100, NORTH_KOREA, {"Front"}),
            Town("Front", 200, SOUTH_KOREA, {"South"}), Town("South", 300, SOUTH_KOREA), OceanZone("Sea", 400)};
}

// Holds the generator, so that it is there before the game that uses it.
struct SeededRandom {
    Random Generator;
};

// A game with the real tables on a tiny map, in June 1950, with every nation at open war and the reports open.
struct SmallGame : private SeededRandom, GameLogic {
    explicit SmallGame(std::vector<Location> map = LittleKorea(), std::uint64_t seed = 1)
        : SeededRandom{Random(seed)}, GameLogic(BuiltInTables(), Generator) {
        Scenario scenario{"Test", std::move(map), {.StartMonth = 6, .StartYear = 1950}};
        scenario.Settings.Diplomacy.SetAll(DIPLOMACY_FULL_STRATEGIC);
        SetScenario(std::move(scenario));
        OpenReports(*this);
    }

    Location& At(std::string_view name) { return Found(lman.GetLocation(name), name); }
    AAR& ReportAt(std::string_view name) { return LocationAAR[At(name)]; }

    // Each puts a unit into play. A division's type is the row of the table; aircraft and ships go by name.
    Division& PlaceDivision(std::string_view place, Nation nation, int men = 10000, int row = 0) {
        const DivisionDetails details{"Division", tables.Divisions[row], men, 0, 0};
        return *uman.AddDivision(MakeDivision(*this, At(place), nation, details, 30.0f));
    }
    Squadron& PlaceSquadron(std::string_view place, Nation nation, std::string_view type, int aircraft = 20) {
        const SquadronDetails details{"Squadron", Found(FindByName(tables.Aircraft, type), type), aircraft, 30};
        return *uman.AddSquadron(MakeSquadron(*this, At(place), nation, details));
    }
    // Its carriers are empty.
    TaskForce& PlaceTaskForce(std::string_view place, Nation nation, std::string_view shipClass, int ships = 1) {
        const ShipOrder fleet[] = {{Found(GetShipTypeByName(tables.Warships, shipClass), shipClass), ships}};
        return *uman.AddTaskForce(MakeTaskForce(*this, At(place), nation, "Fleet", fleet));
    }

private:
    template <typename T>
    static T& Found(T* record, std::string_view name) {
        if (record == nullptr) throw std::invalid_argument(std::string(name) + " is unknown");
        return *record;
    }
};

}  // namespace varnholt
