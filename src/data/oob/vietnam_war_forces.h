/*
 * Holds the constant lists from which the Vietnam campaigns build their orders of battle. A
 * campaign nests a list as a single line among its own entries, or binds it straight to a member
 * of its OrderOfBattle, so an edit here reaches each campaign that uses the list. Lists nest in
 * one another too, and a nested list must be defined above its user: both national armies come
 * before INDOCHINA_DIVISIONS_1965, and KORAT_AND_U_TAPAO_WINGS_1965 before
 * INDOCHINA_SQUADRONS_1965. Being inline, each constant is one object shared by the source files
 * that include this header. Nothing here removes duplicates, so a campaign must not combine lists
 * that name the same unit.
 */
#pragma once

// Forces that several campaigns of the Vietnam war have in common.

#include "data/oob/entries.h"

namespace varnholt::oob {

// clang-format off
inline constexpr DivisionLine SOUTH_VIETNAMESE_ARMY[] = {
    NamedDivision("1st Infantry Division", "Hue", SOUTH_VIETNAM, ARVN_INFANTRY, 11200, 0, 80, 37),
    NamedDivision("7th Armored Cavalry Squadron", "Hue", SOUTH_VIETNAM, ARVN_ARMOUR, 2200, 30, 50),
    NamedDivision("2nd Infantry Division", "Quang Ngai", SOUTH_VIETNAM, ARVN_INFANTRY, 7200, 0, 80),
    NamedDivision("4th Armored Cavalry Squadron", "Quang Ngai", SOUTH_VIETNAM, ARVN_ARMOUR, 2200, 30, 50),
    NamedDivision("5th Infantry Division", "Bien Hoa", SOUTH_VIETNAM, ARVN_INFANTRY, 8200, 0, 80),
    NamedDivision("1st Armored Cavalry Squadron", "Bien Hoa", SOUTH_VIETNAM, ARVN_ARMOUR, 2200, 30, 50),
    NamedDivision("7th Infantry Division", "Can Tho", SOUTH_VIETNAM, ARVN_INFANTRY, 9200, 0, 72),
    NamedDivision("9th Infantry Division", "Ben Tre", SOUTH_VIETNAM, ARVN_INFANTRY, 9100, 0, 72),
    NamedDivision("10th Infantry Division", "Phan Thiet", SOUTH_VIETNAM, ARVN_INFANTRY, 7800, 0, 72),
    NamedDivision("21st Infantry Division", "Saigon", SOUTH_VIETNAM, ARVN_INFANTRY, 8300, 0, 72),
    NamedDivision("22nd Infantry Division", "Pleiku", SOUTH_VIETNAM, ARVN_INFANTRY, 8100, 0, 72),
    NamedDivision("23rd Infantry Division", "Vung Tau", SOUTH_VIETNAM, ARVN_INFANTRY, 9600, 0, 70),
    NamedDivision("25th Infantry Division", "Can Tho", SOUTH_VIETNAM, ARVN_INFANTRY, 8600, 0, 70),
    NamedDivision("1st Airborne Brigade", "Bien Hoa", SOUTH_VIETNAM, ARVN_RANGERS, 1600, 0, 30),
    NamedDivision("2nd Airborne Brigade", "Bien Hoa", SOUTH_VIETNAM, ARVN_RANGERS, 1500, 0, 30),
};

// Serves twice: ROLLING_THUNDER_FORCES uses it as its entire ground force, and
// INDOCHINA_DIVISIONS_1965 nests it among the other armies. Each line must therefore stay North
// Vietnamese, since a line for another country would put that country's troops into the air
// campaign. Hanoi and Haiphong name their division types, so each is certain to get its
// PAVN_SAM_REGIMENT, while the other places leave the type open. The lines ask for 21 random and
// 10 typed divisions, 31 in all. The 1967 and 1972 campaigns write out their own, larger garrisons
// for Hanoi and Haiphong and are not affected by changes here.
inline constexpr DivisionLine NORTH_VIETNAMESE_HOME_ARMY[] = {
    RandomDivisions(6, "Dong Hoi", NORTH_VIETNAM),
    RandomDivisions(3, "Ha Tinh", NORTH_VIETNAM),
    RandomDivisions(5, "Vinh", NORTH_VIETNAM),
    TypedDivisions(5, "Hanoi", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Hanoi", NORTH_VIETNAM, PAVN_SAM_REGIMENT),
    TypedDivisions(3, "Haiphong", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Haiphong", NORTH_VIETNAM, PAVN_SAM_REGIMENT),
    RandomDivisions(5, "Thanh Hoa", NORTH_VIETNAM),
    RandomDivisions(2, "Cam Pha", NORTH_VIETNAM),
};

// Both sides' ground forces in Vietnam, Laos and Cambodia before the American build-up.
inline constexpr DivisionLine INDOCHINA_DIVISIONS_1965[] = {
    NamedDivision("5th Special Forces Group", "Saigon", US, US_SPECIAL_FORCES, 2750, 0, 98, 65),
    NamedDivision("MACV-SOG", "Saigon", US, US_SPECIAL_FORCES, 2750, 0, 98, 82),
    SOUTH_VIETNAMESE_ARMY,
    TypedDivisions(1, "Iron Triangle", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(2, "Iron Triangle", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Iron Triangle", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(2, "Iron Triangle", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(3, "An Loc", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Ca Mau", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(1, "Ca Mau", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(2, "Ca Mau", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(1, "Ca Mau", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(1, "Ban Me Thuat", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(3, "Ban Me Thuat", NORTH_VIETNAM, VC_MAIN_FORCE),
    TypedDivisions(1, "A Shau Valley", NORTH_VIETNAM, VC_HEADQUARTERS),
    TypedDivisions(3, "A Shau Valley", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(2, "A Shau Valley", NORTH_VIETNAM, VC_REGIONAL_FORCE),
    TypedDivisions(2, "A Shau Valley", NORTH_VIETNAM, VC_MAIN_FORCE),
    NORTH_VIETNAMESE_HOME_ARMY,
    TypedDivisions(1, "Xan Nua", NORTH_VIETNAM, PAVN_INFANTRY),
    RandomDivisions(3, "Xan Nua", PATHET_LAO),
    TypedDivisions(1, "Cua Rao", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Lak Sao", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Ban Natong", NORTH_VIETNAM, PAVN_INFANTRY),
    RandomDivisions(4, "Ban Natong", PATHET_LAO),
    TypedDivisions(2, "Saravane", NORTH_VIETNAM, PAVN_INFANTRY),
    RandomDivisions(4, "Saravane", PATHET_LAO),
    RandomDivisions(1, "Attapu", PATHET_LAO),
    TypedDivisions(1, "Attapu", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(1, "Siem Pang", NORTH_VIETNAM, PAVN_INFANTRY),
    RandomDivisions(1, "Siem Pang", KHMER_ROUGE),
    TypedDivisions(2, "Ban Lung", NORTH_VIETNAM, PAVN_INFANTRY),
    TypedDivisions(3, "Saen Monourom", NORTH_VIETNAM, PAVN_INFANTRY),
    RandomDivisions(1, "Saen Monourom", KHMER_ROUGE),
    RandomDivisions(4, "Pakxe", KINGDOM_OF_LAOS),
    RandomDivisions(3, "Vang Vieng", KINGDOM_OF_LAOS),
    RandomDivisions(4, "Vientiane", KINGDOM_OF_LAOS),
    RandomDivisions(3, "Stung Treng", KINGDOM_OF_CAMBODIA),
    RandomDivisions(3, "Chup", KINGDOM_OF_CAMBODIA),
    RandomDivisions(5, "Phnom Penh", KINGDOM_OF_CAMBODIA),
};

// Garrisons along the trail for the 1967 and Tet campaigns. A line takes one owner, so a place
// held by two sides needs two lines: Saravane gets 1 North Vietnamese and 3 Pathet Lao divisions.
// In total the lines ask for 7 North Vietnamese, 6 Pathet Lao and 2 Khmer Rouge divisions.
// INDOCHINA_DIVISIONS_1965 covers the same six places with its own numbers and with PAVN_INFANTRY
// as the fixed North Vietnamese type, so nesting this list there as well would garrison them
// twice.
inline constexpr DivisionLine HO_CHI_MINH_TRAIL_FORCES[] = {
    RandomDivisions(1, "Ban Natong", NORTH_VIETNAM),
    RandomDivisions(2, "Ban Natong", PATHET_LAO),
    RandomDivisions(1, "Saravane", NORTH_VIETNAM),
    RandomDivisions(3, "Saravane", PATHET_LAO),
    RandomDivisions(1, "Attapu", PATHET_LAO),
    RandomDivisions(1, "Attapu", NORTH_VIETNAM),
    RandomDivisions(1, "Siem Pang", NORTH_VIETNAM),
    RandomDivisions(1, "Siem Pang", KHMER_ROUGE),
    RandomDivisions(1, "Ban Lung", NORTH_VIETNAM),
    RandomDivisions(2, "Saen Monourom", NORTH_VIETNAM),
    RandomDivisions(1, "Saen Monourom", KHMER_ROUGE),
};

// American and allied formations that arrived in 1966 and had not moved by the Tet offensive.
inline constexpr DivisionLine FREE_WORLD_FORCES_OF_1966[] = {
    NamedDivision("11th Armored Cavalry Regiment", "Bien Hoa", US, US_TANKS, 3900, 120, 54),
    NamedDivision("1st ATF", "Vung Tau", AUSTRALIA, AUSTRALIAN_BRIGADE, 6750, 0, 78),
    NamedDivision("SAS Regiment", "Vung Tau", AUSTRALIA, AUSTRALIAN_SAS, 3220, 0, 48),
    NamedDivision("196th Infantry Brigade", "Bien Hoa", US, US_BRIGADE, 4200, 0, 48),
    NamedDivision("4th Infantry Division", "Pleiku", US, US_INFANTRY_1962, 9200, 0, 128),
    NamedDivision("9th Division", "Nha Trang", SOUTH_KOREA, ROK_INFANTRY, 9132, 0, 54, 39),
    NamedDivision("199th Infantry Brigade", "Saigon", US, US_BRIGADE, 4200, 0, 48),
    NamedDivision("SEAL Team 1", "Ben Tre", US, US_NAVY_SEALS, 700, 0, 18),
};

// Shared by Rolling Thunder, which adds it to its own short list, and by INDOCHINA_SQUADRONS_1965.
// The 67th, 12th and 357th TFS also stand in ALLIED_SQUADRONS_1967, so a campaign may take this
// list or that one, but not both, or the three would be fielded twice. This list brings its own
// tanker and bombers, whereas users of the 1967 list have to add a tanker themselves. The bombers
// are both B_52D here; the 1967 campaign lists the 9th BS with the B_52H.
inline constexpr SquadronLine KORAT_AND_U_TAPAO_WINGS_1965[] = {
    NamedSquadron("67th TFS", "Nakhon Ratchasima", US, F_105D, 22),
    NamedSquadron("12th TFS", "Nakhon Ratchasima", US, F_105D, 22),
    NamedSquadron("357th TFS", "Nakhon Ratchasima", US, F_105D, 22),
    NamedSquadron("560th TFS", "Nakhon Ratchasima", US, F_100F, 14),
    NamedSquadron("561st TFS", "Nakhon Ratchasima", US, F_100F, 14),
    NamedSquadron("7th Air Refueling Squadron", "Nakhon Ratchasima", US, KC_135, 6),
    NamedSquadron("9th BS", "U-Tapao RTNAF", US, B_52D, 22),
    NamedSquadron("20th BS", "U-Tapao RTNAF", US, B_52D, 22),
};

// The Laotian and Cambodian squadrons find no aircraft in service in January 1965, so they never take the field.
inline constexpr SquadronLine INDOCHINA_SQUADRONS_1965[] = {
    NamedSquadron("921st Fighter Regiment", "Hanoi", NORTH_VIETNAM, MIG_17PF, 25),
    NamedSquadron("923rd Fighter Regiment", "Hanoi", NORTH_VIETNAM, MIG_17PF, 25),
    NamedSquadron("Z Force", "Hanoi", NORTH_KOREA, MIG_17PF, 15),
    RandomSquadrons(3, "Saigon", SOUTH_VIETNAM, CURRENT_MONTH),
    NamedSquadron("90th FS", "Bien Hoa", US, F_100D, 22),
    NamedSquadron("416th FS", "Bien Hoa", US, F_100D, 22),
    NamedSquadron("510th FS", "Bien Hoa", US, F_100D, 22),
    NamedSquadron("521st FS", "Bien Hoa", US, F_100D, 22),
    NamedSquadron("68th TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("431st TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("497th TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("497th TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("3rd Air Refueling Squadron", "Ubon Rachathani", US, KC_135, 6),
    NamedSquadron("307th TFS", "Bien Hoa", US, F_100D, 22),
    NamedSquadron("436th TFS", "Da Nang", US, F_104C, 22),
    NamedSquadron("476th TFS", "Da Nang", US, F_104C, 22),
    NamedSquadron("1st Air Commando Squadron", "Pleiku", US, A_1H, 22),
    NamedSquadron("602nd Air Commando Squadron", "Bien Hoa", US, A_1H, 22),
    KORAT_AND_U_TAPAO_WINGS_1965,
    RandomSquadrons(1, "Vientiane", KINGDOM_OF_LAOS, DateInt(1, 1965)),
    RandomSquadrons(1, "Phnom Penh", KINGDOM_OF_CAMBODIA, DateInt(1, 1965)),
};

// Used by the 1967 and Tet campaigns, and deliberately limited to allied squadrons: Tet has no
// enemy air force, so North Vietnamese regiments belong in the campaign that wants them. Compared
// with INDOCHINA_SQUADRONS_1965, the 510th and 521st FS have moved from the F_100D to the F_100F,
// two F_4D squadrons stand at Da Nang where the F_104C squadrons were, and an AC_47D squadron has
// joined at Bien Hoa. The random South Vietnamese squadrons take CURRENT_MONTH instead of a fixed
// date, which lets one line serve campaigns set at different times.
inline constexpr SquadronLine ALLIED_SQUADRONS_1967[] = {
    RandomSquadrons(3, "Saigon", SOUTH_VIETNAM, CURRENT_MONTH),
    NamedSquadron("90th FS", "Bien Hoa", US, F_100D, 22),
    NamedSquadron("416th FS", "Bien Hoa", US, F_100D, 22),
    NamedSquadron("510th FS", "Bien Hoa", US, F_100F, 22),
    NamedSquadron("521st FS", "Bien Hoa", US, F_100F, 22),
    NamedSquadron("68th TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("431st TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("497th TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("497th TFS", "Ubon Rachathani", US, F_4C, 22),
    NamedSquadron("3rd Air Refueling Squadron", "Ubon Rachathani", US, KC_135, 6),
    NamedSquadron("307th TFS", "Bien Hoa", US, F_100D, 22),
    NamedSquadron("389th TFS", "Da Nang", US, F_4D, 22),
    NamedSquadron("390th TFS", "Da Nang", US, F_4D, 22),
    NamedSquadron("1st Air Commando Squadron", "Pleiku", US, A_1H, 22),
    NamedSquadron("602nd Air Commando Squadron", "Bien Hoa", US, A_1H, 22),
    NamedSquadron("4th Air Commando Squadron", "Bien Hoa", US, AC_47D, 12),
    NamedSquadron("67th TFS", "Nakhon Ratchasima", US, F_105D, 22),
    NamedSquadron("12th TFS", "Nakhon Ratchasima", US, F_105D, 22),
    NamedSquadron("357th TFS", "Nakhon Ratchasima", US, F_105D, 22),
};

// Eleven of these twenty lines are squadrons that the 1965 campaign receives as arrivals: the four
// at Nha Trang in November 1965, the four at Phan Rang in March 1966, and the 8th BS, 9 Squadron
// and HA(L)-3 in April 1966. A campaign that nests this list must therefore leave those arrivals
// out of its schedule, as the 1967 campaign does by starting with May 1967. The nine lines of
// assault helicopter battalions come in no arrival list. The 391st TFS has the F_100F here but
// arrives with the F_100D in 1965.
inline constexpr SquadronLine COASTAL_WINGS_AND_HELICOPTERS_1967[] = {
    NamedSquadron("557th TFS", "Nha Trang", US, F_4C, 22),
    NamedSquadron("558th TFS", "Nha Trang", US, F_4C, 22),
    NamedSquadron("43rd TFS", "Nha Trang", US, F_100D, 22),
    NamedSquadron("391st TFS", "Nha Trang", US, F_100F, 22),
    NamedSquadron("352nd FS", "Phan Rang", US, F_100D, 22),
    NamedSquadron("389th FS", "Phan Rang", US, F_4C, 22),
    NamedSquadron("614th FS", "Phan Rang", US, F_100D, 22),
    NamedSquadron("615th FS", "Phan Rang", US, F_100F, 22),
    NamedSquadron("8th BS", "Da Nang", US, B_57B, 15),
    NamedSquadron("229th Assault Helicopter Battalion", "Saigon", US, UH_1B_GUNSHIP, 16),
    NamedSquadron("218th Assault Helicopter Battalion", "Saigon", US, UH_1B_GUNSHIP, 16),
    NamedSquadron("234th Assault Helicopter Battalion", "Bien Hoa", US, UH_1B_GUNSHIP, 16),
    NamedSquadron("249th Assault Helicopter Battalion", "Bien Hoa", US, UH_1B_GUNSHIP, 16),
    NamedSquadron("205th Assault Helicopter Battalion", "Da Nang", US, UH_1B_GUNSHIP, 16),
    NamedSquadron("115th Assault Helicopter Battalion", "Pleiku", US, UH_1B_GUNSHIP, 16),
    NamedSquadron("128th Assault Helicopter Battalion", "Quy Nhon", US, UH_1B_GUNSHIP, 16),
    NamedSquadron("127th Assault Helicopter Battalion", "Hue", US, UH_1B_GUNSHIP, 16),
    NamedSquadron("127th Assault Helicopter Battalion", "Hue", US, UH_1B_GUNSHIP, 16),
    NamedSquadron("HA(L)-3 'Seawolves'", "Can Tho", US, UH_1B_GUNSHIP, 22),
    NamedSquadron("9 Squadron", "Vung Tau", AUSTRALIA, UH_1B_IROQUOIS, 16),
};

// The five Vietnam campaigns, from Rolling Thunder to 1972, all take this list unchanged, so a
// carrier added or moved here changes the naval balance of each. An entry gives the name of the
// task force, its place and owner, then the carrier by class and name, then its escorts by number
// and class. The carrier's name is written twice, once for the task force and once for the ship,
// and both need changing together. Escorts come to 2 + 1 + 2 + 2 = 7, with USS Midway having the
// single one.
inline constexpr TaskForceLine YANKEE_STATION_CARRIERS[] = {
    NamedTaskForce("USS Hancock", "Yankee Station", US, NamedShip("Essex-Class", "USS Hancock"), Escorts(2, "Gearing-Class")),
    NamedTaskForce("USS Midway", "Yankee Station", US, NamedShip("Midway-Class", "USS Midway"), Escorts(1, "Gearing-Class")),
    NamedTaskForce("USS Coral Sea", "Yankee Station", US, NamedShip("Midway-Class", "USS Coral Sea"), Escorts(2, "Gearing-Class")),
    NamedTaskForce("USS Ranger", "Yankee Station", US, NamedShip("Forrestal-Class", "USS Ranger"), Escorts(2, "Charles F. Adams-Class")),
};

// First stretch of the build-up, used by the 1965 campaign alone. Across the arrival lists,
// entries that bring squadrons set InvasionForce to false, as November 1965 does, while entries
// with divisions only leave it at its default; a new entry should follow the same pattern. The
// designators have to keep the order Month, InvasionForce, Divisions, Squadrons. The places are
// where units arrive, not where later campaigns start them: the 101st Airborne Division comes in
// at Nha Trang but opens 1967 at Quang Ngai. March 1966 is left to the campaign's own list.
inline constexpr Arrival VIETNAM_ARRIVALS_FROM_MAY_1965[] = {
    {.Month = DateInt(5, 1965),
     .Divisions = {
        NamedDivision("173rd Airborne Brigade", "Saigon", US, US_AIRBORNE, 3750, 0, 58),
        NamedDivision("1st Battalion RAR", "Bien Hoa", AUSTRALIA, AUSTRALIAN_BRIGADE, 2750, 0, 58, 45),
     }},
    {.Month = DateInt(7, 1965),
     .Divisions = {
        NamedDivision("1st Infantry Division", "Saigon", US, US_INFANTRY_1962, 9200, 0, 128),
        NamedDivision("5th Infantry Division", "Saigon", US, US_INFANTRY_1962, 4500, 0, 65),
        NamedDivision("25th Infantry Division", "Saigon", US, US_INFANTRY_1962, 3750, 0, 48),
     }},
    {.Month = DateInt(8, 1965),
     .Divisions = {
        NamedDivision("1st Cavalry Division (Airmobile)", "Da Nang", US, US_AIR_CAVALRY, 16200, 0, 72),
        NamedDivision("101st Airborne Division", "Nha Trang", US, US_AIRBORNE, 4500, 0, 60),
        NamedDivision("Capital Division", "Quy Nhon", SOUTH_KOREA, ROK_INFANTRY, 9132, 0, 54, 39),
        NamedDivision("2nd Marine Division", "Tuy Hoa", SOUTH_KOREA, ROK_INFANTRY, 8400, 0, 48, 50),
     }},
    {.Month = DateInt(11, 1965), .InvasionForce = false,
     .Squadrons = {
        NamedSquadron("557th TFS", "Nha Trang", US, F_4C, 22),
        NamedSquadron("558th TFS", "Nha Trang", US, F_4C, 22),
        NamedSquadron("43rd TFS", "Nha Trang", US, F_100D, 22),
        NamedSquadron("391st TFS", "Nha Trang", US, F_100D, 22),
     }},
    {.Month = DateInt(2, 1966),
     .Divisions = {
        NamedDivision("9th Infantry Division", "Saigon", US, US_INFANTRY_1962, 9100, 0, 108),
     }},
};

// Continues after the March 1966 arrivals that vietnam_1965.cpp defines for itself. The six
// divisions here are also in FREE_WORLD_FORCES_OF_1966 with the same figures, so a change of
// strength has to be made in both places. Their positions may differ, because that list shows
// where they stood later: the 4th Infantry Division arrives at Saigon but is found at Pleiku. That
// list and this one must not meet in one campaign. April 1966 mixes divisions with squadrons and
// so sets InvasionForce to false; the three later entries keep the default.
inline constexpr Arrival VIETNAM_ARRIVALS_FROM_APRIL_1966[] = {
    {.Month = DateInt(4, 1966), .InvasionForce = false,
     .Divisions = {
        NamedDivision("1st ATF", "Vung Tau", AUSTRALIA, AUSTRALIAN_BRIGADE, 6750, 0, 78),
        NamedDivision("SAS Regiment", "Vung Tau", AUSTRALIA, AUSTRALIAN_SAS, 3220, 0, 48),
     },
     .Squadrons = {
        NamedSquadron("8th BS", "Da Nang", US, B_57B, 15),
        NamedSquadron("9 Squadron", "Vung Tau", AUSTRALIA, UH_1B_IROQUOIS, 16),
        NamedSquadron("HA(L)-3 'Seawolves'", "Can Tho", US, UH_1B_GUNSHIP, 22),
     }},
    {.Month = DateInt(8, 1966),
     .Divisions = {
        NamedDivision("196th Infantry Brigade", "Saigon", US, US_BRIGADE, 4200, 0, 48),
     }},
    {.Month = DateInt(9, 1966),
     .Divisions = {
        NamedDivision("4th Infantry Division", "Saigon", US, US_INFANTRY_1962, 9200, 0, 128),
        NamedDivision("9th Division", "Quy Nhon", SOUTH_KOREA, ROK_INFANTRY, 9132, 0, 54, 39),
     }},
    {.Month = DateInt(12, 1966),
     .Divisions = {
        NamedDivision("199th Infantry Brigade", "Saigon", US, US_BRIGADE, 4200, 0, 48),
     }},
};

// Kept apart from the 1966 arrivals so that the 1967 campaign can schedule these alone, while the
// 1965 campaign appends them to its earlier lists. The entries run in order of month from May 1967
// to October 1971 and bring divisions only, so none of them sets InvasionForce. The Tet and 1972
// campaigns do not use this list: Tet starts with the four formations due by November 1967, and
// 1972 starts with the 3rd Infantry Division. A division added here should therefore be considered
// for the DIVISIONS of those two campaigns as well, if it is still in the field by then.
inline constexpr Arrival VIETNAM_ARRIVALS_FROM_MAY_1967[] = {
    {.Month = DateInt(5, 1967),
     .Divisions = {
        NamedDivision("Volunteer Regiment 'Queen's Cobras'", "Bien Hoa", THAILAND, THAI_REGIMENT, 2010, 0, 38),
        NamedDivision("RNZIR", "Vung Tau", NEW_ZEALAND, NZ_FIELD_REGIMENT, 1750, 0, 28),
     }},
    {.Month = DateInt(9, 1967),
     .Divisions = {
        NamedDivision("Americal Division", "Da Nang", US, US_INFANTRY_1962, 9200, 0, 128),
     }},
    {.Month = DateInt(11, 1967),
     .Divisions = {
        NamedDivision("11th Infantry Brigade", "Saigon", US, US_BRIGADE, 4200, 0, 48),
     }},
    {.Month = DateInt(7, 1968),
     .Divisions = {
        NamedDivision("1st 'Black Panthers' Brigade", "Bien Hoa", THAILAND, THAI_REGIMENT, 5700, 0, 48),
     }},
    {.Month = DateInt(2, 1969),
     .Divisions = {
        NamedDivision("2nd 'Black Panthers' Brigade", "Bien Hoa", THAILAND, THAI_REGIMENT, 5700, 0, 48),
     }},
    {.Month = DateInt(10, 1971),
     .Divisions = {
        NamedDivision("3rd Infantry Division", "Quang Tri", SOUTH_VIETNAM, US_BRIGADE, 9200, 0, 48),
     }},
};
// clang-format on

}  // namespace varnholt::oob
