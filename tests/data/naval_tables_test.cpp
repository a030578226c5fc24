/*
 * Pins the warship and task force tables and the self-check that compares them. Saved games know a
 * warship class by its row and a task force template by its name, so the tests guard order in the
 * one table and distinct names in the other. The self-check logs a complaint for a class that no
 * template asks for, and its tests read the result from a LogCapture that must be created before
 * the call.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/calendar.h"
#include "data/naval/self_check.h"
#include "data/tables.h"
#include "support/log_capture.h"

namespace varnholt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(WarshipTable, EveryClassStandsAtTheRowThatSavedGamesKnowItBy) {
    ASSERT_EQ(WarshipTable().size(), 340u);
    int row = 0;
    for (const WarshipType& type : WarshipTable()) EXPECT_EQ(type.DictionaryIndex, row++) << type.Name;
}

TEST(WarshipTable, HoldsEveryNavysClassesOnItsSide) {
    std::map<Nation, int> classes;
    for (const WarshipType& type : WarshipTable()) {
        ++classes[type.Nationality];
        // A placeholder is put on the AXIS side whatever its nationality; for other rows the side
        // follows from the nation.
        EXPECT_EQ(type.Team, type.IsPlaceholder() ? AXIS : Nations::GetTeam(type.Nationality)) << type.Name;
    }
    // The counts add up to the 340 rows. A class that moves to another navy changes two of them.
    const std::map<Nation, int> expected = {
        {USSR, 71},     {US, 47},        {FRANCE, 36},          {BRITAIN, 33},     {JAPAN, 33},
        {DUTCH, 24},    {AUSTRALIA, 14}, {COMMUNIST_CHINA, 22}, {SOUTH_KOREA, 10}, {REPUBLIC_OF_CHINA, 17},
        {THAILAND, 10}, {CANADA, 7},     {NORTH_KOREA, 7},      {NEW_ZEALAND, 5},  {SOUTH_VIETNAM, 2},
        {COLOMBIA, 1},  {GENERIC, 1}};
    EXPECT_EQ(classes, expected);
}

// Several rows may share a class name, and the lookup returns the earliest. Reordering such rows
// would change which one a name means.
TEST(WarshipTable, ARepeatedClassNameFindsItsFirstRow) {
    const std::pair<std::string_view, int> cases[] = {{"Fletcher-Class", 2}, {"S-Class", 37},
                                                      {"Kirov-Class", 70},   {"Battle-Class", 100},
                                                      {"Tribal-Class", 102}, {"Kongō-Class", 116}};
    for (const auto& [name, row] : cases)
        EXPECT_EQ(GetShipTypeByName(WarshipTable(), name), &WarshipTable()[row]) << name;
}

TEST(WarshipTable, FiguresLandInTheirOwnFields) {
    const WarshipType& cruiser = WarshipTable()[65];
    EXPECT_EQ(cruiser.Name, "Ticonderoga-Class");
    EXPECT_EQ(cruiser.ArmamentDescription, "2x5\"");
    // The figures within each array all differ, so two swapped columns would fail. There are two
    // arrays because std::array deduces a single element type, and the extra parentheses keep the
    // commas in braces from splitting the macro's arguments.
    EXPECT_THAT((std::array{cruiser.Speed, cruiser.Tonnage, cruiser.GunPower, cruiser.Torpedo, cruiser.AA, cruiser.ASW,
                            cruiser.NoiseLevel}),
                ElementsAre(32.5f, 9800, 50, 60, 8, 1, 160));
    EXPECT_THAT((std::array{cruiser.SquadronCapacity, cruiser.AircraftType, cruiser.Crew, cruiser.CIWS,
                            cruiser.IntroDate, cruiser.OutroDate}),
                ElementsAre(1, 429, 330, 2, DateInt(1, 1983), DateInt(12, 2027)));
    // A missing loadout becomes a text, so the test fails with a message instead of following a
    // null pointer.
    EXPECT_EQ(cruiser.Loadout ? cruiser.Loadout->ToString() : "no loadout",
              "68x RIM-66 Standard, 20x RUR-5 ASROC, 8x RGM-84 Harpoon");

    EXPECT_EQ(std::ranges::count(WarshipTable(), true, &WarshipType::Submarine), 53);
    EXPECT_EQ(std::ranges::count(WarshipTable(), true, &WarshipType::NuclearCapable), 8);
}

TEST(WarshipTable, EveryMissileIsInTheMunitionTable) {
    std::size_t stores = 0;
    for (const WarshipType& type : WarshipTable()) stores += type.Loadout ? type.Loadout->Stores.size() : 0;
    // The total is the whole check: a missile that did not reach its class's loadout would lower
    // it.
    EXPECT_EQ(stores, 193u);
}

TEST(WarshipTable, EveryClassHasDistinctShipNamesWithHullNumbersSpelledOut) {
    std::size_t total = 0;
    for (const WarshipType& type : WarshipTable()) {
        EXPECT_FALSE(type.ShipNames.empty()) << type.Name;
        // A set drops duplicates, so a repeated ship name makes it smaller than the list.
        EXPECT_EQ(std::set(type.ShipNames.begin(), type.ShipNames.end()).size(), type.ShipNames.size()) << type.Name;
        total += type.ShipNames.size();
    }
    EXPECT_EQ(total, 3609u);
    // A run of hull numbers must arrive as separate names, here 611 to 614 and then 671.
    EXPECT_THAT(WarshipTable()[30].ShipNames, ElementsAre("611", "612", "613", "614", "671"));
    // The name holds a no-break space, and an ordinary space would not match.
    EXPECT_THAT(WarshipTable()[299].ShipNames, ElementsAre("HMCS\u00A0Bonaventure"));
}

TEST(TaskForceTable, EveryTemplateIsFoundByTheNameThatSavedGamesStore) {
    ASSERT_EQ(TaskForceTable().size(), 80u);
    for (const TaskForceType& type : TaskForceTable()) {
        EXPECT_EQ(GetTaskForceTypeByName(TaskForceTable(), type.Name), &type) << type.Name;
    }
    EXPECT_THAT(TaskForceTable()[0].ShipClass, testing::Each(NO_HULL));

    const TaskForceType& group = TaskForceTable()[5];
    // Count and class are matched by slot: two guided destroyers, four guided frigates and an
    // unused third slot.
    EXPECT_THAT(group.ShipCount, ElementsAre(2, 4, 0));
    EXPECT_THAT(group.ShipClass, ElementsAre(DESTROYER_GUIDED, FRIGATE_GUIDED, NO_HULL));
    EXPECT_EQ(group.Team, ALLIED);
    EXPECT_FALSE(group.InService(DateInt(12, 1969)));
    EXPECT_TRUE(group.InService(DateInt(1, 1970)));
}

TEST(NavalSelfCheck, ReportsTheClassesThatNoTemplateAsksFor) {
    std::vector<std::string> expected;
    // Rows in table order, because the reported names are compared in order as well. A new
    // template that uses one of these classes means taking its row out.
    for (const int row : {0, 262, 288, 291, 292, 293, 295, 296, 298, 299, 307, 308, 320, 321, 325, 326, 336}) {
        expected.emplace_back(WarshipTable()[row].Name);
    }
    const LogCapture log;
    BuiltInTest(WarshipTable(), TaskForceTable());

    std::vector<std::string> reported;
    // Keeps the class name in front of " is not". If a line lacks those words, find gives npos and
    // the whole line stays, so an unexpected message shows up in the comparison.
    for (const std::string& line : log.Complaints) reported.push_back(line.substr(0, line.find(" is not")));
    EXPECT_EQ(reported, expected);
    EXPECT_THAT(log.Complaints,
                Contains("Crosley-Class is not in any templates! Nation: South Korea, Class: Patrol Craft"));
}

TEST(NavalSelfCheck, OnlyASlotWithShipsCoversAClass) {
    const auto essex = WarshipTable().subspan(1, 1);
    // Neither the template's past end date nor its AXIS side stops it from covering the class; the
    // single ship in slot 2 is enough. The class goes in on the next line, since a designated
    // initializer cannot name one array element.
    TaskForceType expired{.Team = AXIS, .Nationality = US, .ShipCount = {0, 0, 1}, .OutroDate = 0};
    expired.ShipClass[2] = CARRIER;
    const LogCapture log;
    BuiltInTest(essex, {&expired, 1});
    EXPECT_THAT(log.Complaints, IsEmpty());

    expired.ShipCount[2] = 0;
    BuiltInTest(essex, {&expired, 1});
    // The log is not cleared between the two runs, so this one complaint comes from the second.
    EXPECT_EQ(log.Complaints.size(), 1u);
}

}  // namespace
}  // namespace varnholt
