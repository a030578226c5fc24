#pragma once

#include <QString>

#include "world/world.h"

namespace varnholt {

// The picture of the flag that a nation flies in that month, relative to the assets folder.
QString FlagFile(Nation nation, int date);

// That of the nation after which the campaign names the side, or else an emblem of the whole bloc.
QString SideFlagFile(const World& world, Side side);

}  // namespace varnholt
