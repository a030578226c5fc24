// Korea in September 1950, with the UN forces pressed into the Pusan perimeter.

#include "data/oob/campaigns.h"
#include "data/oob/korean_war_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr DivisionLine DIVISIONS[] = {
    NamedDivision("83rd Motorcycle Regiment", "P'Ohang", NORTH_KOREA, KPA_MOTOR_INFANTRY, 3434, 20, 20),
    NamedDivision("549th Marines Regiment", "P'Ohang", NORTH_KOREA, KPA_INFANTRY, 3262, 0, 0, 36.4f),
    NamedDivision("646th Commando Battalion", "P'Ohang", NORTH_KOREA, KPA_COMMANDOS, 3112, 0, 0, 50),
    NamedDivision("766th Commando Battalion", "Sokch'o", NORTH_KOREA, KPA_COMMANDOS, 3080, 0, 0, 50),
    NamedDivision("886th Commando Battalion", "Sokch'o", NORTH_KOREA, KPA_COMMANDOS, 3080, 0, 0, 50),
    StaticDivision("19th AA Regiment", "P'yongyang", NORTH_KOREA, KPA_INFANTRY, 972, 0, 145, 13.2f),
    StaticDivision("20th AA Regiment", "Sinuiju", NORTH_KOREA, KPA_INFANTRY, 994, 0, 146, 13.2f),
    StaticDivision("21st AA Regiment", "Hamhung", NORTH_KOREA, KPA_INFANTRY, 1037, 0, 148, 13.2f),
    KPA_ARMOUR_AND_ENGINEERS_SEPTEMBER_1950,
    NamedDivision("Mongolian Cavalry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 9528, 0, 30),
    NamedDivision("112th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 9590, 0, 29),
    NamedDivision("113th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 9163, 0, 30),
    NamedDivision("114th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 10942, 0, 30),
    NamedDivision("115th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 9142, 0, 29),
    NamedDivision("116th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 9644, 0, 29),
    NamedDivision("117th Infantry Division", "Dandong", COMMUNIST_CHINA, PLA_INFANTRY, 10942, 0, 28),
    NamedDivision("118th Infantry Division", "Fengcheng", COMMUNIST_CHINA, PLA_INFANTRY, 9590, 0, 28),
    NamedDivision("119th Infantry Division", "Fengcheng", COMMUNIST_CHINA, PLA_INFANTRY, 9806, 0, 30),
    NamedDivision("120th Infantry Division", "Fengcheng", COMMUNIST_CHINA, PLA_INFANTRY, 9601, 0, 29),
    NamedDivision("124th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 10931, 0, 27),
    NamedDivision("125th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 9777, 0, 29),
    NamedDivision("126th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 11196, 0, 30),
    NamedDivision("148th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 10799, 0, 30),
    NamedDivision("149th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 9109, 0, 30),
    NamedDivision("150th Infantry Division", "Tonghua", COMMUNIST_CHINA, PLA_INFANTRY, 9655, 0, 28),
    NamedDivision("196th Infantry Division", "Dalian", COMMUNIST_CHINA, PLA_INFANTRY, 9131, 0, 29, 13.2f),
    NamedDivision("197th Infantry Division", "Dalian", COMMUNIST_CHINA, PLA_INFANTRY, 9806, 0, 28, 13.2f),
    PLA_MANCHURIA_AUTUMN_1950,
    NamedDivision("180th Infantry Division", "Donggangzhen", COMMUNIST_CHINA, PLA_INFANTRY, 8582, 0, 28, 13.2f),
    NamedDivision("187th Infantry Division", "Donggangzhen", COMMUNIST_CHINA, PLA_INFANTRY, 9547, 0, 30, 13.2f),
    NamedDivision("188th Infantry Division", "Donggangzhen", COMMUNIST_CHINA, PLA_INFANTRY, 8582, 0, 30, 13.2f),
    NamedDivision("189th Infantry Division", "Donggangzhen", COMMUNIST_CHINA, PLA_INFANTRY, 8910, 0, 28, 28),
    NamedDivision("190th Infantry Division", "Yanji", COMMUNIST_CHINA, PLA_INFANTRY, 8528, 0, 28, 13.2f),
    NamedDivision("191st Infantry Division", "Yanji", COMMUNIST_CHINA, PLA_INFANTRY, 8196, 0, 30, 13.2f),
    NamedDivision("192nd Infantry Division", "Yanji", COMMUNIST_CHINA, PLA_INFANTRY, 8163, 0, 28, 28),
    PLA_MANCHURIAN_RESERVE,
    SOVIET_FAR_EAST_ARMY,
    NamedDivision("1st Division", "P'Ohang", NORTH_KOREA, KPA_INFANTRY, 10683, 0, 34),
    NamedDivision("2nd Division", "Kwangju", NORTH_KOREA, KPA_INFANTRY, 10683, 0, 24),
    NamedDivision("3rd Division", "Sangju", NORTH_KOREA, KPA_INFANTRY, 10683, 0, 14),
    NamedDivision("4th Division", "P'Ohang", NORTH_KOREA, KPA_INFANTRY, 10683, 0, 34),
    NamedDivision("5th Division", "Sangju", NORTH_KOREA, KPA_INFANTRY, 9683, 0, 24),
    NamedDivision("6th Division", "Sokch'o", NORTH_KOREA, KPA_INFANTRY, 9683, 0, 34),
    NamedDivision("12th Division", "Kwangju", NORTH_KOREA, KPA_INFANTRY, 10683, 0, 34),
    NamedDivision("10th Division", "Sangju", NORTH_KOREA, KPA_INFANTRY, 10683, 0, 24),
    NamedDivision("13th Division", "Seoul", NORTH_KOREA, KPA_INFANTRY, 10683, 0, 34),
    NamedDivision("15th Division", "Taejon", NORTH_KOREA, KPA_INFANTRY, 9683, 0, 24),
    NamedDivision("1st Guards Brigade", "Sariwon", NORTH_KOREA, KPA_MECHANIZED, 3683, 10, 24, 37.4f),
    NamedDivision("2nd Guards Brigade", "Sangju", NORTH_KOREA, KPA_MECHANIZED, 3683, 10, 24, 37.4f),
    NamedDivision("3rd Guards Brigade", "Taejon", NORTH_KOREA, KPA_MECHANIZED, 3683, 10, 24, 37.4f),
    StaticDivision("Pyongyang Garrison", "P'yongyang", NORTH_KOREA, KPA_INFANTRY, 12300, 0, 150, 30),
    StaticDivision("Sariwon Garrison", "Sariwon", NORTH_KOREA, KPA_INFANTRY, 8300, 0, 120, 30),
    NamedDivision("Capital Division", "Pusan", SOUTH_KOREA, ROK_INFANTRY, 6644, 0, 24),
    NamedDivision("1st Infantry Division", "Pusan", SOUTH_KOREA, ROK_INFANTRY, 7601, 0, 14),
    NamedDivision("3rd Infantry Division", "Pusan", SOUTH_KOREA, ROK_INFANTRY, 6872, 0, 14),
    NamedDivision("6th Infantry Division", "Taegu", SOUTH_KOREA, ROK_INFANTRY, 7988, 0, 12),
    NamedDivision("1st KMC Regiment", "Pusan", SOUTH_KOREA, ROK_MARINES, 4129, 0, 20, 45),
    NamedDivision("8th Infantry Division", "Taegu", SOUTH_KOREA, ROK_INFANTRY, 7988, 0, 12),
    StaticDivision("Jeju Garrison", "Jeju Island", SOUTH_KOREA, ROK_INFANTRY, 1911, 0, 15),
    US_GARRISONS_IN_JAPAN,
    UN_FORCES_SEPTEMBER_1950,
    NamedDivision("101st Airborne Division", "Yokohama", US, US_AIRBORNE, 7000, 0, 50, 58),
    RandomDivisions(4, "Shenyang", COMMUNIST_CHINA),
};

// Lines are read in order and not merged, so lines for the same base add up. Iwakuni AB has US
// lines of 1 and 4 for the current month, 2 for September and 2 and 1 for August 1950: ten
// squadrons, before the shared lines add theirs. An entry without an aircraft type hands its month
// to MakeSquadron, falling back to world.DateStatic if it has none; a month given with DateInt
// stays fixed when the world's date differs. Names such as OKINAWA_BOMBERS stand for lines defined
// outside this table, so editing one also changes any other table that uses it.
constexpr SquadronLine SQUADRONS[] = {
    RandomSquadrons(2, "Tokyo", US, CURRENT_MONTH),
    RandomSquadrons(1, "Iwakuni AB", US, CURRENT_MONTH),
    RandomSquadrons(1, "Misawa AB", US, CURRENT_MONTH),
    RandomSquadrons(2, "Seoul", NORTH_KOREA, CURRENT_MONTH),
    RandomSquadrons(4, "Taejon", NORTH_KOREA, CURRENT_MONTH),
    RandomSquadrons(1, "Samch'ok", NORTH_KOREA, CURRENT_MONTH),
    RandomSquadrons(6, "Vladivostok", USSR, CURRENT_MONTH),
    NamedSquadron("51st Fighter Squadron", "Taegu", SOUTH_KOREA, F_51D, 10),
    RandomSquadrons(4, "Iwakuni AB", US, CURRENT_MONTH),
    RandomSquadrons(4, "Misawa AB", US, CURRENT_MONTH),
    OKINAWA_BOMBERS,
    SOVIET_FAR_EAST_FIGHTERS,
    UN_SQUADRONS_OF_JULY_1950,
    RandomSquadrons(2, "Iwakuni AB", US, DateInt(9, 1950)),
    RandomSquadrons(1, "Fukuoka", US, DateInt(9, 1950)),
    UN_SQUADRONS_OF_AUGUST_1950,
    RandomSquadrons(2, "Iwakuni AB", US, DateInt(8, 1950)),
    RandomSquadrons(2, "Fukuoka", US, DateInt(8, 1950)),
    RandomSquadrons(1, "Iwakuni AB", US, DateInt(8, 1950)),
    RandomSquadrons(1, "Fukuoka", US, DateInt(8, 1950)),
};

// Repeated lines add up here too. Fukuoka gets 2 and 1 US task forces, 1 and 2 British, 1 and 1
// from New Zealand, and one each from Canada and Australia; with the 2 at Okinawa that makes
// twelve, besides those of UN_CARRIERS_AUTUMN_1950. The random lines all name July 1950, and
// MakeUnit passes that month on as it stands, so they do not follow the world's date. The whole
// table is passed over when SetupCampaignUnits runs with reinforcementsOnly, because
// MakeStartUnits then receives an empty order.
constexpr TaskForceLine TASK_FORCES[] = {
    UN_CARRIERS_AUTUMN_1950,
    RandomTaskForces(2, "Fukuoka", US, DateInt(7, 1950)),
    RandomTaskForces(1, "Fukuoka", BRITAIN, DateInt(7, 1950)),
    RandomTaskForces(1, "Fukuoka", CANADA, DateInt(7, 1950)),
    RandomTaskForces(1, "Fukuoka", NEW_ZEALAND, DateInt(7, 1950)),
    RandomTaskForces(2, "Okinawa", US, DateInt(7, 1950)),
    RandomTaskForces(1, "Fukuoka", US, DateInt(7, 1950)),
    RandomTaskForces(2, "Fukuoka", BRITAIN, DateInt(7, 1950)),
    RandomTaskForces(1, "Fukuoka", AUSTRALIA, DateInt(7, 1950)),
    RandomTaskForces(1, "Fukuoka", NEW_ZEALAND, DateInt(7, 1950)),
};

// The units of both groups are made during setup, not when their month comes. A line with
// CURRENT_MONTH therefore does not take November from the group it stands in; a line that needs
// the arrival month has to spell it out, as those with DateInt(11, 1950) do. October makes ten
// divisions, six named and four random, and no squadrons or task forces. November makes 2
// divisions, 8 squadrons (1 + 2 + 3 + 1 + 1) and 7 task forces (2 + 1 + 1 + 1 + 2). With
// reinforcementsOnly those 7 are left out, while the divisions and squadrons are still made.
constexpr Arrival ARRIVALS_FROM_OCTOBER_1950[] = {
    {.Month = DateInt(10, 1950),
     .Divisions = {
        NamedDivision("Regiment van Heutsz", "Pusan", DUTCH, US_INFANTRY_1950, 800, 0, 20, 38),
        NamedDivision("Belgian Volunteer Corps for Korea", "Pusan", BELGIUM, BELGIAN_BRIGADE, 1550, 0, 20, 35),
        NamedDivision("Turkish Brigade", "Pusan", TURKEY, TURKISH_BRIGADE, 5550, 0, 40, 39),
        NamedDivision("Kayforce", "Pusan", NEW_ZEALAND, NZ_FIELD_REGIMENT, 1114, 0, 40, 39),
        RandomDivisions(4, "Shenyang", COMMUNIST_CHINA),
        NamedDivision("21st Royal Thailand Regiment", "Pusan", THAILAND, THAI_REGIMENT, 2550, 0, 28, 41),
        NamedDivision("2nd Battalion PPCLI", "Pusan", CANADA, CANADIAN_BATTALION, 1300, 0, 20, 40),
     }},
    {.Month = DateInt(11, 1950),
     .Divisions = {
        NamedDivision("3rd Infantry Division", "Iwakuni AB", US, US_INFANTRY_1950, 10300, 10, 60, 50),
        NamedDivision("BF-ONU", "Pusan", FRANCE, FRENCH_REGIMENT, 1017, 0, 32, 39),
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
// clang-format on

}  // namespace

// MakeSchedule joins the four arrival tables in the order listed. The two groups of
// ARRIVALS_FROM_OCTOBER_1950 come first, as items 0 and 1 of Reinforcements, and those of the
// winter table follow from item 2. Nothing sorts the result or drops repeats, so a new table
// belongs where its dates fit, and a unit entered in two tables is made twice. The three KOREA
// tables are defined outside this file, so a change to one also reaches any other campaign that
// lists it. The campaign is found under the key "PusanPerimeter" in CAMPAIGNS, which points at
// this object.
constexpr OrderOfBattle PUSAN_PERIMETER_FORCES = {
    .Divisions = DIVISIONS,
    .Squadrons = SQUADRONS,
    .TaskForces = TASK_FORCES,
    .Schedule = {ARRIVALS_FROM_OCTOBER_1950, KOREA_ARRIVALS_WINTER_1950, KOREA_ARRIVALS_MAY_1951,
                 KOREA_ARRIVALS_FROM_AUGUST_1951},
};

}  // namespace varnholt::oob
