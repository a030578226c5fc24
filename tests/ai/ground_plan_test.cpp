/*
 * Tests the planner's ground phases one at a time: paradrops, recruitment, defence, offensives,
 * retreats, advances, redeployment and scripted attacks. Each test sets up a position, builds a
 * Plan from it and calls one phase, which leaves its results as orders on the divisions, counts in
 * the plan and sentences in the planner's notes. Phases share the plan's running figures, such as
 * ExcessStrength and AttackCommitment, so some tests fill these in by hand to stand for an earlier
 * phase.
 */
#include <gmock/gmock.h>

#include "base/numbers.h"
#include "planning_game.h"

namespace varnholt {
namespace {

TEST(Paradrops, NeedFullSupplyAndAWeakGarrison) {
    PlanningGame game;
    // Front's 5,100 outweigh a drop of 3,000, which leaves the empty South as the target. The two
    // divisions that may not jump come first in line, so being passed over must not stop the
    // third.
    game.Troops("Front", US, 5100);
    Division& hungry = game.Troops("North", NORTH_KOREA, 3000, &DivisionFigures::Airborne);
    hungry.Supply = MAX_SUPPLY - 1;
    const Division& barred = game.Troops("North", USSR, 3000, &DivisionFigures::Airborne);
    game.DiplomaticStatus.Set(USSR, DIPLOMACY_LIMITED);
    const Division& ready = game.Troops("North", NORTH_KOREA, 3000, &DivisionFigures::Airborne);
    Plan plan(game, game.ai);
    PlanParadrops(plan);
    EXPECT_EQ(hungry.Order, nullptr);
    EXPECT_EQ(barred.Order, nullptr);
    EXPECT_TRUE(Ordered(ready, ORDER_PARADROP, "South"));
    EXPECT_EQ(plan.AttackCount[game.At("South")], 1);
    EXPECT_EQ(game.ai.notes, "Paratroopers will be attacking South.\n\n");
}

TEST(Recruiters, WorkWhereTheyAreOrInABetterPlaceNextDoor) {
    PlanningGame game;
    for (int i = 0; i < 40; ++i) game.Troops("South", NORTH_KOREA, 500, &DivisionFigures::GuerillaRecruiter);
    Plan plan(game, game.ai);
    PlanRecruitment(plan);
    // Were each recruiter to choose evenly between the two places, the count would vary by about 3
    // around 20, so a margin of 10 leaves ample room. The sum of 40 shows that none stays idle.
    EXPECT_NEAR(CountOrders(game, ORDER_RECRUIT, "Front"), 20, 10);
    EXPECT_EQ(CountOrders(game, ORDER_RECRUIT, "Front") + CountOrders(game, ORDER_RECRUIT, "South"), 40);
}

TEST(Defence, PrefersThePlacesOwnCountrymen) {
    PlanningGame game;
    // Placed first and equal in power, so neither order nor strength can explain why the native
    // division is chosen.
    const Division& foreign = game.Troops("North", COMMUNIST_CHINA, 8000);
    const Division& native = game.Troops("North", NORTH_KOREA, 8000);
    Plan plan(game, game.ai);
    PlanDefence(plan);
    EXPECT_EQ(foreign.Order, nullptr);
    EXPECT_TRUE(Ordered(native, ORDER_MOVE_GROUND, "Border"));
}

TEST(Defence, StripsAQuieterPlaceWhenNoneHasASurplus) {
    PlanningGame game;
    // Sending this division leaves North with nothing against 1,000 enemy troops, yet Border has
    // the better claim. The notes stay empty because help was found.
    const Division& only = game.Troops("North", NORTH_KOREA, 8000);
    game.Troops("North", US, 1000);
    Plan plan(game, game.ai);
    PlanDefence(plan);
    EXPECT_TRUE(Ordered(only, ORDER_MOVE_GROUND, "Border"));
    EXPECT_EQ(game.ai.notes, "");
}

TEST(Defence, ReportsWhatItCannotHelpButNotWhatItOverlooked) {
    PlanningGame game;
    Plan plan(game, game.ai);
    // Changed after the plan was built, so PlanDefence has to read the chance from the planner at
    // each call. An overlooked place leaves no note, and the second call on the same plan can
    // therefore still report it.
    game.ai.MistakeChance = 100;
    PlanDefence(plan);
    EXPECT_EQ(game.ai.notes, "");
    game.ai.MistakeChance = 0;
    PlanDefence(plan);
    EXPECT_EQ(game.ai.notes, "Border is poorly defended, but no reinforcements are available.\n\n");
}

// Front needs (50 ± 10) × 288 for its size and 10,000 for its garrison, at three to two: 32,280 to 40,490.
struct BorderWar : PlanningGame {
    // Divisions of 1,000 make a count of orders read as thousands of troops. With naval moves off
    // for both sides, Front has to be reached by land.
    explicit BorderWar(int divisions) {
        victory.AllowNavalMoves = {false, false};
        At("Front").IntelLevel[AXIS] = 50;
        Troops("Front", US, 10000);
        for (int i = 0; i < divisions; ++i) Troops("Border", NORTH_KOREA, 1000);
    }
};

TEST(Offensive, CommitsWhatTheTargetNeedsAndHalfOfThatByMistake) {
    // 32,280 takes 33 divisions of 1,000 and 40,490 takes 41. Half of that, 16,140 to 20,245,
    // takes 17 to 21. Eighty divisions are on hand, so the need and not the supply sets the
    // number.
    for (const auto& [mistakes, fewest, most] : {std::tuple{0.0f, 33, 41}, {100.0f, 17, 21}}) {
        BorderWar game(80);
        game.ai.MistakeChance = mistakes;
        Plan plan(game, game.ai);
        PlanOffensives(plan);
        EXPECT_THAT(CountOrders(game, ORDER_MOVE_GROUND, "Front"),
                    testing::AllOf(testing::Ge(fewest), testing::Le(most)));
        // Counts attacks, not the divisions that take part in them.
        EXPECT_EQ(plan.AttackCount[game.At("Front")], 1);
    }
}

TEST(Offensive, IsCalledOffWithItsParadropWhenTooFewCanGetThere) {
    // Twenty divisions fall short of even the lowest need of 32,280, and North's 90,000 cannot
    // make up the difference at Front.
    BorderWar game(20);
    game.Troops("North", NORTH_KOREA, 90000);
    Division& paratroops = game.Troops("North", NORTH_KOREA, 0, &DivisionFigures::Airborne);
    Plan plan(game, game.ai);
    ASSERT_EQ(plan.AddOrderIfPossible(paratroops, game.At("Front"), ORDER_PARADROP), "");
    // Read after the paradrop is ordered and before the offensive is tried. Calling it off has to
    // hand back the strength it had set aside, as well as withdraw the orders, the earlier
    // paradrop included.
    const float spare = plan.ExcessStrength[game.At("Border")];
    PlanOffensives(plan);
    EXPECT_EQ(game.order.size(), 0);
    EXPECT_FALSE(plan.UnderAttack(game.At("Front")));
    EXPECT_NEAR(plan.ExcessStrength[game.At("Border")], spare, 1);
    EXPECT_EQ(game.ai.notes, "\n\n");
}

TEST(Offensive, CountsARefusedDivisionOnlyOnce) {
    for (const int power : {0, 5000}) {
        BorderWar game(0);
        game.Troops("Border", NORTH_KOREA, 90000, &DivisionFigures::DefendOnly);
        game.Troops("Border", THAILAND, power).Team = AXIS;
        // The order rules bar Thai troops from Cambodia, which the planner does not know.
        game.ai.Historical = false;
        game.victory.VietnamWarDiplomacy = true;
        game.At("Front").Nationality = KINGDOM_OF_CAMBODIA;
        Plan plan(game, game.ai);
        PlanOffensives(plan);
        EXPECT_EQ(plan.AttackCommitment[game.At("Front")], ATTACK_DROPPED);
    }
}

TEST(Offensive, StagesDistantTroopsNextToAnInlandTarget) {
    PlanningGame game;
    game.At("Front") = Inland(game.At("Front"));
    game.At("South").Size = 0;
    // A token garrison that stays put, so that the large division is free to leave North.
    game.Troops("North", NORTH_KOREA, 100).AIStatic = true;
    const Division& distant = game.Troops("North", NORTH_KOREA, 20000);
    Plan plan(game, game.ai);
    PlanOffensives(plan);
    EXPECT_TRUE(Ordered(distant, ORDER_MOVE_GROUND, "Border"));
    EXPECT_EQ(game.ai.notes, "Troops are moving to Border in preparation for subsequent operations.\n\n");
}

TEST(Offensive, LandsAtInchonFromSeptember1950) {
    for (const int month : {8, 9}) {
        PlanningGame game({Town("Pusan", 0, SOUTH_KOREA), Town("Inch'on", 300, NORTH_KOREA)});
        // Set before the plan is built, because the rank of Inch'on depends on the date.
        game.SetDate(MakeDate(1950, month, 1));
        game.Troops("Pusan", US, 20000);
        game.Troops("Pusan", US, 20000);
        Plan plan(game, game.fai);
        PlanOffensives(plan);
        EXPECT_EQ(CountOrders(game, ORDER_MOVE_SEATRANSPORT, "Inch'on"), month == 9 ? 1 : 0);
    }
}

TEST(Offensive, IsLimitedByIndustryAndByMistakes) {
    for (const auto& [industry, mistakes, attacks] : {std::tuple{50, 0.0f, 2}, {200, 0.0f, 6}, {200, 100.0f, 1}}) {
        std::vector<Location> map{Inland(Town("Hub", 0, NORTH_KOREA))};
        // Eight ungarrisoned targets and forty strong divisions exceed every limit tested. One
        // division is enough for each target, so the number of orders equals the number of
        // attacks.
        for (int i = 0; i < 8; ++i) map.push_back(Inland(Town(std::to_string(i), 100, SOUTH_KOREA, {"Hub"})));
        PlanningGame game(map);
        for (int i = 0; i < 40; ++i) game.Troops("Hub", NORTH_KOREA, 10000);
        game.IndustryScore[AXIS] = industry;
        game.ai.MistakeChance = mistakes;
        Plan plan(game, game.ai);
        PlanOffensives(plan);
        EXPECT_EQ(game.order.size(), attacks);
    }
}

TEST(Manoeuvres, WornOutTroopsFallBackFromEnemyGround) {
    PlanningGame game;
    Division& broken = game.Troops("Front", NORTH_KOREA, 5000);
    Division& steady = game.Troops("Front", NORTH_KOREA, 5000);
    // The two values lie on either side of the limit: 30 still falls back, 31 stands.
    broken.Morale = 30;
    steady.Morale = 31;
    Plan plan(game, game.ai);
    PlanRetreats(plan);
    EXPECT_TRUE(Ordered(broken, ORDER_MOVE_GROUND, "Border"));
    EXPECT_EQ(steady.Order, nullptr);
}

TEST(Manoeuvres, OnlySpareTroopsJoinAnAttackNextDoor) {
    BorderWar game(20);
    Plan plan(game, game.ai);
    const int spare = Truncate(plan.ExcessStrength[game.At("Border")] / 1000);
    // Stands for an attack that an earlier phase has begun, which PlanAdvances may join. Only
    // whole divisions from the surplus go, so 7,460 to spare would send seven.
    plan.AttackCommitment[game.At("Front")] = 1;
    PlanAdvances(plan);
    EXPECT_EQ(CountOrders(game, ORDER_MOVE_GROUND, "Front"), spare);
}

TEST(Manoeuvres, IdleTroopsMoveUpAndLandWhileGarrisonsStay) {
    PlanningGame game;
    const Division& rear = game.Troops("South", US, 1000);
    game.Troops("Sea", US, 100).AIStatic = true;
    const Division& afloat = game.Troops("Sea", US, 1000);
    Division& garrison = game.Troops("South", US, 50000);
    garrison.AIStatic = true;
    Plan plan(game, game.fai);
    PlanRedeployment(plan);
    EXPECT_TRUE(Ordered(rear, ORDER_MOVE_GROUND, "Front"));
    EXPECT_TRUE(Ordered(afloat, ORDER_MOVE_SEATRANSPORT, "Front"));
    EXPECT_EQ(garrison.Order, nullptr);
}

TEST(Manoeuvres, SeoulIsAttackedInJune1950WhateverTheOdds) {
    for (const int month : {6, 7}) {
        PlanningGame game({Town("Kaesong", 0, NORTH_KOREA, {"Seoul"}), Town("Seoul", 50, SOUTH_KOREA)});
        game.SetDate(MakeDate(1950, month, 25));
        // The one division is weak and marked static, yet the scripted attack has to send it in
        // June. In July the same position must give no such order.
        game.Troops("Kaesong", NORTH_KOREA, 100).AIStatic = true;
        Plan plan(game, game.ai);
        PlanScriptedAttacks(plan);
        EXPECT_EQ(CountOrders(game, ORDER_MOVE_GROUND, "Seoul"), month == 6 ? 1 : 0);
    }
}

}  // namespace
}  // namespace varnholt
