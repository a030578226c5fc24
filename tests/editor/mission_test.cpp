/*
 * Checks the rules that a mission draft keeps while it is edited: its extent, deadline and
 * objectives, the placing of units, and the texts written about them. Tests change the draft
 * directly or through the placer, then read back its fields and unit lists. A refused order shows
 * as a null result or an unchanged place, together with a message in the alerts. The fixture is
 * new for each test, so unit indexes and counts start from nothing.
 */
#include "editor/mission_test.h"

#include "editor/model/mission_texts.h"
#include "editor/model/objectives.h"
#include "save/save_file.h"

namespace varnholt {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST_F(MissionTest, TheExtentEndsJustShortOfItsRadiusAndOverridesChoicesByHand) {
    mission.locationEnabled[At("Seoul")] = false;
    // The radius is exactly the distance to Pusan, so this tries the edge itself: a place at that
    // distance is left out, while Seoul, which is nearer, is taken in again although it was
    // switched off by hand.
    mission.MapRadius = mission.lman.DistanceBetween(*mission.MapCentre, At("Pusan"));
    mission.UpdateMapBounds();
    EXPECT_TRUE(mission.Includes(At("Seoul")));
    EXPECT_FALSE(mission.Includes(At("Pusan")));
}

TEST_F(MissionTest, TheDeadlineStaysAfterTheStartEvenAtTheEndOfTheYearsOnOffer) {
    // Dates count months, so this asks for a deadline twenty months before the start and gets July
    // 1950, the first month after it.
    mission.SetDeadline(START - 20);
    EXPECT_EQ(mission.victory.VictoryTimeout, START + 1);
    // July 1950 would now lie before the start, so the deadline moves to twelve months after the
    // new one, and the last year on offer has to reach that far.
    mission.UpdateDate(DateInt(12, 1985));
    EXPECT_EQ(mission.victory.VictoryTimeout, DateInt(12, 1986));
    EXPECT_EQ(mission.MaxYear, 1986);
}

TEST_F(MissionTest, ASideMustTakeAtLeastOneOptionalObjectiveAndNeverAllOfSeveral) {
    SideRules rules(mission.victory, AXIS);
    // Seoul comes twice to show that a repeated place counts once. The most is one less than the
    // number of optionals but at least one: one place gives 1, two give 1, three give 2.
    for (const auto& [place, most] : {std::pair{"Seoul", 1}, {"Seoul", 1}, {"Taegu", 1}, {"Pusan", 2}}) {
        rules.SetObjective(At(place), Objective::Optional);
        EXPECT_EQ(rules.OptionalsRequired, 1) << place;
        EXPECT_EQ(rules.MostOptionalsRequired(), most) << place;
    }
    rules.SetOptionalsRequired(5);
    EXPECT_EQ(rules.OptionalsRequired, 2);
    // Pusan leaves the optionals as it becomes mandatory. Two remain, so the most falls from 2 to
    // 1 and the number required must follow it down.
    rules.SetObjective(At("Pusan"), Objective::Mandatory);
    EXPECT_EQ(rules.OptionalsRequired, 1);
    EXPECT_THAT(mission.victory.AxisMandatory, ElementsAre("Pusan"));
    EXPECT_THAT(mission.victory.AlliedOptional, IsEmpty());
}

TEST_F(MissionTest, AddingCopyingAndMovingRefuseFleetsInlandAndLandSquadronsAtSea) {
    const std::string inland = "Cannot create taskforce at landlocked base";
    const std::string atSea = "Cannot create squadron in ocean";
    TaskForce& fleet = AddCarriers("Yellow Sea");
    Squadron& airGroup = *mission.uman.sqn.At(0);
    Squadron& fighters = *placer.AddSquadron(At("Pusan"), US, FIGHTER);
    EXPECT_EQ(fighters.Type->Class, FIGHTER);

    EXPECT_EQ(placer.AddTaskForce(At("Taegu"), CarrierGroup(), US), nullptr);
    EXPECT_EQ(placer.AddSquadron(At("Yellow Sea"), US, std::nullopt), nullptr);
    // The copy would stand in the Yellow Sea like its original, so it is refused as a new squadron
    // there is.
    EXPECT_EQ(placer.Duplicate(airGroup), nullptr);
    EXPECT_EQ(placer.AddSquadron(At("Pusan"), MALAYAN_NLA, std::nullopt), nullptr);
    placer.Move(fleet, At("Taegu"));
    placer.Move(fighters, At("Yellow Sea"));
    // One message for each of the six refused calls, in their order. For the two moves, the
    // message and the unchanged place are what tells of the refusal.
    EXPECT_THAT(alerts, ElementsAre(inland, atSea, atSea, "No valid aircraft types available", inland, atSea));
    EXPECT_EQ(fleet.Location, &At("Yellow Sea"));
    EXPECT_EQ(fighters.Location, &At("Pusan"));
}

TEST_F(MissionTest, AirGroupsMoveArriveAndGoWithTheirCarrier) {
    TaskForce& fleet = AddCarriers("Yellow Sea");
    Squadron& airGroup = *mission.uman.sqn.At(0);
    placer.Move(airGroup, At("Seoul"));
    // An order to the air group alone does nothing: it takes its place, and below its arrival too,
    // from the carrier's fleet.
    EXPECT_EQ(airGroup.Location, &At("Yellow Sea"));
    placer.Move(fleet, At("Pusan"));
    EXPECT_EQ(airGroup.Location, &At("Pusan"));
    mission.SetArrival(fleet, START + 2);
    EXPECT_EQ(ArrivalText(mission, airGroup), "Arrives August 1950");

    const int groups = mission.uman.sqn.size();
    Ship& carrier = *airGroup.Carrier;
    placer.RemoveShipFromTaskforce(carrier);
    // One carrier takes as many squadrons with it as it has room for, which holds because a new
    // carrier comes with its full number.
    EXPECT_EQ(mission.uman.sqn.size(), groups - carrier.Type->SquadronCapacity);
    placer.Remove(fleet);
    EXPECT_EQ(mission.uman.sqn.size(), 0);
    EXPECT_THAT(mission.uman.Ships, IsEmpty());
    EXPECT_EQ(mission.uman.ExistingShips(*carrier.Type), 0);
}

TEST_F(MissionTest, ANewUnitDoesNotInheritTheArrivalOfTheOneWhoseSlotItTakes) {
    Division& late = AddInfantry("Pusan");
    mission.SetArrival(late, START + 3);
    placer.Remove(late);
    const Division& next = AddInfantry("Pusan");
    // Unless the slot is really used again, the check after this proves nothing, so the test ends
    // here if it is not.
    ASSERT_EQ(next.Index, late.Index);
    EXPECT_EQ(mission.ArrivalOf(next), IN_PLAY);
}

TEST_F(MissionTest, AFleetThatFindsNoSlotLeavesNoShipsOrAirGroups) {
    TaskForce& fleet = AddCarriers("Pusan");
    const auto before = std::pair{mission.uman.Ships, mission.uman.sqn.size()};
    // Fills the remaining slots with fleets that bring no ships, straight into the unit list, so
    // the snapshot taken above still holds.
    while (mission.uman.AddTaskForce(MakeTaskForce(mission, At("Pusan"), US)) != nullptr) {
    }

    EXPECT_EQ(placer.AddTaskForce(At("Pusan"), CarrierGroup(), US), nullptr);
    EXPECT_EQ(placer.AddTaskForce(At("Pusan"), US), nullptr);
    EXPECT_EQ(placer.Duplicate(fleet), nullptr);
    EXPECT_EQ((std::pair{mission.uman.Ships, mission.uman.sqn.size()}), before);
}

TEST_F(MissionTest, ACopiedFleetHasTheSameClassesAndAirGroupsOfItsOwn) {
    TaskForce& fleet = AddCarriers("Pusan");
    const int groups = mission.uman.sqn.size();
    const TaskForce& copy = *As<TaskForce>(*placer.Duplicate(fleet));
    // Ships are compared in order and by type alone, and fleets of different length are unequal
    // too.
    EXPECT_TRUE(std::ranges::equal(copy.Ships, fleet.Ships, {}, &Ship::Type, &Ship::Type));
    EXPECT_EQ(mission.uman.sqn.size(), 2 * groups);
}

TEST_F(MissionTest, RandomForcesStandOnlyOnIncludedLandOfTheirOwnSide) {
    At("Seoul").Team = AXIS;
    At("Pusan").Nationality = US;
    At("Seoul").Size = At("Pusan").Size = 100;
    placer.AddRandomLandUnits();
    placer.AddRandomAirUnits();
    placer.AddRandomNavalUnits();
    EXPECT_GT(CountForces(mission)[At("Seoul")][AXIS].Divisions, 0);
    // The loop below would pass without a single check if there were no units, so these make sure
    // that it has some to look at.
    EXPECT_GT(mission.uman.sqn.size(), 0);
    EXPECT_GT(mission.uman.tf.size(), 0);
    ForEachUnit(mission.uman, [&](const Unit& unit) {
        EXPECT_TRUE(mission.Includes(*unit.Location) && !unit.Location->Ocean) << unit.Name;
        EXPECT_EQ(Nations::GetTeam(unit.Nationality), unit.Location->Team) << unit.Name;
    });
}

TEST_F(MissionTest, TheBaseTextListsOnlyWhatEachSideHasThere) {
    placer.AddSquadron(At("Seoul"), NORTH_KOREA, std::nullopt)->Strength = 14;
    // A division without strength still marks the Ground tab, but the text goes by strength and so
    // says None for the UN.
    AddInfantry("Seoul").Strength = 0;
    const PerSide<ForcesAtBase> garrisons = CountForces(mission)[At("Seoul")];
    EXPECT_THAT(TabCaptions(garrisons), ElementsAre("Info", "Ground *", "Air *", "Sea"));
    EXPECT_THAT(BaseInfoText(mission, At("Seoul"), garrisons),
                EndsWith("°C\n\nCommunists forces present:\n14 aircraft\n\nUN forces present:\nNone"));
}

TEST_F(MissionTest, TheDiplomacyOverviewListsOnlyTheNationsInvolved) {
    mission.MapRadius = MIN_MAP_RADIUS / 2;
    mission.UpdateMapBounds();
    AddInfantry("Pusan", TURKEY);
    mission.DiplomaticStatus.Set(TURKEY, DIPLOMACY_LIMITED);
    // The text is compared whole, so one nation too many would fail the test.
    EXPECT_EQ(DiplomacyOverview(mission),
              "Status:\nAir support (sending aircraft)\n    Turkey\n\n"
              "Total war (full conventional warfare, including strategic bombing)\n    North Korea\n\n");
}

}  // namespace
}  // namespace varnholt
