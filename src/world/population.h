#pragma once

#include "world/world.h"

// The forces with which a new game opens. A loaded game has its own.
namespace varnholt {

// Registers the order of battle's starting units and adds the campaign's garrisons.
void PopulateCampaign(World& world);
void PopulateSandbox(World& world, const SandboxSettings& sandbox);

// What each side knows from holding ground: all about its own bases, and a little about their neighbours.
void SetTerritoryIntel(LocationManager& map);
// Keeps what the sides have learned in other ways.
void AddTerritoryIntel(LocationManager& map);
// What each side knows from holding ground, and what its divisions and fleets see where they stand.
void ResetIntelLevels(World& world);

}  // namespace varnholt
