// The Vietnam war from the American build-up of 1965.

#include "data/oob/campaigns.h"
#include "data/oob/vietnam_war_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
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
        NamedSquadron("615th FS", "Phan Rang", US, F_100F, 22),
     }},
};
// clang-format on

}  // namespace

// The four arrival lists follow each other without sharing a month: May 1965 to February 1966,
// March 1966, April to December 1966, then May 1967 to October 1971. ARRIVALS_MARCH_1966 is local
// because no other campaign uses it. Keep a new arrival in the list whose span covers its month,
// so the sequence stays readable.
constexpr OrderOfBattle VIETNAM_1965_FORCES = {
    .Divisions = INDOCHINA_DIVISIONS_1965,
    .Squadrons = INDOCHINA_SQUADRONS_1965,
    .TaskForces = YANKEE_STATION_CARRIERS,
    .Schedule = {VIETNAM_ARRIVALS_FROM_MAY_1965, ARRIVALS_MARCH_1966, VIETNAM_ARRIVALS_FROM_APRIL_1966,
                 VIETNAM_ARRIVALS_FROM_MAY_1967},
};

}  // namespace varnholt::oob
