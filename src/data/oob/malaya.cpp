// The Malayan emergency.

#include "data/oob/campaigns.h"
#include "data/oob/colonial_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr SquadronLine SQUADRONS[] = {
    NamedSquadron("7 Squadron", "Singapore", BRITAIN, LINCOLN_MK2, 20),
    NamedSquadron("60 Squadron", "Singapore", BRITAIN, VAMPIRE_FB5, 20),
    NamedSquadron("1 Squadron", "Singapore", AUSTRALIA, LINCOLN_MK30, 20),
};

// MakeSchedule makes one reinforcement group from each entry, in table order, and does not sort
// them by Month. A group's date therefore comes from its own entry and not from its place: the six
// entries give six groups, the first dated February 1954 and the second May 1953.
constexpr Arrival ARRIVALS[] = {
    {.Month = DateInt(2, 1954),
     .Divisions = {
        NamedDivision("1st Battalion, Royal Scots Fusiliers", "Singapore", BRITAIN, BRITISH_BRIGADE, 820, 0, 8, 38),
     }},
    {.Month = DateInt(5, 1953),
     .Squadrons = {
        NamedSquadron("2 Squadron", "Butterworth", AUSTRALIA, CANBERRA_B20, 10),
     }},
    {.Month = DateInt(1, 1955),
     .Divisions = {
        NamedDivision("1st Battalion, The Royal Australian Regiment", "Singapore", AUSTRALIA, KAGNEW_BATTALION, 800, 0, 18, 40),
        NamedDivision("2nd Battalion, The Royal Australian Regiment", "Singapore", AUSTRALIA, KAGNEW_BATTALION, 750, 0, 16, 39),
        NamedDivision("1st Royal Australian Artillery Regiment", "Singapore", AUSTRALIA, US_TANKS_EARLY, 900, 0, 44, 37),
     }},
    {.Month = DateInt(5, 1955),
     .Divisions = {
        NamedDivision("28th Commonwealth Brigade", "Singapore", BRITAIN, BRITISH_BRIGADE, 4200, 20, 16, 42),
        NamedDivision("1st New Zealand Special Air Service Squadron", "Singapore", NEW_ZEALAND, AUSTRALIAN_SAS, 140, 0, 20, 65),
     }},
    {.Month = DateInt(2, 1956),
     .Divisions = {
        NamedDivision("1st Battalion, Rhodesian African Rifles", "Singapore", RHODESIA, RHODESIAN_RIFLES, 800, 0, 16, 35),
        NamedDivision("2nd Battalion, Rhodesian African Rifles", "Singapore", RHODESIA, RHODESIAN_RIFLES, 750, 0, 14, 35),
     }},
    {.Month = DateInt(2, 1958),
     .Divisions = {
        NamedDivision("1st Battalion, Royal New Zealand Infantry Regiment", "Kuala Lumpur", NEW_ZEALAND, NZ_FIELD_REGIMENT, 800, 8, 6, 41),
     }},
};
// clang-format on

}  // namespace

// A constexpr object at namespace scope is private to its source file unless an extern declaration
// comes first. order_of_battle.cpp takes this object's address, so the include of campaigns.h has
// to stay. TaskForces and HasSchedule are not named and keep their defaults. The tables have
// static storage, so views of them stay valid for the whole run.
constexpr OrderOfBattle MALAYA_FORCES = {
    .Divisions = MALAYAN_EMERGENCY_FORCES,
    .Squadrons = SQUADRONS,
    .Schedule = {ARRIVALS},
};

}  // namespace varnholt::oob
