// The Vietnam war in 1967, with the American build-up nearly complete.

#include "data/oob/campaigns.h"
#include "data/oob/vietnam_war_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr DivisionLine DIVISIONS[] = {
    NamedDivision("5th Special Forces Group", "Saigon", US, US_SPECIAL_FORCES, 2750, 0, 98, 65),
    NamedDivision("MACV-SOG", "Dak To", US, US_SPECIAL_FORCES, 2750, 0, 98, 82),
    SOUTH_VIETNAMESE_ARMY,
    TypedDivisions(3, "Iron Triangle", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(2, "Iron Triangle", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Iron Triangle", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(2, "Iron Triangle", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(3, "An Loc", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(3, "Ca Mau", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(3, "Ca Mau", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(1, "Ca Mau", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(1, "Long Xuyen", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(1, "Long Xuyen", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(1, "Ban Me Thuat", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(3, "Ban Me Thuat", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(1, "Ban Me Thuat", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(2, "A Shau Valley", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(3, "A Shau Valley", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(2, "A Shau Valley", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(2, "A Shau Valley", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(1, "Dong Hoi", NORTH_VIETNAM, PAVN_INFANTRY),
    NamedDivision("2nd Division", "Dong Hoi", NORTH_VIETNAM, PAVN_INFANTRY, 11275, 24, 120),
    NamedDivision("8th Division", "Dong Hoi", NORTH_VIETNAM, PAVN_INFANTRY, 11275, 24, 120),
    NamedDivision("11th Division", "Dong Hoi", NORTH_VIETNAM, PAVN_INFANTRY, 11275, 24, 120),
    RandomDivisions(4, "Dong Hoi", NORTH_VIETNAM),
    RandomDivisions(3, "Ha Tinh", NORTH_VIETNAM),
    TypedDivisions(3, "Vinh", NORTH_VIETNAM, PAVN_INFANTRY),
    RandomDivisions(5, "Vinh", NORTH_VIETNAM),
    TypedDivisions(7, "Hanoi", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Hanoi", NORTH_VIETNAM, PAVN_SAM_REGIMENT),
    TypedDivisions(5, "Haiphong", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Haiphong", NORTH_VIETNAM, PAVN_SAM_REGIMENT),
    RandomDivisions(5, "Thanh Hoa", NORTH_VIETNAM),
    RandomDivisions(2, "Cam Pha", NORTH_VIETNAM),
    RandomDivisions(1, "Xan Nua", NORTH_VIETNAM),
    RandomDivisions(1, "Xan Nua", PATHET_LAO),
    RandomDivisions(1, "Cua Rao", NORTH_VIETNAM),
    RandomDivisions(1, "Lak Sao", NORTH_VIETNAM),
    HO_CHI_MINH_TRAIL_FORCES,
    RandomDivisions(2, "Pakxe", KINGDOM_OF_LAOS),
    RandomDivisions(2, "Vang Vieng", KINGDOM_OF_LAOS),
    RandomDivisions(3, "Vientiane", KINGDOM_OF_LAOS),
    RandomDivisions(2, "Stung Treng", KINGDOM_OF_CAMBODIA),
    RandomDivisions(2, "Chup", KINGDOM_OF_CAMBODIA),
    RandomDivisions(4, "Phnom Penh", KINGDOM_OF_CAMBODIA),
    NamedDivision("173rd Airborne Brigade", "Dak To", US, US_AIRBORNE, 3750, 0, 58),
    NamedDivision("1st Battalion RAR", "Vung Tau", AUSTRALIA, AUSTRALIAN_BRIGADE, 2750, 0, 58, 45),
    NamedDivision("1st Infantry Division", "Saigon", US, US_INFANTRY_1962, 9200, 0, 128),
    NamedDivision("25th Infantry Division", "Saigon", US, US_INFANTRY_1962, 3750, 0, 48),
    NamedDivision("1st Air Cavalry Division", "Quy Nhon", US, US_AIR_CAVALRY, 16200, 0, 72),
    NamedDivision("101st Airborne Division", "Quang Ngai", US, US_AIRBORNE, 4500, 0, 60),
    NamedDivision("Capital Division", "Quy Nhon", SOUTH_KOREA, ROK_INFANTRY, 9132, 0, 54, 39),
    NamedDivision("2nd Marine Division", "Quang Ngai", SOUTH_KOREA, ROK_INFANTRY, 8400, 0, 48, 50),
    NamedDivision("9th Infantry Division", "Ben Tre", US, US_INFANTRY_1962, 9100, 0, 108),
    NamedDivision("1st Marine Division", "Quang Ngai", US, US_MARINES, 9900, 150, 54),
    FREE_WORLD_FORCES_OF_1966,
};

// ALLIED_SQUADRONS_1967 leaves Nakhon Ratchasima with F_105D squadrons only, so the two EF_105F
// squadrons and the tanker are added after it. The bombers at U-Tapao and Guam are listed here as
// well, since neither shared list holds a B-52. The Laotian and Cambodian lines keep the fixed
// date of January 1965 even in this later campaign, the same date that the note on
// INDOCHINA_SQUADRONS_1965 says finds no aircraft. The South Vietnamese line inside the allied
// list uses CURRENT_MONTH instead. A change to either shared list also changes Tet, so adjustments
// for 1967 alone belong here.
constexpr SquadronLine SQUADRONS[] = {
    NamedSquadron("921st Fighter Regiment", "Hanoi", NORTH_VIETNAM, MIG_21F, 25),
    NamedSquadron("923rd Fighter Regiment", "Haiphong", NORTH_VIETNAM, MIG_17PF, 25),
    NamedSquadron("927th Fighter Regiment", "Hanoi", NORTH_VIETNAM, MIG_17PF, 25),
    NamedSquadron("Z Force", "Hanoi", NORTH_KOREA, MIG_17PF, 15),
    ALLIED_SQUADRONS_1967,
    NamedSquadron("13th TFS", "Nakhon Ratchasima", US, EF_105F, 14),
    NamedSquadron("354th TFS", "Nakhon Ratchasima", US, EF_105F, 14),
    NamedSquadron("7th Air Refueling Squadron", "Nakhon Ratchasima", US, KC_135, 6),
    NamedSquadron("9th BS", "U-Tapao RTNAF", US, B_52H, 22),
    NamedSquadron("20th BS", "U-Tapao RTNAF", US, B_52D, 22),
    NamedSquadron("46th BS", "Guam", US, B_52D, 22),
    NamedSquadron("905th Air Refueling Squadron", "Guam", US, KC_135, 6),
    RandomSquadrons(1, "Vientiane", KINGDOM_OF_LAOS, DateInt(1, 1965)),
    RandomSquadrons(1, "Phnom Penh", KINGDOM_OF_CAMBODIA, DateInt(1, 1965)),
    COASTAL_WINGS_AND_HELICOPTERS_1967,
};
// clang-format on

}  // namespace

// Only the last arrival list is scheduled. The earlier ones carry formations that already stand in
// DIVISIONS, often at another place: the 173rd Airborne Brigade lands at Saigon in May 1965 in the
// longer campaign but starts at Dak To here. None of the formations in
// VIETNAM_ARRIVALS_FROM_MAY_1967 appears in DIVISIONS, and that has to stay so, or a unit would be
// present at the start and arrive again. The inner braces are needed even for one list, because
// Schedule takes a list of arrival lists. The designators must follow the order in which
// OrderOfBattle declares its members, so Schedule stays after TaskForces.
constexpr OrderOfBattle VIETNAM_1967_FORCES = {
    .Divisions = DIVISIONS,
    .Squadrons = SQUADRONS,
    .TaskForces = YANKEE_STATION_CARRIERS,
    .Schedule = {VIETNAM_ARRIVALS_FROM_MAY_1967},
};

}  // namespace varnholt::oob
