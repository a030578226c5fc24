#pragma once

#include <vector>

#include "base/random.h"

namespace varnholt {

// Picks candidates until one survives a percentage roll against its `Rarity`. If all are too rare, the first serves.
template <typename Type, typename Roll>
const Type& DrawByRarity(Random& random, const std::vector<const Type*>& candidates, Roll roll) {
    constexpr int MAX_DRAWS = 100;
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        const Type& candidate = *random.Pick(candidates);
        if (roll() > candidate.Rarity) return candidate;
    }
    return *candidates.front();
}

}  // namespace varnholt
