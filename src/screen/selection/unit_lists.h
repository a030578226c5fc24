#pragma once

#include "screen/screen_state.h"
#include "screen/units/unit_menu_item.h"

namespace varnholt {

// The list of the open tab at the selected location: the viewer's own units, then what is known of the enemy's.
std::vector<UnitMenuItem> ListUnits(const GameLogic& game, const ScreenState& state);

// A button that ticks all the units of one sort.
struct UnitFilter {
    const char* Name;
    bool (*Matches)(const Unit&);
};

std::vector<UnitFilter> FiltersOf(ScreenState::Tab tab);

}  // namespace varnholt
