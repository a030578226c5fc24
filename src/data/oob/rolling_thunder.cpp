// The air campaign against North Vietnam: the allies field no ground troops, and nobody is reinforced.

#include "data/oob/campaigns.h"
#include "data/oob/vietnam_war_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr SquadronLine SQUADRONS[] = {
    NamedSquadron("921st Fighter Regiment", "Hanoi", NORTH_VIETNAM, MIG_17PF, 25),
    NamedSquadron("923rd Fighter Regiment", "Hanoi", NORTH_VIETNAM, MIG_17PF, 25),
    NamedSquadron("Z Force", "Hanoi", NORTH_KOREA, MIG_17PF, 15),
    NamedSquadron("68th TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("431st TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("497th TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("497th TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("3rd Air Refueling Squadron", "Ubon Rachathani", US, KC_135, 6),
    NamedSquadron("1st Air Commando Squadron", "Nakhon Phanom", US, A_1H, 22),
    KORAT_AND_U_TAPAO_WINGS_1965,
};
// clang-format on

}  // namespace

constexpr OrderOfBattle ROLLING_THUNDER_FORCES = {
    .Divisions = NORTH_VIETNAMESE_HOME_ARMY,
    .Squadrons = SQUADRONS,
    .TaskForces = YANKEE_STATION_CARRIERS,
    .HasSchedule = false,
};

}  // namespace varnholt::oob
