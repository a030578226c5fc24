/*
 * Builds ReplayScripts from staged battles and checks the plan they hold, without a screen or
 * frames: which scene comes first, which squads, trucks and ships are drawn, who falls and who is
 * left out. ScriptOf turns a battle into a script, while Templates and Slots reduce its sprites to
 * numbers in the script's order, so that a matcher checks order as well as content. The last test
 * has ResolveSea fight a small game first, so its report comes from the game's own rules.
 */
#include "mapview/replay/script.h"

#include <gmock/gmock.h>

#include "combat/combat.h"
#include "game/orders.h"
#include "mapview/replay/staged_battle.h"

namespace varnholt {
namespace {

using enum ReplayScene;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads the battle as it stands at the call, so a test can change it and ask again.
ReplayScript ScriptOf(const StagedBattle& battle, int date = DateInt(6, 1950)) {
    return {battle.Report, battle.Place, date};
}

std::vector<int> Templates(const ReplayScript& script, LandGroup group, Side side) {
    std::vector<int> templates;
    for (const LandSprite& sprite : script.Land.Sprites) {
        if (sprite.Group == group && sprite.Team == side) templates.push_back(sprite.Template);
    }
    return templates;
}

std::vector<int> Slots(const ReplayScript& script, Side side) {
    std::vector<int> taken;
    for (const ShipSprite& ship : script.Ships) {
        if (ship.Team == side) taken.push_back(ship.Slot);
    }
    return taken;
}

TEST(ReplayScript, EachAirRoleBringsUpItsScene) {
    // A naval strike's interceptors belong to the scene of the side they fight: Allied
    // interceptors bring up the Axis strike, and the other way round.
    const std::tuple<SquadronRole, Side, ReplayScene> cases[] = {
        {ROLE_CAP, ALLIED, AirCombat},
        {ROLE_NAVALSTRIKE, AXIS, AxisNavalStrike},
        {ROLE_INTERCEPT_NAVALSTRIKE, ALLIED, AxisNavalStrike},
        {ROLE_KAMIKAZE, ALLIED, AlliedNavalStrike},
        {ROLE_INTERCEPT_NAVALSTRIKE, AXIS, AlliedNavalStrike},
        {ROLE_RECON, AXIS, AirStrike},
        {ROLE_INTERCEPT_LANDING, AXIS, Over},
    };
    for (const auto& [role, side, scene] : cases) {
        StagedBattle battle;
        battle.Aircraft(side, "Il-10", role);
        // Gives strikes on land or sea something to hit. These forces bring up no scene by
        // themselves, as the last row shows by going straight to Over.
        battle.Troops(ALLIED, ROLE_DEFENDING, 5000);
        battle.Fleet(ALLIED, "Fletcher-Class", 1);
        EXPECT_EQ(ScriptOf(battle).FirstShown(AirCombat), scene) << static_cast<int>(role);
    }
}

TEST(ReplayScript, SquadsStandForMoreMenAsTheBattleGrows) {
    // Axis men, Allied men, then the squads expected of each. A single man still gets a squad and
    // no men get none. The same 21 squads stand for 30,000 men facing 10,000 and for 150,000
    // facing as many.
    const std::array<int, 4> cases[] = {{1, 1500, 1, 2}, {30000, 10000, 21, 7}, {150000, 150000, 21, 21}, {0, 0, 0, 0}};
    for (const auto& [axisMen, alliedMen, axisSquads, alliedSquads] : cases) {
        StagedBattle battle;
        battle.Troops(AXIS, ROLE_ATTACKING, axisMen);
        battle.Troops(ALLIED, ROLE_DEFENDING, alliedMen);
        const LandForces land = ScriptOf(battle).Land;
        EXPECT_EQ(land.Number(LandGroup::Squads, AXIS), axisSquads);
        EXPECT_EQ(land.Number(LandGroup::Squads, ALLIED), alliedSquads);
        // In these rows both sides have men or neither has, so the Axis number alone tells whether
        // there is a fight.
        EXPECT_EQ(land.Combat, axisMen > 0);
    }
}

TEST(ReplayScript, NationsShareTheSquadsAndTheFirstAreTheLost) {
    StagedBattle battle;
    // Troops gives back the division itself, so its nation can still be set before the script is
    // built.
    battle.Troops(ALLIED, ROLE_DEFENDING, 3000, 0, 0, 100).Nationality = US;
    battle.Troops(ALLIED, ROLE_DEFENDING, 3000).Nationality = BRITAIN;
    const ReplayScript script = ScriptOf(battle);

    // Five squads: each half of 2.5 rounds to 2, and the one left over is plain infantry.
    EXPECT_THAT(Templates(script, LandGroup::Squads, ALLIED), ElementsAre(5, 5, 1, 1, 5));
    // The dead are taken from the front of the list whatever their nation: both squads of the
    // first nation and one of the second. The indices hold because the squads are the first
    // sprites.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(script.Land.Sprites[i].Destroyed, i < 3);
    EXPECT_EQ(script.Land.Entrenchment[ALLIED], 60);
    EXPECT_EQ(script.Land.Entrenchment[AXIS], 0);
}

TEST(ReplayScript, ADivisionInTwoPartsStandsOnceWithItsMenAndItsDead) {
    StagedBattle battle;
    Division& haeju = battle.Game.PlaceDivision("Front", NORTH_KOREA, 33767);
    battle.Report.AddInvolvedDivision(haeju, ROLE_ATTACKING);
    // The same division takes part in two roles, which must not count its men twice: 33,767 and
    // not 67,534.
    battle.Report.AddInvolvedDivision(haeju, ROLE_DEFENDING);
    battle.Report.AddInvolvedDivisionLosses(haeju, {.Men = 1103});
    battle.Troops(ALLIED, ROLE_DEFENDING, 10000);
    const LandForces land = ScriptOf(battle).Land;

    EXPECT_EQ(land.Men[AXIS].Present, 33767);
    EXPECT_EQ(land.Men[AXIS].Lost, 1103);
    EXPECT_EQ(land.Men[ALLIED].Present, 10000);
    // 43,767 men in all make squads of 1,641 men.
    EXPECT_EQ(land.Number(LandGroup::Squads, AXIS), 21);
    // A squad begun counts as a whole one: 33,767 / 1,641 is 20.6 and gives 21, while 10,000 /
    // 1,641 is 6.1 and gives 7.
    EXPECT_EQ(land.Number(LandGroup::Squads, ALLIED), 7);
}

TEST(ReplayScript, MotorisedDivisionsBringATruckOfTheirTime) {
    StagedBattle battle;
    // The first type that moves by truck. The tables must hold one, as the iterator is
    // dereferenced at once.
    const auto* motorised =
        &*std::ranges::find(battle.Game.tables.Divisions, MOVEMENT_TRUCK, &DivisionType::MovementType);
    battle.Troops(ALLIED, ROLE_DEFENDING, 101).Type = motorised;
    battle.Troops(ALLIED, ROLE_DEFENDING, 100).Type = motorised;
    // Two motorised divisions, of 101 and 100 men, show a single truck between them. Its template
    // changes from July to August 1960.
    EXPECT_THAT(Templates(ScriptOf(battle, DateInt(7, 1960)), LandGroup::Trucks, ALLIED), ElementsAre(44));
    EXPECT_THAT(Templates(ScriptOf(battle, DateInt(8, 1960)), LandGroup::Trucks, ALLIED), ElementsAre(46));

    // The troops are still in the report, but at sea no land sprites are drawn for them.
    battle.Place.Ocean = true;
    EXPECT_THAT(ScriptOf(battle).Land.Sprites, IsEmpty());
}

TEST(ReplayScript, WhatExceedsTheSpriteTablesIsLeftOut) {
    StagedBattle battle;
    // Each number fits a 32-bit int, whose limit is 2,147,483,647, but the three together make
    // 6,000,000,000, so adding up the men must not wrap round.
    for (int i = 0; i < 3; ++i) battle.Troops(AXIS, ROLE_ATTACKING, 2'000'000'000, 2'000'000'000);
    battle.Aircraft(AXIS, "Il-10", ROLE_STRIKE, FATE_SUCCESS, MAX_DISPLAY_SQNS + 1);
    const ReplayScript script = ScriptOf(battle);
    EXPECT_EQ(script.Land.Sprites.size(), MAX_DISPLAY_UNITS);
    EXPECT_EQ(script.Squadrons.size(), MAX_DISPLAY_SQNS);
}

TEST(ReplayScript, BiggestShipsGetTheSlotsThatShippingLeaves) {
    StagedBattle battle{"Sea"};
    battle.Fleet(ALLIED, "Fletcher-Class", 20);
    battle.Fleet(ALLIED, "Iowa-Class", 1, {}, 1);
    battle.Fleet(AXIS, "Osa-Class", 7, {.MerchantAttack = true});
    const ReplayScript script = ScriptOf(battle);

    // A side has twelve slots here, 0 to 11. The convoy that the Axis ships attack takes 2, 7 and
    // 10, so nine of the 21 Allied warships are shown. The Iowa comes first although it was added
    // after the destroyers.
    EXPECT_THAT(Slots(script, ALLIED), ElementsAre(0, 1, 3, 4, 5, 6, 8, 9, 11));
    EXPECT_THAT(script.Convoys[ALLIED].Slots, ElementsAre(2, 7, 10));
    EXPECT_THAT(Slots(script, AXIS), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(script.Ships[0].Type->Name, "Iowa-Class");
    EXPECT_TRUE(script.Ships[0].Sunk);
    EXPECT_FALSE(script.Ships[1].Sunk);
    EXPECT_EQ(script.FirstShown(AirCombat), Surface);
}

// Troops shelled on the quay, or caught at sea as they leave or land, are shown there as they stood when they were
// found, with those who went down among the dead: none is drawn sailing on.
TEST(ReplayScript, TroopsSunkAtSeaGoDownInTheReplayOfWhereTheyWereCaught) {
    struct Case {
        const char* Name;
        Nation Nationality;
        int Men;
        const char* From;
        const char* To;
        const char* Caught;  // Where the fleets lie in wait.
        const char* Fleet;
        bool Shells;
    };
    const Case cases[] = {
        {"shelled on the quay, then sunk as it sails", NORTH_KOREA, 1500, "Border", "Sea", "Border", "Iowa-Class",
         true},
        {"sunk as it sails", NORTH_KOREA, 12000, "Border", "Front", "Border", "Fletcher-Class", false},
        {"sunk as it lands", US, 12000, "Front", "Border", "Border", "Fugas-Class", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StagedBattle battle{c.Caught};
        SmallGame& game = battle.Game;
        Division& troops = game.PlaceDivision(c.From, c.Nationality, c.Men);
        ASSERT_EQ(AddOrder(game, troops, game.At(c.To), ORDER_MOVE_SEATRANSPORT), "");
        // Four, as each finds troops leaving only half the time.
        for (int i = 0; i < 4; ++i) {
            // The fleets belong to the other side: North Korean against American troops, American
            // against the rest.
            TaskForce& fleet = game.PlaceTaskForce(c.Caught, c.Nationality == US ? NORTH_KOREA : US, c.Fleet);
            if (c.Shells) {
                ASSERT_EQ(AddOrder(game, fleet, game.At(c.Caught), ORDER_BOMBARD), "");
            }
        }
        ResolveSea(game);

        // The numbers below mean nothing unless the transports were attacked, so a case without an
        // attack stops the test here.
        ASSERT_THAT(battle.Report.GetLog(), HasSubstr("attacks transport ships carrying Division"));
        const LandForces land = ReplayScript(battle.Report, battle.Place, game.DateStatic).Land;
        const Side side = troops.Team;
        EXPECT_EQ(land.Men[side].Present, c.Men);
        // Strength now holds the survivors, so the difference from the men at the start is the
        // loss, and it has to match the report's own count.
        EXPECT_EQ(land.Men[side].Lost, c.Men - troops.Strength);
        EXPECT_EQ(land.Men[side].Lost, battle.Report.InfantryLosses[side]);
        // With survivors some squads may stand, so the check that all have fallen is for a
        // division wiped out.
        if (troops.Strength > 0) continue;
        std::vector<bool> squads;
        for (const LandSprite& sprite : land.Sprites) {
            if (sprite.Group == LandGroup::Squads && sprite.Team == side) squads.push_back(sprite.Destroyed);
        }
        EXPECT_THAT(squads, Each(true));
    }
}

}  // namespace
}  // namespace varnholt
