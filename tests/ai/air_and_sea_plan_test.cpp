/*
 * Runs the air and naval planners on small made-up games and checks the orders they leave behind.
 * A test places units, sets the diplomacy or the plan's own figures where they matter, plans for
 * one side and then looks at single units or counts orders by kind and place. `fai` plans for the
 * American units here and `ai` for their opponents. Where numbers or chance play a part, a test
 * uses many units or turns and checks a count or a range.
 */
#include <gtest/gtest.h>

#include "game/orders.h"
#include "planning_game.h"

namespace varnholt {
namespace {

void PlaceWing(PlanningGame& game, std::string_view place, std::string_view type, int squadrons) {
    for (int i = 0; i < squadrons; ++i) game.PlaceSquadron(place, US, type);
}

// Builds the plan from the game as it stands, so units must be placed before the call. Tests that
// alter figures in the plan build their own instead.
void PlanAir(PlanningGame& game) {
    Plan plan(game, game.fai);
    PlanAirOrders(plan);
}

TEST(AirPlan, DropsOneNuclearWeaponOnEachPlaceFirstAndOnlyAtTheNuclearLevel) {
    // Nuclear weapons are switched on at both levels, so the setting alone must not lead to a
    // strike.
    for (const DiplomacyLevel level : {DIPLOMACY_FULL_STRATEGIC, DIPLOMACY_NUCLEAR}) {
        PlanningGame game;
        game.victory.NuclearWeapons = true;
        game.DiplomaticStatus.SetAll(level);
        const Squadron& first = game.PlaceSquadron("Front", US, "B-52D Stratofortress");
        const Squadron& second = game.PlaceSquadron("Front", US, "B-52D Stratofortress");
        PlanAir(game);
        // The two targets differ: the second bomber must pass over Border, which already has its
        // weapon, and take North.
        EXPECT_EQ(Ordered(first, ORDER_NUCLEARSTRIKE, "Border"), level == DIPLOMACY_NUCLEAR);
        EXPECT_EQ(Ordered(second, ORDER_NUCLEARSTRIKE, "North"), level == DIPLOMACY_NUCLEAR);
    }
}

TEST(AirPlan, BombsOnlyAsFarAsTheWarHasGoneAndNotAtAllWhenItAlwaysErrs) {
    // The columns are the level, the chance of a mistake, whether strikes are expected and whether
    // strategic bombing is. The last row repeats the third with a chance of 100, so only the
    // mistakes can account for the missing orders.
    const std::tuple<DiplomacyLevel, float, bool, bool> cases[] = {{DIPLOMACY_LAND_WAR, 0, false, false},
                                                                   {DIPLOMACY_FULL_TACTICAL, 0, true, false},
                                                                   {DIPLOMACY_FULL_STRATEGIC, 0, true, true},
                                                                   {DIPLOMACY_FULL_STRATEGIC, 100, false, false}};
    for (const auto& [level, mistakes, strikes, bombs] : cases) {
        PlanningGame game;
        game.DiplomaticStatus.SetAll(level);
        game.fai.MistakeChance = mistakes;
        PlaceWing(game, "Front", "B-29A Superfortress", 60);
        PlanAir(game);
        EXPECT_EQ(CountOrders(game, ORDER_STRIKE, "Border") > 0, strikes);
        EXPECT_EQ(CountOrders(game, ORDER_STRATEGICBOMBING, "Border") > 0, bombs);
    }
}

TEST(AirPlan, SendsOnePatrolForEachAttack) {
    PlanningGame game;
    game.DiplomaticStatus.SetAll(DIPLOMACY_LAND_WAR);
    PlaceWing(game, "Front", "F-86F Sabre", 80);
    Plan plan(game, game.fai);
    // With 80 fighters at hand, a count of exactly three shows that the attacks set the number of
    // patrols, not the spare aircraft. North has no attack and gets none.
    plan.AttackCount[game.At("Border")] = 3;
    PlanAirOrders(plan);
    EXPECT_EQ(CountOrders(game, ORDER_CAP, "Border"), 3);
    EXPECT_EQ(CountOrders(game, ORDER_CAP, "North"), 0);
    EXPECT_GT(CountOrders(game, ORDER_CAP, "Front"), 0);
}

TEST(AirPlan, TankersStayHomeAndLengthenTheReachOfTheirBase) {
    // The two runs differ only in the number of tankers, so it is their boost that decides whether
    // Far can be struck.
    for (const int tankers : {0, 20}) {
        PlanningGame game({Town("Far", 0, NORTH_KOREA), Town("Base", 1000, US), Town("Port", 990, US, {"Far"})});
        PlaceWing(game, "Base", "KC-135 Stratotanker", tankers);
        Squadron& hunter = game.PlaceSquadron("Base", US, "B-26B Invader");
        AircraftType& type = game.Refit(hunter);
        type.Range = 1000;
        type.AARCapable = type.NuclearCapable = game.victory.NuclearWeapons = true;
        game.DiplomaticStatus.SetAll(DIPLOMACY_NUCLEAR);
        PlanAir(game);
        EXPECT_EQ(Ordered(hunter, ORDER_NUCLEARSTRIKE, "Far"), tankers > 0);
        // The hunter's order is the only one allowed, so the total also shows that no tanker was
        // sent out.
        EXPECT_EQ(game.order.size(), hunter.Order != nullptr ? 1 : 0);
    }
}

TEST(AirPlan, SubmarineHuntersStrikeShipsOffTheirOwnBase) {
    PlanningGame game;
    Squadron& hunter = game.PlaceSquadron("Front", US, "B-26B Invader");
    game.Refit(hunter).ASW = 10;
    // The enemy ships lie at the hunter's own base, which must therefore count as a target and not
    // just as the place of departure.
    game.PlaceTaskForce("Front", NORTH_KOREA, "Fletcher-Class");
    PlanAir(game);
    EXPECT_TRUE(Ordered(hunter, ORDER_NAVALSTRIKE, "Front"));
}

TEST(AirPlan, ScoutsFanOutOverTheEnemysPlaces) {
    PlanningGame game;
    for (int i = 0; i < 80; ++i) game.Refit(game.PlaceSquadron("Front", US, "B-26B Invader")).Class = RECON;
    PlanAir(game);
    EXPECT_GT(CountOrders(game, ORDER_RECON, "Border"), 0);
    EXPECT_GT(CountOrders(game, ORDER_RECON, "North"), 0);
    // South is friendly, so no scout may be spent on it.
    EXPECT_EQ(CountOrders(game, ORDER_RECON, "South"), 0);
}

TEST(AirPlan, OnlyJapaneseOnAWeakerCommunistSideFlyKamikaze) {
    // Industry of 99 against 100 is weaker, 100 against 100 is not: the first two rows fix that
    // boundary, and the third changes only the nation.
    const std::tuple<Nation, int, bool> cases[] = {{JAPAN, 99, true}, {JAPAN, 100, false}, {NORTH_KOREA, 99, false}};
    for (const auto& [nation, industry, kamikaze] : cases) {
        PlanningGame game;
        game.IndustryScore = {industry, 100};
        game.PlaceTaskForce("Front", US, "Fletcher-Class");
        // The side is set by hand, because a unit otherwise takes the one its nation belongs to.
        for (int i = 0; i < 200; ++i) game.PlaceSquadron("Border", nation, "A-1H Skyraider").Team = AXIS;
        Plan plan(game, game.ai);
        PlanAirOrders(plan);
        EXPECT_EQ(CountOrders(game, ORDER_KAMIKAZE, "Front") > 0, kamikaze);
        // Ordinary strikes are expected in all three cases, so a lack of kamikaze orders cannot
        // come from a lack of targets.
        EXPECT_GT(CountOrders(game, ORDER_NAVALSTRIKE, "Front"), 0);
    }
}

TEST(NavalPlan, SendsACarrierWithoutAircraftToTheLargestPort) {
    for (const int aircraft : {0, 40}) {
        PlanningGame game;
        game.At("South").Size = 80;
        TaskForce& carrier = game.PlaceTaskForce("Sea", US, "Essex-Class");
        // The squadron is aboard in both runs and only its number of aircraft differs, so an empty
        // squadron must count as no aircraft at all.
        game.PlaceSquadron("Sea", US, "F4U-4 Corsair", aircraft).Carrier = carrier.Ships.front();
        Plan plan(game, game.fai);
        PlanNavalOrders(plan);
        EXPECT_EQ(Ordered(carrier, ORDER_MOVE_SEA, "South"), aircraft == 0);
    }
}

TEST(NavalPlan, CoversExposedTroopsWithTheThreeStrongestSpareFleets) {
    PlanningGame game;
    game.Troops("Border", US, 5000);
    game.PlaceTaskForce("Border", NORTH_KOREA, "Fletcher-Class");
    const TaskForce& weakest = game.PlaceTaskForce("South", US, "Fletcher-Class");
    for (int i = 0; i < 3; ++i) game.PlaceTaskForce("South", US, "Iowa-Class");
    Plan plan(game, game.fai);
    // A surplus this large is meant to free all four fleets at South, so that their strength
    // decides which ones go.
    plan.ExcessNavalPower[game.At("South")] = 1e6;
    PlanNavalOrders(plan);
    EXPECT_EQ(CountOrders(game, ORDER_MOVE_SEA, "Border"), 3);
    // It is left for the next need, the unguarded ocean zone.
    EXPECT_TRUE(Ordered(weakest, ORDER_MOVE_SEA, "Sea"));
}

TEST(NavalPlan, BombardsAnAttackedCoastWithItsHeaviestGuns) {
    PlanningGame game;
    // The weaker fleet is placed first, so a planner that merely took the first one would fail.
    game.PlaceTaskForce("Sea", US, "Fletcher-Class");
    const TaskForce& battleship = game.PlaceTaskForce("Sea", US, "Iowa-Class");
    Plan plan(game, game.fai);
    plan.AttackCommitment[game.At("Border")] = 1;
    PlanNavalOrders(plan);
    EXPECT_TRUE(Ordered(battleship, ORDER_BOMBARD, "Border"));
}

TEST(NavalPlan, CarrierGroupChosenToBombardSendsOthersToStandOff) {
    PlanningGame game;
    TaskForce& carrier = game.PlaceTaskForce("Sea", US, "Essex-Class");
    game.PlaceSquadron("Sea", US, "F4U-4 Corsair", 40).Carrier = carrier.Ships.front();
    // These small fleets are the ones that can be sent in the carrier's stead.
    for (int i = 0; i < 100; ++i) game.PlaceTaskForce("Sea", US, "Fugas-Class");

    // No other step sends a fleet to bombard a friendly place where there is no enemy.
    int standingOff = 0;
    // One such order in 20 turns is enough, since a single turn need not produce any. Each turn
    // starts without orders, so that the fleets are free to be chosen again.
    for (int turn = 0; turn < 20; ++turn) {
        ClearOrders(game);
        Plan plan(game, game.fai);
        plan.AttackCommitment[game.At("Border")] = 1;
        PlanNavalOrders(plan);
        for (const char* place : {"Front", "South", "Sea"}) {
            standingOff += CountOrders(game, ORDER_BOMBARD, place);
            // Unlike the sum, this must hold on every turn.
            EXPECT_FALSE(Ordered(carrier, ORDER_BOMBARD, place));
        }
    }
    EXPECT_GT(standingOff, 0);
}

TEST(NavalPlan, AFleetOffAHostileShoreWithdrawsOrFires) {
    PlanningGame game;
    game.Troops("Border", NORTH_KOREA, 5000);
    for (int i = 0; i < 50; ++i) game.PlaceTaskForce("Border", US, "Fletcher-Class");
    Plan plan(game, game.fai);
    PlanNavalOrders(plan);
    // All fifty fleets must have an order, and from 10 to 30 of them bombard, which leaves 20 to
    // 40 with an order of another kind. The wide margin allows for chance.
    EXPECT_EQ(game.order.size(), 50);
    EXPECT_NEAR(CountOrders(game, ORDER_BOMBARD, "Border"), 20, 10);
}

}  // namespace
}  // namespace varnholt
