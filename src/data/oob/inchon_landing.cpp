// The tutorial: Korea in September 1950, with the marines at Fukuoka ready to land at Inch'on.

#include "data/oob/campaigns.h"
#include "data/oob/korean_war_forces.h"

namespace varnholt::oob {
namespace {

// clang-format off
constexpr DivisionLine DIVISIONS[] = {
    NamedDivision("83rd Motorcycle Regiment", "P'Ohang", NORTH_KOREA, KPA_MOTOR_INFANTRY, 3434, 20, 20),
    NamedDivision("549th Marines Regiment", "P'Ohang", NORTH_KOREA, KPA_INFANTRY, 3262, 0, 0, 36.4f),
    NamedDivision("646th Commando Battalion", "P'Ohang", NORTH_KOREA, KPA_COMMANDOS, 3112, 0, 0, 50),
    KPA_ARMOUR_AND_ENGINEERS_SEPTEMBER_1950,
    NamedDivision("1st Division", "P'Ohang", NORTH_KOREA, KPA_INFANTRY, 7683, 0, 34),
    NamedDivision("2nd Division", "Kwangju", NORTH_KOREA, KPA_INFANTRY, 7683, 0, 24),
    NamedDivision("3rd Division", "Sangju", NORTH_KOREA, KPA_INFANTRY, 7683, 0, 14),
    NamedDivision("4th Division", "P'Ohang", NORTH_KOREA, KPA_INFANTRY, 7683, 0, 34),
    NamedDivision("5th Division", "Sangju", NORTH_KOREA, KPA_INFANTRY, 6683, 0, 24),
    NamedDivision("12th Division", "Kwangju", NORTH_KOREA, KPA_INFANTRY, 7683, 0, 34),
    NamedDivision("10th Division", "Inch'on", NORTH_KOREA, KPA_INFANTRY, 3683, 0, 24),
    NamedDivision("13th Division", "Seoul", NORTH_KOREA, KPA_INFANTRY, 10683, 0, 34),
    NamedDivision("15th Division", "Taejon", NORTH_KOREA, KPA_INFANTRY, 9683, 0, 24),
    NamedDivision("2nd Guards Brigade", "Sangju", NORTH_KOREA, KPA_MECHANIZED, 3683, 10, 24, 37.4f),
    NamedDivision("3rd Guards Brigade", "Taejon", NORTH_KOREA, KPA_MECHANIZED, 3683, 10, 24, 37.4f),
    NamedDivision("Capital Division", "Pusan", SOUTH_KOREA, ROK_INFANTRY, 6644, 0, 24),
    NamedDivision("1st Infantry Division", "Pusan", SOUTH_KOREA, ROK_INFANTRY, 7601, 0, 14),
    NamedDivision("3rd Infantry Division", "Pusan", SOUTH_KOREA, ROK_INFANTRY, 6872, 0, 14),
    NamedDivision("6th Infantry Division", "Taegu", SOUTH_KOREA, ROK_INFANTRY, 7988, 0, 12),
    NamedDivision("1st KMC Regiment", "Pusan", SOUTH_KOREA, ROK_MARINES, 4129, 0, 20, 45),
    NamedDivision("8th Infantry Division", "Taegu", SOUTH_KOREA, ROK_INFANTRY, 7988, 0, 12),
    StaticDivision("Garrison Force", "Iwakuni AB", US, US_INFANTRY_1950, 6300, 0, 120, 30),
    UN_FORCES_SEPTEMBER_1950,
    NamedDivision("101st Airborne Division", "Iwakuni AB", US, US_AIRBORNE, 7000, 0, 50, 58),
};

// The random rows for the US at Iwakuni AB add up, 1 + 4 + 1 = 6, and North Korea's come to 2 + 4
// + 1 = 7. The 51st Fighter Squadron repeats its row from AIR_FORCES_JUNE_1950, because taking
// that whole table would also bring in squadrons at P'yongyang, Sariwon and Vladivostok. The
// 370th, 371st and 372nd stand at Fukuoka here, while the June campaign bases them at Okinawa when
// they arrive in August.
constexpr SquadronLine SQUADRONS[] = {
    RandomSquadrons(1, "Iwakuni AB", US, CURRENT_MONTH),
    RandomSquadrons(2, "Seoul", NORTH_KOREA, CURRENT_MONTH),
    RandomSquadrons(4, "Taejon", NORTH_KOREA, CURRENT_MONTH),
    RandomSquadrons(1, "Samch'ok", NORTH_KOREA, CURRENT_MONTH),
    NamedSquadron("51st Fighter Squadron", "Taegu", SOUTH_KOREA, F_51D, 10),
    RandomSquadrons(4, "Iwakuni AB", US, CURRENT_MONTH),
    NamedSquadron("77 Squadron", "Iwakuni AB", AUSTRALIA, METEOR_F8, 25),
    RandomSquadrons(1, "Iwakuni AB", US, DateInt(9, 1950)),
    RandomSquadrons(3, "Fukuoka", US, DateInt(9, 1950)),
    NamedSquadron("370th BS", "Fukuoka", US, B_29A, 22),
    NamedSquadron("371st BS", "Fukuoka", US, B_29A, 22),
    NamedSquadron("372nd BS", "Fukuoka", US, B_29A, 22),
};

// The two named groups equal the first two rows of UN_CARRIERS_AUTUMN_1950, and using that table
// instead would add the Philippine Sea group. The random rows follow the Fukuoka rows of the
// August and then the September arrivals in korea_1950.cpp, which is why some countries come up
// twice: 5 from the first group and 5 from the second make 10. Their date argument differs,
// DateInt(7, 1950) here against DateInt(11, 1950) there.
constexpr TaskForceLine TASK_FORCES[] = {
    NamedTaskForce("Valley Forge, TF 77", "Yellow Sea", US, NamedShip("Essex-Class", "USS Valley Forge"), NamedShip("Oregon City-Class", "USS Rochester"), Escorts(6, "Fletcher-Class")),
    NamedTaskForce("HMS Triumph", "Yellow Sea", BRITAIN, NamedShip("Colossus-Class", "HMS Triumph"), Escorts(5, "C-Class")),
    RandomTaskForces(2, "Fukuoka", US, DateInt(7, 1950)),
    RandomTaskForces(1, "Fukuoka", BRITAIN, DateInt(7, 1950)),
    RandomTaskForces(1, "Fukuoka", CANADA, DateInt(7, 1950)),
    RandomTaskForces(1, "Fukuoka", NEW_ZEALAND, DateInt(7, 1950)),
    RandomTaskForces(1, "Fukuoka", US, DateInt(7, 1950)),
    RandomTaskForces(2, "Fukuoka", BRITAIN, DateInt(7, 1950)),
    RandomTaskForces(1, "Fukuoka", AUSTRALIA, DateInt(7, 1950)),
    RandomTaskForces(1, "Fukuoka", NEW_ZEALAND, DateInt(7, 1950)),
};
// clang-format on

}  // namespace

// No Schedule is named, so it takes its default and this campaign lists no reinforcements. Units
// that the June campaign brings in by month must therefore stand in the opening tables: the 1st
// Marine Division, a September arrival there, is at Fukuoka from the start here through
// UN_FORCES_SEPTEMBER_1950. DIVISIONS and its fellows live in the unnamed namespace, so other
// campaign sources can reuse those names without clashing.
constexpr OrderOfBattle INCHON_LANDING_FORCES = {
    .Divisions = DIVISIONS,
    .Squadrons = SQUADRONS,
    .TaskForces = TASK_FORCES,
};

}  // namespace varnholt::oob
