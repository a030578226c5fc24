#pragma once

#include "world/world.h"

// Bringing new units into play. Each function gives null when no unit came of it.
namespace varnholt {

// Random units for the holder of a location. A base in its own nation's hands raises that nation's divisions and
// squadrons, whatever is asked for; elsewhere `GENERIC` stands for the occupier.
Division* AddDivision(World& world, Location& location, Nation nation = GENERIC);
Squadron* AddSquadron(World& world, Location& location, Nation nation = GENERIC);
TaskForce* AddTaskForce(World& world, Location& location, Nation nation = GENERIC);

// Registers a task force that has ships, and fills the free places aboard its carriers with new squadrons.
TaskForce* AddTaskForce(World& world, TaskForce& taskForce);
// One more squadron aboard: fighters until they take half the places, then attackers.
Squadron* AddCarrierSquadron(World& world, Ship& host);

}  // namespace varnholt
