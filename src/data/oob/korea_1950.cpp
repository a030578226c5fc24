// The Korean war from the North Korean invasion of June 1950.

#include "data/oob/campaigns.h"
#include "data/oob/korean_war_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr DivisionLine DIVISIONS[] = {
    KPA_REGIMENTS_JUNE_1950,
    PLA_MANCHURIA_JUNE_1950,
    PLA_MANCHURIAN_RESERVE,
    SOVIET_FAR_EAST_ARMY,
    KPA_DIVISIONS_JUNE_1950,
    NamedDivision("1st Guards Brigade", "Sariwon", NORTH_KOREA, KPA_MECHANIZED, 4683, 10, 24, 37.4f),
    NamedDivision("2nd Guards Brigade", "P'yonggang", NORTH_KOREA, KPA_MECHANIZED, 4683, 10, 24, 37.4f),
    NamedDivision("3rd Guards Brigade", "Wonsan", NORTH_KOREA, KPA_MECHANIZED, 4683, 10, 24, 37.4f),
    StaticDivision("Pyongyang Garrison", "P'yongyang", NORTH_KOREA, KPA_INFANTRY, 12300, 0, 150, 30),
    StaticDivision("Sariwon Garrison", "Sariwon", NORTH_KOREA, KPA_INFANTRY, 8300, 0, 120, 30),
    ROK_ARMY_JUNE_1950,
    StaticDivision("Jeju Garrison", "Jeju Island", SOUTH_KOREA, ROK_INFANTRY, 988, 0, 12),
    US_GARRISONS_IN_JAPAN,
};

// The rows for Iwakuni AB and Misawa AB add to those inside AIR_FORCES_JUNE_1950, so each base
// asks for 1 + 2 = 3 random US squadrons. Vladivostok is likewise fed from two shared tables: 6
// random squadrons from AIR_FORCES_JUNE_1950, then 5 named and 5 random from
// SOVIET_FAR_EAST_FIGHTERS, 16 in total. When changing the number at a base, count the shared
// tables as well as the rows written here.
constexpr SquadronLine SQUADRONS[] = {
    AIR_FORCES_JUNE_1950,
    RandomSquadrons(2, "Iwakuni AB", US, CURRENT_MONTH),
    RandomSquadrons(2, "Misawa AB", US, CURRENT_MONTH),
    OKINAWA_BOMBERS,
    SOVIET_FAR_EAST_FIGHTERS,
};

// Both groups start at Okinawa, while UN_CARRIERS_AUTUMN_1950 and the Inch'on campaign place the
// same ships in the Yellow Sea. The Valley Forge group comes to 1 + 1 + 6 = 8 ships and the
// Triumph group to 1 + 5 = 6. A third carrier, USS Philippine Sea, belongs to the August arrivals
// below and is therefore left out of this opening list.
constexpr TaskForceLine TASK_FORCES[] = {
    NamedTaskForce("Valley Forge, TF 77", "Okinawa", US, NamedShip("Essex-Class", "USS Valley Forge"), NamedShip("Oregon City-Class", "USS Rochester"), Escorts(6, "Fletcher-Class")),
    NamedTaskForce("HMS Triumph", "Okinawa", BRITAIN, NamedShip("Colossus-Class", "HMS Triumph"), Escorts(5, "C-Class")),
};

