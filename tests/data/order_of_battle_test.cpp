/*
 * Sets up the campaigns' orders of battle in a world with the built-in tables and checks which
 * units result. The fixture gives the world a map of bare place names; Build then resets the
 * units, sets campaign and date, and runs SetupCampaignUnits. That leaves opening forces in the
 * Start lists and later arrivals in Reinforcements, which the tests count or inspect. Units picked
 * by position, such as StartSquadron[33], depend on the order of the campaign's entries, so an
 * entry added before them shifts the index.
 */
#include "data/oob/order_of_battle.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/tables.h"
#include "support/log_capture.h"

namespace varnholt {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;

using Counts = std::array<std::size_t, 3>;  // Divisions, squadrons, task forces.

// Only the names are filled in. That is enough for entries to find their places, but sides and
// terrain keep their defaults, so placement on friendly ground cannot be tested with this map.
std::vector<Location> EveryPlaceOfTheTheatre() {
    std::vector<Location> places;
    for (const auto& place : nlohmann::json::parse(std::ifstream(VARNHOLT_ASSETS "/maps/places.json"))) {
        places.push_back({.Name = place["Name"]});
    }
    return places;
}

class OrderOfBattleTest : public testing::Test {
protected:
    OrderOfBattleTest() { world.lman.Initialise(EveryPlaceOfTheTheatre()); }

    // May be called repeatedly in one test: InitialiseUnits drops the units of the previous
    // campaign, so counts do not pile up. Campaign and date must be set before the setup, which
    // chooses forces by the first and draws random types by the second.
    void Build(std::string campaign, int year, bool reinforcementsOnly = false, int month = 6) {
        units.InitialiseUnits();
        world.Campaign = std::move(campaign);
        world.SetDate(MakeDate(year, month, 1));
        // Cleared just before the setup, so Lines holds only what the setup logs; one test expects
        // exactly two lines.
        log.Lines.clear();
        SetupCampaignUnits(world, reinforcementsOnly);
    }

    Counts StartCounts() const {
        return {units.StartDivision.size(), units.StartSquadron.size(), units.StartTaskForce.size()};
    }

    // Adds up the units over all groups. A group without units adds nothing here but still counts
    // as a group, as in Konfrontasi with one group and no scheduled unit.
    Counts ScheduledCounts() const {
        Counts counts{};
        for (const ReinforcementGroup& group : units.Reinforcements) {
            counts[0] += group.dvn.size();
            counts[1] += group.sqn.size();
            counts[2] += group.tf.size();
        }
        return counts;
    }

    // Declaration order matters: the world takes the random source, and units refers into the
    // world. The fixed seed makes runs repeatable, yet drawn figures are still checked as ranges.
    Random random{1};
    World world{BuiltInTables(), random};
    UnitManager& units = world.uman;
    LogCapture log;
};

// An empty Counts means three zeros. The last two rows get no forces: one campaign has no order of
// battle to place, and "malaya" shows that campaign names are case-sensitive. The dates are in
// June, the default month of Build.
TEST_F(OrderOfBattleTest, EveryCampaignGetsAllItsForces) {
    struct Case {
        std::string Campaign;
        int Year;
        Counts Start;
        std::size_t Groups;
        Counts Scheduled;
    };
    // clang-format off
    const Case cases[] = {
        {"IndonesianIndependence", 1946, { 37,  5,  7},  1, {}},
        {"Malaya",                 1948, { 11,  3,  0},  6, { 9,  1,  0}},
        {"FrenchIndochina",        1950, { 83,  5,  2},  0, {}},
        {"Korea1950",              1950, {125, 41,  2}, 17, {51, 33, 31}},
        {"EastAsia1950",           1950, {215, 44,  2}, 15, {30,  7,  3}},
        {"InchonLanding",          1950, { 42, 21, 12},  0, {}},
        {"PusanPerimeter",         1950, {136, 62, 15}, 14, {33, 10, 18}},
        {"ChineseIntervention",    1950, {137, 66, 22}, 12, {21,  2, 11}},
        {"Konfrontasi",            1964, { 24,  8,  9},  1, {}},
        {"Vietnam1965",            1965, {123, 30,  4}, 16, {25, 11,  0}},
        {"EastAsia1965",           1965, {142, 39,  4}, 16, {25, 11,  0}},
        {"RollingThunder",         1965, { 31, 17,  4},  0, {}},
        {"Vietnam1967",            1967, {143, 54,  4},  6, { 7,  0,  0}},
        {"TetOffensive",           1968, { 75, 42,  4},  0, {}},
        {"Vietnam1972",            1972, {149, 42,  4},  0, {}},
        {"EastAsia1975",           1975, {  0,  2,  0},  0, {}},
        {"ChineseCivilWar",        1948, {},             0, {}},
        {"malaya",                 1948, {},             0, {}},
    };
    // clang-format on
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Campaign);
        Build(expected.Campaign, expected.Year);
        EXPECT_EQ(StartCounts(), expected.Start);
        EXPECT_EQ(units.Reinforcements.size(), expected.Groups);
        EXPECT_EQ(ScheduledCounts(), expected.Scheduled);
        // Counts alone would not say why a unit is absent; this line rules out entries dropped
        // because their place is not on the map.
        EXPECT_THAT(log.Lines, Not(Contains(HasSubstr("skipped"))));
    }
}

