/*
 * Checks how units come into play between turns and how those in play are refilled, repaired,
 * upgraded or raised. The fixture holds a sea, a North Korean town and a South Korean one. Tests
 * set up units and bank balances, call an upkeep step and read the outcome from the units, the
 * registry `game.uman`, the bank or a place's report. Arrivals are read through
 * `LocationReinforcementAAR`, whose loss fields here hold gains. For scheduled groups the order
 * matters: `Late` takes a unit out of play, the test lists it in a group, and `PassTurns` moves
 * the date on until it lands.
 */
#include "turn/upkeep/reinforcements.h"

#include <gmock/gmock.h>

#include "game/territory.h"
#include "support/small_game.h"
#include "turn/calendar.h"
#include "turn/upkeep/aircraft_upgrades.h"
#include "turn/upkeep/guerrillas.h"
#include "turn/upkeep/production.h"
#include "turn/upkeep/replenishment.h"
#include "turn/upkeep/schedule.h"

namespace varnholt {
namespace {

using namespace testing;

struct Reinforcements : Test {
    // Takes a placed unit out of play again, to be scheduled.
    template <typename UnitType>
    UnitType* Late(UnitType& unit) {
        // The object outlives its removal from the registry, so the pointer can go into a group
        // and still be read after the landing.
        game.uman.Remove(unit);
        return &unit;
    }
    void PassTurns(int turns) {
        game.DisplayTimeIncrement = 20;
        for (int turn = 0; turn < turns; ++turn) {
            // The date has to move before the landing step, which compares it with each group's
            // month.
            AdvanceTime(game);
            LandScheduledGroups(game);
        }
    }
    const AAR& GainsAt(std::string_view place) { return game.LocationReinforcementAAR[game.At(place)]; }
    // Dereferences the lookup directly, so the name must be one that the aircraft table holds.
    const AircraftType& Aircraft(std::string_view name) const { return *FindByName(game.tables.Aircraft, name); }

