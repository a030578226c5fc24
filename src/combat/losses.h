#pragma once

#include <string>
#include <vector>

#include "game/game_logic.h"

// The arithmetic of what divisions lose.
namespace varnholt::combat {

// Saturates, as the totals of a vast battle may not fit.
GroundLosses& operator+=(GroundLosses& total, const GroundLosses& more);
bool AnyLost(const GroundLosses& losses);
// "1,200 men, 3 vehicles, 1 gun".
std::string LossText(const GroundLosses& losses);

// All that the division has to lose.
GroundLosses Holdings(const Division& division);
// Each count between 0 and its limit.
GroundLosses AtMost(const GroundLosses& losses, const GroundLosses& limit);

// What an attack would cost its victim if everything went right for the attacker.
struct Firepower {
    float Men;
    float Armour;
    float Guns;
};

// Each of the three counts gets its own share of the firepower, drawn between the two bounds.
GroundLosses DrawLosses(Random& random, const Firepower& firepower, float leastShare, float greatestShare);

// Fire from a distance never destroys a division: all such attacks of a phase together take at most half of it.
class LossAllowance {
public:
    explicit LossAllowance(const UnitManager& registry);

    // Cuts the losses to what the division holds and may still lose, and uses that much up.
    GroundLosses Take(const Division& division, const GroundLosses& losses);

private:
    std::vector<GroundLosses> left_;  // By slot.
};

}  // namespace varnholt::combat
