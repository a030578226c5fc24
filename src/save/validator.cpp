#include "save/validator.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

#include <fmt/core.h>

#include "base/files.h"
#include "base/numbers.h"
#include "data/tables.h"
#include "save/save_json.h"
#include "save/save_limits.h"
#include "save/save_texts.h"
#include "save/unit_entries.h"

namespace varnholt {
namespace {

// One entry of one of the file's lists.
struct Place {
    void Require(bool holds, std::string_view complaint) const {
        if (!holds) throw BadFile(fmt::format("{}[{}].{}", List, Position, complaint));
    }

    std::string_view List;
    int Position;
};

void CheckPlayers(const SaveFile& save) {
    for (const auto& [key, command] :
         {std::pair{"PlayerNation", save.PlayerNation}, {"PlayerNation2", save.PlayerNation2}}) {
        const bool known =
            IsNation(command) || IsOneOf(command, WHOLE_SIDE, CommandOf(COMMONWEALTH), CommandOf(VIETNAM_ALLIES));
        if (!known) throw BadFile(fmt::format("{} is no nation or coalition", key));
    }
}

// Gives the names of the file's places that its campaign's map has, which are all that the game will know.
std::set<std::string_view> CheckMap(const SaveFile& save, const Theatre& theatre) {
    if (!theatre.HasScenario(save.CampaignName))
        throw BadFile(fmt::format("its campaign \"{}\" is unknown", save.CampaignName));

    std::set<std::string_view> names;
    for (int i = 0; i < Count(save.Locations); ++i) {
        Place{"Locations", i}.Require(names.insert(save.Locations[i].Name).second, "Name is listed twice");
    }
    std::set<std::string_view> onTheMap;
    for (const Location& place : theatre.LoadScenario(save.CampaignName).Locations) {
        if (const auto name = names.find(place.Name); name != names.end()) onTheMap.insert(*name);
    }
    if (onTheMap.empty()) throw BadFile("it has no location of its campaign's map");
    return onTheMap;
}

// A side is never asked for more of the places that it may choose among than there are, and the editor offers fewer.
// An objective that the map lacks is left out when the file is loaded, so it is not counted. One of none, which a file
// that names no such places says by default, only means that holding ground alone never wins.
void CheckObjectives(const SaveFile& save, const std::set<std::string_view>& places) {
    constexpr long DEFAULT_REQUIRED = 1;
    for (const auto& [side, optional, required] : {std::tuple{"Axis", &save.AxisOptional, save.AxisOptionalsRequired},
                                                   {"Allied", &save.AlliedOptional, save.AlliedOptionalsRequired}}) {
        const long kept =
            std::ranges::count_if(*optional, [&](const std::string& name) { return places.contains(name); });
        if (required > std::max(kept, DEFAULT_REQUIRED)) {
            throw BadFile(fmt::format("{}OptionalsRequired is {}, more than the {} places of {}Optional on the map",
                                      side, required, kept, side));
        }
    }
}

template <typename Entry>
void CheckUnits(std::string_view list, const std::vector<Entry>& entries, const SaveFile& save) {
    std::set<int> ids;
    for (int i = 0; i < Count(entries); ++i) {
        const UnitSave& unit = entries[i];
        const Place place{list, i};
        place.Require(unit.LocationIndex < Count(save.Locations), "LocationIndex is no location of the file");
        place.Require(unit.ID >= 0 || unit.ArrivalDate != IN_PLAY, "ID is no slot");
        place.Require(unit.ID == NO_INDEX || ids.insert(unit.ID).second, "ID is used twice");
    }
}

template <typename Entry>
void CheckTypes(std::string_view list, const std::vector<Entry>& entries, int rows) {
    for (int i = 0; i < Count(entries); ++i)
        Place{list, i}.Require(entries[i].TypeIndex < rows, "TypeIndex is no known type");
}

template <int Length>
bool IsKillList(std::string_view text) {
    std::array<int, Length> kills{};
    return ParseKillList(text, kills);
}

// A class is built until it has as many ships as names.
int ShipsYetToBeBuilt(const SaveFile& save) {
    std::vector<int> unbuilt;
    for (const WarshipType& type : WarshipTable()) unbuilt.push_back(Count(type.ShipNames));
    for (const ShipSave& ship : save.Ships) unbuilt[ship.TypeIndex] = std::max(unbuilt[ship.TypeIndex] - 1, 0);
    return std::accumulate(unbuilt.begin(), unbuilt.end(), 0);
}

// The limits leave room for all that the war can add, or a game could be started whose saves are refused.
void CheckShips(const SaveFile& save) {
    int afloat = 0;
    for (int i = 0; i < Count(save.Ships); ++i) {
        const ShipSave& ship = save.Ships[i];
        Place{"Ships", i}.Require(IsKillList<CLASS_COUNT>(ship.ShipKills), "ShipKills is no list of kills");
        if (ship.Damage <= WarshipTable()[ship.TypeIndex].Hitpoints) ++afloat;
    }
    const int room = std::min(MAX_SHIPS_AFLOAT - afloat, MAX_SAVED_SHIPS - Count(save.Ships));
    if (room < ShipsYetToBeBuilt(save)) throw BadFile("it has too many ships");
}

// Likewise, the units that are yet to arrive must fit into a save beside a full registry.
void CheckSchedule(const SaveFile& save) {
    const auto isLate = [](const UnitSave& unit) { return unit.ArrivalDate != IN_PLAY; };
    std::set<int> lateFleets;
    for (const TaskforceSave& taskForce : save.Taskforces) {
        if (isLate(taskForce)) lateFleets.insert(taskForce.ID);
    }
    const CarrierFinder carriers(save);
    const auto comesLate = [&](const SquadronSave& squadron) {
        if (squadron.CarrierIndex == NO_INDEX) return isLate(squadron);
        return lateFleets.contains(save.Ships[carriers.PositionOf(squadron.CarrierIndex)].TaskforceIndex);
    };
    if (std::ranges::count_if(save.Divisions, isLate) > MAX_SAVED_UNITS - MAX_DVNS ||
        std::ranges::count_if(save.Squadrons, comesLate) > MAX_SAVED_UNITS - MAX_SQNS ||
        std::ranges::count_if(save.Taskforces, isLate) > MAX_SAVED_UNITS - MAX_TFS) {
        throw BadFile("it has too many reinforcements");
    }
}

void CheckSquadrons(const SaveFile& save) {
    const CarrierFinder carriers(save);
    for (int i = 0; i < Count(save.Squadrons); ++i) {
        const SquadronSave& squadron = save.Squadrons[i];
        const Place place{"Squadrons", i};
        place.Require(IsKillList<AIRCRAFT_TYPE_COUNT>(squadron.TypeKills), "TypeKills is no list of kills");
        place.Require(IsKillList<CLASS_COUNT>(squadron.ShipKills), "ShipKills is no list of kills");
        if (squadron.CarrierIndex == NO_INDEX) continue;
        const int carrier = carriers.PositionOf(squadron.CarrierIndex);
        place.Require(carrier < Count(save.Ships) && save.Ships[carrier].TypeIndex != 0,
                      "CarrierIndex is no ship of the file");
    }
}

// A carrier takes as many squadrons as it has places for, and only its own side's: a squadron that loses its ship
// moves only to a friendly one with a free place, and the new air groups fill the free places and no more.
void CheckAirGroups(const SaveFile& save) {
    std::map<int, Side> fleetSides;
    for (const TaskforceSave& fleet : save.Taskforces)
        fleetSides.emplace(fleet.ID, Nations::GetTeam(fleet.Nationality));
    const CarrierFinder carriers(save);
    std::map<int, int> aboard;  // By the carrier's position in the file's ships.
    for (int i = 0; i < Count(save.Squadrons); ++i) {
        const SquadronSave& squadron = save.Squadrons[i];
        if (squadron.CarrierIndex == NO_INDEX) continue;
        const Place place{"Squadrons", i};
        const int carrier = carriers.PositionOf(squadron.CarrierIndex);
        const ShipSave& ship = save.Ships[carrier];
        const int places = WarshipTable()[ship.TypeIndex].SquadronCapacity;
        place.Require(places > 0, "CarrierIndex is a ship that carries no aircraft");
        place.Require(++aboard[carrier] <= places, "CarrierIndex is a carrier whose places are all taken");
        const auto fleet = fleetSides.find(ship.TaskforceIndex);
        place.Require(fleet == fleetSides.end() || fleet->second == Nations::GetTeam(squadron.Nationality),
                      "CarrierIndex is a ship of the other side");
    }
}

// The casualty counters stand or fall together, by the first of them.
void CheckCasualties(const SaveFile& save) {
    if (save.CasualtiesTotal.size() != SIDES.size()) return;
    for (const auto* counter :
         {&save.CasualtiesGround, &save.CasualtiesTanks, &save.CasualtiesAircrew, &save.CasualtiesAircraft,
          &save.CasualtiesSailor, &save.CasualtiesShips, &save.CasualtiesPOWs}) {
        if (!counter->empty() && counter->size() != SIDES.size())
            throw BadFile("a list of Casualties has no number for each side");
    }
}

void Check(const SaveFile& save, const Theatre& theatre) {
    CheckObjectives(save, CheckMap(save, theatre));
    CheckPlayers(save);
    CheckUnits("Divisions", save.Divisions, save);
    CheckUnits("Squadrons", save.Squadrons, save);
    CheckUnits("Taskforces", save.Taskforces, save);
    CheckTypes("Divisions", save.Divisions, Count(DivisionTable()));
    CheckTypes("Squadrons", save.Squadrons, Count(AircraftTable()));
    CheckTypes("Ships", save.Ships, Count(WarshipTable()));
    CheckShips(save);
    CheckSquadrons(save);
    CheckAirGroups(save);
    CheckSchedule(save);
    CheckCasualties(save);
}

}  // namespace

CheckedSave ValidateSave(std::string_view text, const Theatre& theatre) {
    try {
        SaveFile save = FromJson(text);
        Check(save, theatre);
        return {std::move(save), {}};
    } catch (const BadFile& error) {
        return {std::nullopt, error.what()};
    } catch (const TheatreError& error) {
        return {std::nullopt, BadFile(error.what()).what()};
    }
}

CheckedSave ValidateSaveFile(const std::filesystem::path& file, const Theatre& theatre) {
    const std::optional<std::string> text = ReadFile(file, MAX_SAVE_BYTES);
    if (!text) return {std::nullopt, BadFile("it is missing, unreadable or too large").what()};
    return ValidateSave(*text, theatre);
}

}  // namespace varnholt