    static constexpr int JULY = DateInt(7, 1950);
    SmallGame game{{OceanZone("Sea", 400), Town("North", 0, NORTH_KOREA, {"South"}), Town("South", 100, SOUTH_KOREA)}};
};

TEST_F(Reinforcements, GroupArrivesOnceAndOnlyInvadersLandAmongTheEnemy) {
    Division* turnedAway = Late(game.PlaceDivision("North", US));
    Division* invader = Late(game.PlaceDivision("North", US, 3000));
    Squadron* diverted = Late(game.PlaceSquadron("North", US, "F-86A Sabre"));
    // Both groups head for the enemy-held North. The last field of the second marks it as an
    // invasion, which is what lets its division land there, while the first group's division stays
    // out of play.
    game.uman.Reinforcements = {{JULY, {turnedAway}, {diverted}}, {JULY, {invader}, {}, {}, true}};

    PassTurns(1);
    EXPECT_EQ(game.uman.dvn.size(), 0);
    // Four turns have now passed. The count of one shows both that the first group's division was
    // turned away and that the invader did not land again on a later turn.
    PassTurns(3);
    EXPECT_EQ(game.uman.dvn.size(), 1);
    EXPECT_EQ(GainsAt("North").InfantryLosses[ALLIED], 3000);
    // A squadron is not lost with its blocked destination: it goes to the friendly town, and its
    // 20 aircraft are booked as gains there.
    EXPECT_EQ(diverted->Location->Name, "South");
    EXPECT_EQ(GainsAt("South").TotalAircraftLosses[ALLIED], 20);
}

TEST_F(Reinforcements, LateCarrierBringsItsOwnAirGroupEvenIntoHostileWaters) {
    TaskForce* fleet = Late(game.PlaceTaskForce("North", US, "Essex-Class"));
    Ship& carrier = *fleet->Ships[0];
    Squadron* airGroup = Late(game.PlaceSquadron("North", US, "F4U-4 Corsair"));
    airGroup->Carrier = &carrier;
    // The squadron and its ship travel in the same group, so the link through `Carrier` can be
    // honoured on landing. The fleet needs no invasion mark to enter hostile waters.
    game.uman.Reinforcements = {{JULY, {}, {airGroup}, {fleet}}};

    PassTurns(2);
    EXPECT_EQ(airGroup->Location, fleet->Location);
    // The places left over beside the scheduled squadron are filled on arrival, so the total
    // equals the capacity and does not exceed it.
    EXPECT_THAT(game.uman.SquadronsAboard(carrier),
                AllOf(SizeIs(carrier.Type->SquadronCapacity), testing::Contains(airGroup)));
    // The fleet must be entered in the arrival report, or `at(0)` throws, but without any ship
    // counted as lost.
    EXPECT_TRUE(GainsAt("North").InvolvedTaskForce.at(0).ShipLosses.empty());
}

TEST_F(Reinforcements, AirGroupWithoutItsShipLandsAshoreAndNotInTheOcean) {
    Ship& carrier = *Late(game.PlaceTaskForce("Sea", US, "Essex-Class"))->Ships[0];
    Squadron* airGroup = Late(game.PlaceSquadron("Sea", US, "F4U-4 Corsair"));
    airGroup->Carrier = &carrier;
    // The fleet is left out of the group on purpose, so the squadron arrives with a link to a ship
    // that is not in play. The link must be cleared and a land base found in place of the sea.
    game.uman.Reinforcements = {{JULY, {}, {airGroup}}};

    PassTurns(2);
    EXPECT_EQ(airGroup->Carrier, nullptr);
    EXPECT_EQ(airGroup->Location->Name, "South");
}

TEST_F(Reinforcements, ReplacementsNeedAnOwnBaseAndPointsInTheBank) {
    // Sides index these pairs with the Axis first, so the Axis has nothing and the Allies a single
    // point.
    game.SavedIndustryPoints = {0, 1};
    const Division& unpaid = game.PlaceDivision("North", NORTH_KOREA, 1000);
    const Division& abroad = game.PlaceDivision("North", US, 1000);
    // One point is enough to start a delivery, because the balance may go below zero. The next
    // division in placement order then finds nothing left and stays at 1000 men.
    const Division& first = game.PlaceDivision("South", US, 1000);
    Division& tooLate = game.PlaceDivision("South", US, 1000);
    tooLate.Experience = 24.5f;
    tooLate.Morale = 50;
    ReplenishDivisions(game);

    EXPECT_THAT((std::array{unpaid.Strength, abroad.Strength, tooLate.Strength}), Each(1000));
    EXPECT_GT(first.Strength, 1000);
    EXPECT_EQ(GainsAt("South").InfantryLosses[ALLIED], first.Strength - 1000);
    EXPECT_LT(game.SavedIndustryPoints[ALLIED], 0);
    // Recovery does not hang on payment: with no men delivered, experience still rises from 24.5
    // to 25.5 and morale from 50 to 51.6.
    EXPECT_EQ(tooLate.Experience, 25.5f);
    EXPECT_FLOAT_EQ(tooLate.Morale, 51.6f);
}

TEST_F(Reinforcements, OnlyTheFirstDeliveryOfAircraftIsPaidFor) {
    game.IndustryScore = {100000, 100000};
    game.SavedIndustryPoints = {0, 5000};
    const Squadron& gift = game.PlaceSquadron("North", NORTH_KOREA, "Yak-9P", 1);
    const Squadron& bought = game.PlaceSquadron("South", US, "F-86A Sabre", 1);
    ReplenishSquadrons(game);

    // An empty bank does not stop a squadron at its own base from filling up, and the balance
    // stays at 0 instead of going negative.
    EXPECT_EQ(gift.Strength, gift.Type->MaxSquadronSize);
    // Each aircraft gained costs 40 points. A rise from 1 to 11 aircraft, for example, would take
    // 400 and leave 4600.
    EXPECT_THAT(game.SavedIndustryPoints.Values, ElementsAre(0, 5000 - 40 * (bought.Strength - 1)));
}

TEST_F(Reinforcements, ShipsAreRepairedInPortAndCarriersOnlyFillTheirFreePlaces) {
    Ship& ship = *game.PlaceTaskForce("South", US, "Essex-Class").Ships[0];
    game.PlaceSquadron("South", US, "F4U-4 Corsair").Carrier = &ship;
    game.IndustryScore[ALLIED] = 100000;
    game.DisplayTimeIncrement = 30;
    ship.Damage = 200;
    RefitFleets(game);
    // South is not yet a port, so the damage stays as it was.
    EXPECT_EQ(ship.Damage, 200);

    game.At("South").SupplyType = SUPPLY_PORT;
    // The first turn in port logs the two-month estimate and a later one the completion, so both
    // texts must be in the same log.
    for (int turn = 0; turn < 3; ++turn) RefitFleets(game);
    EXPECT_THAT(game.ReportAt("South").GetLog(),
                AllOf(HasSubstr(ship.FullName() + " undergoing repairs (estimated time remaining: 2 months)"),
                      HasSubstr("Repairs on " + ship.FullName() + " complete."),
                      HasSubstr(" aboard " + ship.Name + "(Fleet)")));
    // One squadron was aboard from the start, so the refit adds the capacity less one, and
    // repeated refits add no more.
    EXPECT_EQ(game.uman.sqn.size(), ship.Type->SquadronCapacity);
}

TEST_F(Reinforcements, ProductionSpendsOnlyWhatIsBanked) {
    game.SavedIndustryPoints = {1000, 20000};
    // Enough turns for chance to spend the Allied bank down to where a division can no longer be
    // paid for.
    for (int turn = 0; turn < 200; ++turn) ProduceLandAndAirUnits(game);

    const int divisionCost = Truncate(3000 / Nations::ReinforcementRate(SOUTH_KOREA));
    const int spent = game.uman.dvn.size() * divisionCost + game.uman.sqn.size() * 3000;
    // South is the one Allied town, so the units in the registry account for the whole Allied
    // outlay. The Axis balance of 1000 stays untouched because it buys nothing.
    EXPECT_THAT(game.SavedIndustryPoints.Values, ElementsAre(1000, AllOf(20000 - spent, Ge(0), Lt(divisionCost))));
    EXPECT_THAT(game.ReportAt("South").GetLog(), ContainsRegex("Reinforcements: .* arrives in South"));
}

TEST_F(Reinforcements, FleetsAreLaunchedFreeButNotWhereOnlyTheEnemyHasTroops) {
    game.At("South").Nationality = US;
    game.IndustryScore = {0, 100000};
    game.PlaceDivision("South", NORTH_KOREA);
    LaunchTaskForces(game, CountTroops(game));
    EXPECT_EQ(game.uman.tf.size(), 0);

    game.PlaceDivision("South", US);
    // The troops are counted afresh, since the launch works from the tally passed in and the new
    // US division would otherwise be missing from it.
    LaunchTaskForces(game, CountTroops(game));
    ASSERT_EQ(game.uman.tf.size(), 1);
    EXPECT_EQ(GainsAt("South").TotalShipLosses[ALLIED], game.uman.tf.At(0)->TotalShipCount());
    EXPECT_EQ(game.SavedIndustryPoints[ALLIED], 0);
}

TEST_F(Reinforcements, GuerrillasRiseOnlyInWartimeAndTakeAnEmptyTown) {
    // Switches off the other source of new divisions, so that a division in the registry can be
    // put down to the guerrillas.
    game.victory.RandomizedReinforcements = false;
    game.At("South").GuerrillaSpawnRate[AXIS] = 150;
    game.DiplomaticStatus.Set(SOUTH_KOREA, DIPLOMACY_LIMITED);
    AddReinforcements(game);
    EXPECT_EQ(game.uman.dvn.size(), 0);

    game.DiplomaticStatus.Set(SOUTH_KOREA, DIPLOMACY_LAND_WAR);
    AddReinforcements(game);
    EXPECT_EQ(game.uman.dvn.At(0)->Nationality, NORTH_KOREA);
    EXPECT_THAT(game.ReportAt("South").GetLog(), ContainsRegex("Guerrillas: .* forms in South"));
    // No division stands in South, so the new unit takes the town at once and its side gets full
    // knowledge of it.
    EXPECT_EQ(game.At("South").Team, AXIS);
    EXPECT_GE(game.At("South").IntelLevel[AXIS], FULL_INTEL);
}

TEST_F(Reinforcements, RecruitsFormAtTheTargetAsVietMinhUntil1955) {
    Division& recruiter = game.PlaceDivision("North", NORTH_VIETNAM);
    // The order is not passed on by hand; constructing it on the recruiter is what lets
    // `RecruitLocals` find it.
    const Order order(recruiter, game.At("South"), ORDER_RECRUIT);
    RecruitLocals(game);

    // The recruiter itself counts as one, so one or two units were raised. It holds slot 0, which
    // makes slot 1 the first recruit.
    EXPECT_THAT(game.uman.dvn.size(), AnyOf(2, 3));
    EXPECT_EQ(game.uman.dvn.At(1)->Location->Name, "South");
    EXPECT_THAT(std::string(game.uman.dvn.At(1)->Type->Name), StartsWith("Viet Minh"));
    EXPECT_THAT(game.ReportAt("South").HistoryString, Each("Communist recruit locals into guerilla forces"));
    game.SetDate(MakeDate(1955, 1, 1));
    EXPECT_THAT(std::string(GetPartisanUnit(game, NORTH_VIETNAM)->Name), StartsWith("Viet Cong"));
}

TEST_F(Reinforcements, SquadronsConvertToNewerTypesAndThePlayerIsToldOfTheirOwn) {
    game.SetDate(MakeDate(1958, 1, 1));
    game.TimeIncrement = 100;
    Squadron& own = game.PlaceSquadron("South", US, "F-86A Sabre");
    const Squadron& enemy = game.PlaceSquadron("North", NORTH_KOREA, "Yak-9P");
    Squadron& fixed = game.PlaceSquadron("South", US, "F-86A Sabre");
    fixed.Upgradeable = false;
    // A newer type is not enough: the MiG is refused to a US squadron.
    EXPECT_FALSE(IsUpgradeFor(own, Aircraft("MiG-15bis"), game.DateStatic));
    for (int turn = 0; turn < 20; ++turn) UpgradeAircraft(game);

    // The squadron barred from upgrading keeps its F-86A and so serves as the yardstick for date
    // and class.
    EXPECT_GT(own.Type->IntroDate, fixed.Type->IntroDate);
    EXPECT_EQ(own.Type->Class, fixed.Type->Class);
    EXPECT_NE(enemy.Type->Name, "Yak-9P");
    // The text keeps its messages over the repeated calls, so it still opens with the first
    // conversion. The North Korean one took place but is not mentioned.
    EXPECT_THAT(game.UpgradeString,
                AllOf(StartsWith("Squadron (South) upgrades from F-86A Sabre to "), Not(HasSubstr("North"))));
}

}  // namespace
}  // namespace varnholt
