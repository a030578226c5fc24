// All East Asia in June 1950: Korea, China and Taiwan, Indochina, Malaya and Indonesia.

#include "data/oob/campaigns.h"
#include "data/oob/colonial_forces.h"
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
    ROK_ARMY_JUNE_1950,
    StaticDivision("Jeju Garrison", "Jeju Island", SOUTH_KOREA, ROK_INFANTRY, 988, 0, 12),
    StaticDivision("Garrison Force", "Okinawa", US, US_INFANTRY_1950, 6300, 0, 150, 30),
    StaticDivision("Garrison Force", "Misawa AB", US, US_INFANTRY_1950, 6300, 0, 120, 30),
    StaticDivision("Garrison Force", "Iwakuni AB", US, US_INFANTRY_1950, 6300, 0, 120, 30),
    StaticDivision("Garrison Force", "Guam", US, US_INFANTRY_1950, 6300, 0, 120, 30),
    StaticDivision("Garrison Force", "Clark AB", US, US_INFANTRY_1950, 6300, 0, 120, 30),
    StaticDivision("Garrison Force", "Subic Bay", US, US_INFANTRY_1950, 6300, 0, 120, 30),
    StaticDivision("Garrison Force", "Yokohama", US, US_INFANTRY_1950, 6300, 0, 120, 30),
    StaticDivision("Garrison Force", "Fukuoka", US, US_INFANTRY_1950, 6300, 0, 120, 30),
    NamedDivision("27th Infantry Brigade", "Hong Kong", BRITAIN, BRITISH_BRIGADE, 3988, 0, 62, 40),
    NamedDivision("29th Infantry Brigade", "Hong Kong", BRITAIN, BRITISH_BRIGADE, 3988, 0, 62, 40),
    StaticDivision("Garrison Force", "Hong Kong", BRITAIN, BRITISH_BRIGADE, 5300, 0, 131, 31),
    StaticDivision("Garrison Force", "Brunei", BRITAIN, BRITISH_BRIGADE, 5300, 0, 131, 31),
    StaticDivision("Garrison Force", "Singapore", BRITAIN, BRITISH_BRIGADE, 5300, 0, 131, 31),
    MALAYAN_EMERGENCY_FORCES,
    FRENCH_EXPEDITIONARY_CORPS,
    NamedDivision("Groupement Mobile 1", "Luang Prabang", FRANCE, FRENCH_BATTALION, 1320, 10, 20, 25),
    NamedDivision("Groupement Mobile 5", "Savannakhet", FRANCE, FRENCH_BATTALION, 1510, 10, 20, 30),
    NamedDivision("Groupement Mobile 100", "Vientiane", FRANCE, FRENCH_BATTALION, 1220, 10, 20, 20),
    NamedDivision("1st Division", "Taipei", REPUBLIC_OF_CHINA, ROC_INFANTRY, 9785, 0, 40, 35),
    NamedDivision("2nd Division", "Kaohsiung", REPUBLIC_OF_CHINA, ROC_INFANTRY, 9899, 0, 40, 35),
    NamedDivision("6th Division", "Taoyuan", REPUBLIC_OF_CHINA, ROC_INFANTRY, 10120, 0, 40, 35),
    NamedDivision("9th Division", "Taoyuan", REPUBLIC_OF_CHINA, ROC_INFANTRY, 10112, 0, 40, 35),
    NamedDivision("11th Division", "Tainan", REPUBLIC_OF_CHINA, ROC_INFANTRY, 9877, 0, 40, 35),
    NamedDivision("13th Division", "Tainan", REPUBLIC_OF_CHINA, ROC_INFANTRY, 9909, 0, 40, 35),
    NamedDivision("14th Division", "Taichung", REPUBLIC_OF_CHINA, ROC_INFANTRY, 10220, 0, 40, 35),
    NamedDivision("200th Division", "Hualien", REPUBLIC_OF_CHINA, ROC_INFANTRY, 9900, 20, 50, 35),
    NamedDivision("Armored Brigade", "Taipei", REPUBLIC_OF_CHINA, ROC_ARMOUR, 2240, 50, 40, 35),
    NamedDivision("Artillery Brigade", "Tainan", REPUBLIC_OF_CHINA, PLA_INFANTRY, 2560, 0, 75, 35),
    NamedDivision("Special Forces Brigade", "Kaohsiung", REPUBLIC_OF_CHINA, US_MARINES, 2000, 0, 20, 35),
    RandomDivisions(4, "Shanghai", COMMUNIST_CHINA),
    RandomDivisions(2, "Beijing", COMMUNIST_CHINA),
    RandomDivisions(3, "Shenyang", COMMUNIST_CHINA),
    RandomDivisions(2, "Kunming", COMMUNIST_CHINA),
    RandomDivisions(2, "Ningbo", COMMUNIST_CHINA),
    RandomDivisions(2, "Qingdao", COMMUNIST_CHINA),
    RandomDivisions(1, "Yancheng", COMMUNIST_CHINA),
    RandomDivisions(4, "Fuzhou", COMMUNIST_CHINA),
    RandomDivisions(2, "Quanzhou", COMMUNIST_CHINA),
    RandomDivisions(2, "Zhangzhou", COMMUNIST_CHINA),
    RandomDivisions(1, "Shantou", COMMUNIST_CHINA),
    RandomDivisions(1, "Huizhou", COMMUNIST_CHINA),
    RandomDivisions(3, "Guangzhou", COMMUNIST_CHINA),
    RandomDivisions(1, "Nanning", COMMUNIST_CHINA),
    RandomDivisions(1, "Zhengzhou", COMMUNIST_CHINA),
    RandomDivisions(1, "Changsha", COMMUNIST_CHINA),
    RandomDivisions(1, "Hengyang", COMMUNIST_CHINA),
    RandomDivisions(2, "Djakarta", INDONESIA),
    RandomDivisions(2, "Surabaya", INDONESIA),
    RandomDivisions(2, "Palembang", INDONESIA),
    RandomDivisions(1, "Balikpapan", INDONESIA),
    RandomDivisions(2, "Medan", INDONESIA),
};

