// The confrontation with Malaysia. Indonesia's forces are all garrisons raised from the map.

#include "data/oob/campaigns.h"
#include "data/oob/colonial_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr DivisionLine DIVISIONS[] = {
    NamedDivision("1st Battalion, Scots Guards", "Singapore", BRITAIN, BRITISH_BRIGADE, 750, 10, 26, 45),
    NamedDivision("Guards Independent Parachute Company", "Singapore", BRITAIN, BRITISH_SAS, 750, 10, 16, 50),
    NamedDivision("1st Battalion, King's Own Yorkshire Light Infantry", "Butterworth", BRITAIN, BRITISH_BRIGADE, 900, 12, 10, 39),
    NamedDivision("1st Battalion, Queen's Own Highlanders", "Brunei", BRITAIN, BRITISH_BRIGADE, 750, 0, 26, 45),
    NamedDivision("1st Battalion, Durham Light Infantry", "Brunei", BRITAIN, BRITISH_BRIGADE, 750, 0, 26, 45),
    NamedDivision("1st Battalion, Royal Kent Regiment", "Miri", BRITAIN, BRITISH_BRIGADE, 750, 0, 26, 45),
    NamedDivision("1st Battalion, Durham Light Infantry", "Kuching", BRITAIN, BRITISH_BRIGADE, 750, 10, 26, 45),
    NamedDivision("1st Battalion, Argyll and Sutherland Highlanders", "Singapore", BRITAIN, BRITISH_BRIGADE, 750, 0, 26, 45),
    NamedDivision("2nd Gurkha Rifles", "Singapore", BRITAIN, BRITISH_BRIGADE, 3750, 0, 26, 45),
    NamedDivision("6th Gurkha Rifles", "Singapore", BRITAIN, BRITISH_BRIGADE, 3750, 0, 26, 45),
    NamedDivision("7th Gurkha Rifles", "Singapore", BRITAIN, BRITISH_BRIGADE, 3750, 0, 26, 45),
    NamedDivision("1st Battalion, Royal Malay Regiment", "Butterworth", MALAYSIA, MALAY_BATTALION, 900, 0, 6),
    NamedDivision("2nd Battalion, Royal Malay Regiment", "Kota Bharu", MALAYSIA, MALAY_BATTALION, 850, 0, 6),
    NamedDivision("3rd Battalion, Royal Malay Regiment", "Kuala Lumpur", MALAYSIA, MALAY_BATTALION, 800, 0, 6),
    NamedDivision("4th Battalion, Royal Malay Regiment", "Ipoh", MALAYSIA, MALAY_BATTALION, 750, 0, 4),
    NamedDivision("5th Battalion, Royal Malay Regiment", "Kuantan", MALAYSIA, MALAY_BATTALION, 700, 0, 4),
    NamedDivision("8th Battalion, Royal Malay Regiment", "Kuala Lumpur", MALAYSIA, MALAY_BATTALION, 700, 0, 4),
    NamedDivision("Malaysian Rangers", "Kuala Lumpur", MALAYSIA, MALAY_BATTALION, 900, 0, 24, 49),
    NamedDivision("1st Battalion, Singapore Infantry Regiment", "Singapore", SINGAPORE, SINGAPORE_BRIGADE, 1200, 0, 14),
    NamedDivision("2nd Battalion, Singapore Infantry Regiment", "Singapore", SINGAPORE, SINGAPORE_BRIGADE, 1200, 0, 14),
    NamedDivision("1st Battalion, Royal Australia Regiment", "Brunei", AUSTRALIA, AUSTRALIAN_LIGHT_BRIGADE, 900, 0, 44, 43),
    NamedDivision("3rd Battalion, Royal Australia Regiment", "Brunei", AUSTRALIA, AUSTRALIAN_LIGHT_BRIGADE, 900, 0, 44, 43),
    NamedDivision("1st Battalion, Royal New Zealand Infantry Regiment", "Singapore", NEW_ZEALAND, NZ_FIELD_REGIMENT, 900, 0, 44, 43),
    NamedDivision("1st SAS Regiment", "Singapore", AUSTRALIA, AUSTRALIAN_SAS, 1200, 0, 44),
};

// Each squadron is based at Singapore and carries the figure 20: four for Britain, three for
// Australia and one for New Zealand. Being named, they state an aircraft type and need no date.
// The Canberra constant changes with the country, CANBERRA_B2 for Britain, CANBERRA_B20 for
// Australia and CANBERRA_B1 for New Zealand, so copying a row to another country means choosing
// the type again.
constexpr SquadronLine SQUADRONS[] = {
    NamedSquadron("20 Squadron", "Singapore", BRITAIN, HUNTER_F6, 20),
    NamedSquadron("60 Squadron", "Singapore", BRITAIN, JAVELIN_FAW7, 20),
    NamedSquadron("64 Squadron", "Singapore", BRITAIN, JAVELIN_FAW7, 20),
    NamedSquadron("45 Squadron", "Singapore", BRITAIN, CANBERRA_B2, 20),
    NamedSquadron("2 Squadron", "Singapore", AUSTRALIA, CANBERRA_B20, 20),
    NamedSquadron("14 Squadron", "Singapore", NEW_ZEALAND, CANBERRA_B1, 20),
    NamedSquadron("3 Squadron", "Singapore", AUSTRALIA, CA_27, 20),
    NamedSquadron("77 Squadron", "Singapore", AUSTRALIA, CA_27, 20),
};

// A shared table can stand as a single row, so COMMONWEALTH_FLEET contributes its own entries
// ahead of the Malaysian row. EmptyTaskForces is given a count, a place and a country, with
// neither ships nor a date, unlike the named and random forms.
constexpr TaskForceLine TASK_FORCES[] = {
    COMMONWEALTH_FLEET,
    EmptyTaskForces(2, "Kuala Lumpur", MALAYSIA),
};

// Month is the one member set here. The other lists stay at their defaults, so this entry names no
// unit that would join the campaign.
constexpr Arrival ARRIVALS[] = {
    {.Month = DateInt(2, 1954)},
};
// clang-format on

}  // namespace

// The members are named in declaration order, which the language requires of designated
// initializers. TASK_FORCES is passed rather than COMMONWEALTH_FLEET itself, since the Malaysian
// row has to come along with the fleet. None of the three force tables has a row for INDONESIA.
constexpr OrderOfBattle KONFRONTASI_FORCES = {
    .Divisions = DIVISIONS,
    .Squadrons = SQUADRONS,
    .TaskForces = TASK_FORCES,
    .Schedule = {ARRIVALS},
};

}  // namespace varnholt::oob
