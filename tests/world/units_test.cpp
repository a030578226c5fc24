/*
 * Checks the life of units from their printed figures to their place in the registry. The first
 * tests derive equipment values, then come the creation, naming, replacement and loss of
 * divisions, squadrons and ships, then the fixed slots of `game.uman`, and last the filling of
 * whole maps with garrisons. Much of this draws on a random generator, so tests fix the seed and
 * check ranges or patterns, or repeat over several seeds.
 */
#include <set>

#include <gmock/gmock.h>

#include "support/small_game.h"
#include "world/equipment/qjm.h"
#include "world/population.h"
#include "world/units/raising.h"
#include "world/units/squadron_names.h"

namespace varnholt {
namespace {

using testing::MatchesRegex;

TEST(Equipment, DerivedFiguresFollowFromThePrintedOnes) {
    const Munition bomb(0, {.Name = "A", .Type = TYPE_BOMB, .WarheadSize = 171});
    EXPECT_FLOAT_EQ(bomb.PH, 0.05f);
    // Four warheads of 171 come to 684, and the load is 1.75 times that, 1197.
    EXPECT_FLOAT_EQ(AircraftType(1, {}, {Loadout({&bomb}, {4})}).BombLoad, 1197);
    EXPECT_NEAR(WarshipType(1, {.Tonnage = 10000, .Submarine = true}).Hitpoints, 757, 1);
    // Torpedoes give a submarine hunter's value of at least 1 even where the printed one is 0.
    EXPECT_EQ(WarshipType(1, {.Torpedo = 2, .ASW = 0}).ASW, 1);
    EXPECT_TRUE(Loadout({&bomb, nullptr, nullptr}, {1}).Stores.empty());

    const WeaponType rifle({.Calibre = 7.7f, .MuzzleVelocity = 750});
    EXPECT_EQ(rifle.TargetsPerStrike, 1);
    EXPECT_NEAR(rifle.RangeFactor, 1.52, 0.01);
    // Targets per strike follow the calibre at 20 but are held at 1 for a rifle of 7.7.
    EXPECT_FLOAT_EQ(WeaponType({.Calibre = 20}).TargetsPerStrike, 20);

    const TypeTables& real = BuiltInTables();
    const DivisionType guerrillas(1, {.ImageIndex = 7, .Breakthrough = false, .Guerilla = true}, {}, {}, real.Weapons,
                                  real.Vehicles);
    // Being guerrillas overrides the printed figure: breakthrough was given as false and still
    // comes out true.
    EXPECT_TRUE(guerrillas.Breakthrough && guerrillas.InfiniteSupply);
    // With no later image given, the ordinary one is used. Missing weapons and vehicles are
    // likewise replaced by basic ones, so that lookups find something.
    EXPECT_EQ(guerrillas.ImageIndex70s, 7);
    EXPECT_EQ(guerrillas.Equipment.at(0).Weapon->Name, "Rifle");
    EXPECT_EQ(guerrillas.GetVehicle(0).Name, "Light Tank");
}

TEST(Equipment, FactorsStayFiniteForASideWithNothingLeft) {
    EXPECT_EQ(QJM::CalculateVulnerabilityFactor(0, 1, 0, 0, 0, 1), 0.6f);
    EXPECT_EQ(QJM::CasualtySizeStrengthFactor(0), 5);
    // One check covers both factors, because an infinite or undefined term would make the sum so
    // too.
    EXPECT_TRUE(std::isfinite(QJM::CasualtyOppositionFactor(-0.11f) + QJM::MoraleFactor(-20)));
}

TEST(Ship, ShufflingReachesEveryOrderAndLosesNoShip) {
    const WarshipType type(1, {});
    std::array ships{Ship{type, nullptr}, Ship{type, nullptr}, Ship{type, nullptr}};
    const std::vector fleet{&ships.at(0), &ships.at(1), &ships.at(2)};
    Random random{1};
    std::set<std::vector<Ship*>> orders;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::vector<Ship*> shuffled = fleet;
        // The list is shuffled in place as well as returned, which is why `shuffled` can be stored
        // afterwards.
        EXPECT_TRUE(std::ranges::is_permutation(ShuffleShipList(random, shuffled), fleet));
        orders.insert(shuffled);
    }
    // Three ships have 3 * 2 * 1 = 6 orders, and a hundred attempts leave ample room to meet each
    // of them.
    EXPECT_EQ(orders.size(), 6);
}

TEST(Division, TakesTheFirstCandidateWhenEveryDrawIsRejected) {
    const TypeTables& real = BuiltInTables();
    const auto type = [&](int row, const char* name, Nation nation) {
        // At this rarity each draw is turned down, so the choice has to end in the fallback
        // instead of drawing for ever.
        return DivisionType(row, {.Name = name, .Nationality = nation, .Rarity = 100}, {}, {}, real.Weapons,
                            real.Vehicles);
    };
    const DivisionType rows[] = {type(0, "Division", GENERIC), type(1, "Garrison", US), type(2, "Guards", US)};
    const TypeTables tables{.Divisions = rows};
    Random random(1);
    World world(tables, random);
    Location place;

    const Division& division = MakeDivision(world, place, US);
    // The generic row comes first in the table but is not a candidate while the nation has rows of
    // its own. It serves the USSR, which has none.
    EXPECT_EQ(division.Type->Index, 1);
    // The chosen type is a garrison, which the computer is to leave in place.
    EXPECT_TRUE(division.AIStatic);
    EXPECT_EQ(MakeDivision(world, place, USSR).Type->Index, 0);
}

TEST(Division, ReplacementsStopAtTheEstablishment) {
    SmallGame game;
    Division& division = game.PlaceDivision("South", US, 9000);
    // Of the 1200 men offered, 1000 fit. The result is worked out from those: 300 are left out and
    // the other 700 divided by 5, giving 140.
    EXPECT_EQ(division.Reinforce(game.random, 100, 1200), (1000 - 300) / 5);
    EXPECT_EQ(division.Strength, 10000);
}

TEST(Squadron, OnlyNewAircraftDiluteExperience) {
    SmallGame game;
    // An empty squadron and an overfull one: neither takes on aircraft, so experience must stay at
    // exactly 90, with no average taken over zero aircraft.
    for (const int aircraft : {0, 200}) {
        Squadron& squadron = game.PlaceSquadron("South", US, "F-86A Sabre", aircraft);
        squadron.Experience = 90;
        squadron.Reinforce(game.random, 0, 0);
        EXPECT_EQ(squadron.Experience, 90);
        EXPECT_LE(squadron.Strength, squadron.Type->MaxSquadronSize);
    }
    Squadron& remnant = game.PlaceSquadron("South", US, "F-86A Sabre", 2);
    remnant.Reinforce(game.random, 100, 1000);
    // Two old aircraft among many new ones count for little, so the average sinks towards that of
    // the newcomers.
    EXPECT_LT(remnant.Experience, 30);
}

TEST(Squadron, IsNamedAsItsAirForceWould) {
    struct Case {
        Nation Flag;
        AircraftFigures Type;
        bool Aboard;
        int Year;
        const char* Pattern;
    };
    // clang-format off
    const Case cases[] = {
        {US,            {.Class = FIGHTER},                 false, 1961, "[0-9]+.. FS"},
        {US,            {.Class = FIGHTER},                 false, 1962, "[0-9]+.. TFS"},
        {US,            {.Class = ATTACKER, .Naval = true}, true,  1950, "VA-[0-9]+"},
        {JAPAN,         {.Class = LEVEL_BOMBER, .Crew = 5}, false, 1960, "[0-9]+.. BS"},
        {NORTH_VIETNAM, {.Class = ATTACKER},                false, 1965, "9[0-9]+.. Assault Regiment"},
        {BRITAIN,       {.Class = FIGHTER, .Naval = true},  true,  1950, "8[0-9][0-9] NAS"},
        {GERMANY,       {.Class = FIGHTER},                 false, 1950, "[IV]+\\./JG [0-9]+"},
        {BELGIUM,       {.Class = FIGHTER},                 false, 1950, "Groupe II?/[1-9]"},
        {THAILAND,      {.Class = RECON},                   false, 1950, "[0-9]+.. Squadron"},
        {US,            {.Class = HELICOPTER},              false, 1966, ".+ (Assault Helicopter Battalion|Cavalry)"},
        {USSR,          {.Class = TORPEDO_BOMBER},          false, 1950, "[0-9]+.. Assault Aviation Regiment"},
        {COMMUNIST_CHINA, {.Class = LEVEL_BOMBER},          false, 1950, "[0-9]+.. Bomber Regiment"},
        {POLAND,        {.Class = FIGHTER},                 false, 1950, "1[0-9][0-9]\\. Eskadra Myśliwsk"},
        {ITALY,         {.Class = RECON},                   false, 1950, "[0-9]+° Squadriglie da Ricognizione"},
        {FRANCE,        {.Class = FIGHTER},                 false, 1950, "Escadrille [0-9]+F"},
    };
    // clang-format on
    Random random(1);
    for (const Case& c : cases) {
        // The pattern must match the whole name, so extra text before or after it fails too.
        EXPECT_THAT(RandomSquadronName(random, c.Flag, AircraftType(1, c.Type), c.Aboard, DateInt(1, c.Year)),
                    MatchesRegex(c.Pattern));
    }
}

TEST(Squadron, CarrierOfANavyWithNothingInServiceFliesItsLastType) {
    SmallGame game;
    game.SetDate(MakeDate(1958, 1, 1));
    Ship& carrier = *game.PlaceTaskForce("South", FRANCE, "Essex-Class").Ships[0];
    const AircraftType& type = *AddCarrierSquadron(game, carrier)->Type;
    // No French naval type is in service at this date, yet the carrier must not stay empty or
    // borrow another navy's aircraft.
    EXPECT_TRUE(type.Naval);
    EXPECT_EQ(type.Nationality, FRANCE);
}

TEST(TaskForce, NavyRunsOutOfShipsWhenItRunsOutOfNames) {
    SmallGame game;
    // Asks for far more carriers than there are names, so the supply of names is what ends the
    // building.
    const TaskForceType everyCarrier{"All", ALLIED, US, {100}, {CARRIER, NO_HULL, NO_HULL}};
    const TaskForce& fleet = MakeTaskForce(game, game.At("Sea"), US, game.DateStatic, everyCarrier);
    EXPECT_THAT(fleet.Name, MatchesRegex("Carrier Division [0-9]+"));
    for (const Ship* ship : fleet.Ships) EXPECT_LE(game.uman.ExistingShips(*ship->Type), Count(ship->Type->ShipNames));
    // With the names used up, the same kind of fleet can no longer be offered.
    EXPECT_FALSE(TaskForce::IsTaskForceViable(game, everyCarrier, game.DateStatic));
}

TEST(TaskForce, ShipSinksOnceAndOnlyBeyondItsHitpoints) {
    SmallGame game;
    const TaskForce& fleet = game.PlaceTaskForce("Sea", US, "Fletcher-Class");
    Ship& ship = *fleet.Ships[0];
    // Damage equal to the remaining hitpoints leaves the ship afloat; one point more sinks it.
    EXPECT_FALSE(ship.ApplyDamage(ship.EffectiveHP()));
    EXPECT_TRUE(ship.ApplyDamage(1));
    // The ship has left its fleet, but the object is still there, and a further hit must not
    // report a second sinking.
    EXPECT_FALSE(ship.ApplyDamage(1));
    EXPECT_TRUE(fleet.Ships.empty());
}

TEST(Registry, FreedSlotIsReusedWithoutRevivingItsOldUnit) {
    SmallGame game;
    const Division& first = game.PlaceDivision("South", US);
    game.PlaceDivision("South", US);
    game.uman.Remove(first);
    const Division& heir = game.PlaceDivision("South", US);
    // The second division still holds slot 1, so the newcomer takes over the freed slot 0.
    EXPECT_EQ(heir.Index, 0);

    // The removed unit still carries index 0. Removal must compare the object and not just the
    // slot, or it would take out the heir.
    game.uman.Remove(first);
    EXPECT_FALSE(game.uman.InPlay(first));
    EXPECT_TRUE(game.uman.InPlay(heir));
}

TEST(Registry, FullTableRefusesSplitsAndCarriersWithoutSideEffects) {
    SmallGame game;
    TaskForce& pair = game.PlaceTaskForce("Sea", US, "Fletcher-Class", 2);
    TaskForce& carrier = game.PlaceTaskForce("Sea", US, "Essex-Class");
    // Keeps a finished carrier fleet at hand outside the registry, to be offered once the table is
    // full.
    game.uman.Remove(carrier);
    while (game.uman.tf.FreeSlots() > 1) game.uman.AddTaskForce(MakeTaskForce(game, game.At("Sea"), US));

    // One free slot is too few for the split, and the fleet must come back whole, with both ships.
    EXPECT_FALSE(game.uman.SplitTaskForce(pair));
    EXPECT_EQ(pair.TotalShipCount(), 2);
    game.PlaceTaskForce("Sea", US, "Fletcher-Class");
    EXPECT_EQ(AddTaskForce(game, carrier), nullptr);
    // The refusal has to come before the carrier's squadrons are raised, or they would be left
    // without a ship.
    EXPECT_EQ(game.uman.sqn.size(), 0);
}

TEST(Registry, SplitShipFliesItsClassesFlagUnlessThatIsTheEnemys) {
    // The Fletcher is a US class. Split off from a British fleet, the ships go over to the US
    // flag; from a Chinese one they cannot, since the US is on the other side.
    for (const auto& [fleet, flag] : {std::pair{BRITAIN, US}, {COMMUNIST_CHINA, COMMUNIST_CHINA}}) {
        SmallGame game;
        ASSERT_TRUE(game.uman.SplitTaskForce(game.PlaceTaskForce("Sea", fleet, "Fletcher-Class", 2)));
        EXPECT_EQ(std::ranges::count(game.uman.tf, flag, &TaskForce::Nationality), 2);
    }
}

TEST(Raising, IndochinaIsFrenchUntil1954AndThenMostlyAmericanInTheAir) {
    SmallGame game({Town("Saigon", 0, SOUTH_VIETNAM), Town("Korat", 500, THAILAND)});
    game.victory.VietnamWarDiplomacy = true;
    game.SetDate(MakeDate(1954, 7, 1));
    // The nation asked for gives way to the place and date: a US request yields a French division
    // in July 1954 and a South Vietnamese one in 1967.
    EXPECT_EQ(AddDivision(game, game.At("Saigon"), US)->Nationality, FRANCE);

    game.SetDate(MakeDate(1967, 1, 1));
    EXPECT_EQ(AddDivision(game, game.At("Saigon"), US)->Nationality, SOUTH_VIETNAM);
    for (int i = 0; i < 100; ++i) AddSquadron(game, game.At("Korat"));
    // The nation is drawn anew for each squadron, so the check asks for a large majority out of a
    // hundred.
    EXPECT_GT(std::ranges::count(game.uman.sqn, US, &Unit::Nationality), 85);

    game.At("Saigon").Team = AXIS;
    EXPECT_EQ(AddDivision(game, game.At("Saigon"))->Nationality, NORTH_VIETNAM);
    // In Axis hands Saigon raises divisions but no aircraft or ships. Both calls then return null,
    // which callers must expect.
    EXPECT_EQ(AddSquadron(game, game.At("Saigon")), nullptr);
    EXPECT_EQ(AddTaskForce(game, game.At("Saigon")), nullptr);
}

TEST(Population, GarrisonsStandAtTheFrontAndInCitiesButNotInTheHinterland) {
    std::vector<Location> map;
    for (const char* name : {"Front", "Second", "Hinterland", "City"}) {
        // Each town names the one before it and the first names Enemy, so the distance from the
        // front grows along the list. The roads are by name, which allows Enemy to be added last.
        map.push_back(Inland(Town(name, 0, COMMUNIST_CHINA, {map.empty() ? "Enemy" : map.back().Name})));
        // The size is tested after the town was added, so the first three get 40 and City gets 41.
        // That one step is what earns City a garrison, far as it is from the front.
        map.back().Size = map.size() < 4 ? 40 : 41;
    }
    map.push_back(Town("Enemy", 0, REPUBLIC_OF_CHINA));
    SmallGame game(std::move(map));
    game.Campaign = "ChineseCivilWar";
    PopulateCampaign(game);

    const auto divisions = ByLocation(game.uman.dvn, game.lman);
    for (const char* name : {"Front", "Second", "City"}) EXPECT_GE(divisions[game.At(name)].size(), 2U) << name;
    EXPECT_TRUE(divisions[game.At("Hinterland")].empty());
    EXPECT_EQ(game.At("Hinterland").IntelLevel[AXIS], 500 + 2 + 2);
    EXPECT_EQ(game.At("Front").IntelLevel[ALLIED], 2);
}

TEST(Population, EachCampaignGarrisonsItsOwnNationsAndPlaces) {
    struct Case {
        const char* Campaign;
        Nation Flag;
        Side Holder;
        bool AtTheFront;
        int Size;
        int FewestDivisions;
        int MostDivisions;
    };
    // clang-format off
    const Case cases[] = {
        {"Korea1950",              COMMUNIST_CHINA,   AXIS,   true,  30, 0, 0},
        {"EastAsia1960",           US,                ALLIED, true,  30, 2, 2},
        {"EastAsia1960",           US,                ALLIED, false, 30, 0, 0},
        {"EastAsia1965",           NORTH_VIETNAM,     AXIS,   true,  30, 0, 0},
        {"EastAsia1965",           COMMUNIST_CHINA,   AXIS,   true,  30, 1, 2},
        {"EastAsia1975",           COMMUNIST_CHINA,   AXIS,   false, 30, 0, 1},
        {"EastAsia1975",           US,                ALLIED, true,  30, 2, 3},
        {"EastAsia1975",           BRITAIN,           ALLIED, false, 30, 1, 2},
        {"Vietnam1965",            COMMUNIST_CHINA,   AXIS,   false, 30, 4, 4},
        {"Vietnam1967",            THAILAND,          ALLIED, false, 30, 0, 2},
        {"TetOffensive",           NORTH_VIETNAM,     AXIS,   false, 30, 2, 5},
        {"TetOffensive",           THAILAND,          ALLIED, false, 30, 0, 2},
        {"ChineseCivilWar",        REPUBLIC_OF_CHINA, ALLIED, true,  30, 0, 2},
        {"ChineseCivilWar",        COMMUNIST_CHINA,   AXIS,   false, 30, 0, 0},
        {"Konfrontasi",            INDONESIA,         AXIS,   false, 30, 0, 2},
        {"Konfrontasi",            INDONESIA,         AXIS,   false, 40, 1, 3},
        {"IndonesianIndependence", INDONESIA,         AXIS,   false, 30, 0, 1},
        {"ChineseIntervention",    US,                ALLIED, true,  30, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            std::vector<std::string> roads;
            // Without this road Enemy is still on the map but not a neighbour, which is what puts
            // Post behind the front.
            if (c.AtTheFront) roads.emplace_back("Enemy");
            std::vector<Location> map{Inland(Town("Post", 0, c.Flag, roads))};
            // Set by hand, so the holder comes from the row and not from the side the town helper
            // would give.
            map.front().Team = c.Holder;
            map.front().Size = c.Size;
            map.push_back(Inland(Town("Enemy", 100, c.Holder == AXIS ? SOUTH_KOREA : NORTH_KOREA)));
            SmallGame game(std::move(map), seed);
            game.Campaign = c.Campaign;
            PopulateCampaign(game);
            const auto divisions = Count(ByLocation(game.uman.dvn, game.lman)[game.At("Post")]);
            EXPECT_GE(divisions, c.FewestDivisions) << c.Campaign << " " << Nations::GetName(c.Flag);
            EXPECT_LE(divisions, c.MostDivisions) << c.Campaign << " " << Nations::GetName(c.Flag);
        }
    }
}

TEST(Population, SandboxArmiesGrowWithTheirLevelAtTheFrontAndInTheLargerRearBases) {
    const SandboxSettings sandbox{.SandboxEnabled = true,
                                  .AxisArmy = 0,
                                  .AlliedArmy = 3,
                                  .AxisAir = 0,
                                  .AlliedAir = 0,
                                  .AxisSea = 0,
                                  .AlliedSea = 0};
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        std::vector<Location> map{Inland(Town("Enemy", 0, NORTH_KOREA, {"Front"})),
                                  Inland(Town("Front", 100, SOUTH_KOREA, {"Second"})),
                                  Inland(Town("Second", 200, SOUTH_KOREA, {"Depot", "Village"})),
                                  Inland(Town("Depot", 300, SOUTH_KOREA)), Inland(Town("Village", 300, SOUTH_KOREA))};
        // Depot and Village stand equally far back and differ only in size, so the limit for a
        // rear garrison lies between 39 and 40.
        map[3].Size = 40;
        map[4].Size = 39;
        SmallGame game(std::move(map), seed);
        PopulateSandbox(game, sandbox);

        const auto divisions = ByLocation(game.uman.dvn, game.lman);
        // A level of 3 is worth three divisions; the front adds one, and chance one more.
        EXPECT_THAT(Count(divisions[game.At("Front")]), testing::AllOf(testing::Ge(4), testing::Le(5)));
        // Away from the front the extra division falls away: three from the level and perhaps one
        // by chance.
        EXPECT_THAT(Count(divisions[game.At("Depot")]), testing::AllOf(testing::Ge(3), testing::Le(4)));
        EXPECT_TRUE(divisions[game.At("Village")].empty());
        // Enemy lies at the front, but an army level of 0 gives it nothing.
        EXPECT_TRUE(divisions[game.At("Enemy")].empty());
    }
}

}  // namespace
}  // namespace varnholt
