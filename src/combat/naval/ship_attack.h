#pragma once

#include "combat/action.h"

namespace varnholt::combat {

// One ship fires all its weapons at another. Returns the damage of the blow that sank the target, or 0 if it floats.
float AttackShip(const Action& battle, Ship& attacker, Ship& target);

}  // namespace varnholt::combat
