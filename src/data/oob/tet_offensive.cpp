// South Vietnam in January 1968. Garrisons raised from the map supply the rest of the communist offensive.

#include "data/oob/campaigns.h"
#include "data/oob/vietnam_war_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr DivisionLine DIVISIONS[] = {
    NamedDivision("5th Special Forces Group", "Saigon", US, US_SPECIAL_FORCES, 2750, 0, 98, 65),
    NamedDivision("MACV-SOG", "Dak To", US, US_SPECIAL_FORCES, 2750, 0, 98, 82),
    NamedDivision("1st Infantry Division", "Hue", SOUTH_VIETNAM, ARVN_INFANTRY, 7200, 0, 80, 37),
    NamedDivision("7th Armored Cavalry Squadron", "Quang Tri", SOUTH_VIETNAM, ARVN_ARMOUR, 2200, 30, 50),
    NamedDivision("2nd Infantry Division", "Quang Ngai", SOUTH_VIETNAM, ARVN_INFANTRY, 7200, 0, 80),
    NamedDivision("4th Armored Cavalry Squadron", "Quang Ngai", SOUTH_VIETNAM, ARVN_ARMOUR, 2200, 30, 50),
    NamedDivision("5th Infantry Division", "Bien Hoa", SOUTH_VIETNAM, ARVN_INFANTRY, 8200, 0, 80),
    NamedDivision("1st Armored Cavalry Squadron", "Bien Hoa", SOUTH_VIETNAM, ARVN_ARMOUR, 2200, 30, 50),
    NamedDivision("7th Infantry Division", "Can Tho", SOUTH_VIETNAM, ARVN_INFANTRY, 6200, 0, 72),
    NamedDivision("9th Infantry Division", "Ben Tre", SOUTH_VIETNAM, ARVN_INFANTRY, 7100, 0, 72),
    NamedDivision("10th Infantry Division", "Phan Thiet", SOUTH_VIETNAM, ARVN_INFANTRY, 7800, 0, 72),
    NamedDivision("21st Infantry Division", "Saigon", SOUTH_VIETNAM, ARVN_INFANTRY, 6300, 0, 72),
    NamedDivision("22nd Infantry Division", "Pleiku", SOUTH_VIETNAM, ARVN_INFANTRY, 7100, 0, 72),
    NamedDivision("23rd Infantry Division", "Vung Tau", SOUTH_VIETNAM, ARVN_INFANTRY, 7600, 0, 70),
    NamedDivision("25th Infantry Division", "Can Tho", SOUTH_VIETNAM, ARVN_INFANTRY, 7600, 0, 70),
    NamedDivision("1st Airborne Brigade", "Bien Hoa", SOUTH_VIETNAM, ARVN_RANGERS, 1600, 0, 30),
    NamedDivision("2nd Airborne Brigade", "Bien Hoa", SOUTH_VIETNAM, ARVN_RANGERS, 1500, 0, 30),
    TypedDivisions(3, "Tay Ninh", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(1, "Tay Ninh", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Ban Me Thuat", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(3, "Ban Me Thuat", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(1, "Ban Me Thuat", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(2, "Rach Gia", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(2, "Rach Gia", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(3, "Dong Hoi", NORTH_VIETNAM, PAVN_INFANTRY),
    RandomDivisions(5, "Dong Hoi", NORTH_VIETNAM),
    HO_CHI_MINH_TRAIL_FORCES,
    NamedDivision("173rd Airborne Brigade", "Dak To", US, US_AIRBORNE, 3750, 0, 58),
    NamedDivision("1st Battalion RAR", "Vung Tau", AUSTRALIA, AUSTRALIAN_BRIGADE, 2750, 0, 58, 45),
    NamedDivision("1st Infantry Division", "Iron Triangle", US, US_INFANTRY_1962, 7200, 0, 128),
    NamedDivision("25th Infantry Division", "An Loc", US, US_INFANTRY_1962, 3750, 0, 48),
    NamedDivision("1st Air Cavalry Division", "Quy Nhon", US, US_AIR_CAVALRY, 8200, 0, 72),
    NamedDivision("101st Airborne Division", "Quang Ngai", US, US_AIRBORNE, 4500, 0, 60),
    NamedDivision("Capital Division", "Quy Nhon", SOUTH_KOREA, ROK_INFANTRY, 7132, 0, 54, 39),
    NamedDivision("2nd Marine Division", "Quang Ngai", SOUTH_KOREA, ROK_INFANTRY, 8400, 0, 48, 50),
    NamedDivision("9th Infantry Division", "Ben Tre", US, US_INFANTRY_1962, 8100, 0, 108),
    NamedDivision("1st Marine Division", "Khe Sanh", US, US_MARINES, 8900, 150, 54),
    FREE_WORLD_FORCES_OF_1966,
    NamedDivision("11th Infantry Brigade", "An Khe", US, US_BRIGADE, 4200, 0, 48),
    NamedDivision("Americal Division", "Da Nang", US, US_INFANTRY_1962, 9200, 0, 128),
    NamedDivision("Volunteer Regiment 'Queen's Cobras'", "Bien Hoa", THAILAND, THAI_REGIMENT, 2010, 0, 38),
    NamedDivision("RNZIR", "Vung Tau", NEW_ZEALAND, NZ_FIELD_REGIMENT, 1750, 0, 28),
};

// Two shared lists do most of the work here, and the tanker line between them fills a gap:
// ALLIED_SQUADRONS_1967 gives Nakhon Ratchasima its three F_105D squadrons but no KC_135. That
// makes 19 + 1 + 20 = 40 lines. No line belongs to North Vietnam or North Korea, so the communist
// side opens this campaign without squadrons, unlike VIETNAM_1967_FORCES, which puts its MiG
// regiments ahead of the same allied list. An enemy squadron for Tet alone has to be added here,
// because the shared lists also feed the 1967 campaign.
constexpr SquadronLine SQUADRONS[] = {
    ALLIED_SQUADRONS_1967,
    NamedSquadron("7th Air Refueling Squadron", "Nakhon Ratchasima", US, KC_135, 6),
    COASTAL_WINGS_AND_HELICOPTERS_1967,
};
// clang-format on

}  // namespace

// No arrival list is attached, because formations that other campaigns receive later already stand
// in DIVISIONS: the Queen's Cobras, RNZIR, the Americal Division and the 11th Infantry Brigade.
// Adding VIETNAM_ARRIVALS_FROM_MAY_1967 would bring those four in a second time. DIVISIONS also
// spells out the South Vietnamese army instead of nesting SOUTH_VIETNAMESE_ARMY. The fifteen
// formations are the same, but several have a lower first figure, such as 7200 against 11200 for
// the 1st Infantry Division, and the 7th Armored Cavalry Squadron stands at Quang Tri, not Hue.
// Changes to the shared army therefore do not reach Tet.
constexpr OrderOfBattle TET_OFFENSIVE_FORCES = {
    .Divisions = DIVISIONS,
    .Squadrons = SQUADRONS,
    .TaskForces = YANKEE_STATION_CARRIERS,
};

}  // namespace varnholt::oob
