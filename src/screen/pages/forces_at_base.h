#pragma once

#include <string>
#include <vector>

#include "world/world.h"

namespace varnholt {

// What one side has at one location.
struct ForcesAtBase {
    bool Any() const { return Divisions + Squadrons + TaskForces > 0; }
    void Add(const Division& division);
    void Add(const Squadron& squadron);
    void Add(const TaskForce& taskForce);

    int Divisions = 0;
    int Squadrons = 0;
    int HelicopterSquadrons = 0;
    int TaskForces = 0;
    int Men = 0;
    int Armour = 0;
    int Guns = 0;
    int Aircraft = 0;
    int Ships = 0;
};

PerLocation<PerSide<ForcesAtBase>> CountForces(const World& world);
PerSide<ForcesAtBase> CountForces(const World& world, const Location& base);

// The captions of the four tabs. A star marks a list with units in it.
std::vector<std::string> TabCaptions(const PerSide<ForcesAtBase>& forces);

// "12,000 men, 40 guns, 24 aircraft".
std::string DescribeForces(const ForcesAtBase& forces, float intel);

}  // namespace varnholt
