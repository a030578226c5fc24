#pragma once

#include "screen/windows/fact_card.h"
#include "world/world.h"

namespace varnholt {

// A card for each record that some unit of either side holds. A tie goes to the lower slot.
std::vector<FactCard> RecordHolders(const World& world);

// Its name and base, then its nation and type on a second line.
std::string DescribeSqn(const Squadron& squadron);
// "at Kimpo", or "aboard Valley Forge at Yellow Sea".
std::string DescribeSqnLocation(const Squadron& squadron);

}  // namespace varnholt
