#pragma once

#include "base/enum_array.h"

namespace varnholt {

// AXIS is the communist side, ALLIED the UN and its allies.
enum class Side { NO_SIDE = -1, AXIS = 0, ALLIED = 1 };
using enum Side;

constexpr std::array SIDES{AXIS, ALLIED};

constexpr Side OtherTeam(Side side) {
    return side == AXIS ? ALLIED : AXIS;
}

template <typename T>
using PerSide = EnumArray<Side, T, SIDES.size()>;

}  // namespace varnholt