TEST_F(OrderOfBattleTest, NamedDivisionsKeepTheirFiguresAndAwaitRegistration) {
    Build("Korea1950", 1950);
    const Division& regiment = *units.StartDivision[5];
    EXPECT_EQ(regiment.Name, "19th AA Regiment");
    EXPECT_EQ(regiment.Location->Name, "P'yongyang");
    EXPECT_EQ(regiment.Type, &DivisionTable()[3]);
    EXPECT_THAT((std::array{regiment.Strength, regiment.Armour, regiment.Guns}), ElementsAre(972, 0, 145));
    // The margin accepts 12.19 to 14.21, so the test does not hang on the exact random draw.
    EXPECT_NEAR(regiment.Experience, 13.2f, 1.01f);
    EXPECT_TRUE(regiment.AIStatic);
    // An Index of -1 marks a unit that is prepared but not yet registered as being in play.
    EXPECT_EQ(regiment.Index, -1);

    const Division& motorcycles = *units.StartDivision[0];
    // An entry without an experience of its own starts near its type's figure.
    EXPECT_NEAR(motorcycles.Experience, motorcycles.Type->StartExperience, 1.01f);
    EXPECT_FALSE(motorcycles.AIStatic);
}

TEST_F(OrderOfBattleTest, TypedDivisionsKeepTheGuerrillaTypesThatRandomOnesNeverDraw) {
    Build("FrenchIndochina", 1950);
    // Of the campaign's 83 starting divisions, 46 are guerrillas. They come from entries that name
    // their type, so a filter meant for random draws must not touch them.
    EXPECT_EQ(std::ranges::count_if(units.StartDivision, [](const Division* unit) { return unit->Type->Guerilla; }),
              46);
}

TEST_F(OrderOfBattleTest, NamedSquadronsHaveTheUsualExperienceUnlessGivenTheirOwn) {
    Build("Korea1950", 1950);
    const Squadron& aces = *units.StartSquadron[33];
    EXPECT_EQ(aces.Name, "50th Fighter Aviation Regiment");
    EXPECT_EQ(aces.Type->Name, "MiG-15bis");
    EXPECT_EQ(aces.Strength, 25);
    EXPECT_EQ(aces.Experience, 50);
    EXPECT_TRUE(aces.Upgradeable);
    // The neighbouring entry gives no experience, so its value is drawn from 20 to 29 instead of
    // the fixed 50 above.
    EXPECT_THAT(units.StartSquadron[32]->Experience, AllOf(Ge(20), Le(29)));
}