// One entry per month from July to November 1950, in calendar order. An entry names just the lists
// it needs, so July has no task forces and October has divisions alone. The date inside a random
// row is separate from the entry's Month: the August task forces pass DateInt(11, 1950), and the
// September squadrons pass DateInt(8, 1950). The named squadrons of July and August also stand in
// UN_SQUADRONS_OF_JULY_1950 and UN_SQUADRONS_OF_AUGUST_1950, so a change to one has to be repeated
// in the other.
constexpr Arrival ARRIVALS_FROM_JULY_1950[] = {
    {.Month = DateInt(7, 1950),
     .Divisions = {
        NamedDivision("2nd Infantry Division", "Iwakuni AB", US, US_INFANTRY_1950, 7300, 25, 50, 38),
        NamedDivision("27th Infantry Brigade", "Pusan", BRITAIN, BRITISH_BRIGADE, 2988, 0, 62, 40),
     },
     .Squadrons = {
        NamedSquadron("77 Squadron", "Iwakuni AB", AUSTRALIA, METEOR_F8, 25),
        NamedSquadron("2nd BS", "Okinawa", US, B_29A, 22),
        NamedSquadron("19th BS", "Okinawa", US, B_29A, 22),
        NamedSquadron("33rd BS", "Okinawa", US, B_29A, 22),
        NamedSquadron("325th BS", "Yokohama", US, B_29A, 22),
        NamedSquadron("326th BS", "Yokohama", US, B_29A, 22),
        NamedSquadron("327th BS", "Yokohama", US, B_29A, 22),
        RandomSquadrons(2, "Iwakuni AB", US, DateInt(7, 1950)),
        RandomSquadrons(1, "Fukuoka", US, DateInt(7, 1950)),
     }},
    {.Month = DateInt(8, 1950),
     .Divisions = {
        NamedDivision("10th Battalion Combat Team (Motorized)", "Pusan", PHILIPPINES, PHILIPPINE_BRIGADE, 1560, 12, 40, 36),
        NamedDivision("1st Cavalry", "Iwakuni AB", US, US_AIR_CAVALRY, 5200, 0, 60, 50),
        NamedDivision("24th Infantry Division", "Iwakuni AB", US, US_INFANTRY_1950, 8300, 25, 50, 38),
        NamedDivision("25th Infantry Division", "Iwakuni AB", US, US_INFANTRY_1950, 9200, 25, 58, 38),
        NamedDivision("9th Infantry Division", "Pusan", SOUTH_KOREA, ROK_INFANTRY, 8988, 0, 12, 30),
     },
     .Squadrons = {
        NamedSquadron("370th BS", "Okinawa", US, B_29A, 22),
        NamedSquadron("371st BS", "Okinawa", US, B_29A, 22),
        NamedSquadron("372nd BS", "Okinawa", US, B_29A, 22),
        NamedSquadron("342nd BS", "Yokohama", US, B_29A, 22),
        NamedSquadron("343rd BS", "Yokohama", US, B_29A, 22),
        NamedSquadron("344th BS", "Yokohama", US, B_29A, 22),
        NamedSquadron("345th BS", "Yokohama", US, B_29A, 22),
        RandomSquadrons(2, "Iwakuni AB", US, DateInt(8, 1950)),
        RandomSquadrons(2, "Fukuoka", US, DateInt(8, 1950)),
     },
     .TaskForces = {
        NamedTaskForce("Philippine Sea, TF 77", "Okinawa", US, NamedShip("Essex-Class", "USS Philippine Sea"), Escorts(3, "Fletcher-Class")),
        RandomTaskForces(2, "Fukuoka", US, DateInt(11, 1950)),
        RandomTaskForces(1, "Fukuoka", BRITAIN, DateInt(11, 1950)),
        RandomTaskForces(1, "Fukuoka", CANADA, DateInt(11, 1950)),
        RandomTaskForces(1, "Fukuoka", NEW_ZEALAND, DateInt(11, 1950)),
     }},
    {.Month = DateInt(9, 1950),
     .Divisions = {
        NamedDivision("1st Marine Division", "Fukuoka", US, US_MARINES, 9300, 80, 99, 65),
        NamedDivision("7th Infantry Division", "Fukuoka", US, US_INFANTRY_1950, 9300, 35, 80, 45),
        NamedDivision("45th Infantry Division", "Iwakuni AB", US, US_INFANTRY_1950, 9300, 25, 50, 30),
        NamedDivision("3rd Battalion, Royal Australia Regiment", "Pusan", AUSTRALIA, AUSTRALIAN_BRIGADE, 1550, 0, 36, 45),
        NamedDivision("101st Airborne Division", "Yokohama", US, US_AIRBORNE, 7000, 0, 50, 58),
        NamedDivision("21st Royal Thailand Regiment", "Pusan", THAILAND, THAI_REGIMENT, 2550, 0, 28, 41),
        NamedDivision("2nd Battalion PPCLI", "Pusan", CANADA, CANADIAN_BATTALION, 1300, 0, 20, 40),
        RandomDivisions(4, "Shenyang", COMMUNIST_CHINA),
     },
     .Squadrons = {
        RandomSquadrons(1, "Iwakuni AB", US, DateInt(8, 1950)),
        RandomSquadrons(1, "Fukuoka", US, DateInt(8, 1950)),
     },
     .TaskForces = {
        RandomTaskForces(2, "Okinawa", US, DateInt(11, 1950)),
        RandomTaskForces(1, "Fukuoka", US, DateInt(11, 1950)),
        RandomTaskForces(2, "Fukuoka", BRITAIN, DateInt(11, 1950)),
        RandomTaskForces(1, "Fukuoka", AUSTRALIA, DateInt(11, 1950)),
        RandomTaskForces(1, "Fukuoka", NEW_ZEALAND, DateInt(11, 1950)),
     }},
    {.Month = DateInt(10, 1950),
     .Divisions = {
        NamedDivision("Regiment van Heutsz", "Pusan", DUTCH, US_INFANTRY_1950, 800, 0, 20, 38),
        NamedDivision("Belgian Volunteer Corps for Korea", "Pusan", BELGIUM, BELGIAN_BRIGADE, 1550, 0, 20, 35),
        NamedDivision("Turkish Brigade", "Pusan", TURKEY, TURKISH_BRIGADE, 5550, 0, 40, 39),
        NamedDivision("Kayforce", "Pusan", NEW_ZEALAND, NZ_FIELD_REGIMENT, 1114, 0, 40, 39),
        RandomDivisions(4, "Shenyang", COMMUNIST_CHINA),
     }},
    {.Month = DateInt(11, 1950),
     .Divisions = {
        NamedDivision("3rd Infantry Division", "Iwakuni AB", US, US_INFANTRY_1950, 10300, 10, 60, 50),
        NamedDivision("BF-ONU", "Pusan", FRANCE, FRENCH_REGIMENT, 1017, 0, 32, 39),
        NamedDivision("29th Infantry Brigade", "Pusan", BRITAIN, BRITISH_BRIGADE, 2988, 0, 62, 40),
        NamedDivision("7th Royal Tank Regiment", "Pusan", BRITAIN, BRITISH_TANKS, 3988, 50, 62, 50),
     },
     .Squadrons = {
        NamedSquadron("2 Squadron", "Pusan", SOUTH_AFRICA, P_51D, 20),
        RandomSquadrons(2, "P'yongyang", USSR, CURRENT_MONTH),
        RandomSquadrons(3, "P'yongyang", COMMUNIST_CHINA, CURRENT_MONTH),
        RandomSquadrons(1, "Iwakuni AB", US, DateInt(11, 1950)),
        RandomSquadrons(1, "Fukuoka", US, DateInt(11, 1950)),
     },
     .TaskForces = {
        RandomTaskForces(2, "Okinawa", US, DateInt(11, 1950)),
        RandomTaskForces(1, "Fukuoka", BRITAIN, DateInt(11, 1950)),
        RandomTaskForces(1, "Fukuoka", AUSTRALIA, DateInt(11, 1950)),
        RandomTaskForces(1, "Fukuoka", NEW_ZEALAND, DateInt(11, 1950)),
        RandomTaskForces(2, "Okinawa", THAILAND, DateInt(11, 1950)),
     }},
};

