/*
 * Stages small land battles and checks what they leave behind: men, places, orders, casualty
 * totals and the wording of the reports. A StagedBattle is set up first, with units, orders and
 * terrain; Resolve then opens the reports, runs the phases and audits the books, so a test can
 * fail there even when its own checks pass. The first two tests skip Resolve and call the casualty
 * rate and the single day of combat directly. References to divisions are kept across Resolve and
 * read afterwards to see the outcome.
 */
#include "combat/ground/combat_day.h"
#include "combat/staged_battle.h"

namespace varnholt {
namespace {

// A division at the place that is sure to break before the turn is out, and not before it is destroyed.
Division& StageRout(StagedBattle& game, std::string_view place, int row = 0) {
    game.TimeIncrement = 15;
    game.PlaceDivision(place, NORTH_KOREA, 50000);
    Division& shaken = game.Troops("Shaken", place, US, {50000}, row);
    // Both sides have 50,000 men, so it is zero morale and not want of numbers that breaks this
    // division. Tests go on placing units while they hold the returned reference, so placing must
    // not move a division in memory.
    shaken.Morale = 0;
    return shaken;
}

TEST(GroundDay, HolderOfThePlaceLosesMenMoreSlowly) {
    StagedBattle game;
    // Front starts out allied and Border communist, so a US division is the holder in one call and
    // the intruder in the other. The other arguments are equal, and the rate rises about 1.4
    // times: 0.01397 x 1.4 = 0.01956.
    EXPECT_NEAR(QJM::CalculateCasualtyRate(game.PlaceDivision("Front", US), 100000, 1), 0.01397, 1e-5);
    EXPECT_NEAR(QJM::CalculateCasualtyRate(game.PlaceDivision("Border", US), 100000, 1), 0.01956, 1e-5);
}

TEST(GroundDay, GunsWithoutMenNeitherFightNorFall) {
    StagedBattle game;
    Division* const divisions[] = {&game.PlaceDivision("Front", US), &game.PlaceDivision("Front", NORTH_KOREA),
                                   &game.Troops("Abandoned", "Front", US, {0, 500, 500})};
    // The slots follow the order of the divisions above: 0 is the US, 1 is North Korea and 2 the
    // abandoned guns.
    GroundLosses without[2];
    GroundLosses with[3];
    // Leaving out the third division is the one difference between the two runs. The comparison
    // needs a day of combat to write its losses to the array and leave the divisions as they were.
    combat::Simulate1DayGroundCombat(std::span(divisions).first(2), game.At("Front"), game.DateStatic, without);
    combat::Simulate1DayGroundCombat(divisions, game.At("Front"), game.DateStatic, with);

    // Guards the next check, which two zeros would pass. If the 500 vehicles and 500 guns fired
    // without crews, North Korea would lose more men with them present.
    EXPECT_GT(with[1].Men, 0);
    EXPECT_EQ(with[1].Men, without[1].Men);
    EXPECT_EQ(with[2].Armour + with[2].Guns, 0);
}

TEST(GroundDay, SideWithoutCombatValueEndsTheBattleUnhurt) {
    StagedBattle game;
    Location& front = game.At("Front");
    // The change is made in a copy, because other places may point to the same terrain. The
    // location holds a bare pointer, so the copy has to live until Resolve is done.
    TerrainType bog = *front.Terrain;
    bog.InfantryEffectiveness = 0;  // Riflemen are worth nothing here, while guns still are.
    front.Terrain = &bog;
    game.PlaceDivision("Front", US);
    game.Troops("Gunners", "Front", NORTH_KOREA, {1000, 0, 50});
    game.Resolve({ResolveLand});

    EXPECT_THAT(game.LogAt("Front"), HasSubstr("The battle concludes.\nCommunist losses in combat: None.\n"
                                               "UN losses in combat: None.\nCombat damage to Front: 0%.\n"));
}

TEST(GroundBattle, ReportDescribesTheFieldAndBothArmies) {
    StagedBattle game;
    // A turn of zero days prints the field, the armies and the closing lines with no fighting in
    // between, which keeps the expected text exact.
    game.TimeIncrement = 0;
    for (Division* army : {&game.Troops("A", "Front", NORTH_KOREA, {300000, 2, 1}), &game.PlaceDivision("Front", US)}) {
        // These values are reported as +0% for experience 30 and +30% for entrenchment 50.
        army->Experience = 30;
        army->Entrenchment = 50;
    }
    game.Resolve();

    const std::string& log = game.LogAt("Front");
    EXPECT_THAT(log, HasSubstr("\nGround combat in Front: Communist assault.\nTerrain type: Farmland.\n"
                               "Terrain modifiers: \n\tInfantry: "));
    EXPECT_THAT(log, HasSubstr("Communist forces: 300,000 men, 2 vehicles, 1 gun.\nCommunist combat effectiveness:\n"
                               "\tMorale: -1%.\n\tExperience: +0%.\n\tEntrenchment: +30%.\n\tEquipment: "));
    // One pattern for both armies also fixes their order: the attacker's modifiers are printed
    // before the defender's.
    EXPECT_THAT(log, ContainsRegex("\tAttacker: \\+0%.\n    Overall: .*\tDefender: \\+80%.\n    Overall: "));
    EXPECT_THAT(log, testing::EndsWith("Communist forces are overcrowded; casualty rate increased by +15%.\n"
                                       "Communist forces begin the attack...\nCommunist losses in combat: None.\n"
                                       "UN losses in combat: None.\nCombat damage to Front: 0%.\n"));
    EXPECT_THAT(game.SummariesAt("Front"), ElementsAre("Communist forces attack UN forces"));
}

TEST(GroundBattle, OutmatchedRemnantIsOverrunAndThePlaceFalls) {
    StagedBattle game;
    game.PlaceDivision("Front", NORTH_KOREA);
    // 100 men against 10,000 are swept away before a day is counted, hence "0 days" in the log,
    // and all 100 are still booked as losses.
    game.Troops("Outpost", "Front", US, {100});
    game.Resolve();

    EXPECT_THAT(game.LogAt("Front"), HasSubstr("Outpost is overrun after 0 days.\nThe battle concludes.\n"));
    EXPECT_THAT(game.LogAt("Front"), HasSubstr("UN losses in combat: 100 men.\n"));
    EXPECT_EQ(game.At("Front").Team, AXIS);
}

// Losses taken before the battle, and then the battle's own, by divisions cut off from any retreat.
TEST(GroundBattle, ReportAndReplayShowEveryoneAsTheyStoodBeforeTheTurnsLosses) {
    struct Case {
        const char* Name;
        void (*Stage)(StagedBattle&);
        const char* Place;
    };
    const Case cases[] = {
        {"struck from the air, then overrun",
         [](StagedBattle& game) {
             game.Troops("Line", "Front", US, {1500, 20, 30});
             game.Give(game.Wing("Strikers", "North", NORTH_KOREA, "Il-10"), ORDER_STRIKE, "Front");
             game.Give(game.Troops("Column", "Border", NORTH_KOREA, {12000}), ORDER_MOVE_GROUND, "Front");
             // With South hostile as well as Border, Line has no friendly neighbour to fall back
             // on, so the battle can take all that the air strike left.
             game.At("South").Team = AXIS;
         },
         "Front"},
        {"harried on the road, then beaten",
         [](StagedBattle& game) {
             game.Troops("Line", "Front", US, {8000, 20, 30});
             game.Wing("Harriers", "Front", US, "A-1H Skyraider");
             game.Give(game.Troops("Column", "Border", NORTH_KOREA, {2500, 10, 20}), ORDER_MOVE_GROUND, "Front");
             // The column marches out of Border, so turning that place allied closes its way back.
             game.At("Border").Team = ALLIED;
         },
         "Front"},
        {"shelled, then overrun by paratroopers who were shot at on the way in",
         [](StagedBattle& game) {
             game.Troops("Reserve", "Border", NORTH_KOREA, {1500, 5, 10});
             game.Give(game.PlaceTaskForce("Sea", US, "Iowa-Class", 2), ORDER_BOMBARD, "Border");
             game.Wing("Patrol", "Border", NORTH_KOREA, "MiG-15bis", 4);
             game.Give(game.Troops("Rangers", "South", US, {20000}), ORDER_PARADROP, "Border");
             game.At("North").Team = ALLIED;
         },
         "Border"},
    };
    for (const Case& c : cases) {
        // Chance decides how the losses split between the phases, so one seed would prove little.
        for (int seed = 1; seed <= SEEDS; ++seed) {
            SCOPED_TRACE(testing::Message() << c.Name << ", seed " << seed);
            StagedBattle game(seed);
            game.TimeIncrement = 15;
            c.Stage(game);
            game.Resolve();
            // Suppose Line loses 300 of its 1,500 men to the strike and 1,200 on the ground. A
            // record that showed it with the 1,200 left after the strike would have its side lose
            // 1,500 out of 1,200.
            EXPECT_THAT(LostMoreThanHeld(game.ReportAt(c.Place)), IsEmpty());
        }
    }
}

TEST(GroundBattle, RivalChineseOnOneSideOnlySkirmish) {
    StagedBattle game;
    game.PlaceDivision("South", REPUBLIC_OF_CHINA);
    // Moving this division to the allied side makes partners of the two rivals, so they skirmish
    // without a battle and without casualties.
    game.PlaceDivision("South", COMMUNIST_CHINA).Team = ALLIED;
    game.Resolve();

    EXPECT_THAT(game.SummariesAt("South"), ElementsAre("Nationalist and Communist troops skirmish over territory"));
    EXPECT_EQ(game.GroundCasualties[ALLIED], 0);
}

TEST(Rout, BrokenDivisionFallsBackOnAFriendlyNeighbour) {
    StagedBattle game;
    const Division& shaken = StageRout(game, "Front");
    game.Resolve();

    EXPECT_EQ(shaken.Location->Name, "South");
    EXPECT_THAT(game.LogAt("Front"), HasSubstr("Shaken retreats to South.\n"));
    EXPECT_THAT(game.SummariesAt("Front"), testing::Contains("1 UN unit retreats"));
}

TEST(Rout, CutOffDivisionSurrenders) {
    StagedBattle game;
    const Division& shaken = StageRout(game, "Front");
    // An enemy division in South shuts the retreat that the test above relies on.
    game.PlaceDivision("South", NORTH_KOREA);
    game.Resolve();

    EXPECT_EQ(shaken.Strength, 0);
    // The total equals the whole division, so prisoners are counted within the ground casualties
    // and not on top of them.
    EXPECT_EQ(game.GroundCasualties[ALLIED], 50000);
    EXPECT_GT(game.PoWCasualties[ALLIED], 0);
    // The first digit may not be 0, so the division must hold out for at least a day.
    EXPECT_THAT(game.LogAt("Front"), ContainsRegex("Shaken surrenders after [1-9][0-9]? days; [0-9,]+ men taken pris"));
    EXPECT_THAT(game.LogAt("Front"),
                ContainsRegex("UN losses in combat: [0-9,]+ men\\. [0-9,]+ men taken prisoner.\n"));
}

TEST(Rout, GuerrillasSlipThroughEnemyLines) {
    StagedBattle game;
    const Division& guerrillas = StageRout(game, "North", GUERRILLAS);
    game.Resolve();
    EXPECT_EQ(guerrillas.Location->Name, "Front");
}

TEST(Rout, FleeingRecruitersLoseTheirOrder) {
    StagedBattle game;
    Division& recruiters = StageRout(game, "Border");
    // Edited in a copy to leave the shared division table alone; the copy must outlast Resolve, as
    // the division only points to it.
    DivisionType type = *recruiters.Type;
    type.GuerillaRecruiter = true;
    recruiters.Type = &type;
    recruiters.Nationality = SOUTH_KOREA;
    // Comes after the type and nationality are set, because Give fails the test if AddOrder
    // objects to the order.
    game.Give(recruiters, ORDER_RECRUIT, "Border");
    game.Resolve();

    EXPECT_THAT(game.LogAt("Border"),
                HasSubstr("Shaken retreats to Front.\nShaken is unable to recruit more troops while fleeing.\n"));
    EXPECT_EQ(recruiters.Order, nullptr);
}

TEST(Rout, RaidersAbortToWhereTheyCameFrom) {
    StagedBattle game;
    Division& raiders = StageRout(game, "Border");
    // StageRout puts the raiders at their target, but a raid sets out from elsewhere, so their
    // base is moved to South before the order is given.
    raiders.Location = &game.At("South");
    game.Give(raiders, ORDER_SEA_RAID, "Border");
    game.Resolve();

    EXPECT_THAT(game.LogAt("Border"), HasSubstr("Shaken aborts raid and returns to South.\n"));
    EXPECT_EQ(raiders.Location->Name, "South");
}

TEST(Raid, TakesNoGround) {
    for (const OrderType raid : {ORDER_HELI_RAID, ORDER_SEA_RAID}) {
        StagedBattle game;
        Division& raiders = game.PlaceDivision("South", US);
        game.Give(raiders, raid, "Border");
        game.Resolve();
        EXPECT_EQ(raiders.Location->Name, "South");
        EXPECT_EQ(game.At("Border").Team, AXIS);
    }
}

TEST(Entrenchment, GrowsOnlyAtRestOnOwnGround) {
    StagedBattle game;
    const Division& resting = game.PlaceDivision("South", US);
    Division& marching = game.PlaceDivision("South", US);
    const Division& afloat = game.PlaceDivision("Sea", US);
    // Copied now, because the reference will show the new value after Resolve.
    const float before = resting.Entrenchment;
    game.Give(marching, ORDER_MOVE_GROUND, "Front");
    game.Resolve();

    EXPECT_GT(resting.Entrenchment, before);
    EXPECT_EQ(marching.Entrenchment + afloat.Entrenchment, 0);
}

}  // namespace
}  // namespace varnholt
