#pragma once

#include "world/world.h"

namespace varnholt {

// Makes the historical forces of `world.Campaign` and leaves them, unregistered, in the registry's start lists and
// reinforcement schedule. A campaign without an order of battle gets none. An entry whose location is not on the map
// is logged and skipped.
//
// `reinforcementsOnly` is for loading, where the file's own schedule replaces this one. It makes no start unit, and no
// task force either: its ships would stay behind in the game-wide list and use up their class's names.
void SetupCampaignUnits(World& world, bool reinforcementsOnly);

}  // namespace varnholt
