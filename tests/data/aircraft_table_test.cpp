/*
 * Checks the aircraft table as data: row numbers, names, loadouts, plausible figures and which
 * nations have aircraft at which date. Aircraft fetches a row and Carried spells out what it takes
 * on a mission, while CanRaiseSquadron searches the whole table for a type that a nation could
 * draw. No game is set up; the tests read the table and change nothing. An edit to the table that
 * moves rows or changes the number of stores has to be matched by the figures here.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "base/calendar.h"
#include "data/tables.h"

namespace varnholt {
namespace {

// There is no range check, so the row must lie between 0 and 457.
const AircraftType& Aircraft(int row) {
    return AircraftTable()[static_cast<size_t>(row)];
}

std::string Carried(int row, OrderType mission) {
    // A null pointer stands for a mission on which the aircraft carries nothing.
    const Loadout* loadout = Aircraft(row).GetLoadout(mission);
    return loadout ? loadout->ToString() : "nothing";
}

// Whether a random squadron of the nation has an armed type to draw.
bool CanRaiseSquadron(Nation nation, int date, bool carrierBased) {
    return std::ranges::any_of(AircraftTable(), [&](const AircraftType& type) {
        // All conditions must be met by one and the same type. A rarity of 100 or more takes a
        // type out of the draw, however well the rest fits.
        return type.Nationality == nation && type.InService(date) && type.Naval == carrierBased &&
               type.Class != TRANSPORT && type.Rarity < 100;
    });
}

TEST(AircraftTable, RowsKeepTheNumbersThatSavedGamesAndOtherTablesUse) {
    // Stops the test if the size is wrong, because the loop below would otherwise read past the
    // end of a shorter table.
    ASSERT_EQ(AircraftTable().size(), 458u);
    for (int row = 0; row < 458; ++row) EXPECT_EQ(Aircraft(row).DictionaryIndex, row);

    // Spot checks along the table, which catch rows that have traded places while their numbers
    // still run in order. MiG-17PF occurs twice, for opposite sides, so a name alone does not
    // identify a row.
    const std::tuple<int, std::string_view, Nation, Side> landmarks[] = {
        {0, "GenericAircraft", GENERIC, AXIS}, {8, "MiG-15bis", USSR, AXIS},
        {85, "Mystère IV", FRANCE, ALLIED},    {117, "C-119 Flying Boxcar", US, ALLIED},
        {203, "Yak-38", USSR, AXIS},           {302, "SA 321 Super Frelon", FRANCE, ALLIED},
        {349, "MiG-17PF", INDONESIA, AXIS},    {372, "MiG-17PF", INDONESIA_NEW_ORDER, ALLIED},
        {457, "J-16", COMMUNIST_CHINA, AXIS},
    };
    for (const auto& [row, name, nation, side] : landmarks) {
        EXPECT_EQ(std::tie(Aircraft(row).Name, Aircraft(row).Nationality, Aircraft(row).Team),
                  std::tie(name, nation, side));
    }
}

TEST(AircraftTable, EveryMunitionThatALoadoutNamesExists) {
    size_t stores = 0;
    std::set<const Munition*> munitions;
    for (const AircraftType& type : AircraftTable()) {
        // The braces copy the loadouts, but the set collects the munition pointers inside them,
        // which stay the same in each copy and so count a shared munition once.
        for (const auto& loadout : {type.Loadout, type.CAPLoadout, type.NavalStrikeLoadout, type.SEADLoadout}) {
            if (!loadout) continue;
            stores += loadout->Stores.size();
            for (const Loadout::Store& store : loadout->Stores) munitions.insert(store.Munition);
        }
    }
    // A loadout drops a store whose name is misspelt.
    EXPECT_EQ(stores, 1020u);
    // The number of different munitions complements the count of stores, which would stay the same
    // if one valid name were replaced by another.
    EXPECT_EQ(munitions.size(), 120u);
}

TEST(AircraftTable, MissionLoadoutsSuitTheirMissions) {
    for (const AircraftType& type : AircraftTable()) {
        SCOPED_TRACE(type.DictionaryIndex);
        // Reads as "if there is such a loadout, it can hit this target", so types without one
        // pass.
        EXPECT_TRUE(!type.NavalStrikeLoadout || type.NavalStrikeLoadout->AllowsTarget(TARGET_SHIPS));
        EXPECT_TRUE(!type.SEADLoadout || type.SEADLoadout->AllowsTarget(TARGET_RADARS));
        if (!type.CAPLoadout) continue;
        for (const Loadout::Store& store : type.CAPLoadout->Stores) EXPECT_EQ(store.Munition->Type, TYPE_AA_MISSILE);
    }
}

TEST(AircraftTable, MissionsWithoutALoadoutOfTheirOwnCarryTheDefault) {
    const int yak38 = 203;
    EXPECT_EQ(Carried(yak38, ORDER_CAP), "4x R-60");
    EXPECT_EQ(Carried(yak38, ORDER_NAVALSTRIKE), "2x Kh-23 Grom, 2x R-60");
    // There is no loadout for this mission, so the default with its bombs is used, unlike the two
    // missions above.
    EXPECT_EQ(Carried(yak38, ORDER_SEAD), "2x FAB-500, 2x R-60");

    const int wessex = 433;
    EXPECT_EQ(Carried(wessex, ORDER_NAVALSTRIKE), "1x Mk. 46 Torpedo");
    // With neither a CAP loadout nor a default to fall back on, GetLoadout gives null.
    EXPECT_EQ(Carried(wessex, ORDER_CAP), "nothing");
}

TEST(AircraftTable, BombLoadCountsAllOfTheDefaultLoadoutAndNothingElse) {
    // Row 433, the Wessex above, comes to 0 although it carries a torpedo against ships: loadouts
    // for special missions are left out of the sum.
    const std::pair<int, float> bombLoads[] = {
        {1, 840},    {3, 875.7f}, {5, 0},       {49, 4296.25f},  {231, 16887.5f},
        {234, 5047}, {238, 6895}, {263, 59.5f}, {342, 1531.25f}, {433, 0},
    };
    for (const auto& [row, bombLoad] : bombLoads) EXPECT_NEAR(Aircraft(row).BombLoad, bombLoad, 0.01f) << row;
}

TEST(AircraftTable, ColumnsHoldPlausibleFigures) {
    const int carrierBearcat = 163;  // Holds its row number, but never serves.
    for (const AircraftType& type : AircraftTable().subspan(1)) {
        SCOPED_TRACE(type.DictionaryIndex);
        // Comparing two truths demands both directions: service must start before it ends for all
        // types except this one, and must not do so for this one. The next line ties a
        // maneuverability of 100 to helicopters in the same way.
        EXPECT_EQ(type.IntroDate < type.OutroDate, type.DictionaryIndex != carrierBearcat);
        EXPECT_EQ(type.Maneuverability == 100, type.Class == HELICOPTER);
        EXPECT_TRUE(type.Speed >= 82 && type.Speed <= (type.Class == HELICOPTER ? 222 : 1910));
        EXPECT_TRUE(type.Range >= 310 && type.Range <= 15000);
        EXPECT_TRUE(type.MaxAltitude >= 3000 && type.MaxAltitude <= 26000);
        // A type without armament must say "None", but the reverse is not demanded: one with
        // armament may have any text.
        EXPECT_TRUE(type.Armament > 0 || type.ArmString == "None");
        EXPECT_TRUE(type.DefensiveArmament > 0 || type.ArmDefString == "None");
        EXPECT_TRUE(type.ASW > 0 || type.Class != ANTI_SUBMARINE);
    }
}

TEST(AircraftTable, AirForcesHaveAircraftInTheirCampaigns) {
    const std::pair<int, std::vector<Nation>> airForces[] = {
        {DateInt(10, 1945), {BRITAIN, DUTCH, INDONESIA, JAPANESE_HOLDOUTS}},
        {DateInt(1, 1948), {REPUBLIC_OF_CHINA, FRANCE, BRITAIN, AUSTRALIA}},
        {DateInt(6, 1950), {US, BRITAIN, FRANCE, USSR, NORTH_KOREA, COMMUNIST_CHINA}},
        {DateInt(1, 1965), {US, BRITAIN, SOUTH_VIETNAM, NORTH_VIETNAM, THAILAND, PORTUGAL, INDONESIA}},
        {DateInt(1, 1972), {US, SOUTH_VIETNAM, NORTH_VIETNAM}},
        {DateInt(1, 1975), {AUSTRALIA, PORTUGAL, INDONESIA_NEW_ORDER}},
    };
    for (const auto& [date, nations] : airForces) {
        for (const Nation nation : nations) {
            EXPECT_TRUE(CanRaiseSquadron(nation, date, false)) << Nations::GetName(nation) << " " << YearOfIndex(date);
        }
    }
    for (const Nation navy : {US, BRITAIN, AUSTRALIA, FRANCE}) {
        EXPECT_TRUE(CanRaiseSquadron(navy, DateInt(6, 1950), true)) << Nations::GetName(navy);
    }
}

TEST(AircraftTable, LaosAndCambodiaHaveNoAircraftWhenTheVietnamWarOpens) {
    // DateInt counts in months, so subtracting 1 gives the month before. Cambodia must have
    // nothing in March 1965 and something in April, which pins the opening date exactly.
    for (const auto& [nation, firstMonth] :
         {std::pair{KINGDOM_OF_CAMBODIA, DateInt(4, 1965)}, std::pair{KINGDOM_OF_LAOS, DateInt(12, 1966)}}) {
        EXPECT_FALSE(CanRaiseSquadron(nation, firstMonth - 1, false));
        EXPECT_TRUE(CanRaiseSquadron(nation, firstMonth, false));
    }
}

}  // namespace
}  // namespace varnholt
