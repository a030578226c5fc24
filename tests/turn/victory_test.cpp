/*
 * Checks which side `CheckVictoryConditions` names as the winner, and which condition prevails
 * when several are met. The tests set targets, owners or totals on a small map and read
 * `game.victor`, which also carries the state of playing on after a decision.
 */
#include "turn/victory.h"

#include <gmock/gmock.h>

#include "support/small_game.h"

namespace varnholt {
namespace {

using namespace testing;

TEST(Victory, TerritoryDecidesBeforeIndustryCasualtiesAndTime) {
    SmallGame game;
    VictoryCondition& rules = game.victory;
    const auto decide = [&game] {
        // Cleared before each check so that an earlier winner cannot carry over into the next
        // answer.
        game.victor = NO_SIDE;
        CheckVictoryConditions(game);
        return game.victor;
    };
    game.TotalCasualties = game.IndustryDamageTotal = {100, 100};
    rules.VictoryTimeout = game.DateStatic + 1;
    // Casualties and damage of 100 decide nothing while no target is set, and the time limit is
    // still one month off.
    EXPECT_EQ(decide(), NO_SIDE);

    // Each new condition outranks all those before it.
    rules.VictoryTimeout = game.DateStatic;
    rules.TimeoutTeam = ALLIED;
    EXPECT_EQ(decide(), ALLIED);
    rules.AxisCasualtyTarget = 100;
    EXPECT_EQ(decide(), AXIS);
    rules.AlliedCasualtyTarget = 100;
    EXPECT_EQ(decide(), ALLIED);
    rules.AxisIndustryTarget = 101;
    // The total of 100 is joined by this turn's damage: 100 + 1 just reaches the target of 101.
    game.IndustryDamage[ALLIED] = 1;
    EXPECT_EQ(decide(), AXIS);
    rules.AlliedMandatory = {"South"};
    rules.AlliedOptional = {"Border", "North"};
    // South is held, but neither optional place is, so the Axis win by industry stands.
    EXPECT_EQ(decide(), AXIS);
    game.At("Border").Team = ALLIED;
    // One optional place is enough beside the mandatory one, as North is still in Axis hands.
    EXPECT_EQ(decide(), ALLIED);
    EXPECT_EQ(game.At("North").IntelLevel[ALLIED], FULL_INTEL);

    game.victor = PLAYING_ON;
    CheckVictoryConditions(game);
    EXPECT_EQ(game.victor, PLAYING_ON);
}

TEST(Victory, SandboxIsWonByTakingAllTheLand) {
    SmallGame game;
    game.start.Sandbox.SandboxEnabled = true;
    game.victory.VictoryTimeout = 0;
    game.At("Front").Team = AXIS;
    CheckVictoryConditions(game);
    EXPECT_EQ(game.victor, NO_SIDE);

    game.At("South").Team = AXIS;
    CheckVictoryConditions(game);
    EXPECT_EQ(game.victor, AXIS);
}

TEST(Victory, BombingCriticalCitiesCanThrowAWonWarAway) {
    SmallGame game;
    game.victory.VictoryTimeout = 0;
    game.victory.NuclearWeapons = true;
    // A count of 40 under the Axis gives the war to the Allies. The timeout of 0 keeps time from
    // deciding it first.
    game.NuclearWeaponsUsed[AXIS] = 40;
    CheckVictoryConditions(game);
    EXPECT_EQ(game.victor, ALLIED);
}

}  // namespace
}  // namespace varnholt
