#pragma once

#include <span>
#include <string>
#include <vector>

#include "world/diplomacy.h"
#include "world/map/location.h"

namespace varnholt {

constexpr int NO_TIMEOUT = -1;

// What one side must do to win, picked out of the scenario's settings.
struct WarAims {
    bool TerritoryVictory;
    std::span<const std::string> Mandatory;
    std::span<const std::string> Optional;
    int OptionalsRequired;
    int IndustryTarget;  // Damage to the enemy's industry; 0 or less is no aim.
    int CasualtyTarget;  // The enemy's casualties, likewise.
};

// A scenario's settings: who wins how, when it starts, and which rules are on.
struct VictoryCondition {
    WarAims AimsOf(Side side) const {
        if (side == AXIS)
            return {AxisTerritoryVictory,  AxisMandatory,      AxisOptional,
                    AxisOptionalsRequired, AxisIndustryTarget, AxisCasualtyTarget};
        return {AlliedTerritoryVictory,  AlliedMandatory,      AlliedOptional,
                AlliedOptionalsRequired, AlliedIndustryTarget, AlliedCasualtyTarget};
    }
    PerSide<int> BaseIndustry() const { return {AxisIndustry, AlliedIndustry}; }

    // Objectives are names of locations on the scenario's map.
    std::vector<std::string> AxisMandatory;
    std::vector<std::string> AxisOptional;
    int AxisOptionalsRequired = 1;
    std::vector<std::string> AlliedMandatory;
    std::vector<std::string> AlliedOptional;
    int AlliedOptionalsRequired = 1;
    int VictoryTimeout = NO_TIMEOUT;  // The month index at which `TimeoutTeam` wins.
    Side TimeoutTeam = AXIS;
    bool AlliedTerritoryVictory = true;
    bool AxisTerritoryVictory = true;
    int AlliedIndustryTarget = 0;
    int AxisIndustryTarget = 0;
    int AlliedCasualtyTarget = 0;
    int AxisCasualtyTarget = 0;

    bool DynamicIndustry = true;  // Industry follows the bases held.
    int AlliedIndustry = 500;
    int AxisIndustry = 500;
    int StartMonth = 12;
    int StartYear = 1941;
    int TimeIncrement = 2;         // The days of production and ground combat in a turn.
    int DisplayTimeIncrement = 2;  // The days by which a turn advances the calendar.
    float TemperatureOffset = 0;
    PerSide<float> AIAggression{100, 100};  // Percent.
    Side SurpriseAttack = NO_SIDE;

    bool Naval = true;
    PerSide<bool> AllowNavalMoves{true, true};  // Whether the side can ship troops.
    bool NuclearWeapons = false;
    bool RandomizedReinforcements = true;
    bool OffMapSupply = true;
    bool HistoricalWarDeclarations = true;
    bool NationalDefenceForces = true;
    bool VietnamWarDiplomacy = false;
    DiplomacyTable Diplomacy;
    PerSide<Nation> TeamNames{GENERIC, GENERIC};
};

// A map with its settings, as authored. A game takes it over and changes its own copy.
struct Scenario {
    std::string Key;
    std::vector<Location> Locations;
    VictoryCondition Settings;
};

// What the player chooses for a sandbox game.
struct SandboxSettings {
    // How many units a side starts with at each base; 0 is none.
    struct ForceLevels {
        int Army;
        int Air;
        int Sea;
    };
    ForceLevels LevelsOf(Side side) const {
        return side == AXIS ? ForceLevels{AxisArmy, AxisAir, AxisSea} : ForceLevels{AlliedArmy, AlliedAir, AlliedSea};
    }

    bool SandboxEnabled = false;
    int AxisIndustry = 500;
    int AlliedIndustry = 500;
    std::array<Side, 2> PlayerTeam{ALLIED, AXIS};
    int StartMonth = 1;
    int StartYear = 1942;
    int Difficulty = 2;
    int BaseOwnership = 0;  // 0 as authored, 1 random sides, 2 random sides and nationalities.
    varnholt::DiplomacyLevel DiplomacyLevel = DIPLOMACY_FULL_STRATEGIC;
    bool AllowNuclearWeapons = true;
    int AxisArmy = 1;
    int AlliedArmy = 2;
    int AxisAir = 1;
    int AlliedAir = 1;
    int AxisSea = 1;
    int AlliedSea = 1;
};

}  // namespace varnholt