TEST_F(OrderOfBattleTest, RandomSquadronsAreDrawnForTheirOwnMonthOrElseTheGames) {
    Build("Vietnam1967", 1967);
    const AircraftType& southVietnamese = *units.StartSquadron[4]->Type;
    EXPECT_EQ(southVietnamese.Nationality, SOUTH_VIETNAM);
    // Drawn for the game's own date, June 1967 here, so a type introduced later would be wrong.
    EXPECT_LE(southVietnamese.IntroDate, world.DateStatic);
    // Laos has aircraft by now, but had none in January 1965.
    EXPECT_EQ(units.StartSquadron[32]->Nationality, KINGDOM_OF_LAOS);
    // Row 0 is the placeholder, which stays when the draw finds nothing.
    EXPECT_EQ(units.StartSquadron[32]->Type, &AircraftTable()[0]);
}

TEST_F(OrderOfBattleTest, NamedTaskForcesOwnAndListTheirShips) {
    Build("Korea1950", 1950);
    const TaskForce& valleyForge = *units.StartTaskForce[0];
    EXPECT_EQ(valleyForge.Name, "Valley Forge, TF 77");
    // Stops the test on a wrong size, since ships are then read by position up to 7.
    ASSERT_EQ(valleyForge.Ships.size(), 8u);
    EXPECT_EQ(valleyForge.Ships[0]->FullName(), "USS Valley Forge (CV)");
    EXPECT_EQ(valleyForge.Ships[1]->FullName(), "USS Rochester (CA)");
    // This ship is given by class rather than by name, so any name listed for row 2 is right.
    EXPECT_THAT(WarshipTable()[2].ShipNames, Contains(valleyForge.Ships[7]->Name));
    for (const Ship* ship : valleyForge.Ships) {
        // The links must agree in both directions: the ship points back to its task force, and its
        // Index is its position in the world's ship list.
        EXPECT_EQ(ship->TaskForce, &valleyForge);
        EXPECT_EQ(units.Ships[ship->Index], ship);
        EXPECT_THAT(ship->Experience, AllOf(Ge(15), Le(25)));
    }
}

TEST_F(OrderOfBattleTest, GroupsKeepTheirMonthsAndWhetherTheyMayArriveUnderTheEnemy) {
    Build("Vietnam1965", 1965);
    std::vector<int> months;
    std::vector<int> friendlyOnly;
    for (const ReinforcementGroup& group : units.Reinforcements) {
        months.push_back(group.ArrivalDate);
        // Collects the groups that may not land in enemy territory. Only three of the sixteen
        // months appear in the second list.
        if (!group.InvasionForce) friendlyOnly.push_back(group.ArrivalDate);
    }
    EXPECT_THAT(months, ElementsAre(785, 787, 788, 791, 794, 795, 796, 800, 801, 804, 809, 813, 815, 823, 830, 862));
    EXPECT_THAT(friendlyOnly, ElementsAre(791, 795, 796));
}

TEST_F(OrderOfBattleTest, ReinforcementsOnlyMakesNoStartUnitAndNoShip) {
    Build("ChineseIntervention", 1950, true);
    EXPECT_EQ(StartCounts(), Counts{});
    // The full setup of this campaign also schedules 11 task forces. Here they are left out, and
    // with them their ships, so no class has a hull counted as existing.
    EXPECT_EQ(ScheduledCounts(), (Counts{21, 2, 0}));
    EXPECT_THAT(units.Ships, IsEmpty());
    for (const WarshipType& type : WarshipTable()) EXPECT_EQ(units.ExistingShips(type), 0) << type.Name;
}

TEST_F(OrderOfBattleTest, EntriesAtPlacesThatTheMapLacksAreLoggedAndSkipped) {
    // Replaces the full map of the fixture and must come before Build, which looks the places up.
    // Only entries at Hanoi survive: 6 of 31 divisions, 3 of 17 squadrons and none of the 4 task
    // forces.
    world.lman.Initialise({{.Name = "Hanoi"}});
    Build("RollingThunder", 1965);
    EXPECT_EQ(StartCounts(), (Counts{6, 3, 0}));
    // A skipped task force must not leave ships behind without an owner.
    EXPECT_THAT(units.Ships, IsEmpty());
    EXPECT_THAT(log.Complaints, Contains(HasSubstr("Yankee Station is not on the map")));
}

