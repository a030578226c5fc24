/*
 * Tests how the computer player sizes up the board and turns that into orders. UpdateRankings
 * gives each place a worth, a Plan adds the spare or lacking strength around those values,
 * WriteAssessment puts the overall balance into words, and AddOrderIfPossible is the gate that an
 * order has to pass. The closing tests run a whole turn through CalculateAIOrders. Troops have to
 * be placed before the Plan is built, because its balances are worked out from the game as it then
 * stands.
 */
#include <gmock/gmock.h>

#include "ai/ai.h"
#include "game/orders.h"
#include "planning_game.h"

namespace varnholt {
namespace {

using testing::HasSubstr;

// A saved game may hold any number; one that is no difficulty leaves the last one in force.
TEST(ComputerPlayer, TakesItsMistakeChanceFromTheDifficultyAndIgnoresAnyOtherNumber) {
    // One AI serves every row, so the order of the rows matters: 3 and -1 have to leave standing
    // the MEDIUM and 20 % that the row before them set.
    AI ai;
    for (const auto& [given, difficulty, chance] : {std::tuple{EASY, EASY, 40.0f},
                                                    {MEDIUM, MEDIUM, 20.0f},
                                                    {3, MEDIUM, 20.0f},
                                                    {-1, MEDIUM, 20.0f},
                                                    {HARD, HARD, 0.0f}}) {
        ai.SetDifficulty(given);
        EXPECT_EQ(std::pair(ai.Difficulty, ai.MistakeChance), std::pair(difficulty, chance)) << given;
    }
}

TEST(Rankings, ValueEnemyPlacesByWorthAndNearness) {
    PlanningGame game;
    const Rankings rankings = UpdateRankings(game, game.ai);
    // By road it counts as 700 km away, and half of its neighbours are ours.
    const float front = (30 + 70 * 4e6f / 1.49e6f) * 1.5f;
    // Front comes to about 326.9, which is 217.9 before the factor of 1.5. Border is worth 2 plus
    // a hundredth of that 217.9, about 4.18, so a change to the value of enemy ground also moves
    // the value of our own.
    EXPECT_NEAR(rankings.LocationValue[game.At("Front")], front, 0.01);
    EXPECT_NEAR(rankings.LocationValue[game.At("South")], 114.75, 0.01);
    EXPECT_NEAR(rankings.LocationValue[game.At("Border")], 2 + 0.01 * front / 1.5, 0.01);
    EXPECT_NEAR(rankings.LocationValue[game.At("North")], 0.4 / 2, 0.001);
    EXPECT_EQ(rankings.LocationValue[game.At("Sea")], 2 * 10 + 3 + 1);
    EXPECT_EQ(LocationListString(rankings.RankedLocation), "Front, South, Sea, Border, and North");
    // These are ranks counted from zero: Front and South hold 0 and 1, which leaves 2, 3 and 4 to
    // Sea, Border and North.
    EXPECT_EQ(rankings.FriendlyOrOceanLocationIndex, (std::vector{2, 3, 4}));
    EXPECT_EQ(GetLocationRankedIndex(game.At("Border")), 3);
}

TEST(Rankings, DrawTheUNToInchonOnlyInSeptember1950) {
    // Wonsan and Inch'on share a nation and a position, so nothing but the date can account for
    // the change of leader.
    PlanningGame game(
        {Town("Pusan", 0, SOUTH_KOREA), Town("Wonsan", 300, NORTH_KOREA), Town("Inch'on", 300, NORTH_KOREA)});
    EXPECT_EQ(UpdateRankings(game, game.fai).RankedLocation[0]->Name, "Wonsan");
    game.SetDate(MakeDate(1950, 9, 15));
    EXPECT_EQ(UpdateRankings(game, game.fai).RankedLocation[0]->Name, "Inch'on");
}

TEST(Rankings, TakeAnAggressionThatIsNotPositiveAsTheUsualOne) {
    PlanningGame game;
    // Built before the loop touches ScenarioAggression, so it keeps the figure that the default
    // gives.
    const Plan usual(game, game.ai);
    for (const float aggression : {0.0f, -50.0f}) {
        game.ai.ScenarioAggression = aggression;
        const Plan plan(game, game.ai);
        EXPECT_EQ(plan.ExcessAA[game.At("Border")], usual.ExcessAA[game.At("Border")]);
    }
}

TEST(Assessment, AsksForAGarrisonAtTheFrontButNotInTheRear) {
    PlanningGame game;
    for (const char* place : {"North", "Border"}) {
        game.Troops(place, NORTH_KOREA, 20000);
        game.Troops(place, US, 4000);
    }
    const Plan plan(game, game.ai);
    // Both places hold 20,000 against 4,000, but Border gives up 3,000 for each point of its
    // worth. At the 4.18 of the ranking test that is some 12,540, which puts it about 540 short.
    // The reserve then equals North's 12,000 alone, while the overall balance still counts the
    // shortfall. The tolerances absorb the rounding of power to whole strength in Troops, twice
    // over in the sum.
    const float atTheFront = 12000 - 3000 * plan.LocationValue[game.At("Border")];
    EXPECT_NEAR(plan.ExcessStrength[game.At("North")], 12000, 3);
    EXPECT_NEAR(plan.ExcessStrength[game.At("Border")], atTheFront, 3);
    EXPECT_NEAR(plan.OverallBalance, 12000 + atTheFront, 6);
    EXPECT_NEAR(plan.OffensiveReserve, 12000, 3);
}

TEST(Briefing, StatesTheBalanceInRoundNumbers) {
    // Figures are cut down to the hundred, not rounded to the nearest: 34,567.8 reads 34,500. A
    // surplus is halved first, so 45,678 gives 22,839 and reads 22,800.
    const std::pair<float, std::string> cases[] = {
        {-34567.8f,
         "An additional 34,500 troops are urgently required.\n\n"
         "Our highest priority bases to defend are Border and North. \n\n"},
        {45678,
         "at least 22,800 troops are available for offensive operations.\n\n"
         "The highest priority UN bases to attack are Front and South. \n\n"},
        {30000,
         "Overall, the Communists have sufficient troops to defend our current territory, but insufficient "
         "troops to launch major attacks.\n\n"},
    };
    for (const auto& [balance, ending] : cases) {
        PlanningGame game;
        Plan plan(game, game.ai);
        plan.OverallBalance = balance;
        WriteAssessment(plan);
        EXPECT_THAT(game.ai.notes, testing::EndsWith(ending));
    }
}

TEST(OrderGate, RefusesWhatWouldDrawEitherNationDeeperIntoTheWar) {
    PlanningGame game;
    Division& division = game.Troops("Border", NORTH_KOREA, 10000);
    Plan plan(game, game.ai);
    for (const Nation nation : {NORTH_KOREA, SOUTH_KOREA}) {
        game.DiplomaticStatus.Set(nation, DIPLOMACY_LIMITED);
        EXPECT_EQ(plan.AddOrderIfPossible(division, game.At("Front"), ORDER_MOVE_GROUND), "Fail");
        // Restoring the level before the next pass means that each nation is tested as the sole
        // obstacle.
        game.DiplomaticStatus.Set(nation, DIPLOMACY_LAND_WAR);
    }
    EXPECT_EQ(plan.AddOrderIfPossible(division, game.At("Front"), ORDER_MOVE_GROUND), "");
    EXPECT_EQ(plan.AddOrderIfPossible(division, game.At("Sea"), ORDER_MOVE_SEATRANSPORT), "");
}

TEST(ComputerPlayer, LeavesThePlayersNationAndTheEnemyAlone) {
    PlanningGame game;
    game.start.PlayerNation[0] = US;
    game.victory.Naval = false;
    const Division& players = game.Troops("Front", US, 90000);
    Division& enemy = game.Troops("North", NORTH_KOREA, 1000);
    // Given before the allied planner runs, this order has to survive its turn unchanged.
    ASSERT_EQ(AddOrder(game, enemy, game.At("Border"), ORDER_MOVE_GROUND), "");
    const Division& ally = game.Troops("Front", SOUTH_KOREA, 20000);
    CalculateAIOrders(game, game.fai);
    EXPECT_EQ(players.Order, nullptr);
    EXPECT_TRUE(Ordered(enemy, ORDER_MOVE_GROUND, "Border"));
    EXPECT_TRUE(Ordered(ally, ORDER_MOVE_GROUND, "Border"));
    EXPECT_THAT(game.fai.notes, HasSubstr("Invasions of Border are planned. "));
}

TEST(ComputerPlayer, PlansNothingOnceTheEnemyHasNoLand) {
    PlanningGame game;
    game.At("Front").Team = game.At("South").Team = AXIS;
    game.Troops("North", NORTH_KOREA, 50000);
    // Stale text has to be cleared even on a turn that plans nothing.
    game.ai.notes = "Last turn's.";
    CalculateAIOrders(game, game.ai);
    EXPECT_EQ(game.order.size(), 0);
    EXPECT_EQ(game.ai.notes, "");
}

TEST(ComputerPlayer, FightsOnWithoutAnyLandOfItsOwn) {
    PlanningGame game;
    game.At("North").Team = game.At("Border").Team = ALLIED;
    game.Troops("Front", US, 5000);
    game.Troops("North", NORTH_KOREA, 0);
    for (int i = 0; i < 20; ++i) {
        game.PlaceSquadron("North", NORTH_KOREA, "B-26B Invader");
        game.PlaceTaskForce("Front", NORTH_KOREA, "Fletcher-Class");
    }
    CalculateAIOrders(game, game.ai);
    EXPECT_GT(CountOrders(game, ORDER_BOMBARD, "Front"), 0);
}

}  // namespace
}  // namespace varnholt