// The squadrons present at the start. A line can be a whole list or an entry for several units, so
// the length of this array is not the number of squadrons: besides the two shared lists, its lines
// give one named squadron and 2 + 2 + 2 + 2 + 1 = 9 random ones. ForEachEntry walks a shared list
// at the point where it is named, so a line added there, or near the top here, shifts the registry
// slots of the units after it. The 51st has a fixed type and a strength of 18, but its experience
// is left open.
constexpr SquadronLine SQUADRONS[] = {
    AIR_FORCES_JUNE_1950,
    RandomSquadrons(2, "Tokyo", US, CURRENT_MONTH),
    RandomSquadrons(2, "Iwakuni AB", US, CURRENT_MONTH),
    RandomSquadrons(2, "Misawa AB", US, CURRENT_MONTH),
    SOVIET_FAR_EAST_FIGHTERS,
    NamedSquadron("51st Fighter Squadron", "Taegu", SOUTH_KOREA, F_51D, 18),
    RandomSquadrons(2, "Saigon", FRANCE, CURRENT_MONTH),
    RandomSquadrons(1, "Hanoi", FRANCE, CURRENT_MONTH),
};

// A task force has room for three ship entries, and each entry carries a count, so more escorts of
// one class need a higher count, not another entry. The Valley Forge group fills all three: 1 + 1
// + 6 = 8 ships. The Triumph group uses two, 1 + 5 = 6 ships, and its third entry stays at the
// default with a count of 0 and no class. Ship classes are given as text, so the compiler does not
// notice a misspelt one.
constexpr TaskForceLine TASK_FORCES[] = {
    NamedTaskForce("Valley Forge, TF 77", "Okinawa", US, NamedShip("Essex-Class", "USS Valley Forge"), NamedShip("Oregon City-Class", "USS Rochester"), Escorts(6, "Fletcher-Class")),
    NamedTaskForce("HMS Triumph", "Okinawa", BRITAIN, NamedShip("Colossus-Class", "HMS Triumph"), Escorts(5, "C-Class")),
};