TEST_F(OrderOfBattleTest, CountsThePlannedGroupsUnlessTheCampaignHasNoSchedule) {
    Build("Malaya", 1948, true);
    EXPECT_THAT(log.Lines,
                ElementsAre("UnitManager: Setting up units for campaign: Malaya", "Reinforcements planned: 6 groups"));
    // Both this campaign and Rolling Thunder end up with 0 groups, but only this one logs a count.
    // The message thus tells an empty schedule from none at all.
    Build("ChineseCivilWar", 1948);
    EXPECT_THAT(log.Lines, Contains("Reinforcements planned: 0 groups"));
    Build("RollingThunder", 1965);
    EXPECT_THAT(log.Lines, Not(Contains(HasSubstr("Reinforcements planned"))));
}

// A random unit keeps the placeholder type when its nation fields nothing in the month that it is drawn for.
TEST_F(OrderOfBattleTest, RandomUnitsFindATypeInServiceWhenTheirCampaignOpens) {
    // Some Vietnam campaigns draw squadrons for January 1965, before Laos and Cambodia fly anything.
    const std::set<Nation> withoutAirForce{KINGDOM_OF_CAMBODIA, KINGDOM_OF_LAOS};
    const struct {
        std::string Campaign;
        int Month, Year;
        std::set<Nation> Grounded;
    } openings[] = {
        {"IndonesianIndependence", 10, 1945, {}},
        {"Malaya", 6, 1948, {}},
        {"ChineseCivilWar", 9, 1948, {}},
        {"FrenchIndochina", 9, 1950, {}},
        {"Korea1950", 6, 1950, {}},
        {"EastAsia1950", 6, 1950, {}},
        {"InchonLanding", 9, 1950, {}},
        {"PusanPerimeter", 9, 1950, {}},
        {"ChineseIntervention", 11, 1950, {}},
        {"Konfrontasi", 9, 1963, {}},
        {"Vietnam1965", 3, 1965, withoutAirForce},
        {"EastAsia1965", 3, 1965, withoutAirForce},
        {"RollingThunder", 3, 1965, {}},
        {"Vietnam1967", 1, 1967, withoutAirForce},
        {"TetOffensive", 1, 1968, {}},
        {"Vietnam1972", 4, 1972, withoutAirForce},
        {"EastAsia1975", 1, 1975, {}},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.Campaign);
        // Uses the opening month, unlike the other tests with their default of June, because a
        // type may enter or leave service within the year.
        Build(opening.Campaign, opening.Year, false, opening.Month);
        std::vector<const Squadron*> squadrons(units.StartSquadron.begin(), units.StartSquadron.end());
        std::vector<const Division*> divisions(units.StartDivision.begin(), units.StartDivision.end());
        // Reinforcements are drawn during setup as well, so they are checked together with the
        // starting units.
        for (const ReinforcementGroup& group : units.Reinforcements) {
            squadrons.insert(squadrons.end(), group.sqn.begin(), group.sqn.end());
            divisions.insert(divisions.end(), group.dvn.begin(), group.dvn.end());
        }
        std::set<Nation> grounded;
        for (const Squadron* squadron : squadrons) {
            if (squadron->Type->IsPlaceholder()) grounded.insert(squadron->Nationality);
        }
        std::set<Nation> unarmed;
        for (const Division* division : divisions) {
            // Divisions have their placeholder at row 0, while squadrons are asked through
            // IsPlaceholder.
            if (division->Type->Index == 0) unarmed.insert(division->Nationality);
        }
        // The sets must match exactly: a nation that unexpectedly finds aircraft fails the test
        // just like one that finds none.
        EXPECT_EQ(grounded, opening.Grounded);
        EXPECT_THAT(unarmed, IsEmpty());
    }
}

}  // namespace
}  // namespace varnholt
