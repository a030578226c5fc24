#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "world/scenario.h"

namespace varnholt {

// Levels of difficulty, as they are stored.
constexpr int EASY = 0;
constexpr int MEDIUM = 1;
constexpr int HARD = 2;

// What the menu decides before a game opens. The game keeps a copy, which loading a file may change.
struct StartSettings {
    bool NewGame = true;  // Otherwise `LoadFile` is loaded.
    std::string Campaign = "IndonesianIndependence";
    // By human player. The second entries count only when `PlayerCount` is 2.
    std::array<Side, 2> PlayerTeam{ALLIED, NO_SIDE};
    std::array<Nation, 2> PlayerNation{WHOLE_SIDE, WHOLE_SIDE};
    int PlayerCount = 1;
    int Difficulty = HARD;
    std::filesystem::path DataFolder;  // Where the save slots are.
    int SaveSlot = 0;
    std::filesystem::path LoadFile;
    bool CustomMissionSelected = false;  // The players stay as chosen here, even if that file is a saved game.
    SandboxSettings Sandbox;
};

}  // namespace varnholt
