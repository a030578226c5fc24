/*
 * Checks what the unit lists tell a player about a unit: its name, strength, order, flag and place
 * among the rows. The text tests build a small game, describe its units at a given intelligence
 * level and compare whole strings, so wording and spacing are pinned together. The list tests
 * share a fixture with one game and one screen state: they place units, choose base, intelligence
 * and tab, and then compare the rows by the address of their unit.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/orders.h"
#include "screen/game_screen_test.h"
#include "screen/selection/unit_lists.h"
#include "screen/units/flags.h"
#include "screen/units/unit_text.h"
#include "screen/windows/unit_detail_text.h"

namespace varnholt {
namespace {

// Joins the parts into one string so that a single comparison covers them all; the bar shows where
// name and power end and strength begins.
std::string Described(const Unit& unit, float intel) {
    const UnitDescription description = DescribeUnit(unit, intel, DateInt(6, 1950));
    return description.Name + description.PowerBar + "|" + description.Strength;
}

TEST(UnitRow, TellsOnlyWhatTheViewersIntelligenceAllows) {
    SmallGame game;
    const Division& division = game.PlaceDivision("Front", US, 12000);
    const Squadron& squadron = game.PlaceSquadron("Front", US, "F-86A Sabre", 19);
    const TaskForce& fleet = game.PlaceTaskForce("Sea", US, "Fletcher-Class", 3);
    // The levels lie on and just above a limit: at 51 the squadron's 19 aircraft are told exactly,
    // at 50 they become "10+". A fleet differs from the others, since at 25 it loses its name but
    // still shows "3+ ships". The tuple refers to the units, because a copy as plain Unit would
    // cut off the derived part.
    const std::tuple<const Unit&, float, std::string> cases[] = {
        {division, 51, "Division■■■|12,000 men, excellent morale"},
        {division, 50, "Division|10,000+ men"},
        {division, 25, "Division|Unknown strength"},
        {division, 5, "Unknown unit|"},
        {squadron, 51, "Squadron|19x F-86A Sabre (Fighter)"},
        {squadron, 50, "Squadron|10+ fighters"},
        {squadron, 25, "Squadron|Unknown strength"},
        {fleet, 51, "Fleet|3x Fletcher-Class DD"},
        {fleet, 50, "Fleet|3 ships"},
        {fleet, 25, "Unknown unit|3+ ships"},
        {fleet, 5, "Unknown unit|"},
    };
    for (const auto& [unit, intel, expected] : cases) EXPECT_EQ(Described(unit, intel), expected);
}

TEST(UnitRow, AMixedFleetIsCountedByHullAndItsAircraftNameTheirShip) {
    SmallGame game;
    TaskForce& fleet = game.PlaceTaskForce("Sea", US, "Fletcher-Class", 2);
    fleet.AddShips(game, *GetShipTypeByName(game.tables.Warships, "Essex-Class"), 1);
    Squadron& squadron = game.PlaceSquadron("Sea", US, "F-86A Sabre");
    // The last ship is the Essex just added. Having a carrier is what turns "Fighter" into
    // "Carrier Fighter" for the same aircraft type.
    squadron.Carrier = fleet.Ships.back();
    squadron.Carrier->Name = "USS Boxer";

    // The carrier is listed first although it joined last, and the space after the last class
    // belongs to the expected text.
    EXPECT_EQ(Described(fleet, FULL_INTEL), "Fleet|1x CV 2x DD ");
    EXPECT_EQ(Described(squadron, FULL_INTEL), "Squadron (aboard USS Boxer, Fleet)|20x F-86A Sabre (Carrier Fighter)");
}

// A carrier sailing in a task force named after it, as the carriers of Yankee Station and of TF 77 do, is named once,
// in its squadron's row and in the squadron's details alike; a task force of another name is named after the carrier.
TEST(UnitRow, ACarrierIsNamedOnceWhereItsTaskForceBearsItsName) {
    SmallGame game;
    TaskForce& fleet = game.PlaceTaskForce("Sea", US, "Essex-Class");
    fleet.AddShips(game, *GetShipTypeByName(game.tables.Warships, "Fletcher-Class"), 1);
    Squadron& squadron = game.PlaceSquadron("Sea", US, "F-86A Sabre");
    squadron.Carrier = fleet.Ships.front();
    squadron.Carrier->Name = "USS Hancock";
    // "Hancock, TF 77" bears the name without its prefix and is still merged, while "Hancocks"
    // merely starts with the same letters and counts as another name. The first pair spells out
    // its type so that the bare braces after it can be converted to it.
    for (const auto& [fleetName, aboard] : {std::pair{"USS Hancock", "USS Hancock"},
                                            {"Hancock, TF 77", "USS Hancock, TF 77"},
                                            {"USS Hancock group", "USS Hancock group"},
                                            {"Hancocks", "USS Hancock, Hancocks"},
                                            {"Task Force 49", "USS Hancock, Task Force 49"}}) {
        fleet.Name = fleetName;
        EXPECT_EQ(DescribeUnit(squadron, FULL_INTEL, DateInt(6, 1965)).Name,
                  fmt::format("Squadron (aboard {})", aboard));
        EXPECT_THAT(SquadronText(squadron),
                    testing::StartsWith(Nations::GetNationality(US) + " carrier squadron aboard " + aboard + "\n"));
    }
}

TEST(UnitRow, OnlyItsOwnSideSeesAUnitsOrder) {
    SmallGame game;
    Division& division = game.PlaceDivision("South", SOUTH_KOREA);
    EXPECT_EQ(UnitRowOf(division, FULL_INTEL, ALLIED, 0).OrderLine, "No orders");

    // An empty string means the order was accepted; the checks below need it to stand.
    ASSERT_EQ(AddOrder(game, division, game.At("Front"), ORDER_MOVE_GROUND), "");
    EXPECT_EQ(UnitRowOf(division, FULL_INTEL, ALLIED, 0).OrderLine, "Move to Front");
    EXPECT_TRUE(UnitRowOf(division, FULL_INTEL, ALLIED, 0).Ordered);
    // The intelligence is still full here, so it is the viewer's side that hides the order.
    EXPECT_EQ(UnitRowOf(division, FULL_INTEL, AXIS, 0).OrderLine, "");
    EXPECT_FALSE(UnitRowOf(division, FULL_INTEL, AXIS, 0).Ordered);
    // A given note takes the place of the order, although the division still has one.
    EXPECT_EQ(UnitRowOf(division, FULL_INTEL, ALLIED, 0, "Arrives May 1951").OrderLine, "Arrives May 1951");
}

TEST(UnitRow, AFlagChangesInTheMonthItWasFirstFlown) {
    EXPECT_EQ(FlagFile(CANADA, DateInt(1, 1965)), "art/flags/canada.svg");
    EXPECT_EQ(FlagFile(CANADA, DateInt(2, 1965)), "art/flags/canada_1965.svg");
    EXPECT_EQ(FlagFile(NONE, 0), "art/flags/unknown.svg");
}

class UnitLists : public testing::Test {
public:
    // Sets the intelligence of the Allied side alone, which views the lists here. A row without a
    // unit comes back as a null pointer, which is how a test recognises the blank row. Each call
    // overwrites base, level and tab, so one test may call it repeatedly.
    std::vector<const Unit*> Listed(ScreenState::Tab tab, float intel) {
        State.SelectedBase = &Game.At("Front");
        State.SelectedBase->IntelLevel[ALLIED] = intel;
        State.tab = tab;
        std::vector<const Unit*> units;
        for (const UnitMenuItem& row : ListUnits(Game, State)) units.push_back(row.Unit);
        return units;
    }

    // Places a squadron of a known type and then points it to the first aircraft of the wanted
    // role, so tests need no aircraft name for each role.
    const Unit* Flying(AircraftClass role, Nation nation) {
        const auto& type = FirstType(Game.tables.Aircraft, [&](auto& row) { return row.Class == role; });
        Squadron& squadron = Game.PlaceSquadron("Front", nation, "F-86A Sabre");
        squadron.Type = &type;
        return &squadron;
    }

    SmallGame Game;
    ScreenState State;
};

TEST_F(UnitLists, OwnDivisionsComeFirstByStrengthAndAnUnseenEnemyIsOneBlankRow) {
    // The enemy is both placed first and strongest, so neither placement nor strength could put it
    // last. The two divisions of 8,000 men check that equals keep their order of placement, and
    // the one in South must not appear.
    const Unit* enemy = &Game.PlaceDivision("Front", NORTH_KOREA, 20000);
    const Unit* first = &Game.PlaceDivision("Front", US, 8000);
    const Unit* strongest = &Game.PlaceDivision("Front", US, 12000);
    const Unit* second = &Game.PlaceDivision("Front", US, 8000);
    Game.PlaceDivision("South", US);

    EXPECT_EQ(Listed(ScreenState::TAB_GROUND, 1), (std::vector{strongest, first, second, enemy}));
    EXPECT_EQ(Listed(ScreenState::TAB_GROUND, 0), (std::vector<const Unit*>{strongest, first, second, nullptr}));
}

TEST_F(UnitLists, SquadronsAreGroupedByRoleAndTransportsLeftOut) {
    // The own squadrons are placed in the reverse of the expected order, so an unsorted list would
    // fail. Among the enemy's, reconnaissance comes before anti-submarine, the other way round
    // from the own side.
    const Unit* enemyHunter = Flying(ANTI_SUBMARINE, USSR);
    const Unit* enemyScout = Flying(RECON, USSR);
    const Unit* scout = Flying(RECON, US);
    const Unit* hunter = Flying(ANTI_SUBMARINE, US);
    const Unit* bomber = Flying(LEVEL_BOMBER, US);
    const Unit* attacker = Flying(ATTACKER, US);
    const Unit* fighter = Flying(FIGHTER, US);
    Flying(TRANSPORT, US);

    EXPECT_EQ(Listed(ScreenState::TAB_AIR, 10),
              (std::vector{fighter, attacker, bomber, hunter, scout, enemyScout, enemyHunter}));
}

}  // namespace
}  // namespace varnholt
