/*
 * Turns a fixed list of bombs, missiles, rockets, torpedoes and other ordnance into the shared
 * table that the rest of the program reads. The constant rows are written by hand. The first call
 * to the accessor copies each one into a set of named figures, builds a Munition from it and
 * numbers it by its place in the list. Later calls hand back a view of that same finished table.
 * Row order therefore fixes the indexes, and row names are the text by which other tables, such as
 * the vehicles, find a weapon.
 */
#include <vector>

#include "data/tables.h"

namespace varnholt {
namespace {

// One line of the list below, filled by position, so the members must stay in the same order as
// the columns. Three neighbouring members are floats, and swapping two of those columns would
// still compile while giving every munition wrong numbers. All members are simple values, which
// lets the whole array be constexpr. Decimal literals such as 0.4 are doubles, but brace
// initialisation accepts them for a float because they are constants within its range.
struct MunitionRow {
    // The text that lookups use: the vehicle table asks for "AT-3 Sagger" by this name, so
    // renaming a row means changing the vehicles that carry it as well. No two rows share a name,
    // and a new row should keep it so, or a search by name could not tell the two apart. The view
    // points at a string literal, which lives as long as the program, so it can be passed on
    // without copying the characters.
    std::string_view Name;
    // Wording for people, not a key. Many rows share the same text, for example "anti-tank
    // missile" for both the HOT and the AT-3 Sagger. The calibre or weight given here is not read
    // by the code below, so changing "500lb bomb" alters no figure; the warhead column has to be
    // edited separately.
    std::string_view Description;
    // The kind is broader than the section headings suggest. TYPE_AA_MISSILE covers air-to-air and
    // surface-to-air missiles alike, so the AIM-9B Sidewinder and the MIM-23 Hawk have the same
    // kind and differ here in their description and effect (7 against 13). TYPE_LGB also holds the
    // TV-guided Walleye, and the JSOW glide bomb is listed as TYPE_AG_MISSILE. Code that needs to
    // know where a weapon is launched from cannot learn it from this member alone.
    MunitionKind Type;
    // Chance of a hit as a fraction, not a percentage: the listed numbers run from 0.05 for the
    // AIM-4 Falcon to 0.85 for the JSOW. Free-fall bombs, the strafing gun, unguided rockets and
    // the depth charge carry PRESET in place of a number of their own. BuildMunitions passes
    // PRESET on unchanged, so it must not be treated as a probability without checking for it
    // first.
    float PH;
    // Related rows repeat a figure instead of sharing it. The GBU-12 has the 195 of the Mk. 82,
    // the GBU-16 the 454 of the Mk. 83, and the GBU-10 and GBU-24 the 965 of the Mk. 84. Changing
    // a free-fall bomb therefore leaves its guided versions as they were unless they are edited
    // too. Fractions matter for small rockets, such as 0.45 for the RS-82. The depth charge is the
    // one row with PRESET here.
    float WarheadSize;  // Kilograms; napalm and torpedoes are rated by their effect, well above their weight.
    // Kilometres, with fractions where they count, as in 3.75 for the TOW. Weapons released close
    // to the target, such as free-fall bombs, rockets and torpedoes, are entered as 1 and not 0.
    // At the other end the SS-N-21 Sampson reaches 3000. The same missile may appear once per
    // launcher with its own reach: the AGM-84 Harpoon has 220, while the RGM-84 and UGM-84 have
    // 140.
    float Range;
    // Passed on as ActionDisplayEffectIndex, so it concerns how an attack is shown. It cannot be
    // worked out from the kind: free-fall bombs alone use 0, 1, 3, 4 and 18, and rockets use 2 or
    // 8. A new row has to name its effect explicitly, most simply by copying that of a similar
    // weapon. The values in use run from 0 to 20.
    int Effect;
};

// An aircraft's bomb load is derived from the warheads that it carries, so changing one rebalances those aircraft.
// clang-format off
constexpr MunitionRow ROWS[] = {
  // name                      description                        kind                       hit  warhead    km   effect
    // Free-fall bombs.
    {"M117",                   "750lb bomb",                      TYPE_BOMB,              PRESET,     171,    1,       1},
    {"FAB-250",                "250kg bomb",                      TYPE_BOMB,              PRESET,     122,    1,       3},
    {"AN-M64",                 "500lb bomb",                      TYPE_BOMB,              PRESET,     124,    1,       3},
    {"AN-M65",                 "1000lb bomb",                     TYPE_BOMB,              PRESET,     240,    1,       1},
    {"AN-M66",                 "2000lb bomb",                     TYPE_BOMB,              PRESET,     535,    1,       4},
    {"FAB-100",                "100kg bomb",                      TYPE_BOMB,              PRESET,      36,    1,       3},
    {"FAB-500",                "500kg bomb",                      TYPE_BOMB,              PRESET,     325,    1,       0},
    {"FAB-1500",               "1500kg bomb",                     TYPE_BOMB,              PRESET,     675,    1,       4},
    {"FAB-3000M",              "3000kg bomb",                     TYPE_BOMB,              PRESET,    1400,    1,       4},
    {"GP Mk.IV",               "500lb bomb",                      TYPE_BOMB,              PRESET,      65,    1,       1},
    {"MC Mk.I",                "1000lb bomb",                     TYPE_BOMB,              PRESET,     240,    1,       1},
    {"MC Mk.13",               "1000lb bomb",                     TYPE_BOMB,              PRESET,     288,    1,       1},
    {"SAMP T200",              "400kg bomb",                      TYPE_BOMB,              PRESET,     175,    1,       1},
    {"Mk. 82",                 "500lb bomb",                      TYPE_BOMB,              PRESET,     195,    1,       3},
    {"Mk. 83",                 "1000lb bomb",                     TYPE_BOMB,              PRESET,     454,    1,       1},
    {"Mk. 84",                 "2000lb bomb",                     TYPE_BOMB,              PRESET,     965,    1,       4},
    {"Mk. 77",                 "napalm canister",                 TYPE_BOMB,              PRESET,     750,    1,      18},
    {"Type 500-3",             "500kg bomb",                      TYPE_BOMB,              PRESET,     325,    1,       0},
    {"Type 250-4",             "500kg bomb",                      TYPE_BOMB,              PRESET,     122,    1,       0},
    {"Type 94",                "100kg bomb",                      TYPE_BOMB,              PRESET,      46,    1,       3},

    // Guided bombs and air-to-ground missiles.
    {"GBU-10 Paveway II",      "2000lb laser-guided bomb",        TYPE_LGB,                  0.4,     965,    1,       9},
    {"GBU-12 Paveway II",      "500lb laser-guided bomb",         TYPE_LGB,                  0.4,     195,    1,       9},
    {"GBU-16 Paveway II",      "1000lb laser-guided bomb",        TYPE_LGB,                  0.4,     454,    1,       9},
    {"GBU-24 Paveway III",     "2000lb laser-guided bomb",        TYPE_LGB,                  0.6,     965,    1,       9},
    {"AGM-62 Walleye II",      "2000lb TV-guided bomb",           TYPE_LGB,                  0.3,     820,   25,       9},
    {"AGM-154 JSOW",           "glide bomb",                      TYPE_AG_MISSILE,          0.85,     600,  130,       9},
    {"AGM-65B Maverick",       "air-ground missile",              TYPE_AG_MISSILE,           0.5,      57,   22,       6},
    {"AGM-65D Maverick",       "air-ground missile",              TYPE_AG_MISSILE,          0.65,      50,   22,       6},
    {"Kh-25",                  "air-ground missile",              TYPE_AG_MISSILE,           0.5,     180,   11,       6},
    {"AS-1",                   "air-ground missile",              TYPE_AG_MISSILE,           0.1,     600,   90,       6},
    {"AS-20",                  "air-ground missile",              TYPE_AG_MISSILE,           0.2,      33,   10,       6},
    {"AS-30L",                 "air-ground missile",              TYPE_AG_MISSILE,           0.6,     240,   11,       6},
    {"HOT",                    "anti-tank missile",               TYPE_AG_MISSILE,          0.55,       5,    4,       6},
    {"BGM-71 TOW",             "anti-tank missile",               TYPE_AG_MISSILE,           0.5,       4, 3.75,       6},
    {"BGM-71D TOW 2",          "anti-tank missile",               TYPE_AG_MISSILE,           0.6,     5.9, 3.75,       6},
    {"HJ-8",                   "anti-tank missile",               TYPE_AG_MISSILE,           0.5,       3,    4,       6},
    {"AGM-114 Hellfire",       "anti-tank missile",               TYPE_AG_MISSILE,          0.75,       9,    8,       6},
    {"LS-500J",                "570kg laser-guided bomb",         TYPE_LGB,                  0.5,     325,    1,       9},
    {"PGM 2000",               "1060kg laser-guided bomb",        TYPE_LGB,                 0.55,     910,    1,       9},
    {"Kh-23 Grom",             "air-ground missile",              TYPE_AG_MISSILE,          0.25,     111,   10,       6},

    // Guns and rockets.
    {"GAU-8/A",                "30mm autocannon",                 TYPE_STRAFE,            PRESET,      50,    1,       5},
    {"RS-82",                  "82mm rocket",                     TYPE_ROCKET,            PRESET,    0.45,    1,       2},
    {"HVAR",                   "127mm rocket",                    TYPE_ROCKET,            PRESET,     3.4,    1,       2},
    {"SNEB",                   "68mm rocket",                     TYPE_ROCKET,            PRESET,       3,    1,       8},
    {"S-5",                    "55mm rocket",                     TYPE_ROCKET,            PRESET,    1.16,    1,       8},
    {"S-8",                    "80mm rocket",                     TYPE_ROCKET,            PRESET,     3.6,    1,       8},
    {"RP-3",                   "83mm rocket",                     TYPE_ROCKET,            PRESET,     5.4,    1,       2},
    {"Type 90",                "90mm rocket",                     TYPE_ROCKET,            PRESET,    1.16,    1,       8},
    {"FFAR",                   "70mm rocket",                     TYPE_ROCKET,            PRESET,    3.95,    1,       8},
    {"Hydra 70",               "70mm rocket",                     TYPE_ROCKET,            PRESET,    3.95,    1,       8},

    // Air-to-air missiles.
    {"AIM-9B Sidewinder",      "infrared air-air missile",        TYPE_AA_MISSILE,           0.1,      10,    4,       7},
    {"AIM-9D Sidewinder",      "infrared air-air missile",        TYPE_AA_MISSILE,          0.18,      10,    8,       7},
    {"AIM-9E Sidewinder",      "infrared air-air missile",        TYPE_AA_MISSILE,          0.13,      10,  4.2,       7},
    {"AIM-9L Sidewinder",      "infrared air-air missile",        TYPE_AA_MISSILE,          0.55,      10,   18,       7},
    {"AIM-9M Sidewinder",      "infrared air-air missile",        TYPE_AA_MISSILE,           0.6,      10,   18,       7},
    {"AIM-9P Sidewinder",      "infrared air-air missile",        TYPE_AA_MISSILE,          0.35,      10,   11,       7},
    {"AIM-9X Sidewinder",      "infrared air-air missile",        TYPE_AA_MISSILE,          0.75,      10,   26,       7},
    {"AIM-120C AMRAAM",        "radar-guided air-air missile",    TYPE_AA_MISSILE,           0.7,      10,  105,       7},
    {"AIM-120D AMRAAM",        "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.78,      10,  160,       7},
    {"AIM-4 Falcon",           "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.05,      10,   10,       7},
    {"AIM-7E Sparrow",         "radar-guided air-air missile",    TYPE_AA_MISSILE,           0.1,      30,   30,       7},
    {"Skyflash",               "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.35,      30,   45,       7},
    {"AIM-7F Sparrow",         "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.25,      30,   70,       7},
    {"AIM-7M Sparrow",         "radar-guided air-air missile",    TYPE_AA_MISSILE,           0.4,      30,   70,       7},
    {"AIM-54A Phoenix",        "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.35,      61,  135,       7},
    {"AIM-54C Phoenix",        "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.45,      61,  184,       7},
    {"Sky Sword I",            "infrared air-air missile",        TYPE_AA_MISSILE,          0.45,      10,    8,       7},
    {"Sky Sword II",           "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.55,      22,   60,       7},
    {"R.550 Magic",            "infrared air-air missile",        TYPE_AA_MISSILE,           0.3,      10,   10,       7},
    {"R.550 Magic 2",          "infrared air-air missile",        TYPE_AA_MISSILE,           0.5,      13,   15,       7},
    {"R.530",                  "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.12,      14,   20,       7},
    {"Super R.530D",           "radar-guided air-air missile",    TYPE_AA_MISSILE,           0.4,      31,   37,       7},
    {"Firestreak",             "infrared air-air missile",        TYPE_AA_MISSILE,          0.12,    22.7,  6.4,       7},
    {"K-13",                   "infrared air-air missile",        TYPE_AA_MISSILE,          0.08,      10,    4,       7},
    {"K-13A",                  "infrared air-air missile",        TYPE_AA_MISSILE,           0.1,      10,    7,       7},
    {"K-13M",                  "infrared air-air missile",        TYPE_AA_MISSILE,           0.2,      10,   15,       7},
    {"R-60",                   "infrared air-air missile",        TYPE_AA_MISSILE,           0.3,       3,    8,       7},
    {"R-23T",                  "infrared air-air missile",        TYPE_AA_MISSILE,           0.2,      25,   15,       7},
    {"R-24R",                  "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.28,      35,   50,       7},
    {"R-73",                   "infrared air-air missile",        TYPE_AA_MISSILE,           0.6,      10,   30,       7},
    {"R-27ER",                 "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.35,      39,  130,       7},
    {"R-77",                   "radar-guided air-air missile",    TYPE_AA_MISSILE,           0.6,    22.5,   80,       7},
    {"K-8",                    "radar-guided air-air missile",    TYPE_AA_MISSILE,           0.1,      40,   23,       7},
    {"R-40R",                  "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.22,      38,   50,       7},
    {"R-40T",                  "infrared air-air missile",        TYPE_AA_MISSILE,          0.22,      38,   30,       7},
    {"PL-1",                   "infrared air-air missile",        TYPE_AA_MISSILE,          0.05,      13,    6,       7},
    {"PL-2",                   "infrared air-air missile",        TYPE_AA_MISSILE,          0.08,    11.3,    6,       7},
    {"PL-5B",                  "infrared air-air missile",        TYPE_AA_MISSILE,          0.25,      10,   16,       7},
    {"PL-8",                   "infrared air-air missile",        TYPE_AA_MISSILE,           0.5,      11,   15,       7},
    {"PL-9",                   "infrared air-air missile",        TYPE_AA_MISSILE,          0.55,    11.8,   22,       7},
    {"PL-10",                  "infrared air-air missile",        TYPE_AA_MISSILE,          0.72,      12,   20,       7},
    {"PL-12",                  "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.62,      24,   80,       7},
    {"PL-15",                  "radar-guided air-air missile",    TYPE_AA_MISSILE,          0.75,      24,  200,       7},

    // Anti-radiation missiles.
    {"AGM-45 Shrike",          "anti-radiation missile",          TYPE_AR_MISSILE,           0.2,      67,   18,       6},
    {"AGM-78 Standard",        "anti-radiation missile",          TYPE_AR_MISSILE,          0.28,      97,   90,       6},
    {"AGM-88 HARM",            "anti-radiation missile",          TYPE_AR_MISSILE,          0.42,      66,  148,       6},
    {"TC-2A",                  "anti-radiation missile",          TYPE_AR_MISSILE,          0.35,      22,  100,       6},
    {"AGM-122 Sidearm",        "anti-radiation missile",          TYPE_AR_MISSILE,          0.25,    11.3, 16.5,       6},
    {"Kh-28",                  "anti-radiation missile",          TYPE_AR_MISSILE,          0.22,     160,  110,       6},
    {"KSR-11",                 "anti-radiation missile",          TYPE_AR_MISSILE,           0.2,     840,  200,       6},
    {"Kh-22P",                 "anti-radiation missile",          TYPE_AR_MISSILE,          0.22,    1000,  300,       6},
    {"Kh-31P",                 "anti-radiation missile",          TYPE_AR_MISSILE,           0.4,      87,  110,       6},
    {"Kh-58",                  "anti-radiation missile",          TYPE_AR_MISSILE,          0.35,     149,  120,       6},
    {"Martel",                 "anti-radiation missile",          TYPE_AR_MISSILE,          0.25,     150,   60,       6},
    {"YJ-91",                  "anti-radiation missile",          TYPE_AR_MISSILE,           0.4,      90,  120,       6},

    // Surface-to-air missiles.
    {"SA-2 Guideline",         "surface-air missile",             TYPE_AA_MISSILE,          0.23,      10, 28.7,      13},
    {"SA-6 Gainful",           "surface-air missile",             TYPE_AA_MISSILE,          0.35,      59,   24,      13},
    {"SA-10 Grumble",          "surface-air missile",             TYPE_AA_MISSILE,          0.55,     133,   75,      13},
    {"SA-20 Gargoyle",         "surface-air missile",             TYPE_AA_MISSILE,          0.65,     143,  150,      13},
    {"SA-21 Growler",          "surface-air missile",             TYPE_AA_MISSILE,          0.75,     180,  240,      13},
    {"SA-N-1 Goa",             "surface-air missile",             TYPE_AA_MISSILE,          0.22,      60,   15,      14},
    {"SA-N-3 Goblet",          "surface-air missile",             TYPE_AA_MISSILE,          0.26,      80,   30,      14},
    {"SA-N-4 Gecko",           "short range surface-air missile", TYPE_AA_MISSILE,          0.24,      16,   15,      14},
    {"SA-N-6 Grumble",         "surface-air missile",             TYPE_AA_MISSILE,          0.55,     133,   75,      14},
    {"SA-N-7 Gadfly",          "surface-air missile",             TYPE_AA_MISSILE,          0.45,      70,   25,      14},
    {"SA-N-9 Gauntlet",        "short range surface-air missile", TYPE_AA_MISSILE,           0.5,      15,   12,      14},
    {"CH-SA-4",                "short range surface-air missile", TYPE_AA_MISSILE,          0.35,      15,   12,      14},
    {"CH-SA-6",                "surface-air missile",             TYPE_AA_MISSILE,          0.55,     133,   90,      14},
    {"MIM-23 Hawk",            "surface-air missile",             TYPE_AA_MISSILE,           0.3,      54,   25,      13},
    {"MIM-23B I-Hawk",         "surface-air missile",             TYPE_AA_MISSILE,           0.4,      74,   40,      13},
    {"MIM-23C I-Hawk",         "surface-air missile",             TYPE_AA_MISSILE,          0.46,      74,   40,      13},
    {"MIM-104A Patriot",       "surface-air missile",             TYPE_AA_MISSILE,          0.55,      91,   70,      13},
    {"MIM-104B Patriot PAC-1", "surface-air missile",             TYPE_AA_MISSILE,           0.6,      91,   70,      13},
    {"MIM-104C Patriot PAC-2", "surface-air missile",             TYPE_AA_MISSILE,          0.68,      84,  160,      13},
    {"RIM-2 Terrier",          "surface-air missile",             TYPE_AA_MISSILE,          0.22,      99,   32,      15},
    {"RIM-8 Talos",            "surface-air missile",             TYPE_AA_MISSILE,          0.28,     211,   92,      15},
    {"RIM-24 Tartar",          "short range surface-air missile", TYPE_AA_MISSILE,          0.24,      59,   16,      15},
    {"RIM-7 Sea Sparrow",      "short range surface-air missile", TYPE_AA_MISSILE,          0.35,      39,   19,      15},
    {"RIM-66 Standard",        "surface-air missile",             TYPE_AA_MISSILE,          0.45,      62,   74,      15},
    {"RIM-116 RAM",            "short range surface-air missile", TYPE_AA_MISSILE,          0.65,    11.3,    9,      15},
    {"Sea Slug",               "surface-air missile",             TYPE_AA_MISSILE,          0.16,      91,   27,      15},
    {"Seacat",                 "short range surface-air missile", TYPE_AA_MISSILE,          0.14,      18,    5,      15},
    {"Sea Dart",               "surface-air missile",             TYPE_AA_MISSILE,           0.4,      22,   74,      15},
    {"Crotale",                "short range surface-air missile", TYPE_AA_MISSILE,           0.4,      15,   11,      15},
    {"HQ-10",                  "short range surface-air missile", TYPE_AA_MISSILE,          0.62,      10,    9,      15},

    // Anti-tank missiles.
    {"AT-11 Sniper",           "anti-tank missile",               TYPE_AG_MISSILE,          0.65,     4.5,    5,       6},
    {"AT-9 Spiral-2",          "anti-tank missile",               TYPE_AG_MISSILE,          0.65,     7.4,    6,       6},
    {"AT-8 Songster",          "anti-tank missile",               TYPE_AG_MISSILE,           0.5,     4.5,    4,       6},
    {"AT-6 Spiral",            "anti-tank missile",               TYPE_AG_MISSILE,          0.55,     5.3,    5,       6},
    {"AT-3 Sagger",            "anti-tank missile",               TYPE_AG_MISSILE,          0.25,     2.6,    3,       6},
    {"AT-2 Swatter",           "anti-tank missile",               TYPE_AG_MISSILE,          0.22,     5.4,  2.5,       6},
    {"MGM-51 Shillelagh",      "anti-tank missile",               TYPE_AG_MISSILE,           0.3,     6.8,    3,       6},

    // Torpedoes and anti-submarine weapons.
    {"Mk. 34 Torpedo",         "homing torpedo",                  TYPE_TORPEDO,             0.22,     500,    1,       4},
    {"Mk. 46 Torpedo",         "homing torpedo",                  TYPE_TORPEDO,             0.35,     430,    1,       4},
    {"APR-1",                  "homing torpedo",                  TYPE_TORPEDO,              0.3,      80,    1,       4},
    {"A244-S Torpedo",         "homing torpedo",                  TYPE_TORPEDO,             0.42,      45,    1,       4},
    {"ET52 Torpedo",           "homing torpedo",                  TYPE_TORPEDO,             0.38,      34,    1,       4},
    {"RAT-52",                 "rocket-powered homing torpedo",   TYPE_TORPEDO,             0.24,     230,    1,       4},
    {"Depth Charge",           "anti-submarine weapon",           TYPE_DEPTH_CHARGE,      PRESET,  PRESET,    1,       1},
    {"RUR-5 ASROC",            "anti-submarine missile",          TYPE_ASUB_MISSILE,        0.35,     430,   19,      19},
    {"RUM-139 VL-ASROC",       "anti-submarine missile",          TYPE_ASUB_MISSILE,        0.65,     430,   22,      19},
    {"UDAV-1",                 "anti-submarine rocket launcher",  TYPE_ASUB_MISSILE,        0.21,      44,    1,      20},
    {"SS-N-14 Silex",          "anti-submarine missile",          TYPE_ASUB_MISSILE,         0.4,    2445,   68,      20},
    {"SS-N-15 Starfish",       "anti-submarine missile",          TYPE_ASUB_MISSILE,        0.42,    2445,   45,      20},
    {"SUW-N-1",                "anti-submarine missile",          TYPE_ASUB_MISSILE,         0.3,    2445,   24,      20},
    {"Ikara",                  "anti-submarine missile",          TYPE_ASUB_MISSILE,        0.38,     430,   19,      19},

    // Anti-ship missiles.
    {"AGM-84 Harpoon",         "anti-ship missile",               TYPE_AS_MISSILE,          0.45,     221,  220,      10},
    {"RGM-84 Harpoon",         "anti-ship missile",               TYPE_AS_MISSILE,          0.45,     221,  140,      11},
    {"UGM-84 Harpoon",         "anti-ship missile",               TYPE_AS_MISSILE,          0.45,     221,  140,      11},
    {"Hsiung Feng II",         "anti-ship missile",               TYPE_AS_MISSILE,           0.4,     180,  160,      11},
    {"Exocet MM38",            "anti-ship missile",               TYPE_AS_MISSILE,           0.4,     165,   42,      11},
    {"CSS-N-1 Scrubbrush",     "anti-ship missile",               TYPE_AS_MISSILE,           0.2,     454,   40,      12},
    {"CSS-N-2 Safflower",      "anti-ship missile",               TYPE_AS_MISSILE,          0.22,     513,   95,      12},
    {"CSS-N-4 Sardine",        "anti-ship missile",               TYPE_AS_MISSILE,          0.35,     165,   42,      12},
    {"CSS-N-8 Saccade",        "anti-ship missile",               TYPE_AS_MISSILE,          0.42,     165,  120,      12},
    {"SS-N-1 Scrubber",        "anti-ship missile",               TYPE_AS_MISSILE,          0.15,     750,   68,      12},
    {"SS-N-2 Styx",            "anti-ship missile",               TYPE_AS_MISSILE,          0.25,     454,   40,      12},
    {"SS-N-7 Starbright",      "anti-ship missile",               TYPE_AS_MISSILE,          0.28,     500,   65,      12},
    {"SS-N-9 Siren",           "anti-ship missile",               TYPE_AS_MISSILE,          0.32,     500,  110,      12},
    {"SS-N-12 Sandbox",        "anti-ship missile",               TYPE_AS_MISSILE,          0.32,    1000,  550,      12},
    {"SS-N-19 Shipwreck",      "anti-ship missile",               TYPE_AS_MISSILE,           0.4,     750,  625,      12},
    {"SS-N-21 Sampson",        "anti-ship missile",               TYPE_AS_MISSILE,           0.4,     900, 3000,      12},
    {"SS-N-22 Sunburn",        "anti-ship missile",               TYPE_AS_MISSILE,          0.45,     300,  120,      12},
    {"SS-N-25 Switchblade",    "anti-ship missile",               TYPE_AS_MISSILE,          0.42,     145,  130,      12},
    {"Sea Skua",               "anti-ship missile",               TYPE_AS_MISSILE,          0.45,      30,   25,      10},
    {"Type 80",                "anti-ship missile",               TYPE_AS_MISSILE,          0.42,     150,   50,      10},
    {"YJ-8",                   "anti-ship missile",               TYPE_AS_MISSILE,          0.35,     165,   42,      10},

    // Cruise missiles.
    {"BGM-109 Tomahawk",       "multi-purpose cruise missile",    TYPE_MULTIROLE_MISSILE,   0.65,     221, 2500,      16},
    {"SS-N-3 Shaddock",        "multi-purpose cruise missile",    TYPE_MULTIROLE_MISSILE,    0.2,    1000,  450,      17},
    {"Kh-22",                  "multi-purpose cruise missile",    TYPE_MULTIROLE_MISSILE,   0.25,    1000,  600,       6},
    {"Kh-55",                  "multi-purpose cruise missile",    TYPE_MULTIROLE_MISSILE,   0.55,     410, 2500,       6},
    {"Kh-59",                  "multi-purpose cruise missile",    TYPE_MULTIROLE_MISSILE,    0.6,     320,  200,       6},
    {"Kalibr 3M-14AE",         "multi-purpose cruise missile",    TYPE_MULTIROLE_MISSILE,   0.75,     450,  300,       6},
};
// clang-format on

std::vector<Munition> BuildMunitions() {
    // Starts empty and grows without a reserve. While it grows, its elements may be moved to a
    // larger buffer, so no pointer or reference to a Munition may be kept from inside the loop.
    // That is harmless here because nothing outside sees the vector until it is complete, and it
    // is not changed afterwards.
    std::vector<Munition> munitions;
    // Walks the rows from top to bottom, and that order becomes the numbering. The section
    // comments in the list are only for the reader and leave no trace in the result. Adding a row
    // at the end keeps all existing indexes, whereas inserting one higher up raises the index of
    // every row below it by one. Any code that stores an index as a number, and does not look
    // munitions up by name, would feel that change.
    for (const MunitionRow& row : ROWS) {
        // Each member is named so that the three float figures cannot be mixed up on the way,
        // which a positional list would allow without a word from the compiler. C++20 requires the
        // designators to follow the order in which MunitionFigures declares its members, so
        // reordering that type means reordering these lines. The object lasts for one pass of the
        // loop only, so a Munition may keep its values but not a reference to it.
        const MunitionFigures figures{.Name = row.Name,
                                      .Description = row.Description,
                                      .Type = row.Type,
                                      .PH = row.PH,
                                      .WarheadSize = row.WarheadSize,
                                      .Range = row.Range,
                                      .ActionDisplayEffectIndex = row.Effect};
        // The size is read before the new element goes in, so it equals the position that the
        // element is about to take. For M117 the vector is empty and the index is 0; FAB-250 gets
        // 1; Mk. 82, with thirteen rows above it, gets 13. This keeps the rule that table[i] has
        // index i, which would break if a row were skipped after being counted or if the vector
        // were sorted later. The cast is needed because size() is unsigned and the index is an
        // int.
        munitions.emplace_back(static_cast<int>(munitions.size()), figures);
    }
    // Returning the local by name lets the compiler build it in place or move it, so the elements
    // are not copied one by one. Even when it is moved, the new vector takes over the same buffer.
    return munitions;
}

}  // namespace

// Gives read-only access to the one table, without copying it. Callers may keep pointers to its
// elements, as the vehicle table does, because the vector is const once built and its buffer stays
// put until the program's static objects are destroyed. Every call returns a span over the same
// elements, so an index or address taken from one call is valid for another.
std::span<const Munition> MunitionTable() {
    // Built on the first call, not at program start, so other static data can ask for it without
    // depending on the order in which source files are initialised. The language guarantees that
    // the work is done once even if several threads arrive together; the others wait. If building
    // throws, the next call tries again. Nothing that BuildMunitions runs may call MunitionTable,
    // since re-entering the initialisation of a local static is undefined behaviour.
    static const std::vector<Munition> table = BuildMunitions();
    // The vector converts to a span, which is only a pointer and a length. This is sound because
    // the vector is static; a span over an ordinary local would dangle as soon as the function
    // returned.
    return table;
}

}  // namespace varnholt
