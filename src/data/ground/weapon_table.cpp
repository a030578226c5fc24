/*
 * Holds the ground weapon figures as a compile-time array and hands them out as a read-only view
 * of WeaponType objects. The first call to WeaponTable converts the rows in order, one object per
 * row, and later calls return a view of that same storage. To add a weapon, add a row: the array
 * length is deduced and the conversion runs from its beginning to its end, so there is no count to
 * update. Accuracy and reliability are fractions between 0 and 1, from 0.5 for the submachine
 * guns' accuracy up to 0.95.
 */
#include <vector>

#include "data/tables.h"

namespace varnholt {
namespace {

// Automatic weapons are rated at their cyclic rate of fire, and the others at what a crew keeps up in battle.
// clang-format off
constexpr WeaponFigures ROWS[] = {
  // name                         kind            rounds/min  effect     mm   m/s  accuracy   reliability
    // Small arms.
    {"Rifle",                     RIFLE,                  24,      1,   7.7,  750,      0.9,          0.8},
    {"Type 99 Arisaka",           RIFLE,                  15,      1,   7.7,  730,     0.85,         0.85},
    {"Lee-Enfield SMLE Mk. III",  RIFLE,                  25,      1,   7.7,  744,      0.9,          0.9},
    {"M1903 Springfield",         RIFLE,                  15,      1,  7.62,  853,      0.9,          0.9},
    {"Hanyang 88",                RIFLE,                  10,      1,  7.92,  639,      0.8,          0.8},
    {"M1 Garand",                 RIFLE,                  45,      1,  7.62,  853,      0.9,         0.85},
    {"M1 Carbine",                RIFLE,                  62,      1,  7.62,  607,      0.8,         0.85},
    {"Geweer M.95",               RIFLE,                  20,      1,   6.5,  742,     0.85,         0.85},
    {"M1A1 Thompson",             SMG,                   600,      1, 11.43,  285,      0.5,          0.8},
    {"Owen gun",                  SMG,                   700,      1,     9,  366,      0.5,         0.95},
    {"Austen Mk.I",               SMG,                   500,      1,     9,  366,      0.5,          0.8},
    {"Sten Mk.II",                SMG,                   550,      1,     9,  365,      0.5,          0.8},

    // Machine guns.
    {"M1918 BAR",                 LMG,                   500,      1,  7.62,  860,     0.75,          0.8},
    {"Lewis gun",                 LMG,                   500,      1,   7.7,  740,      0.7,          0.8},
    {"Bren gun",                  LMG,                   500,      1,   7.7,  744,     0.75,          0.8},
    {"Type 96",                   LMG,                   450,      1,   6.5,  735,      0.7,          0.8},
    {"ZB-26",                     LMG,                   500,      1,  7.92,  744,     0.75,          0.8},
    {"Type 92 machine gun",       HMG,                   450,      1,   7.7,  732,      0.8,         0.75},
    {"Type 92 heavy machine gun", HMG,                   450,      1,  13.2,  800,      0.8,         0.75},
    {"Type 97 machine gun",       HMG,                   500,      1,   7.7,  724,     0.75,         0.75},
    {"M1917 Browning",            HMG,                   500,      1,  7.62,  854,      0.8,          0.8},
    {"M1919 Browning",            HMG,                   600,      1,  7.62,  850,      0.8,          0.8},
    {"M240 machine gun",          HMG,                   850,      1,  7.62,  853,      0.8,          0.8},
    {"Browning M2HB",             HMG,                   450,      1,  12.7,  890,      0.8,          0.8},
    {"Vickers gun",               HMG,                   475,      1,   7.7,  744,      0.8,          0.8},
    {"L7 machine gun",            HMG,                   750,      1,  7.62,  838,      0.8,          0.8},
    {"Besa machine gun",          HMG,                   600,      1,  7.92,  823,      0.8,          0.8},
    {"Ckm wz.30 machine gun",     HMG,                   600,      1,  7.92,  845,      0.8,          0.8},
    {"DT machine gun",            HMG,                   550,      1,  7.62,  843,      0.8,          0.8},
    {"SGMT machine gun",          HMG,                   650,      1,  7.62,  800,      0.8,          0.8},
    {"PKT machine gun",           HMG,                   750,      1,  7.62,  825,      0.8,          0.8},
    {"NSVT AA machine gun",       HMG,                   750,      1,  12.7,  834,      0.8,          0.8},
    {"Type 59T machine gun",      HMG,                   550,      1,  7.62,  843,      0.8,          0.8},
    {"DShK",                      HMG,                   550,      1,  12.7,  850,      0.8,          0.8},
    {"KPV machine gun",           HMG,                   600,      1,  14.5,  850,      0.8,          0.8},
    {"Type 54 machine gun",       HMG,                   550,      1,  12.7,  850,      0.8,          0.8},
    {"MG34",                      HMG,                   850,      1,  7.92,  765,      0.8,         0.75},
    {"Breda M37",                 HMG,                   460,      1,     8,  800,      0.8,         0.75},
    {"Gebauer 34M",               HMG,                   880,      1,     8,  730,     0.75,         0.75},
    {"Reibel machine gun",        HMG,                   750,      1,   7.5,  830,     0.75,          0.8},
    {"ZB-53 machine gun",         HMG,                   650,      1,  7.92,  790,      0.8,          0.8},
    {"M73 machine gun",           HMG,                   550,      1,  7.62,  853,     0.75,         0.75},
    {"FN MAG",                    HMG,                   800,      1,  7.62,  840,      0.8,          0.8},
    {"Type 74 machine gun",       HMG,                   600,      1,  7.62,  850,      0.8,          0.8},
    {"NF1 machine gun",           HMG,                   900,      1,  7.62,  850,      0.8,          0.8},

    // Mortars and towed guns.
    {"ML 2-inch mortar",          MORTAR,                  8,      1,  50.8,   76,      0.7,          0.9},
    {"Stokes mortar",             MORTAR,                  6,      1,    81,  100,      0.7,          0.8},
    {"M2 mortar",                 MORTAR,                 18,      1,    60,  158,      0.8,          0.9},
    {"Type 89 'Knee mortar'",     MORTAR,                 18,      1,    50,   50,      0.7,          0.9},
    {"Type 99 81mm mortar",       MORTAR,                 15,      1,    81,  196,     0.75,         0.85},
    {"Type 11 80mm mortar",       MORTAR,                  2,      1,    80,  200,      0.7,          0.8},
    {"QF 2-Pounder AT gun",       AT_GUN,                 22,      1,    37,  792,      0.9,          0.9},
    {"M3A1 37mm AT gun",          AT_GUN,                 25,      1,    37,  884,      0.9,          0.9},
    {"Type 94 AT gun",            AT_GUN,                 28,      1,    37,  700,      0.9,          0.9},
    {"Type 30 AT gun",            AT_GUN,                 24,      1,    37,  762,      0.9,          0.9},
    {"QF 25-Pounder",             FIELD_GUN,               5,      1,  87.6,  532,      0.9,         0.95},
    {"QF 25-Pounder Short",       FIELD_GUN,               4,      1,  87.6,  390,     0.85,          0.9},
    {"M1 75mm pack howitzer",     FIELD_GUN,               3,      1,    75,  381,     0.85,         0.95},
    {"M2A1 105mm howitzer",       FIELD_GUN,               3,      1,   105,  472,      0.9,         0.95},
    {"155mm howitzer 'Long Tom'", FIELD_GUN,            0.66,      1,   155,  853,     0.95,         0.95},
    {"Type 38 75mm gun",          FIELD_GUN,               5,      1,    75,  510,      0.8,          0.9},
    {"Type 91 10cm gun",          FIELD_GUN,               2,      1,   105,  546,     0.85,          0.9},

    // Western vehicle guns.
    {"25mm M242 chain gun",       VEHICLE_WEAPON,        200,      1,    25, 1100,      0.9,          0.9},
    {"37mm gun M6",               VEHICLE_WEAPON,         13,      1,    37,  878,      0.9,          0.9},
    {"75mm gun M3",               VEHICLE_WEAPON,         10,      1,    75,  619,      0.9,          0.9},
    {"76mm gun M1",               VEHICLE_WEAPON,         10,      1,  76.2,  792,      0.9,          0.9},
    {"76mm gun M32A1",            VEHICLE_WEAPON,         12,      1,  76.2,  975,      0.9,          0.9},
    {"90mm gun M3",               VEHICLE_WEAPON,          8,      1,    90,  810,      0.9,          0.9},
    {"90mm gun M3A1",             VEHICLE_WEAPON,          8,      1,    90,  914,      0.9,          0.9},
    {"105mm gun M68",             VEHICLE_WEAPON,          7,      1,   105, 1478,      0.9,          0.9},
    {"105mm gun M68E1",           VEHICLE_WEAPON,          8,      1,   105, 1490,      0.9,          0.9},
    {"120mm gun M256",            VEHICLE_WEAPON,          8,      1,   120, 1670,      0.9,          0.9},
    {"Rh-120 L/44",               VEHICLE_WEAPON,          8,      1,   120, 1650,      0.9,          0.9},
    {"Rh-120 L/55",               VEHICLE_WEAPON,          8,      1,   120, 1750,      0.9,          0.9},
    {"120mm autocannon",          VEHICLE_WEAPON,        100,      1,   120, 1575,      0.9,          0.9},
    {"152mm gun M81E1",           VEHICLE_WEAPON,          3,      1,   156,  500,      0.9,          0.9},
    {"76mm gun L23A1",            VEHICLE_WEAPON,          8,      1,  76.2,  533,      0.9,          0.9},
    {"Royal Ordnance L7",         VEHICLE_WEAPON,          8,      1,   105, 1490,      0.9,          0.9},
    {"Royal Ordnance L11",        VEHICLE_WEAPON,          7,      1,   120, 1370,      0.9,          0.9},
    {"Royal Ordnance L30",        VEHICLE_WEAPON,          8,      1,   120, 1534,      0.9,          0.9},
    {"SA 50 L/61",                VEHICLE_WEAPON,         10,      1,    75, 1000,      0.9,          0.9},
    {"CN 105 F1",                 VEHICLE_WEAPON,          8,      1,   105, 1525,      0.9,          0.9},
    {"3-inch gun M7",             VEHICLE_WEAPON,         10,      1,  76.2,  792,      0.9,          0.9},

    // Japanese and early British vehicle guns.
    {"Type 97 57mm gun",          VEHICLE_WEAPON,         12,      1,    57,  355,      0.9,          0.9},
    {"Type 94 37mm gun",          VEHICLE_WEAPON,         20,      1,    37,  586,      0.9,          0.9},
    {"QF 2-Pounder",              VEHICLE_WEAPON,         22,      1,    40,  792,      0.9,          0.9},
    {"QF 6-Pounder",              VEHICLE_WEAPON,         15,      1,    57,  853,      0.9,          0.9},
    {"QF 75mm",                   VEHICLE_WEAPON,         10,      1,    75,  612,      0.9,          0.9},
    {"QF 17-Pounder",             VEHICLE_WEAPON,          9,      1,  76.2,  884,      0.9,          0.9},
    {"QF 20-Pounder",             VEHICLE_WEAPON,          9,      1,  83.4, 1020,      0.9,          0.9},

    // Soviet and Chinese vehicle guns.
    {"45mm 20K",                  VEHICLE_WEAPON,         12,      1,    45,  760,      0.9,          0.9},
    {"2A28 73mm gun",             VEHICLE_WEAPON,          8,      1,    73,  400,      0.9,          0.9},
    {"Ch-51M 57mm gun",           VEHICLE_WEAPON,         10,      1,    57, 1158,      0.9,          0.9},
    {"76mm F-34",                 VEHICLE_WEAPON,          8,      1,  76.2,  655,      0.9,          0.9},
    {"76mm ZiS-5",                VEHICLE_WEAPON,          8,      1,  76.2,  680,      0.9,          0.9},
    {"76mm ZiS-3",                VEHICLE_WEAPON,       12.5,      1,  76.2,  652,      0.9,          0.9},
    {"76mm D-56T",                VEHICLE_WEAPON,          7,      1,  76.2,  680,      0.9,          0.9},
    {"85mm ZiS-S-53",             VEHICLE_WEAPON,          7,      1,    85,  792,      0.9,          0.9},
    {"122mm D25-T",               VEHICLE_WEAPON,          4,      1,   122,  809,      0.9,          0.9},
    {"122mm M-62-T2",             VEHICLE_WEAPON,          3,      1,   122,  950,      0.9,          0.9},
    {"100mm D10T",                VEHICLE_WEAPON,          6,      1,   100,  895,      0.9,          0.9},
    {"100mm Type 59",             VEHICLE_WEAPON,          5,      1,   100,  895,      0.9,          0.9},
    {"100mm Type 69",             VEHICLE_WEAPON,          6,      1,   100, 1000,      0.9,          0.9},
    {"105mm ZPL-83",              VEHICLE_WEAPON,          8,      1,   105, 1490,      0.9,          0.9},
    {"115mm U-5TS",               VEHICLE_WEAPON,          5,      1,   115, 1615,      0.9,          0.9},
    {"115mm D68",                 VEHICLE_WEAPON,          5,      1,   115, 1615,      0.9,          0.9},
    {"2A46 125mm gun",            VEHICLE_WEAPON,          7,      1,   125, 1710,      0.9,          0.9},
    {"2A46M-1 125mm gun",         VEHICLE_WEAPON,          7,      1,   125, 1750,      0.9,          0.9},

    // Other vehicle weapons.
    {"Flamethrower",              VEHICLE_WEAPON,          5,      1,    60,   50,      0.9,          0.9},
    {"20mm F2 cannon",            VEHICLE_WEAPON,        900,      1,    20, 1050,      0.9,          0.9},
    {"2cm KwK 30",                VEHICLE_WEAPON,        280,      1,    20,  780,      0.9,          0.9},
    {"3.7cm KwK 36",              VEHICLE_WEAPON,         15,      1,    37,  750,      0.9,          0.9},
    {"5cm KwK 38",                VEHICLE_WEAPON,         15,      1,    50,  685,      0.9,          0.9},
    {"7.5cm KwK 37",              VEHICLE_WEAPON,         10,      1,    75,  385,      0.9,          0.9},
    {"7.5cm Pak 39",              VEHICLE_WEAPON,         10,      1,    75,  750,      0.9,          0.9},
    {"7.5cm KwK 40",              VEHICLE_WEAPON,         10,      1,    75,  790,      0.9,          0.9},
    {"7.5cm KwK 42",              VEHICLE_WEAPON,          8,      1,    75,  935,      0.9,          0.9},
    {"8.8cm KwK 36",              VEHICLE_WEAPON,          7,      1,    88,  780,      0.9,          0.9},
    {"8.8cm KwK 43",              VEHICLE_WEAPON,          6,      1,    88, 1000,      0.9,          0.9},
    {"Cannone da 47/32",          VEHICLE_WEAPON,         10,      1,    47,  630,      0.9,          0.9},
    {"Breda M35",                 VEHICLE_WEAPON,        240,      1,    20,  840,      0.9,          0.9},
    {"3.7cm KwK 38(t)",           VEHICLE_WEAPON,         15,      1,    37,  750,      0.9,          0.9},
    {"37mm L/21 SA 18",           VEHICLE_WEAPON,         12,      1,    37,  450,      0.9,          0.9},
    {"37mm L/40",                 VEHICLE_WEAPON,         12,      1,    37,  450,      0.9,          0.9},
    {"47mm SA 35",                VEHICLE_WEAPON,         12,      1,    47,  660,      0.9,          0.9},
    {"75mm ABS SA 35",            VEHICLE_WEAPON,          8,      1,    75,  220,      0.9,          0.9},
    {"47mm Model 1931",           VEHICLE_WEAPON,         12,      1,    47,  675,      0.9,          0.9},
    {"Bofors wz.37",              VEHICLE_WEAPON,         12,      1,    37,  800,      0.9,          0.9},
    {"M-13 Rocket x24",           VEHICLE_WEAPON,          2,      1,   132,  200,      0.9,          0.9},
    {"M-14 Rocket x16",           VEHICLE_WEAPON,          2,      1,   140,  400,      0.9,          0.9},
    {"Grad Rocket x40",           VEHICLE_WEAPON,          2,      1,   122,  690,      0.9,          0.9},
    {"75mm obice da 75/18",       VEHICLE_WEAPON,          8,      1,    75,  425,      0.9,          0.9},
};
// clang-format on

}  // namespace

// The kind of a weapon does not tell a caller which basis its rate has. Among the VEHICLE_WEAPON
// rows the 20mm F2 cannon stands at a cyclic 900 rounds a minute, while the 122mm M-62-T2 stands
// at the 3 its crew can keep up. Rates may also be fractions: 0.66 for the 155mm howitzer means
// about one round every 91 seconds, since 60 / 0.66 is 90.9, and an integer rate would turn that
// into zero. The VEHICLE_WEAPON rows share 0.9 for both accuracy and reliability, so their figures
// differ just in rate, calibre and muzzle velocity.
std::span<const WeaponType> WeaponTable() {
    // The vector must be static because the function returns a span, which owns nothing: with an
    // ordinary local, the caller would be left pointing at freed memory. The language runs this
    // initialisation once, even if several threads make the first call together. The two iterators
    // have a different element type from the vector, so this constructor builds a WeaponType from
    // each WeaponFigures row, and WeaponType must stay constructible from one. As the vector is
    // const and does not grow afterwards, pointers to its elements remain valid until static
    // objects are destroyed at program exit.
    static const std::vector<WeaponType> table(std::begin(ROWS), std::end(ROWS));
    // The vector converts implicitly to a span, which is just a pointer and a length, so returning
    // it copies no weapons and is cheap to repeat. The elements are const, so a caller that needs
    // changed figures has to work on its own copy. A static object whose construction finished
    // before the first call here is destroyed after the table, so its destructor must not use this
    // view.
    return table;
}

}  // namespace varnholt
