#pragma once

#include <string>
#include <vector>

#include "world/diplomacy.h"

// The record of a saved game or a custom mission. The names and order of its fields are the file format.
namespace varnholt {

constexpr int SAVE_FORMAT_VERSION = 2;
// The `ArrivalDate` of a unit that is on the map.
constexpr int IN_PLAY = 0;
// In place of a slot, a task force or a carrier.
constexpr int NO_INDEX = -1;

struct LocationSave {
    static constexpr int SUPPLY_AS_ON_THE_MAP = -1;

    std::string Name;
    Side Team = AXIS;
    int Index = 0;
    float IntelLevel0 = 0;
    float IntelLevel1 = 0;
    std::vector<float> GuerillaSpawnRate;
    Nation Nationality{};
    float Damage = 0;
    float Infrastructure = 0;
    int SupplyType = SUPPLY_AS_ON_THE_MAP;
};

struct UnitSave {
    int ID = 0;  // Its slot. One that is yet to arrive may have none, and a negative number instead.
    std::string Name;
    int LocationIndex = 0;  // Into the file's own `Locations`.
    Nation Nationality{};
    int ArrivalDate = IN_PLAY;
};

struct DivisionSave : UnitSave {
    int TypeIndex = 0;
    int Strength = 0;
    int Armour = 0;
    int Guns = 0;
    float Experience = 0;
    float Entrenchment = 0;
    int TotalCasualties = 0;
    bool AIStatic = false;
    float Morale = 0;
    float Supply = 0;
};

struct SquadronSave : UnitSave {
    int TypeIndex = 0;
    int Strength = 0;
    int CarrierIndex = NO_INDEX;  // A ship's `ShipIndex`.
    float Experience = 0;
    int AircraftTypeCount = 0;
    int TotalKills = 0;
    std::string TypeKills;
    int ShipTypeCount = 0;
    int TotalShipKills = 0;
    std::string ShipKills;
    int MerchantKills = 0;
    int MerchantTonnage = 0;
    float BombTonnage = 0;
};

struct TaskforceSave : UnitSave {
    std::string Type;  // Its template's name, or "NULL".
};

struct ShipSave {
    int TypeIndex = 0;
    std::string Name;
    int TaskforceIndex = 0;  // A task force's `ID`.
    float Damage = 0;
    float Experience = 0;
    int ShipTypeCount = 0;
    std::string ShipKills;
    int FlakKills = 0;
    int MerchantKills = 0;
    int MerchantTonnage = 0;
    int ShipIndex = NO_INDEX;
};

struct SaveFile {
    std::string CustomMissionName;
    std::string CustomMissionDescription;
    bool CustomMission = false;  // True only in the file that the editor writes, not in a game saved from it.
    int Version = 0;
    bool Sandbox = false;
    std::string CampaignName;
    int Difficulty = 0;
    Side PlayerTeam = ALLIED;
    Nation PlayerNation = WHOLE_SIDE;
    Side PlayerTeam2 = NO_SIDE;
    Nation PlayerNation2 = WHOLE_SIDE;
    int VictoryState = 0;

    bool Naval = true;
    bool RandomizedReinforcements = true;
    bool NuclearWeapons = true;
    bool HistoricalEvents = true;
    bool VietnamWarDiplomacy = false;
    float AlliedAIAggression = 100;
    float AxisAIAggression = 100;
    int DisplayTimeIncrement = 14;
    int TimeIncrement = 14;
    int VictoryTimeout = -1;
    Side TimeoutTeam = AXIS;
    int AxisBaseIndustry = 0;
    int AlliedBaseIndustry = 0;
    bool AxisTerritoryVictory = true;
    bool AlliedTerritoryVictory = true;
    std::vector<std::string> AxisMandatory;
    std::vector<std::string> AxisOptional;
    int AxisOptionalsRequired = 1;
    std::vector<std::string> AlliedMandatory;
    std::vector<std::string> AlliedOptional;
    int AlliedOptionalsRequired = 1;
    int AlliedCasualtyTarget = 0;
    int AxisCasualtyTarget = 0;
    int AlliedIndustryTarget = 0;
    int AxisIndustryTarget = 0;
    bool AxisNavalMoves = true;
    bool AlliedNavalMoves = true;

    std::string Date;
    std::string DateModified;
    std::vector<LocationSave> Locations;
    std::vector<DivisionSave> Divisions;
    std::vector<SquadronSave> Squadrons;
    std::vector<TaskforceSave> Taskforces;
    std::vector<ShipSave> Ships;

    // A number for each side, or none in a mission.
    std::vector<int> IndustryScore;
    std::vector<int> SavedIndustryPoints;
    std::vector<int> SandboxIndustry;
    std::vector<int> IndustryDamageTotal;
    std::vector<int> CasualtiesTotal;
    std::vector<int> CasualtiesGround;
    std::vector<int> CasualtiesTanks;
    std::vector<int> CasualtiesAircrew;
    std::vector<int> CasualtiesAircraft;
    std::vector<int> CasualtiesSailor;
    std::vector<int> CasualtiesShips;
    std::vector<int> CasualtiesPOWs;

    std::vector<std::string> IntelLines;
    std::vector<DiplomacyLevel> Diplomacy = std::vector<DiplomacyLevel>(NATION_COUNT);
};

}  // namespace varnholt
