/*
 * Plays out what happens in the sea phase: battles between fleets, bombardment, nuclear and convoy
 * attacks, the moves of troops and squadrons, and attacks on troop transports. Most tests place
 * units in a StagedBattle, give orders, call Resolve and then read the log, the summaries and the
 * units. Some run ResolveSea alone, so that the other phases cannot add summaries or losses of
 * their own. Where chance decides, a test goes through many seeds and judges the logs or counts
 * together.
 */
#include "combat/staged_battle.h"

namespace varnholt {
namespace {

// The fleet starts in South and belongs to the US, so tests with other needs place their fleets
// themselves. Give fails the test if the order is refused.
TaskForce& Send(StagedBattle& game, std::string_view shipClass, OrderType order, std::string_view target,
                int ships = 1) {
    TaskForce& fleet = game.PlaceTaskForce("South", US, shipClass, ships);
    game.Give(fleet, order, target);
    return fleet;
}

TEST(Sailing, CarrierTakesItsAircraftAlong) {
    StagedBattle game;
    const TaskForce& fleet = Send(game, "Essex-Class", ORDER_MOVE_SEA, "Sea");
    Squadron& wing = game.PlaceSquadron("South", US, "A-1H Skyraider");
    // The link goes to a ship and not to the fleet. The wing gets no order, so its new location
    // can come only from the carrier's move.
    wing.Carrier = fleet.Ships.front();
    game.Resolve();

    EXPECT_EQ(wing.Location->Name, "Sea");
    EXPECT_THAT(game.LogAt("South"), HasSubstr("Fleet leaves South.\n"));
    EXPECT_THAT(game.LogAt("Sea"), HasSubstr("Fleet moves to Sea.\n"));
}

TEST(NavalBattle, BeatenFleetWithdrawsAndDropsItsMission) {
    StagedBattle game;
    game.PlaceTaskForce("Front", US, "Iowa-Class");
    const Division& garrison = game.PlaceDivision("Front", US);
    // Eight small ships are enough for some to survive and flee, which the checks on the remaining
    // ships depend on.
    TaskForce& raiders = game.PlaceTaskForce("Border", NORTH_KOREA, "Fugas-Class", 8);
    game.Give(raiders, ORDER_BOMBARD, "Front");
    game.Resolve();

    EXPECT_THAT(game.LogAt("Front"), HasSubstr("naval bombardment.\n\nNaval combat in June 1950.\nShips present: "));
    EXPECT_THAT(game.LogAt("Front"), HasSubstr(" hit by salvo of 16\" shells from "));
    EXPECT_THAT(game.LogAt("Front"), HasSubstr("Communist fleet retreats from battle.\n"));
    // A single summary shows that the bombardment never took place, and the garrison's full 10,000
    // men below confirm it.
    EXPECT_THAT(game.SummariesAt("Front"), ElementsAre("Communist fleet engages UN fleet"));
    EXPECT_TRUE(game.TaskForceFleeing[raiders.Index]);
    EXPECT_THAT(raiders.Ships, Not(IsEmpty()));
    // Sunk ships leave the fleet and enter the count: with 3 of the 8 left, 5 must be booked.
    EXPECT_EQ(game.ShipCasualties[AXIS], 8 - raiders.TotalShipCount());
    EXPECT_EQ(garrison.Strength, 10000);
}

TEST(NavalBattle, DestroyersHuntSubmarinesThatAnswerWithTorpedoes) {
    std::string logs;
    for (int seed = 0; seed < SEEDS; ++seed) {
        StagedBattle game(seed);
        game.PlaceTaskForce("Sea", US, "Fletcher-Class", 2);
        game.PlaceTaskForce("Sea", NORTH_KOREA, "Whiskey-Class", 4);
        game.Resolve();
        // The summary must be right for every seed, while the lines searched for below may be
        // absent from a single battle. That is why the logs are joined first.
        ASSERT_THAT(game.SummariesAt("Sea"), ElementsAre("Communist submarines engage UN fleet"));
        logs += game.LogAt("Sea");
    }
    for (const char* line : {"(DD) drops depth charges near ", "(SS) fires torpedo at ", " torpedoes at ",
                             "\tAll torpedoes miss.", "\t1 hit, 1 miss.", "Communist submarines dive to escape"}) {
        EXPECT_NE(logs.find(line), std::string::npos) << line;
    }
}

TEST(NavalBattle, MissilesFlyInSalvoesThatOnlyCloseInWeaponsStop) {
    // The two targets differ in having close-in weapons, and the last check below wants the
    // matching line at least once in all seeds for the first and not at all for the second.
    for (const auto& [targetClass, hasCloseInWeapons] :
         {std::pair("Tachikaze-Class", true), {"Fletcher-Class", false}}) {
        std::string logs;
        for (int seed = 0; seed < SEEDS; ++seed) {
            StagedBattle game(seed);
            game.PlaceTaskForce("Sea", NORTH_KOREA, "Osa-Class", 4);
            game.PlaceTaskForce("Sea", US, targetClass);
            game.Resolve();
            logs += game.LogAt("Sea");
        }
        EXPECT_THAT(logs, HasSubstr(" fires 2x SS-N-2 Styx.\n"));
        EXPECT_THAT(logs, HasSubstr(") with SS-N-2 Styx.\n"));
        EXPECT_THAT(logs, Not(HasSubstr("x RIM-66 Standard"))) << "it is for aircraft only";
        EXPECT_EQ(logs.find(" shoots down SS-N-2 Styx with CIWS.\n") != std::string::npos, hasCloseInWeapons);
    }
}

TEST(NavalBattle, FleetsThatCannotHurtEachOtherPart) {
    StagedBattle game;
    game.PlaceTaskForce("Sea", US, "Independence-Class");
    game.PlaceTaskForce("Sea", NORTH_KOREA, "Independence-Class");
    game.Resolve();
    // Neither fleet is marked as fleeing: the battle ends with no loser.
    EXPECT_TRUE(game.TaskForceFleeing.none());
}

TEST(Bombardment, AllFleetsTogetherTakeAtMostHalfADivision) {
    StagedBattle game;
    game.TimeIncrement = 30;
    // Odd numbers show which way the halves are rounded: 1,001 men, 3 vehicles and 5 guns lose
    // 500, 1 and 2, which leaves 501 men.
    const Division& garrison = game.Troops("Garrison", "Border", NORTH_KOREA, {1001, 3, 5});
    Send(game, "Iowa-Class", ORDER_BOMBARD, "Border", 4);
    // The first fleet already uses up the half that may be lost, so this one still reports a
    // bombardment but with an empty list of casualties and no morale loss.
    Send(game, "Iowa-Class", ORDER_BOMBARD, "Border", 4);
    Send(game, "Iowa-Class", ORDER_BOMBARD, "Front");
    game.Resolve();

    EXPECT_EQ(garrison.Strength, 501);
    EXPECT_THAT(game.LogAt("Border"),
                HasSubstr("Fleet bombards Garrison; casualties: 500 men, 1 vehicle, 2 guns (mor"));
    EXPECT_THAT(game.LogAt("Border"), HasSubstr("Fleet bombards Garrison; casualties:  (morale loss: 0%).\n"));
    EXPECT_THAT(game.SummariesAt("Border"), Each("UN fleet bombards Communist ground forces"));
    EXPECT_EQ(game.At("Front").Damage, 0) << "with no enemy there it holds its fire";
}

TEST(Bombardment, ShowsTheShelledAsTheyStoodAndTheMoraleTheyHadToLose) {
    StagedBattle game;
    game.TimeIncrement = 30;
    Division& garrison = game.Troops("Garrison", "Border", NORTH_KOREA, {1001, 3, 5});
    // Less morale than the shelling would take away, so the report has to show the 30 that was
    // really lost and morale has to stop at 0.
    garrison.Morale = 30;
    Send(game, "Iowa-Class", ORDER_BOMBARD, "Border", 4);
    game.Resolve({ResolveSea});

    using Record = ActionDisplayDivision;
    // The record holds the strength from before the shelling. With 501 men shown and 500 lost, the
    // replay would deduct the same losses twice.
    EXPECT_THAT(game.ReportAt("Border").InvolvedDivision,
                ElementsAre(AllOf(Field(&Record::Strength, 1001), Field(&Record::Armour, 3), Field(&Record::Guns, 5),
                                  Field(&Record::Losses_Men, 500), Field(&Record::Losses_Armour, 1),
                                  Field(&Record::Losses_Guns, 2))));
    EXPECT_THAT(game.LogAt("Border"),
                HasSubstr("Fleet bombards Garrison; casualties: 500 men, 1 vehicle, 2 guns (morale loss: 30%).\n"));
    EXPECT_EQ(garrison.Morale, 0);
}

TEST(NavalNuclearStrike, SparesOnlyFriendlyAndCarrierAircraft) {
    StagedBattle game;
    game.CriticalCities = {"Border"};
    const Division& friends = game.Troops("Friends", "Border", US, {10000, 50, 50});
    const Squadron& own = game.PlaceSquadron("Border", US, "A-1H Skyraider");
    const Squadron& parked = game.Wing("Parked", "Border", NORTH_KOREA, "MiG-15bis");
    Send(game, "Ohio-Class", ORDER_NAVAL_NUCLEAR_STRIKE, "Border");
    // No other phase runs, so whatever is missing afterwards was lost to the missile.
    game.Resolve({ResolveSea});

    // US troops are hit by their own side's missile and lose at least 8,000 of 10,000, while the
    // US squadron in the same place keeps all its aircraft.
    EXPECT_LE(friends.Strength, 2000);
    EXPECT_LE(parked.Strength, 10);
    EXPECT_EQ(own.Strength, 20);
    EXPECT_EQ(game.NuclearWeaponsUsed[AXIS], 0);
    EXPECT_THAT(game.LogAt("Border"), HasSubstr("Fleet fires nuclear missile at Border.\n\n\tFriends loses "));
    EXPECT_THAT(game.SummariesAt("Border"), ElementsAre("UN fleet attacks with nuclear missiles"));
    EXPECT_TRUE(game.ReportAt("Border").InvolvedTaskForce.at(0).NuclearStrike);
}

TEST(ConvoyAttack, NeedsTorpedoesAndWatersThatTheEnemySails) {
    StagedBattle game;
    Send(game, "Fletcher-Class", ORDER_CONVOYATTACK, "Sea", 2);
    Send(game, "Fletcher-Class", ORDER_CONVOYATTACK, "Front");
    // Without torpedoes there is no attack at all, not even a summary, whereas the search off
    // Front at least reports that it found nothing.
    Send(game, "Iowa-Class", ORDER_CONVOYATTACK, "Border");
    game.Resolve();

    // The two destroyers at Sea sink none and one, and that one ship costs 24 points. These exact
    // figures belong to seed 1, the default, and can shift when random numbers are drawn in
    // another order.
    EXPECT_EQ(game.IndustryDamage[AXIS], 24);
    EXPECT_EQ(game.ReportAt("Sea").MerchantLosses[AXIS], 1);
    EXPECT_THAT(game.LogAt("Sea"), AllOf(HasSubstr("Fleet searches for Communist merchant convoys near Sea.\n    "),
                                         HasSubstr(" sinks 0 ships (0 tons).\n"), HasSubstr(" sinks 1 ship ("),
                                         HasSubstr("tons). Communist industry score this turn is reduced by 24.\n")));
    EXPECT_TRUE(game.ReportAt("Sea").InvolvedTaskForce.at(0).MerchantAttack);
    EXPECT_THAT(game.LogAt("Front"), HasSubstr("Fleet fails to locate any Communist merchant ships near Front.\n"));
    EXPECT_THAT(game.SummariesAt("Border"), IsEmpty());
}

TEST(Moves, EachKindArrivesWithItsOwnSummaryAndRole) {
    // Starting from Front, the same order reads as an attack or landing at hostile Border and as
    // reinforcement at friendly South. The role does not follow that difference: marching into
    // South still counts as attacking.
    const std::tuple<OrderType, std::string, DivisionRole, std::string> cases[] = {
        {ORDER_MOVE_GROUND, "Border", ROLE_ATTACKING, "UN forces attack Border"},
        {ORDER_MOVE_GROUND, "South", ROLE_ATTACKING, "UN reinforcements move to South"},
        {ORDER_MOVE_SEATRANSPORT, "Border", ROLE_LANDING, "UN forces land in Border"},
        {ORDER_MOVE_SEATRANSPORT, "South", ROLE_LANDING, "UN reinforcements land in South"},
        {ORDER_MOVE_SEATRANSPORT, "Sea", ROLE_LEAVING, "UN troops transported through Sea"},
        {ORDER_SEA_RAID, "Border", ROLE_LANDING, "UN forces launch raid by sea"},
    };
    for (const auto& [order, target, role, summary] : cases) {
        StagedBattle game;
        Division& troops = game.PlaceDivision("Front", US);
        game.Give(troops, order, target);
        // Stopping after the sea phase catches raiders at their target. After a full turn they
        // would be back where they started.
        game.Resolve({ResolveSea});
        EXPECT_EQ(troops.Location->Name, target);
        EXPECT_THAT(game.SummariesAt(target), ElementsAre(summary));
        EXPECT_THAT(game.ReportAt(target).InvolvedDivision, ElementsAre(Fought(role)));
    }
}

TEST(Moves, SquadronChangesBaseOnlyAfterTheAirPhase) {
    StagedBattle game;
    Squadron& squadron = game.PlaceSquadron("Front", US, "F-86A Sabre");
    game.Give(squadron, ORDER_REBASE, "South");
    game.Resolve({ResolveAir});
    EXPECT_EQ(squadron.Location->Name, "Front");
    // A second Resolve carries on with the same order, which shows that the squadron keeps its old
    // base through the air phase and moves in the sea phase.
    game.Resolve({ResolveSea});
    EXPECT_EQ(squadron.Location->Name, "South");
}

TEST(Transports, OnlyCommunistFleetsWithShipsAttackALanding) {
    StagedBattle game;
    game.PlaceTaskForce("Border", NORTH_KOREA, "Fugas-Class");
    // A fleet without ships must not intercept anyone; if it did, a second interception would
    // appear in the summaries below.
    game.PlaceTaskForce("Border", NORTH_KOREA, "Fugas-Class", 0);
    game.PlaceTaskForce("South", US, "Iowa-Class");
    Division& northerners = game.PlaceDivision("Border", NORTH_KOREA);
    game.Give(northerners, ORDER_MOVE_SEATRANSPORT, "South");
    game.Give(game.Troops("Marines", "Front", US, {10000}), ORDER_MOVE_SEATRANSPORT, "Border");
    game.Resolve({ResolveSea});

    // The US battleship in South lets the northern landing pass unharmed, although an enemy fleet
    // in Border attacks the Marines.
    EXPECT_EQ(northerners.Strength, 10000);
    EXPECT_THAT(game.LogAt("Border"), HasSubstr("Fleet attacks transport ships carrying Marines en route to Border; "));
    EXPECT_THAT(game.SummariesAt("Border"),
                ElementsAre("UN forces land in Border", "Communist fleet intercepts invading UN forces"));
}

TEST(Transports, BlockadeCatchesSomeDeparturesButNoRaiders) {
    int caught = 0;
    for (int seed = 0; seed < SEEDS; ++seed) {
        StagedBattle game(seed);
        game.PlaceTaskForce("Border", US, "Fletcher-Class");
        Division& raiders = game.PlaceDivision("Border", NORTH_KOREA);
        // The raiders leave the blockaded place in the same turn as the evacuees, and must come
        // through whole in all seeds.
        game.Give(raiders, ORDER_SEA_RAID, "Front");
        game.Give(game.Troops("Evacuees", "Border", NORTH_KOREA, {10000}), ORDER_MOVE_SEATRANSPORT, "Front");
        game.Resolve({ResolveSea});

        ASSERT_EQ(raiders.Strength, 10000);
        // No summary at the place of departure means that the evacuees got away.
        if (game.SummariesAt("Border").empty()) continue;
        ++caught;
        ASSERT_THAT(game.SummariesAt("Border"), ElementsAre("UN fleet attack departing Communist forces"));
        ASSERT_THAT(game.LogAt("Border"), HasSubstr("Fleet attacks transport ships carrying Evacuees leaving Border"));
    }
    // With 40 seeds this accepts 10 to 30 catches, the band around an even chance.
    EXPECT_NEAR(caught, SEEDS / 2, SEEDS / 4);
}

TEST(Transports, TroopsWaitingAtSeaAreAttackedByAnyEnemyFleetThere) {
    StagedBattle game;
    const Division& troops = game.Troops("Convoy", "Sea", NORTH_KOREA, {1000});
    game.PlaceTaskForce("Sea", US, "Iowa-Class");
    game.Resolve();

    // Neither side has orders here. Lying at sea is enough to be attacked, by a US fleet too, and
    // costs half of the 1,000 men.
    EXPECT_EQ(troops.Strength, 500);
    EXPECT_THAT(game.LogAt("Sea"), HasSubstr("Fleet attacks ships carrying Convoy; casualties: 500 men"));
    EXPECT_THAT(game.SummariesAt("Sea"), ElementsAre("UN fleet attacks Communist transport ships"));
}

}  // namespace
}  // namespace varnholt
