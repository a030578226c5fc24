/*
 * Sets two squadrons against each other in single air combats and reads the outcome from the
 * losses, the squadrons and the battle log. A helper commits both at full strength. Chance decides
 * much of a fight, so one test repeats it over many seeds, while the others look for log lines
 * that hold whatever the dice say.
 */
#include "combat/air/air_combat.h"

#include "combat/staged_battle.h"

namespace varnholt {
namespace {

combat::AirCombatLosses FightToTheEnd(StagedBattle& game, Squadron& attacker, Squadron& defender) {
    return combat::AirCombat(game, {attacker, attacker.Strength, 1, 1}, {defender, defender.Strength, 1, 1},
                             CATEGORY_CAP);
}

TEST(AirCombat, SquadronNeverLosesMoreThanItHasNorEvadesOnceDestroyed) {
    int destroyed = 0;
    for (int seed = 0; seed < 5 * SEEDS; ++seed) {
        StagedBattle game(seed);
        Squadron& hunters = game.Wing("Hunters", "Front", US, "F-4C Phantom II", 12);
        Squadron& prey = game.Wing("Prey", "Border", NORTH_KOREA, "MiG-21F", 1);
        game.Give(prey, ORDER_RECON, "Front");
        // No phase is resolved here that would fly the prey to its target, so it is put beside the
        // hunters by hand.
        prey.Location = hunters.Location;

        const int lost = FightToTheEnd(game, hunters, prey).Defender;
        ASSERT_LE(lost, 1);
        destroyed += lost;
        if (lost == 1) {
            ASSERT_THAT(game.LogAt("Front"), Not(ContainsRegex("Prey (evades|aborts|is low)")));
        }
    }
    // Without at least one loss the check inside the loop would never have run.
    EXPECT_GT(destroyed, 0);
}

TEST(AirCombat, EachMissileIsFiredOnceAsTheEnemyComesIntoRange) {
    StagedBattle game;
    FightToTheEnd(game, game.Wing("A", "Front", US, "F-4C Phantom II", 1),
                  game.Wing("B", "Front", NORTH_KOREA, "MiG-15bis"));
    // One Phantom may fire one missile or none. The second pattern rules out a repeated launch,
    // and M117 bombs used against aircraft.
    EXPECT_THAT(game.LogAt("Front"), ContainsRegex("Combat begins between A and B.\n"
                                                   "F-4C Phantom IIs fire [01]x AIM-7E Sparrow at range [1-9]0km.\n"));
    EXPECT_THAT(game.LogAt("Front"), Not(ContainsRegex("Sparrow at range.*Sparrow at range|M117")));
}

TEST(AirCombat, RunningOutOfFuelGroundsASquadronForTheTurn) {
    StagedBattle game;
    Squadron& sabres = game.Wing("A", "Front", US, "F-86A Sabre");
    Squadron& migs = game.Wing("B", "Front", NORTH_KOREA, "MiG-15bis");
    // So little fuel runs out during the first fight.
    sabres.FuelRemaining = migs.FuelRemaining = 2;

    const combat::AirCombatLosses losses = FightToTheEnd(game, sabres, migs);
    const std::string log = game.LogAt("Front");
    EXPECT_THAT(log, HasSubstr("Merge! Dogfight commences between 20x F-86A Sabre and 20x MiG-15bis.\n"));
    EXPECT_THAT(log, HasSubstr("A is low on fuel and ammunition.\nB is low on fuel and ammunition.\n"));
    EXPECT_THAT(log, testing::EndsWith("B aborts mission - out of fuel and ammunition.\n"));
    EXPECT_EQ(sabres.TotalKills, losses.Defender);
    EXPECT_EQ(sabres.Strength, 20);

    FightToTheEnd(game, sabres, migs);
    // An unchanged log shows that the second call started no combat.
    EXPECT_EQ(game.LogAt("Front"), log);
}

}  // namespace
}  // namespace varnholt
