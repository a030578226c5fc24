/*
 * Builds the shared table of tanks, armoured cars, rocket trucks and missile launchers. Each row
 * gives a vehicle's figures and names its weapons and, for some, a missile. On the first request
 * the names are looked up in the weapon and munition tables and replaced by pointers, and each
 * vehicle is numbered by its place in the list. Those two tables are therefore built no later than
 * this one, and must not ask for this one while they are being built.
 */
#include <vector>

#include "data/tables.h"

namespace varnholt {
namespace {

// A vehicle as written in the list, before its names are resolved. Because it holds a std::vector,
// the rows cannot be a constexpr array like those of the munitions, so a function creates them
// when needed. They are discarded once the table is built.
struct VehicleRow {
    // Filled from the inner braces of a row, by position: name, speed, range, weight, rounds,
    // picture and armour flag. The picture number is not the vehicle's index and may be shared, as
    // the T-72, T-72A and T-72B all use 49.
    VehicleFigures Figures;
    // Names to be found in WeaponTable(). A name is repeated once per mounting, so the Light Tank
    // lists "M1919 Browning" three times. Pure missile launchers leave the list empty.
    std::vector<std::string_view> Weapons;
    // A name from the munition table, one at most per vehicle. A row that stops after its weapons
    // leaves this member default-initialised, hence empty, and BuildVehicle then adds no munition.
    std::string_view Missile;  // Empty for most.
};

// An open-topped gun carrier gets only half the protection that its weight would give a tank.
constexpr bool LIGHT = true;
// Gives the last figure of a row a readable name, since a bare false would say little among the
// numbers. Only the SU-76M and the M56 Scorpion are marked LIGHT; every other row uses this value.
constexpr bool NORMAL = false;

// Returns a fresh copy of the rows on each call, so it is meant to be run once, by BuildVehicles.
// Missile launchers have 0 for speed, range and rounds, so code that divides by those figures must
// allow for zero. For rocket trucks the rounds match the salvo in the weapon's name: 24 for "M-13
// Rocket x24" and 16 for "M-14 Rocket x16". Row order decides the indexes, so new vehicles are
// least disruptive at the end.
std::vector<VehicleRow> VehicleRows() {
    // clang-format off
    return {
      //  name                               km/h   km  tonnes  rounds  picture  armour   weapons, missile
        {{"Light Tank",                        58, 160,   15.2,    147,      10, NORMAL}, {"37mm gun M6", "M1919 Browning", "M1919 Browning", "M1919 Browning"}},
        {{"M4A2 Sherman",                      48, 240,   31.8,     97,      14, NORMAL}, {"75mm gun M3", "Browning M2HB", "M1919 Browning", "M1919 Browning"}},
        {{"M4A3 Sherman",                      42, 161,   33.7,     71,      14, NORMAL}, {"76mm gun M1", "Browning M2HB", "M1919 Browning", "M1919 Browning"}},
        {{"Sherman Firefly",                   40, 193,   35.3,     77,      14, NORMAL}, {"QF 17-Pounder", "Browning M2HB", "M1919 Browning"}},
        {{"Churchill Crocodile",               24,  90,   39.1,    150,      15, NORMAL}, {"QF 75mm", "Flamethrower", "Besa machine gun"}},
        {{"T-34",                              53, 400,   26.5,     77,      10, NORMAL}, {"76mm F-34", "DT machine gun", "DT machine gun"}},
        {{"T-34-85",                           55, 300,     32,     60,      10, NORMAL}, {"85mm ZiS-S-53", "DT machine gun", "DT machine gun"}},
        {{"PT-76",                             44, 260,     14,     40,      11, NORMAL}, {"76mm D-56T", "SGMT machine gun"}},
        {{"PT-76B",                            44, 400,   14.6,     40,      12, NORMAL}, {"76mm D-56T", "SGMT machine gun"}},
        {{"IS-2",                              37, 240,     46,     28,      20, NORMAL}, {"122mm D25-T", "DShK", "DT machine gun", "DT machine gun", "DT machine gun"}},
        {{"IS-3",                              37, 185,   46.5,     28,      13, NORMAL}, {"122mm D25-T", "DShK", "DT machine gun"}},
        {{"T-10M",                             50, 250,     52,     30,      16, NORMAL}, {"122mm M-62-T2", "KPV machine gun", "KPV machine gun"}},
        {{"SU-76M",                            44, 320,   10.5,     76,      48, LIGHT},  {"76mm ZiS-3", "DT machine gun"}},
        {{"M10 Wolverine",                     48, 320,   29.6,     54,      14, NORMAL}, {"3-inch gun M7", "Browning M2HB"}},
        {{"ISU-122",                           37, 220,   45.5,     30,      20, NORMAL}, {"122mm D25-T", "DShK"}},
        {{"M26 Pershing",                      40, 160,   41.9,     70,      17, NORMAL}, {"90mm gun M3", "Browning M2HB", "M1919 Browning", "M1919 Browning"}},
        {{"Centurion Mk. III",                 35, 100,   50.8,     65,      22, NORMAL}, {"QF 20-Pounder", "Besa machine gun"}},
        {{"Centurion Mk. VII",                 35, 185,     51,     70,      22, NORMAL}, {"Royal Ordnance L7", "M1919 Browning", "M1919 Browning"}},
        {{"M24 Chaffee",                       56, 160,   18.4,     48,      18, NORMAL}, {"75mm gun M3", "Browning M2HB", "M1919 Browning", "M1919 Browning"}},
        {{"M46 Patton",                        48, 130,     44,     70,      19, NORMAL}, {"90mm gun M3A1", "Browning M2HB", "M1919 Browning", "M1919 Browning"}},
        {{"M48 Patton",                        45, 113,   44.7,     60,      26, NORMAL}, {"90mm gun M3A1", "Browning M2HB", "M1919 Browning"}},
        {{"M48A1 Patton",                      42, 216,   47.2,     60,      26, NORMAL}, {"90mm gun M3A1", "Browning M2HB", "M1919 Browning"}},
        {{"M48A3 Patton",                      48, 463,   48.5,     62,      26, NORMAL}, {"90mm gun M3A1", "Browning M2HB", "M73 machine gun"}},
        {{"Type 59",                           50, 440,     36,     34,      21, NORMAL}, {"100mm Type 59", "Type 54 machine gun", "Type 59T machine gun", "Type 59T machine gun"}},
        {{"Type 69",                           50, 420,   36.7,     44,      79, NORMAL}, {"100mm Type 69", "Type 54 machine gun", "Type 59T machine gun", "Type 59T machine gun"}},
        {{"Type 79",                           50, 400,   37.5,     44,      79, NORMAL}, {"105mm ZPL-83", "Type 54 machine gun", "Type 59T machine gun"}},
        {{"T-54A",                             48, 440,     36,     34,      25, NORMAL}, {"100mm D10T", "DShK", "SGMT machine gun", "SGMT machine gun"}},
        {{"T-55",                              50, 500,   36.5,     43,      25, NORMAL}, {"100mm D10T", "DShK", "SGMT machine gun"}},
        {{"TO-55",                             50, 500,   36.5,     25,      23, NORMAL}, {"100mm D10T", "Flamethrower", "SGMT machine gun"}},
        {{"M5 Stuart",                         58, 160,   15.2,    147,      75, NORMAL}, {"37mm gun M6", "M1919 Browning", "M1919 Browning", "M1919 Browning"}},
        {{"M5A1 Stuart",                       58, 160,   15.2,    147,      27, NORMAL}, {"37mm gun M6", "M1919 Browning", "M1919 Browning", "M1919 Browning"}},
        {{"T-62",                              50, 450,     37,     40,      29, NORMAL}, {"115mm U-5TS", "DShK", "PKT machine gun"}},
        {{"Chonma-ho",                         50, 450,     40,     40,      29, NORMAL}, {"115mm U-5TS", "KPV machine gun", "PKT machine gun"}},
        {{"SA-2 Launcher",                      0,   0,     15,      0,      30, NORMAL}, {}, "SA-2 Guideline"},
        {{"SA-6 Launcher",                      0,   0,     15,      0,      24, NORMAL}, {}, "SA-6 Gainful"},
        {{"SA-10 Launcher",                     0,   0,     15,      0,      64, NORMAL}, {}, "SA-10 Grumble"},
        {{"SA-20 Launcher",                     0,   0,     15,      0,      64, NORMAL}, {}, "SA-20 Gargoyle"},
        {{"SA-21 Launcher",                     0,   0,     15,      0,      64, NORMAL}, {}, "SA-21 Growler"},
        {{"BA-64B",                            80, 500,    2.4,   2800,      31, NORMAL}, {"DT machine gun"}},
        {{"M8 Greyhound",                      89, 560,    7.9,     80,      32, NORMAL}, {"37mm gun M6", "Browning M2HB", "M1919 Browning"}},
        {{"M41 Walker Bulldog",                72, 161,   23.5,     57,      33, NORMAL}, {"76mm gun M32A1", "Browning M2HB", "M1919 Browning"}},
        {{"M60",                               48, 400,     46,     57,      34, NORMAL}, {"105mm gun M68", "Browning M2HB", "M73 machine gun"}},
        {{"M60A1",                             48, 480,   47.6,     63,      34, NORMAL}, {"105mm gun M68E1", "Browning M2HB", "M73 machine gun"}},
        {{"M60A3",                             48, 480,   47.6,     63,      34, NORMAL}, {"105mm gun M68E1", "Browning M2HB", "M73 machine gun"}},
        {{"T-64",                              60, 500,     36,     40,      35, NORMAL}, {"115mm D68", "PKT machine gun"}},
        {{"T-64A",                             60, 500,     38,     28,      35, NORMAL}, {"2A46 125mm gun", "PKT machine gun", "NSVT AA machine gun"}},
        {{"T-64B",                             60, 600,   39.5,     28,      35, NORMAL}, {"2A46 125mm gun", "PKT machine gun", "NSVT AA machine gun"}, "AT-8 Songster"},
        {{"T-72",                              60, 460,     41,     39,      49, NORMAL}, {"2A46 125mm gun", "PKT machine gun", "NSVT AA machine gun"}},
        {{"T-72A",                             60, 460,   41.5,     44,      49, NORMAL}, {"2A46 125mm gun", "PKT machine gun", "NSVT AA machine gun"}},
        {{"T-72B",                             60, 500,   44.5,     45,      49, NORMAL}, {"2A46M-1 125mm gun", "PKT machine gun", "NSVT AA machine gun"}, "AT-11 Sniper"},
        {{"BMP-1",                             65, 600,   13.2,     40,      36, NORMAL}, {"2A28 73mm gun", "PKT machine gun"}, "AT-3 Sagger"},
        {{"Type 86",                           65, 600,   13.2,     40,      36, NORMAL}, {"2A28 73mm gun", "PKT machine gun"}, "AT-3 Sagger"},
        {{"Type 63",                           65, 500,   12.6,   1120,      37, NORMAL}, {"Type 54 machine gun"}},
        {{"Type 74",                           53, 300,     38,     50,      38, NORMAL}, {"Royal Ordnance L7", "Browning M2HB", "Type 74 machine gun"}},
        {{"Leopard AS1",                       65, 600,   42.4,     59,      39, NORMAL}, {"Royal Ordnance L7", "FN MAG", "FN MAG"}},
        {{"Leopard 1A1",                       65, 600,   41.5,     55,      40, NORMAL}, {"Royal Ordnance L7", "FN MAG", "FN MAG"}},
        {{"Leopard 2",                         72, 500,   55.2,     42,      80, NORMAL}, {"Rh-120 L/44", "FN MAG", "FN MAG"}},
        {{"Leopard 2A4",                       68, 550,   55.2,     42,      80, NORMAL}, {"Rh-120 L/44", "FN MAG", "FN MAG"}},
        {{"Leopard 2A6",                       68, 500,   62.3,     42,      80, NORMAL}, {"Rh-120 L/55", "FN MAG", "FN MAG"}},
        {{"MIM-23 Hawk Launcher",               0,   0,     15,      0,      41, NORMAL}, {}, "MIM-23 Hawk"},
        {{"MIM-23B I-Hawk Launcher",            0,   0,     15,      0,      41, NORMAL}, {}, "MIM-23B I-Hawk"},
        {{"MIM-23C I-Hawk Launcher",            0,   0,     15,      0,      41, NORMAL}, {}, "MIM-23C I-Hawk"},
        {{"MIM-104A Patriot Launcher",          0,   0,     15,      0,      65, NORMAL}, {}, "MIM-104A Patriot"},
        {{"MIM-104B Patriot PAC-1 Launcher",    0,   0,     15,      0,      65, NORMAL}, {}, "MIM-104B Patriot PAC-1"},
        {{"MIM-104C Patriot PAC-2 Launcher",    0,   0,     15,      0,      65, NORMAL}, {}, "MIM-104C Patriot PAC-2"},
        {{"BMD-1",                             80, 600,    7.5,     40,      42, NORMAL}, {"2A28 73mm gun", "PKT machine gun", "PKT machine gun", "PKT machine gun"}, "AT-3 Sagger"},
        {{"ASU-57",                            45, 250,    3.4,     30,      43, NORMAL}, {"Ch-51M 57mm gun"}},
        {{"M4A3E8 Sherman",                    42, 161,   33.7,     71,      14, NORMAL}, {"76mm gun M1", "Browning M2HB", "M1919 Browning", "M1919 Browning"}},
        {{"M36 Jackson",                       42, 240,   28.6,     47,      50, NORMAL}, {"90mm gun M3", "Browning M2HB"}},
        {{"T-44A",                             53, 240,   31.8,     58,      51, NORMAL}, {"85mm ZiS-S-53", "DT machine gun", "DT machine gun"}},
        {{"M1 Abrams",                         72, 498,     54,     55,      55, NORMAL}, {"105mm gun M68E1", "Browning M2HB", "M240 machine gun", "M240 machine gun"}},
        {{"M1A1 Abrams",                       67, 465,     57,     40,      55, NORMAL}, {"120mm gun M256", "Browning M2HB", "M240 machine gun", "M240 machine gun"}},
        {{"Chieftain Mk. II",                  40, 500,     55,     53,      56, NORMAL}, {"Royal Ordnance L11", "L7 machine gun", "L7 machine gun"}},
        {{"Challenger 1",                      56, 450,     62,     52,      82, NORMAL}, {"Royal Ordnance L11", "L7 machine gun", "L7 machine gun"}},
        {{"Challenger 2",                      59, 550,   62.5,     50,      82, NORMAL}, {"Royal Ordnance L30", "L7 machine gun", "L7 machine gun"}},
        {{"Type 97 Chi-Ha",                    38, 210,     15,    100,      57, NORMAL}, {"Type 97 57mm gun", "Type 97 machine gun", "Type 97 machine gun"}},
        {{"Type 95 Ha-Go",                     45, 209,    7.3,     60,      58, NORMAL}, {"Type 94 37mm gun", "Type 97 machine gun", "Type 97 machine gun"}},
        {{"Ferret Mk. 1",                      93, 310,    3.7,   2000,      59, NORMAL}, {"M1919 Browning"}},
        {{"M551 Sheridan",                     70, 560,   15.2,     20,      60, NORMAL}, {"152mm gun M81E1", "Browning M2HB", "M73 machine gun"}, "MGM-51 Shillelagh"},
        {{"M56 Scorpion",                      45, 230,    7.1,     29,      61, LIGHT},  {"90mm gun M3"}},
        {{"AMX-30",                            65, 600,     36,     57,      62, NORMAL}, {"CN 105 F1", "20mm F2 cannon", "NF1 machine gun"}},
        {{"FV101 Scorpion",                    72, 644,      8,     40,      63, NORMAL}, {"76mm gun L23A1", "L7 machine gun"}},
        {{"Bob Semple Mk. 2",                  75, 900,     90,    140,      55, NORMAL}, {"120mm autocannon", "Browning M2HB", "Browning M2HB"}, "BGM-109 Tomahawk"},
        {{"K1",                                65, 500,   51.1,     47,      66, NORMAL}, {"105mm gun M68E1", "Browning M2HB", "M240 machine gun", "M240 machine gun"}},
        {{"M132 Armored Flamethrower",         64, 480,   10.8,     32,      67, NORMAL}, {"Flamethrower", "M73 machine gun"}},
        {{"M2 Bradley",                        66, 480,   22.7,    900,      71, NORMAL}, {"25mm M242 chain gun", "M240 machine gun"}, "BGM-71 TOW"},
        {{"M2A2 Bradley",                      61, 400,   27.2,    900,      71, NORMAL}, {"25mm M242 chain gun", "M240 machine gun"}, "BGM-71D TOW 2"},
        {{"T-80B",                             70, 335,   42.5,     38,      72, NORMAL}, {"2A46 125mm gun", "PKT machine gun", "NSVT AA machine gun"}, "AT-8 Songster"},
        {{"T-80U",                             70, 335,     46,     45,      72, NORMAL}, {"2A46M-1 125mm gun", "PKT machine gun", "NSVT AA machine gun"}, "AT-11 Sniper"},
        {{"AMX-13/75",                         60, 400,   14.5,     37,      73, NORMAL}, {"SA 50 L/61", "NF1 machine gun"}},
        {{"AMX-13",                            60, 350,     15,     32,      74, NORMAL}, {"SA 50 L/61", "NF1 machine gun"}},
        {{"BM-13 'Katyusha'",                  60, 200,    3.5,     24,      76, NORMAL}, {"M-13 Rocket x24"}},
        {{"BM-14",                             65, 385,    8.2,     16,      76, NORMAL}, {"M-14 Rocket x16"}},
        {{"BM-21 Grad",                        75, 405,   13.7,     40,      77, NORMAL}, {"Grad Rocket x40"}},
        {{"PHL-81",                            75, 405,   13.7,     40,      77, NORMAL}, {"Grad Rocket x40"}},
    };
    // clang-format on
}

// Resolves one row into a finished vehicle. The T-72B, for example, ends up with three weapon
// pointers and one munition pointer, for the AT-11 Sniper, while the T-72A has three weapons and
// an empty munition list.
VehicleType BuildVehicle(int index, const VehicleRow& row) {
    // Raw pointers, because the vehicle does not own its weapons. Vehicles that name the same
    // weapon refer to it through the shared table, which has to outlive them.
    std::vector<const WeaponType*> weapons;
    // The final count is known, so one allocation is enough. For a launcher with no weapons this
    // reserves nothing.
    weapons.reserve(row.Weapons.size());
    // Keeps the order and the repeats of the row, so the Light Tank gets four pointers, the last
    // three from the same name. Renaming an entry in the weapon table means renaming it in the
    // rows as well.
    for (std::string_view name : row.Weapons) weapons.push_back(GetWeaponTypeByName(WeaponTable(), name));

    // A list although a row can name only one missile, so it ends with either no element or one.
    std::vector<const Munition*> munitions;
    // The check keeps an empty name from being looked up, so a vehicle without a missile gets an
    // empty list, not an entry for a failed search. The BMP-1, Type 86 and BMD-1 all ask for "AT-3
    // Sagger" and so share that row of the munition table.
    if (!row.Missile.empty()) munitions.push_back(GetMunition(MunitionTable(), row.Missile));
    // The two local lists are moved, handing over their buffers, and must not be used after this
    // point. The row is const, so nothing can be moved out of its figures.
    return {index, row.Figures, std::move(weapons), std::move(munitions)};
}

// Runs the rows through BuildVehicle in list order, leaving none out, so that a vehicle's index is
// also its position in the result.
std::vector<VehicleType> BuildVehicles() {
    // May reallocate as it grows, so addresses of vehicles are not fixed until the loop has ended.
    std::vector<VehicleType> vehicles;
    // The loop keeps the temporary returned by VehicleRows() alive until it finishes, so the row
    // references stay valid throughout. The size is read before each push: the Light Tank gets 0,
    // the M4A2 Sherman 1 and the T-34 5.
    for (const VehicleRow& row : VehicleRows())
        vehicles.push_back(BuildVehicle(static_cast<int>(vehicles.size()), row));
    // Built in place or moved out, so the vehicles are not copied again.
    return vehicles;
}

}  // namespace

// Read-only view of the one vehicle table. Pointers and indexes taken from it hold for later
// calls, as the table is never changed after it is built.
std::span<const VehicleType> VehicleTable() {
    // Created once, on the first call, with other threads waiting until it is ready. The munition
    // table is completed during this initialisation, and statics are destroyed in reverse order of
    // completion, so it is still there when the vehicles that point into it are destroyed.
    static const std::vector<VehicleType> table = BuildVehicles();
    // Only a pointer and a length are returned; the vector behind them is static and so outlasts
    // the call.
    return table;
}

}  // namespace varnholt