// Reinforcements by month, in rising order from July 1950 to March 1953; keep that order when
// adding one. A list that an entry leaves out is empty, so January 1951 and January 1953 bring no
// units. No entry sets InvasionForce, so it stays true and the divisions still arrive when the
// enemy holds their place, Pusan for instance. November 1950 brings 1 named and 2 + 3 random
// squadrons, six in all, and the random ones are drawn for the game's own month. The designators
// must keep the order in which Arrival declares its fields, or the code does not compile.
constexpr Arrival ARRIVALS[] = {
    {.Month = DateInt(7, 1950),
     .Divisions = {
        NamedDivision("2nd Infantry Division", "Yokohama", US, US_INFANTRY_1950, 7300, 25, 50, 38),
        NamedDivision("7th Royal Tank Regiment", "Pusan", BRITAIN, BRITISH_TANKS, 2988, 50, 62, 50),
     },
     .Squadrons = {
        NamedSquadron("77 Squadron", "Iwakuni AB", AUSTRALIA, METEOR_F8, 25),
     }},
    {.Month = DateInt(8, 1950),
     .Divisions = {
        NamedDivision("10th Battalion Combat Team (Motorized)", "Pusan", PHILIPPINES, PHILIPPINE_BRIGADE, 1560, 12, 40, 36),
        NamedDivision("1st Cavalry", "Tokyo", US, US_AIR_CAVALRY, 5200, 0, 60, 50),
        NamedDivision("24th Infantry Division", "Tokyo", US, US_INFANTRY_1950, 7300, 25, 50, 38),
        NamedDivision("7th Infantry Division", "Yokohama", US, US_INFANTRY_1950, 8300, 35, 80, 45),
        NamedDivision("25th Infantry Division", "Pusan", US, US_INFANTRY_1950, 7200, 25, 58, 38),
        NamedDivision("9th Infantry Division", "Pusan", SOUTH_KOREA, ROK_INFANTRY, 7988, 0, 12, 30),
        NamedDivision("1st Marine Division", "Fukuoka", US, US_MARINES, 5300, 80, 99, 65),
     },
     .TaskForces = {
        NamedTaskForce("Philippine Sea, TF 77", "Okinawa", US, NamedShip("Essex-Class", "USS Philippine Sea"), Escorts(3, "Fletcher-Class")),
     }},
    {.Month = DateInt(9, 1950),
     .Divisions = {
        NamedDivision("45th Infantry Division", "Pusan", US, US_INFANTRY_1950, 9300, 25, 50, 30),
        NamedDivision("3rd Battalion, Royal Australia Regiment", "Pusan", AUSTRALIA, AUSTRALIAN_BRIGADE, 1550, 0, 36, 45),
        NamedDivision("101st Airborne Division", "Tokyo", US, US_AIRBORNE, 7000, 0, 50, 58),
        NamedDivision("21st Royal Thailand Regiment", "Wonju", THAILAND, THAI_REGIMENT, 2550, 0, 28, 41),
        NamedDivision("2nd Battalion PPCLI", "Pusan", CANADA, CANADIAN_BATTALION, 1300, 0, 20, 40),
     }},
    {.Month = DateInt(10, 1950),
     .Divisions = {
        NamedDivision("Regiment van Heutsz", "Pusan", DUTCH, US_INFANTRY_1950, 800, 0, 20, 38),
        NamedDivision("Belgian Volunteer Corps for Korea", "Pusan", BELGIUM, BELGIAN_BRIGADE, 1550, 0, 20, 35),
        NamedDivision("Turkish Brigade", "Pusan", TURKEY, TURKISH_BRIGADE, 5550, 0, 40, 39),
        NamedDivision("Kayforce", "Pusan", NEW_ZEALAND, NZ_FIELD_REGIMENT, 1114, 0, 40, 39),
     }},
    {.Month = DateInt(11, 1950),
     .Divisions = {
        NamedDivision("3rd Infantry Division", "Pusan", US, US_INFANTRY_1950, 10300, 10, 60, 50),
        NamedDivision("BF-ONU", "Pusan", FRANCE, FRENCH_REGIMENT, 1017, 0, 32, 39),
     },
     .Squadrons = {
        NamedSquadron("2 Squadron", "Pusan", SOUTH_AFRICA, P_51D, 20),
        RandomSquadrons(2, "P'yongyang", USSR, CURRENT_MONTH),
        RandomSquadrons(3, "P'yongyang", COMMUNIST_CHINA, CURRENT_MONTH),
     }},
    {.Month = DateInt(12, 1950),
     .Divisions = {
        NamedDivision("Sparta Battalion", "Pusan", GREECE, GREEK_BRIGADE, 849, 0, 20, 41),
     },
     .TaskForces = {
        NamedTaskForce("Princeton, TF 77", "Fukuoka", US, NamedShip("Essex-Class", "USS Princeton"), Escorts(1, "Oregon City-Class"), Escorts(6, "Fletcher-Class")),
     }},
    {.Month = DateInt(1, 1951)},
    {.Month = DateInt(4, 1951),
     .Divisions = {
        NamedDivision("20th Battalion Combat Team", "Pusan", PHILIPPINES, PHILIPPINE_BRIGADE, 1560, 0, 32, 36),
        NamedDivision("28th Infantry Brigade", "Pusan", BRITAIN, BRITISH_TANKS, 3988, 0, 62, 40),
     }},
    {.Month = DateInt(5, 1951),
     .Divisions = {
        NamedDivision("1st Kagnew Battalion", "Pusan", ETHIOPIA, KAGNEW_BATTALION, 2300, 0, 20),
        NamedDivision("Colombian Battalion", "Pusan", COLOMBIA, COLOMBIAN_BRIGADE, 2720, 0, 21),
     }},
    {.Month = DateInt(8, 1951),
     .Divisions = {
        NamedDivision("1st Battalion PPCLI", "Pusan", CANADA, CANADIAN_BATTALION, 1300, 0, 20, 40),
     }},
    {.Month = DateInt(9, 1951),
     .TaskForces = {
        NamedTaskForce("HMAS Sydney", "Fukuoka", AUSTRALIA, NamedShip("Majestic-Class", "HMAS Sydney"), NamedShip("Battle-Class", "HMAS Tobruk")),
     }},
    {.Month = DateInt(3, 1952),
     .Divisions = {
        NamedDivision("40th Infantry Division", "Tokyo", US, US_INFANTRY_1950, 9300, 25, 50, 38),
     }},
    {.Month = DateInt(4, 1952),
     .Divisions = {
        NamedDivision("19th Battalion Combat Team", "Pusan", PHILIPPINES, PHILIPPINE_BRIGADE, 1560, 0, 32, 36),
     }},
    {.Month = DateInt(1, 1953)},
    {.Month = DateInt(3, 1953),
     .Divisions = {
        NamedDivision("14th Battalion Combat Team", "Pusan", PHILIPPINES, PHILIPPINE_BRIGADE, 1560, 0, 32, 36),
        NamedDivision("2nd Battalion Combat Team", "Pusan", PHILIPPINES, PHILIPPINE_BRIGADE, 1560, 0, 32, 36),
     }},
};
// clang-format on

}  // namespace

// The spans refer to the arrays above without copying them, which works because those arrays exist
// for the whole run of the program. Everything here is a compile-time constant, so other static
// objects can read it during start-up whatever the order in which source files are initialised.
// The outer braces of Schedule make a list of blocks, here a single block with all 15 entries of
// ARRIVALS; a further block would be added beside it. HasSchedule is not set and so keeps its
// default of true. The name is visible to other files only through its extern declaration in
// campaigns.h.
constexpr OrderOfBattle EAST_ASIA_1950_FORCES = {
    .Divisions = DIVISIONS,
    .Squadrons = SQUADRONS,
    .TaskForces = TASK_FORCES,
    .Schedule = {ARRIVALS},
};

}  // namespace varnholt::oob