// This campaign keeps its own May table instead of using KOREA_ARRIVALS_MAY_1951 from the shared
// header. The divisions, counts and places agree, but the random task forces pass DateInt(5, 1951)
// here and DateInt(9, 1951) there. Putting both tables in one schedule would list the Ethiopian
// and Colombian battalions twice.
constexpr Arrival ARRIVALS_MAY_1951[] = {
    {.Month = DateInt(5, 1951),
     .Divisions = {
        NamedDivision("1st Kagnew Battalion", "Pusan", ETHIOPIA, KAGNEW_BATTALION, 2300, 0, 20),
        NamedDivision("Colombian Battalion", "Pusan", COLOMBIA, COLOMBIAN_BRIGADE, 2720, 0, 21),
     },
     .TaskForces = {
        RandomTaskForces(1, "Pusan", COLOMBIA, DateInt(5, 1951)),
        RandomTaskForces(4, "Okinawa", US, DateInt(5, 1951)),
     }},
};
// clang-format on

}  // namespace

// Schedule joins four tables that follow one another without sharing a month: July to November
// 1950, December 1950 to April 1951, May 1951, then August 1951 to March 1953. That makes 5 + 3 +
// 1 + 8 = 17 entries. A new month should go into the table that covers its span, which keeps the
// sequence in calendar order. China's random divisions at Shenyang cross a table boundary: 4 each
// in September, October, December and January, 16 in total.
constexpr OrderOfBattle KOREA_1950_FORCES = {
    .Divisions = DIVISIONS,
    .Squadrons = SQUADRONS,
    .TaskForces = TASK_FORCES,
    .Schedule = {ARRIVALS_FROM_JULY_1950, KOREA_ARRIVALS_WINTER_1950, ARRIVALS_MAY_1951,
                 KOREA_ARRIVALS_FROM_AUGUST_1951},
};

}  // namespace varnholt::oob
