/*
 * Resolves whole air phases on a small staged map and checks what they leave in the log, the
 * report and the units. Most tests put defenders at Border, send American raiders there from Front
 * and then resolve the turn. Some replace the missiles or run just the air step, so that exact
 * losses can be foreseen. The missions range from patrols, strikes and bombing to airlifts and
 * attacks on marching columns.
 */
#include "combat/staged_battle.h"

namespace varnholt {
namespace {

// Creates the squadron at Front and gives it the order, but nothing flies until Resolve. Repeated
// calls add further squadrons of the same name, so a log line about Raiders may concern more than
// one of them.
Squadron& Send(StagedBattle& game, std::string_view type, OrderType mission, std::string_view target = "Border",
               int aircraft = 20) {
    Squadron& squadron = game.Wing("Raiders", "Front", US, type, aircraft);
    game.Give(squadron, mission, target);
    return squadron;
}

TEST(AirSuperiority, IdleFightersPatrolTheirBaseAndInterceptRaids) {
    StagedBattle game;
    // The Guards get no order; their patrol has to come from being idle.
    game.Wing("Guards", "Border", NORTH_KOREA, "MiG-15bis");
    const Squadron& raiders = Send(game, "A-1H Skyraider", ORDER_STRIKE);
    game.Resolve();

    EXPECT_THAT(game.LogAt("Border"), HasSubstr("Guards (MiG-15bis) conducts combat air patrol over Border.\n\n"
                                                "Raiders (A-1H Skyraider) approaches Border on land strike mission.\n\n"
                                                "Raiders intercepted by Guards.\n"));
    EXPECT_THAT(game.SummariesAt("Border"), ElementsAre("Communist aircraft conduct combat air patrol",
                                                        "Communist aircraft intercept UN aircraft"));
    // The Guards appear twice, once for the patrol and once for the interception. The raiders are
    // recorded as aborting and are back at Front.
    EXPECT_THAT(game.ReportAt("Border").InvolvedSquadron,
                ElementsAre(Flew(ROLE_CAP, FATE_SUCCESS), Flew(ROLE_INTERCEPT_STRIKE, FATE_SUCCESS),
                            Flew(ROLE_STRIKE, FATE_ABORT)));
    EXPECT_EQ(raiders.Location->Name, "Front");
    EXPECT_EQ(raiders.Strength, 20 - game.ReportAt("Border").TotalAircraftLosses[ALLIED]);
}

TEST(AirSuperiority, EnemyPatrolsDuelWithTheLowerSlotAttackingFirst) {
    StagedBattle game;
    // The Guards are created first and so hold the lower slot, which makes them the attacker even
    // though the Raiders are the ones who arrive.
    game.Wing("Guards", "Border", NORTH_KOREA, "MiG-15bis");
    Send(game, "F-86A Sabre", ORDER_CAP);
    game.Resolve();
    EXPECT_THAT(game.LogAt("Border"), HasSubstr("Guards attacks Raiders.\nCombat begins between Guards and Raiders."));
    EXPECT_THAT(game.ReportAt("Border").InvolvedSquadron,
                AllOf(testing::SizeIs(2), Each(Field(&ActionDisplaySquadron::Role, ROLE_CAP))));
}

TEST(Sams, AreListedEverywhereButCountedOnlyUnderEnemyAircraft) {
    StagedBattle game;
    game.Troops("Rear", "North", NORTH_KOREA, {1000, 6}, SAM_REGIMENT);
    game.Troops("Forward", "Border", NORTH_KOREA, {1000, 60}, SAM_REGIMENT);
    const Squadron& raiders = Send(game, "A-1H Skyraider", ORDER_STRIKE);
    game.Resolve();

    // Nobody flies over North, so its list names the unit but gives no number of missiles. At
    // Border the sixty vehicles appear as 300.
    EXPECT_THAT(game.LogAt("North"), testing::EndsWith("SAMs present:\nUnits:\n  Rear.\n"));
    EXPECT_THAT(game.LogAt("Border"), testing::EndsWith("SAMs present:\n  300x SA-2 Guideline.\nUnits:\n  Forward.\n"
                                                        "20 A-1H Skyraider from Raiders shot down by SAMs.\n"
                                                        "Raiders aborts mission due to SAM intensity.\n"));
    // Losing 20 of 20 aircraft takes the squadron out of play, not merely to zero strength.
    EXPECT_FALSE(game.uman.InPlay(raiders));
    EXPECT_EQ(game.ReportAt("Border").UnitsDestroyed[ALLIED], "\tRaiders\n");
    EXPECT_THAT(game.ReportAt("North").InvolvedDivision, ElementsAre(Fought(ROLE_DEFENDING)));
}

TEST(Sams, AreSharedOutAmongTheActiveSquadronsButFireAlsoAtIdleOnesBesideThem) {
    StagedBattle game;
    // With a hit chance of 1 the losses can be worked out exactly: one aircraft for each missile.
    const Munition missile(0, {.Type = TYPE_SA_MISSILE, .PH = 1, .Range = 30});
    const VehicleType launcher(0, {}, {}, {&missile});
    // The change is made on a copy, so the table keeps its entry. The division points to this
    // copy, which therefore has to live until Resolve is done.
    DivisionType type = game.tables.Divisions[SAM_REGIMENT];
    type.Vehicle = {{&launcher}};
    for (const char* place : {"Border", "North"}) game.Troops("Battery", place, NORTH_KOREA, {1000, 8}).Type = &type;
    std::vector<const Squadron*> scouts;
    for (int i = 0; i < 4; ++i) scouts.push_back(&Send(game, "A-1H Skyraider", ORDER_RECON));
    const Squadron& beside = game.Wing("Beside", "Border", US, "B-29A Superfortress");
    const Squadron& alone = game.Wing("Alone", "North", US, "B-29A Superfortress");
    game.Resolve({ResolveAir});

    // Forty missiles at each place, ten for each of the four squadrons that came to Border.
    EXPECT_THAT(scouts, Each(testing::Pointee(Field(&Squadron::Strength, 10))));
    // The idle squadron loses ten as well but does not count when the missiles are shared out;
    // with five shares each would have lost eight. At North no squadron is active, so nothing is
    // fired there.
    EXPECT_EQ(beside.Strength, 10);
    EXPECT_EQ(alone.Strength, 20);
}

TEST(Sead, PreventsLaunchesAndDestroysLaunchersButKillsNoMen) {
    StagedBattle game;
    const Division& sams = game.Troops("Battery", "Border", NORTH_KOREA, {1000, 6, 10}, SAM_REGIMENT);
    Send(game, "EF-105F Wild Weasel", ORDER_SEAD);
    game.Resolve();

    EXPECT_THAT(game.LogAt("Border"), ContainsRegex("SEAD patrols:\n  Raiders \\(EF-105F Wild Weasel\\).\n"
                                                    "Launches prevented by SEAD:\n  [0-9]+x SA-2 Guideline.\n"));
    EXPECT_THAT(game.LogAt("Border"), HasSubstr("x EF-105F Wild Weasel) attacks Communist air defences;\n\tArmament"));
    // Three of six vehicles and five of ten guns are lost, half of each, while the men stay at
    // 1000.
    EXPECT_THAT(game.LogAt("Border"), HasSubstr("\tLoadout: 4x AGM-45 Shrike\n\tCasualties: 3 vehicles, 5 guns.\n"));
    EXPECT_THAT(game.SummariesAt("Border"), ElementsAre("UN aircraft attack Communist air defences "));
    EXPECT_EQ(sams.Strength, 1000);
}

TEST(Strike, AllStrikesOfATurnTakeAtMostHalfADivision) {
    StagedBattle game;
    const Division& target = game.Troops("Target", "Border", NORTH_KOREA, {401, 9, 3});
    // The number of troops is set by hand to bring about the bonus for a crowded area that the log
    // line below expects.
    game.At("Border").TroopsAtBaseThisTurn[AXIS] = 52000;
    for (int i = 0; i < 3; ++i) Send(game, "A-1H Skyraider", ORDER_STRIKE);
    game.Resolve();

    // Odd numbers show the rounding: half of 401, 9 and 3 is taken as 200, 4 and 1, which leaves
    // 201, 5 and 2. The three raids together must not exceed that.
    EXPECT_EQ(std::tuple(target.Strength, target.Armour, target.Guns), std::tuple(201, 5, 2));
    EXPECT_THAT(game.LogAt("Border"), HasSubstr("Raiders (20x A-1H Skyraider) strikes Communist forces;\n"
                                                "\t52,000 Communist troops in area: +100% damage\n\tArmament: "));
    EXPECT_THAT(game.LogAt("Border"),
                HasSubstr("\tRange: 1 km\n\tCasualties: 200 men, 4 vehicles, 1 gun\n\tMorale loss"));
    EXPECT_THAT(game.ReportAt("Border").InvolvedDivision, ElementsAre(Field(&ActionDisplayDivision::Losses_Men, 200)));
}

TEST(Strike, HeavyFlakCostsNoMoreAircraftThanTookOff) {
    for (const OrderType mission : {ORDER_STRIKE, ORDER_SEAD, ORDER_STRATEGICBOMBING}) {
        StagedBattle game;
        // The guns are far too many for five aircraft, so the losses would run past the squadron's
        // size if nothing held them back.
        game.Troops("Flak", "Border", NORTH_KOREA, {10000, 0, 20000});
        Send(game, "A-1H Skyraider", mission, "Border", 5);
        game.Resolve();
        EXPECT_THAT(game.LogAt("Border"), HasSubstr("4x A-1H Skyraider are destroyed by AAA.\n"));
        // Flak takes four in each case. The strike and the SEAD mission lose the fifth as well,
        // which is the most that can be lost.
        EXPECT_EQ(game.AircraftCasualties[ALLIED], mission == ORDER_STRATEGICBOMBING ? 4 : 5);
    }
}

TEST(Strike, ShortRangeMissilesHitOnlyAircraftThatComeWithinTheirReach) {
    // The Skyraider releases its bombs at one kilometre.
    for (const auto& [range, losses] : {std::pair(0.5f, 0), {5.0f, 20}}) {
        StagedBattle game;
        const Munition missile(0, {.Type = TYPE_SA_MISSILE, .PH = 1, .Range = range});
        const VehicleType launcher(0, {}, {}, {&missile});
        DivisionType type = game.tables.Divisions[SAM_REGIMENT];
        // Thirty vehicles carry more than enough missiles for twenty aircraft, so reach alone
        // decides: at 0.5 km none is hit, at 5 km the whole squadron is.
        type.Vehicle = {{&launcher}};
        game.Troops("Battery", "Border", NORTH_KOREA, {1000, 30}).Type = &type;
        Send(game, "A-1H Skyraider", ORDER_STRIKE);
        game.Resolve({ResolveAir});

        EXPECT_EQ(game.AircraftCasualties[ALLIED], losses);
        EXPECT_THAT(game.LogAt("Border"), Not(HasSubstr("SAMs present")));
    }
}

TEST(Strike, AirfieldRaidHitsSquadronsThatFlewElsewhereButSparesTheirLastAircraft) {
    StagedBattle game;
    Squadron& away = game.Wing("Away", "Border", NORTH_KOREA, "A-1H Skyraider", 3);
    // The squadron flies to North this turn, yet its aircraft are still hit at their base. Two of
    // three are destroyed and the last one is spared.
    game.Give(away, ORDER_RECON, "North");
    Send(game, "B-29A Superfortress", ORDER_STRIKE);
    game.Resolve();

    EXPECT_EQ(away.Strength, 1);
    EXPECT_THAT(game.LogAt("Border"),
                HasSubstr("Raiders bombs Communist airfields in Border - losses: \n\t2x A-1H Skyraider.\n"));
    EXPECT_THAT(game.SummariesAt("Border"), ElementsAre("UN aircraft bomb Communist airfields"));
}

TEST(StrategicBombing, DamagesTheHoldersIndustryAndTheBase) {
    StagedBattle game;
    const Squadron& bombers = Send(game, "B-29A Superfortress", ORDER_STRATEGICBOMBING);
    game.Resolve();

    // The damage is booked against the side that holds Border and not against the bombers' side.
    // This is the one raid of the turn, so the report and the running total agree.
    EXPECT_GT(game.IndustryDamage[AXIS], 0);
    EXPECT_EQ(game.ReportAt("Border").IndustryDamage, game.IndustryDamage);
    EXPECT_GT(game.At("Border").Damage, 0);
    EXPECT_GT(bombers.BombTonnage, 0);
    EXPECT_THAT(game.LogAt("Border"),
                ContainsRegex("Raiders bombs [a-z ]+ \\(industry damage: [0-9.]+, base damage [0-9]+%\\)\\.\n"));
}

TEST(Reconnaissance, ShowsTheDefendersAndSeesOnlyWithinItsRadius) {
    StagedBattle game;
    game.PlaceDivision("Border", NORTH_KOREA);
    const Squadron& scouts = Send(game, "A-1H Skyraider", ORDER_RECON, "Border", 10);
    game.Resolve();

    // The avionics factor is read from the aircraft type, so the expected level follows the data
    // tables.
    EXPECT_FLOAT_EQ(game.At("Border").IntelLevel[ALLIED], 10 + 2 * 10 * scouts.Type->AvionicsFactor() + 5 + 1);
    EXPECT_EQ(game.At("North").IntelLevel[ALLIED], 0);
    // A flight without any fighting still makes the report worth showing.
    EXPECT_TRUE(game.ReportAt("Border").Interesting);
    EXPECT_THAT(game.ReportAt("Border").InvolvedDivision, ElementsAre(Fought(ROLE_DEFENDING)));
}

TEST(NavalStrike, SinksShipsOutOfTheListThatTheReplayShares) {
    StagedBattle game;
    game.TimeIncrement = 30;
    const TaskForce& boats = game.PlaceTaskForce("Border", NORTH_KOREA, "Osa-Class", 3);
    // So many aircraft make sure that the three boats are sunk in one turn.
    const Squadron& raiders = Send(game, "A-1H Skyraider", ORDER_NAVALSTRIKE, "Border", 400);
    game.Resolve();

    EXPECT_FALSE(game.uman.InPlay(boats));
    EXPECT_EQ(raiders.TotalShipKills, 3);
    EXPECT_THAT(game.LogAt("Border"), HasSubstr("Raiders attacks Fleet at range 1 km.\n"));
    const ActionDisplayTaskForce& record = game.ReportAt("Border").InvolvedTaskForce.at(0);
    // The record points to the task force's own list, which is empty once the ships are sunk. What
    // was lost can therefore be read just from ShipLosses.
    EXPECT_THAT(*record.Ships, IsEmpty());
    EXPECT_EQ(record.ShipLosses.size(), 3);
}

TEST(NavalStrike, AircraftWithoutSonarFindNoSubmarine) {
    StagedBattle game;
    game.PlaceTaskForce("Border", NORTH_KOREA, "Whiskey-Class");
    Send(game, "A-1H Skyraider", ORDER_NAVALSTRIKE);
    game.Resolve();
    // The log ends with the failed search, so no attack follows it.
    EXPECT_THAT(game.LogAt("Border"), testing::EndsWith("Raiders fails to locate Communist ships near Border.\n"));
}

TEST(Kamikaze, AttacksNothing) {
    StagedBattle game;
    const TaskForce& boats = game.PlaceTaskForce("Border", NORTH_KOREA, "Osa-Class");
    // The order is accepted and resolved, but neither side is harmed by it.
    const Squadron& raiders = Send(game, "A-1H Skyraider", ORDER_KAMIKAZE);
    game.Resolve();
    EXPECT_EQ(boats.Ships.at(0)->Damage, 0);
    EXPECT_EQ(raiders.Strength, 20);
}

TEST(NuclearStrike, WrecksTheBaseAndTheDivisionsOfBothSides) {
    StagedBattle game;
    game.CriticalCities = {"Border"};
    const Division& foes = game.Troops("Foes", "Border", NORTH_KOREA, {10000, 50, 50});
    const Division& friends = game.Troops("Friends", "Border", US, {10000, 50, 50});
    const Squadron& parked = game.Wing("Parked", "Border", NORTH_KOREA, "A-1H Skyraider");
    const Squadron& bombers = Send(game, "B-29A Superfortress", ORDER_NUCLEARSTRIKE);
    game.Resolve({ResolveAir});

    EXPECT_LE(std::max(foes.Strength, friends.Strength), 2000);
    // A sum of zero covers both at once: the armour of the enemy and the guns of the friendly
    // division are gone.
    EXPECT_EQ(foes.Armour + friends.Guns, 0);
    EXPECT_LE(parked.Strength, 7);
    EXPECT_EQ(bombers.Strength, 20);
    EXPECT_EQ(game.At("Border").Damage, 100);
    // The bomb is counted under the side it fell on, although an American squadron dropped it.
    EXPECT_EQ(game.NuclearWeaponsUsed[AXIS], 1);
    EXPECT_THAT(game.LogAt("Border"), HasSubstr("Raiders drops nuclear bomb on Border.\n\tFoes loses "));
    EXPECT_THAT(LostMoreThanHeld(game.ReportAt("Border")), IsEmpty());
}

TEST(Airlift, BringsTheTroopsToTheirTargetInTwoFlightsOfTransports) {
    // Each case gives the order, the role recorded for the transports, a line of the log and the
    // summary.
    const std::tuple<OrderType, SquadronRole, std::string, std::string> cases[] = {
        {ORDER_PARADROP, ROLE_PARADROP,
         "Paratroopers from Rangers land in Border.\nLosses during jump: ", "UN paratroopers land in Border"},
        {ORDER_AIRASSAULT, ROLE_AIRASSAULT, "Rangers launches air assault on Border.\n",
         "UN forces launch air assault on Border"},
        {ORDER_HELI_RAID, ROLE_AIRASSAULT, "Rangers raids Border by helicopter.\n", "UN forces launch airborne raid"},
    };
    for (const auto& [order, role, line, summary] : cases) {
        StagedBattle game;
        Division& rangers = game.Troops("Rangers", "South", US, {1000});
        game.Give(rangers, order, "Border");
        game.Resolve({ResolveAir});

        // The test creates no squadron of its own; the two flights in the report are transports
        // that start from the division's base.
        const auto flight = AllOf(Flew(role, FATE_SUCCESS), Field(&ActionDisplaySquadron::Base, &game.At("South")));
        EXPECT_EQ(rangers.Location->Name, "Border");
        // Two truth values are compared, so men must be lost in the jump and must not be lost in
        // the two helicopter missions.
        EXPECT_EQ(rangers.Strength < 1000, order == ORDER_PARADROP);
        EXPECT_THAT(game.LogAt("Border"), HasSubstr(line));
        EXPECT_THAT(game.SummariesAt("Border"), ElementsAre(summary));
        EXPECT_THAT(game.ReportAt("Border").InvolvedSquadron, ElementsAre(flight, flight));
    }
}

TEST(Airlift, RaidersShotDownOnTheWayNeverLand) {
    StagedBattle game;
    game.Wing("Guards", "Border", NORTH_KOREA, "MiG-15bis");
    Division& rangers = game.Troops("Rangers", "South", US, {100});
    // The logged morale loss of 40% is the whole of this morale, as the 100 men are the whole
    // division.
    rangers.Morale = 40;
    game.Give(rangers, ORDER_HELI_RAID, "Border");
    game.Resolve();

    EXPECT_THAT(game.LogAt("Border"), HasSubstr("Transport aircraft carrying Rangers intercepted by Guards (MiG-15bis) "
                                                "over Border; casualties: 100 men (morale loss: 40%)."));
    // The interception comes before the landing, so a division destroyed on the way must leave no
    // line about a raid.
    EXPECT_THAT(game.LogAt("Border"), Not(HasSubstr("by helicopter")));
    EXPECT_FALSE(game.uman.InPlay(rangers));
}

TEST(MovingTroops, ColumnDestroyedOnTheRoadNeverArrives) {
    StagedBattle game;
    game.Wing("Guards", "Border", NORTH_KOREA, "A-1H Skyraider");
    // Thirty men are few enough for one attack to destroy the column.
    Division& column = game.Troops("Column", "Front", US, {30});
    game.Give(column, ORDER_MOVE_GROUND, "Border");
    game.Resolve();

    EXPECT_THAT(game.LogAt("Border"),
                HasSubstr("Column attacked by Communist aircraft while marching towards Border; casualties: 30 men"));
    EXPECT_THAT(game.SummariesAt("Border"), ElementsAre("Communist aircraft attack invading UN forces"));
    // The dead column keeps its old place and is not moved to Border. One order is on the list
    // afterwards, and one is what the test gave.
    EXPECT_EQ(column.Location->Name, "Front");
    EXPECT_EQ(game.order.size(), 1);
}

}  // namespace
}  // namespace varnholt
