// All East Asia in 1965: the Vietnam war, and the neighbours who may be drawn into it.

#include "data/oob/campaigns.h"
#include "data/oob/vietnam_war_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr DivisionLine DIVISIONS[] = {
    INDOCHINA_DIVISIONS_1965,
    RandomDivisions(4, "Ulaanbaatar", MONGOLIA),
    RandomDivisions(2, "Sainshand", MONGOLIA),
    RandomDivisions(2, "Bangkok", THAILAND),
    RandomDivisions(1, "U-Tapao RTNAF", THAILAND),
    RandomDivisions(2, "Ubon Rachathani", THAILAND),
    RandomDivisions(1, "Nakhon Ratchasima", THAILAND),
    RandomDivisions(3, "Kuala Lumpur", MALAYSIA),
    RandomDivisions(2, "Kota Bharu", MALAYSIA),
    RandomDivisions(2, "Singapore", SINGAPORE),
};

// Unlike lines with CURRENT_MONTH, the random squadrons written out here name a fixed month, so
// they are drawn for January 1965 whatever month the game is in. They add 4 + 1 + 1 + 1 + 1 + 1 =
// 9 squadrons to the shared list.
constexpr SquadronLine SQUADRONS[] = {
    INDOCHINA_SQUADRONS_1965,
    RandomSquadrons(4, "Hong Kong", BRITAIN, DateInt(1, 1965)),
    RandomSquadrons(1, "Bangkok", THAILAND, DateInt(1, 1965)),
    RandomSquadrons(1, "U-Tapao RTNAF", THAILAND, DateInt(1, 1965)),
    RandomSquadrons(1, "Ubon Rachathani", THAILAND, DateInt(1, 1965)),
    RandomSquadrons(1, "Dili", PORTUGAL, DateInt(1, 1965)),
    RandomSquadrons(1, "Macau", PORTUGAL, DateInt(1, 1965)),
};

// InvasionForce is false, so the Marines do not arrive if the enemy holds Da Nang, nor the cavalry
// if it holds Saigon. This single month has its own array so that it can be placed between shared
// blocks.
constexpr Arrival ARRIVALS_MARCH_1966[] = {
    {.Month = DateInt(3, 1966), .InvasionForce = false,
     .Divisions = {
        NamedDivision("1st Marine Division", "Da Nang", US, US_MARINES, 9900, 150, 54),
        NamedDivision("11th Armored Cavalry Regiment", "Saigon", US, US_TANKS, 3900, 120, 54),
     },
     .Squadrons = {
        NamedSquadron("352nd FS", "Phan Rang", US, F_100D, 22),
        NamedSquadron("389th FS", "Phan Rang", US, F_4C, 22),
        NamedSquadron("614th FS", "Phan Rang", US, F_100D, 22),
        NamedSquadron("615th FS", "Phan Rang", US, F_100D, 22),
     }},
};
// clang-format on

}  // namespace

// Schedule joins four blocks in order of time, with March 1966 between the shared ones; keep that
// order when adding a block. The carriers come straight from a shared list, so a change to that
// list also reaches this campaign.
constexpr OrderOfBattle EAST_ASIA_1965_FORCES = {
    .Divisions = DIVISIONS,
    .Squadrons = SQUADRONS,
    .TaskForces = YANKEE_STATION_CARRIERS,
    .Schedule = {VIETNAM_ARRIVALS_FROM_MAY_1965, ARRIVALS_MARCH_1966, VIETNAM_ARRIVALS_FROM_APRIL_1966,
                 VIETNAM_ARRIVALS_FROM_MAY_1967},
};

}  // namespace varnholt::oob
