/*
 * Pairs each casualty list of the save file with the game's counter for it by pointers to members,
 * so that one loop can copy them all.
 */
#pragma once

#include "game/game_logic.h"
#include "save/save_file.h"

namespace varnholt {

struct SavedCounter {
    // A plain list of any length, so it has to be measured before it becomes a PerSide.
    std::vector<int> SaveFile::*InFile;
    PerSide<int> GameLogic::*InGame;
};

// clang-format off
constexpr SavedCounter CASUALTY_COUNTERS[] = {
    {&SaveFile::CasualtiesTotal,    &GameLogic::TotalCasualties},
    {&SaveFile::CasualtiesGround,   &GameLogic::GroundCasualties},
    {&SaveFile::CasualtiesTanks,    &GameLogic::TankCasualties},
    {&SaveFile::CasualtiesAircrew,  &GameLogic::AircrewCasualties},
    {&SaveFile::CasualtiesAircraft, &GameLogic::AircraftCasualties},
    {&SaveFile::CasualtiesSailor,   &GameLogic::SailorCasualties},
    {&SaveFile::CasualtiesShips,    &GameLogic::ShipCasualties},
    {&SaveFile::CasualtiesPOWs,     &GameLogic::PoWCasualties},
};
// clang-format on

}  // namespace varnholt
