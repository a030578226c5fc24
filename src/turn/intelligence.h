#pragma once

#include <string>

#include "game/game_logic.h"

// What the player's staff has learned of the computer's side. A game of two players has no such report.
namespace varnholt {

// Replaces `IntelLines` with up to ten different lines.
void GenerateIntelligence(GameLogic& game);
// Every line, each followed by an empty one.
std::string GetIntelligenceString(const GameLogic& game);
// Into the first empty entry. False for a line that is there already.
bool AddIntelLine(GameLogic& game, std::string line);

// Both sides see everything, everywhere.
void SetFullIntel(World& world);

}  // namespace varnholt
