#pragma once

#include "game/game_logic.h"
#include "screen/pages/page.h"

namespace varnholt {

// What one side has at one location.
struct ForcesAtBase {
    bool Any() const { return Divisions + Squadrons + TaskForces > 0; }

    int Divisions = 0;
    int Squadrons = 0;
    int TaskForces = 0;
    int Men = 0;
    int Armour = 0;
    int Guns = 0;
    int Aircraft = 0;
    int Ships = 0;
};

PerSide<ForcesAtBase> CountForces(const World& world, const Location& base);

// The captions of the four tabs. A star marks a list with units in it.
std::vector<std::string> TabCaptions(const PerSide<ForcesAtBase>& forces);

// The info tab: the place, and the forces there as far as the viewer knows them.
Page BasePage(const GameLogic& game, const Location& base, Side viewer);

// "12,000 men, 40 guns, 24 aircraft".
std::string DescribeForces(const ForcesAtBase& forces, float intel);

}  // namespace varnholt
