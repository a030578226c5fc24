// All East Asia in 1975. Apart from the Australians at Butterworth, every unit is a garrison raised from the map.

#include "data/oob/campaigns.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr SquadronLine SQUADRONS[] = {
    RandomSquadrons(2, "Butterworth", AUSTRALIA, DateInt(1, 1975)),
};
// clang-format on

}  // namespace

constexpr OrderOfBattle EAST_ASIA_1975_FORCES = {
    .Squadrons = SQUADRONS,
};

}  // namespace varnholt::oob
