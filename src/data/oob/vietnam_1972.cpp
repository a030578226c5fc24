// The Vietnam war in 1972, with most American ground troops gone.

#include "data/oob/campaigns.h"
#include "data/oob/vietnam_war_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr DivisionLine DIVISIONS[] = {
    NamedDivision("MACV-SOG", "Saigon", US, US_SPECIAL_FORCES, 2750, 0, 98, 82),
    SOUTH_VIETNAMESE_ARMY,
    TypedDivisions(3, "Iron Triangle", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(2, "Iron Triangle", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Iron Triangle", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(2, "Iron Triangle", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(9, "An Loc", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(2, "Ca Mau", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(1, "Ca Mau", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(3, "Ca Mau", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(3, "Long Xuyen", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(2, "Pleiku", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(2, "Ban Me Thuat", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(1, "Ban Me Thuat", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(3, "Ban Me Thuat", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(2, "A Shau Valley", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(3, "A Shau Valley", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(2, "A Shau Valley", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(2, "A Shau Valley", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(6, "Dong Hoi", NORTH_VIETNAM, PAVN_INFANTRY),
    RandomDivisions(5, "Dong Hoi", NORTH_VIETNAM),
    RandomDivisions(3, "Ha Tinh", NORTH_VIETNAM),
    TypedDivisions(6, "Vinh", NORTH_VIETNAM, PAVN_INFANTRY),
    RandomDivisions(5, "Vinh", NORTH_VIETNAM),
    TypedDivisions(7, "Hanoi", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Hanoi", NORTH_VIETNAM, PAVN_SAM_REGIMENT),
    TypedDivisions(5, "Haiphong", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Haiphong", NORTH_VIETNAM, PAVN_SAM_REGIMENT),
    RandomDivisions(5, "Thanh Hoa", NORTH_VIETNAM),
    RandomDivisions(4, "Cam Pha", NORTH_VIETNAM),
    RandomDivisions(1, "Xan Nua", NORTH_VIETNAM),
    RandomDivisions(1, "Xan Nua", PATHET_LAO),
    RandomDivisions(1, "Cua Rao", NORTH_VIETNAM),
    RandomDivisions(1, "Lak Sao", NORTH_VIETNAM),
    RandomDivisions(1, "Ban Natong", NORTH_VIETNAM),
    RandomDivisions(2, "Ban Natong", PATHET_LAO),
    RandomDivisions(1, "Saravane", NORTH_VIETNAM),
    RandomDivisions(3, "Saravane", PATHET_LAO),
    RandomDivisions(1, "Attapu", PATHET_LAO),
    RandomDivisions(1, "Attapu", NORTH_VIETNAM),
    RandomDivisions(1, "Siem Pang", NORTH_VIETNAM),
    RandomDivisions(3, "Siem Pang", KHMER_ROUGE),
    RandomDivisions(1, "Ban Lung", NORTH_VIETNAM),
    RandomDivisions(2, "Saen Monourom", NORTH_VIETNAM),
    RandomDivisions(5, "Saen Monourom", KHMER_ROUGE),
    RandomDivisions(2, "Pakxe", KINGDOM_OF_LAOS),
    RandomDivisions(2, "Vang Vieng", KINGDOM_OF_LAOS),
    RandomDivisions(2, "Vientiane", KINGDOM_OF_LAOS),
    RandomDivisions(2, "Stung Treng", KINGDOM_OF_CAMBODIA),
    RandomDivisions(2, "Chup", KINGDOM_OF_CAMBODIA),
    RandomDivisions(3, "Phnom Penh", KINGDOM_OF_CAMBODIA),
    NamedDivision("1st Air Cavalry Division", "Saigon", US, US_AIR_CAVALRY, 16200, 0, 72),
    NamedDivision("Capital Division", "Quy Nhon", SOUTH_KOREA, ROK_INFANTRY, 9132, 0, 54, 39),
    NamedDivision("196th Infantry Brigade", "Da Nang", US, US_BRIGADE, 4200, 0, 48),
    NamedDivision("3rd Infantry Division", "Quang Tri", SOUTH_VIETNAM, US_BRIGADE, 5200, 0, 48),
};

// Neither of the shared 1967 lists is nested here, because too much of them no longer applies: the
// F_100 wings are absent and one assault helicopter battalion remains out of nine lines. The Ubon
// Rachathani squadrons and the F_105D squadrons are therefore repeated by hand, and a change to
// them in ALLIED_SQUADRONS_1967 has to be made here too. South Vietnam asks for 5 + 3 + 3 + 3 = 14
// random squadrons at four bases, against 3 at Saigon alone in 1967. The B-52 squadrons that flew
// the B_52D in 1967, the 20th and 46th, have the B_52H here.
constexpr SquadronLine SQUADRONS[] = {
    NamedSquadron("921st Fighter Regiment", "Hanoi", NORTH_VIETNAM, MIG_21PF, 25),
    NamedSquadron("923rd Fighter Regiment", "Hanoi", NORTH_VIETNAM, MIG_21PFM, 25),
    NamedSquadron("927th Fighter Regiment", "Haiphong", NORTH_VIETNAM, MIG_21PFM, 25),
    NamedSquadron("929th Fighter Regiment", "Vinh", NORTH_VIETNAM, MIG_17PF, 25),
    NamedSquadron("931st Fighter Regiment", "Thanh Hoa", NORTH_VIETNAM, MIG_17PF, 25),
    NamedSquadron("937th Fighter Regiment", "Thanh Hoa", NORTH_VIETNAM, MIG_17PF, 25),
    NamedSquadron("935th Fighter Regiment", "Dong Hoi", NORTH_VIETNAM, MIG_17PF, 25),
    NamedSquadron("Z Force", "Hanoi", NORTH_KOREA, MIG_17PF, 15),
    RandomSquadrons(5, "Saigon", SOUTH_VIETNAM, CURRENT_MONTH),
    RandomSquadrons(3, "Da Nang", SOUTH_VIETNAM, CURRENT_MONTH),
    RandomSquadrons(3, "Bien Hoa", SOUTH_VIETNAM, CURRENT_MONTH),
    RandomSquadrons(3, "Phan Rang", SOUTH_VIETNAM, CURRENT_MONTH),
    NamedSquadron("68th TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("431st TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("497th TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("497th TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("3rd Air Refueling Squadron", "Ubon Rachathani", US, KC_135, 6),
    NamedSquadron("67th TFS", "Nakhon Ratchasima", US, F_105D, 22),
    NamedSquadron("12th TFS", "Nakhon Ratchasima", US, F_105D, 22),
    NamedSquadron("357th TFS", "Nakhon Ratchasima", US, F_105D, 22),
    NamedSquadron("13th TFS", "Nakhon Ratchasima", US, EF_105F, 14),
    NamedSquadron("354th TFS", "Nakhon Ratchasima", US, EF_105F, 14),
    NamedSquadron("7th Air Refueling Squadron", "Nakhon Ratchasima", US, KC_135, 6),
    NamedSquadron("9th BS", "U-Tapao RTNAF", US, B_52H, 22),
    NamedSquadron("20th BS", "U-Tapao RTNAF", US, B_52H, 22),
    RandomSquadrons(2, "Vientiane", KINGDOM_OF_LAOS, DateInt(1, 1965)),
    RandomSquadrons(2, "Phnom Penh", KINGDOM_OF_CAMBODIA, DateInt(1, 1965)),
    NamedSquadron("229th Assault Helicopter Battalion", "Saigon", US, UH_1B_GUNSHIP, 16),
    NamedSquadron("46th BS", "Guam", US, B_52H, 22),
    NamedSquadron("905th Air Refueling Squadron", "Guam", US, KC_135, 6),
};
// clang-format on

}  // namespace

// Without an arrival list, whatever the allies are to have must be in DIVISIONS from the start.
// That is why the 3rd Infantry Division, which the longer campaigns receive in October 1971, is
// written there directly, with 5200 as its first figure instead of 9200. DIVISIONS nests
// SOUTH_VIETNAMESE_ARMY but spells out the trail garrisons, since the Khmer Rouge are stronger
// than in HO_CHI_MINH_TRAIL_FORCES: 3 against 1 at Siem Pang and 5 against 1 at Saen Monourom. The
// other trail lines match that list, so an edit to one of them there has to be repeated here.
constexpr OrderOfBattle VIETNAM_1972_FORCES = {
    .Divisions = DIVISIONS,
    .Squadrons = SQUADRONS,
    .TaskForces = YANKEE_STATION_CARRIERS,
};

}  // namespace varnholt::oob
