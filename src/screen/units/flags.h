#pragma once

#include <QString>

#include "world/nations.h"

namespace varnholt {

// The picture of the flag that a nation flies in that month, relative to the assets folder.
QString FlagFile(Nation nation, int date);

}  // namespace varnholt
