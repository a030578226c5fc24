/*
 * Pins the built-in weapon, munition, vehicle and division tables: row counts, name lookups, links
 * between the tables, derived ratings and service dates. Divisions refer to vehicles and weapons,
 * and vehicles to weapons and munitions, so a change in one table can fail a test of another. The
 * expected figures are written out by hand, and a deliberate change to the data has to be made
 * here too. Where a lookup reports trouble only through the log, a LogCapture must exist before
 * the calls.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "base/calendar.h"
#include "data/ground/equipment_sets.h"
#include "data/tables.h"
#include "support/log_capture.h"

namespace varnholt {
namespace {

// The name must be in the table, because the result is dereferenced at once.
const Munition& MunitionNamed(std::string_view name) {
    return *GetMunition(MunitionTable(), name);
}

const VehicleType& VehicleNamed(std::string_view name) {
    return *GetVehicleTypeByName(VehicleTable(), name);
}

// A repeated name would hide the later row from every lookup.
template <typename Record>
void ExpectEveryRowFoundByName(std::span<const Record> table, size_t rows) {
    EXPECT_EQ(table.size(), rows);
    // Compares addresses, not contents: of two rows with one name, the second would get the first
    // one's address back and fail.
    for (const Record& record : table) EXPECT_EQ(FindByName(table, record.Name), &record) << record.Name;
}

// Guerrilla types count only for MALAYAN_NLA. Any other nation needs an ordinary type in service
// on the date, even if it also has guerrillas.
bool CanRaiseDivision(Nation nation, int date) {
    return std::ranges::any_of(DivisionTable(), [&](const DivisionType& type) {
        return type.Nationality == nation && type.InService(date) && (!type.Guerilla || nation == MALAYAN_NLA);
    });
}

TEST(GroundTables, EveryWeaponMunitionAndVehicleIsFoundByItsName) {
    ExpectEveryRowFoundByName(WeaponTable(), 132);
    ExpectEveryRowFoundByName(MunitionTable(), 183);
    ExpectEveryRowFoundByName(VehicleTable(), 95);
}

TEST(GroundTables, EveryNameThatARowRefersToResolves) {
    for (const VehicleType& vehicle : VehicleTable()) {
        // A null pointer in these lists is a name that found no row. Other tests here follow such
        // pointers without a check, so this is the test to read first when several fail.
        EXPECT_EQ(std::ranges::count(vehicle.Weapons, nullptr), 0) << vehicle.Name;
        EXPECT_EQ(std::ranges::count(vehicle.Munitions, nullptr), 0) << vehicle.Name;
    }
    for (const DivisionType& type : DivisionTable()) {
        EXPECT_EQ(std::ranges::count(type.Vehicle, nullptr, &VehicleUsage::Vehicle), 0) << type.Index;
        EXPECT_EQ(std::ranges::count(type.Equipment, nullptr, &DivisionEquipment::Weapon), 0) << type.Index;
    }
}

TEST(GroundTables, EquipmentSetsArmEveryMan) {
    ASSERT_EQ(DivisionEquipmentSets().size(), 3u);
    for (const EquipmentSet& set : DivisionEquipmentSets()) {
        float armed = 0;
        // A share without a weapon counts as -1, which the tolerance cannot hide: shares of 0.6
        // and 0.4 with the second unresolved give -0.4 instead of 1. The tolerance is there for
        // rounded shares, such as three of 0.333 that add up to 0.999.
        for (const DivisionEquipment& share : set) armed += share.Weapon != nullptr ? share.Proportion : -1;
        EXPECT_NEAR(armed, 1, 0.002);
    }
}

TEST(WeaponTable, RatingsFollowFromCalibreAndMuzzleVelocity) {
    const struct {
        std::string_view Name;
        float TargetsPerStrike, RangeFactor, Lethality;
    } cases[] = {
        {"Rifle", 1, 1.5199f, 1575.8f},
        {"Type 92 heavy machine gun", 1, 2.0552f, 33294.8f},
        {"KPV machine gun", 2.5375f, 2.2204f, 129811.3f},
        {"Type 89 'Knee mortar'", 275, 1, 187110},
        {"155mm howitzer 'Long Tom'", 3293.75f, 7.2723f, 856058.4f},
        {"20mm F2 cannon", 20, 2.8983f, 2535411},
        {"120mm autocannon", 1920, 8.6948f, 81.13e6f},
    };
    for (const auto& expected : cases) {
        const WeaponType& weapon = *GetWeaponTypeByName(WeaponTable(), expected.Name);
        EXPECT_NEAR(weapon.TargetsPerStrike, expected.TargetsPerStrike, 0.0001f) << expected.Name;
        EXPECT_NEAR(weapon.RangeFactor, expected.RangeFactor, 0.0001f) << expected.Name;
        // The margin grows with the figure, as lethality runs from about 1,576 to 81 million: 0.01
        // percent allows about 0.16 for the rifle and about 8,113 for the 120mm autocannon.
        EXPECT_NEAR(weapon.GetTLI(), expected.Lethality, expected.Lethality * 0.0001f) << expected.Name;
    }
    // Lookup is case-sensitive: "Rifle" is a row, "rifle" is not, and a miss gives a null pointer.
    EXPECT_EQ(GetWeaponTypeByName(WeaponTable(), "rifle"), nullptr);
}

// The SA-2 is the one case with a Range other than 1, so it also shows that a row's own range
// survives.
TEST(MunitionTable, UnguidedWeaponsTakeTheirKindsHitChanceAndOthersKeepTheirOwn) {
    const struct {
        std::string_view Name;
        float PH, BlastRadius, Range;
    } cases[] = {
        {"M117", 0.05f, 119.7f, 1},          {"RS-82", 0.25f, 0.315f, 1},       {"GAU-8/A", 0.5f, 35, 1},
        {"Depth Charge", 0.08f, 50, 1},      {"Mk. 34 Torpedo", 0.22f, 350, 1}, {"GBU-10 Paveway II", 0.4f, 675.5f, 1},
        {"SA-2 Guideline", 0.23f, 7, 28.7f},
    };
    for (const auto& expected : cases) {
        const Munition& munition = MunitionNamed(expected.Name);
        EXPECT_FLOAT_EQ(munition.PH, expected.PH) << expected.Name;
        EXPECT_FLOAT_EQ(munition.BlastRadius, expected.BlastRadius) << expected.Name;
        EXPECT_FLOAT_EQ(munition.Range, expected.Range) << expected.Name;
    }
}

TEST(VehicleTable, RatingsFollowFromTheWeaponsCarried) {
    const std::pair<std::string_view, float> ratings[] = {
        {"Light Tank", 112.4f},
        {"Churchill Crocodile", 183.3f},
        {"IS-2", 544.4f},
        {"SU-76M", 456.6f},
        {"BA-64B", 13.6f},
        {"T-64B", 2164.7f},
        {"Type 95 Ha-Go", 69.3f},
        {"Ferret Mk. 1", 11.9f},
        {"M56 Scorpion", 361},
        {"AMX-30", 2852.7f},
        {"Bob Semple Mk. 2", 27956.8f},
        {"M2 Bradley", 493.7f},
        {"PHL-81", 528.3f},
        {"BM-13 'Katyusha'", 177.9f},
        {"SA-2 Launcher", 0},
    };
    // The ratings above are rounded to one decimal, hence the margin of 0.05.
    for (const auto& [name, rating] : ratings) EXPECT_NEAR(VehicleNamed(name).OLI, rating, 0.05) << name;
}

TEST(VehicleTable, ArmedVehiclesRateBetweenTheFerretAndTheAmx30) {
    for (const VehicleType& vehicle : VehicleTable()) {
        // Without weapons a vehicle may rate 0, as the SA-2 Launcher does, which is below the
        // Ferret's 11.9. The Bob Semple is the one armed exception: its 27956.8 is nearly ten
        // times the AMX-30's 2852.7.
        if (vehicle.Weapons.empty() || vehicle.Name == "Bob Semple Mk. 2") continue;
        EXPECT_GE(vehicle.OLI, VehicleNamed("Ferret Mk. 1").OLI) << vehicle.Name;
        EXPECT_LE(vehicle.OLI, VehicleNamed("AMX-30").OLI) << vehicle.Name;
    }
}

TEST(VehicleTable, NoVehicleIsDrawnAsASquadGunTruckOrHorse) {
    // Sprite numbers taken by things that are not vehicles. A new vehicle needs an
    // ActionDisplayIndex outside this set.
    const std::set<int> otherSprites{0, 1, 2, 3, 5, 6, 7, 28, 44, 45, 46, 47, 69, 70};
    for (const VehicleType& vehicle : VehicleTable()) {
        EXPECT_FALSE(otherSprites.contains(vehicle.ActionDisplayIndex)) << vehicle.Name;
    }
}

// Saved games refer to a division type by row, so new types belong at the end. A row inserted at
// 60, for example, would push "Viet Minh Divisional HQ" from 86 to 87, and old saves would load
// the wrong type. The anchors are spread over the table to notice such a shift.
TEST(DivisionTable, RowsKeepTheNumbersThatSavedGamesStore) {
    // Stops the test on a wrong size, since the anchors index up to row 150 without a bounds
    // check.
    ASSERT_EQ(DivisionTable().size(), 151u);
    const std::tuple<int, std::string_view, Nation> anchors[] = {
        {0, "Division", GENERIC},
        {30, "Bataillon Étrangers de Parachutistes", FRANCE},
        {52, "Viet Cong Main Force", NORTH_VIETNAM},
        {86, "Viet Minh Divisional HQ", NORTH_VIETNAM},
        {114, "Regiment", MALAYAN_NLA},
        {150, "Brigade", EAST_TIMOR},
    };
    for (const auto& [row, name, nation] : anchors) {
        const DivisionType& type = DivisionTable()[row];
        EXPECT_EQ(std::tie(type.Index, type.Name, type.Nationality), std::tie(row, name, nation));
    }
}

TEST(DivisionTable, AbilitiesAreAsRareAsIntended) {
    const std::pair<bool DivisionFigures::*, int> counts[] = {
        {&DivisionFigures::Airborne, 17},         {&DivisionFigures::Airmobile, 4},
        {&DivisionFigures::Breakthrough, 64},     {&DivisionFigures::InfiniteSupply, 9},
        {&DivisionFigures::Guerilla, 9},          {&DivisionFigures::DefendOnly, 13},
        {&DivisionFigures::GuerillaRecruiter, 3}, {&DivisionFigures::HeliRaider, 12},
        {&DivisionFigures::SeaRaider, 7},
    };
    // The pointer to member serves as the projection, so this counts the rows in which that
    // ability is true.
    for (const auto& [ability, count] : counts) EXPECT_EQ(std::ranges::count(DivisionTable(), true, ability), count);
}

TEST(DivisionTable, OnlyAirDefenceUnitsFieldSurfaceToAirMissiles) {
    const auto shootsAtAircraft = [](const Munition* missile) { return missile->AllowTarget[TARGET_AIR]; };
    for (const DivisionType& type : DivisionTable()) {
        for (const VehicleUsage& usage : type.Vehicle) {
            // The equality works both ways: a defend-only type needs an anti-air missile on each
            // vehicle it lists, and other types may have none on any. Types without vehicles pass
            // unchecked.
            EXPECT_EQ(std::ranges::any_of(usage.Vehicle->Munitions, shootsAtAircraft), type.DefendOnly) << type.Index;
        }
    }
}

// Each pair of cases takes the last month of one vehicle and the first month of the next. In row 1
// the Chaffee still serves in August 1950 and the Sherman takes over in September.
TEST(DivisionTable, AVehicleServesUntilItsWindowEndsEvenIfItsSuccessorIsReady) {
    const std::tuple<int, int, std::string_view> cases[] = {
        {1, DateInt(8, 1950), "M24 Chaffee"},         {1, DateInt(9, 1950), "M4A3 Sherman"},
        {16, DateInt(4, 1952), "M4A3 Sherman"},       {16, DateInt(5, 1952), "M46 Patton"},
        {15, DateInt(4, 1974), "M48A3 Patton"},       {15, DateInt(5, 1974), "M60A1"},
        {135, DateInt(9, 1985), "Leopard 1A1"},       {135, DateInt(10, 1985), "Leopard 2A4"},
        {12, DateInt(7, 1970), "M41 Walker Bulldog"}, {12, DateInt(8, 1970), "M5A1 Stuart"},
    };
    for (const auto& [row, date, name] : cases) EXPECT_EQ(DivisionTable()[row].GetVehicle(date).Name, name) << row;
}

TEST(DivisionTable, EveryTypeWithArmourHasAVehicleInEveryMonth) {
    const LogCapture log;
    for (const DivisionType& type : DivisionTable()) {
        if (type.MaxArmour == 0) continue;
        // The result is dropped on purpose, as a month without a vehicle shows up in the log.
        // Dates count months, so this asks for 105 years of 12 months, 1260 calls for each type
        // with armour.
        for (int date = DateInt(1, 1945); date < DateInt(1, 2050); ++date) type.GetVehicle(date);
    }
    // Comparing with an empty list, rather than testing for emptiness, prints the complaints when
    // it fails.
    EXPECT_EQ(log.Complaints, std::vector<std::string>{});
}

TEST(DivisionTable, EveryNationCanRaiseDivisionsThroughoutTheWars) {
    std::set<Nation> nations;
    for (const DivisionType& type : DivisionTable()) {
        // Types whose Nationality is not a real nation are left out, as nobody raises divisions
        // for them by name.
        if (IsNation(type.Nationality)) nations.insert(type.Nationality);
    }
    EXPECT_EQ(nations.size(), 42u);
    for (Nation nation : nations) {
        // October stands for the whole year, which makes 56 checks for each of the 42 nations.
        for (int year = 1945; year <= 2000; ++year) {
            EXPECT_TRUE(CanRaiseDivision(nation, DateInt(10, year))) << Nations::GetName(nation) << " in " << year;
        }
    }
}

TEST(DivisionTable, TheVietMinhHaveNoTanks) {
    for (const DivisionType& type : DivisionTable()) {
        // NORTH_VIETNAM also covers the Viet Minh, so only the start date tells them apart: a type
        // with armour may not begin before January 1955.
        if (type.Nationality != NORTH_VIETNAM || type.MaxArmour == 0) continue;
        EXPECT_GE(type.StartDate, DateInt(1, 1955)) << type.Index;
    }
}

}  // namespace
}  // namespace varnholt
