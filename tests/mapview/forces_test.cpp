/*
 * Sets up units, supply, intelligence and victory conditions in a small game, then checks what the
 * allied player's map markers would show. The tally is made afresh for each look at a place, so a
 * test can change the game between two checks. Two plain tests cover the marks for size and the
 * stages of damage.
 */
#include "mapview/forces.h"

#include <tuple>

#include <gtest/gtest.h>

#include "mapview/marker.h"
#include "support/small_game.h"

namespace varnholt {
namespace {

class ForcesTest : public testing::Test {
protected:
    ForcesTest() {
        // Both sides start with full intelligence everywhere, so that nothing is hidden unless a
        // test lowers the level itself.
        for (Location& location : game.lman) location.IntelLevel = {FULL_INTEL, FULL_INTEL};
    }

    MarkerState At(std::string_view place) { return TallyForces(game, ALLIED, 0)[game.At(place)]; }

    SmallGame game;
};

// A threshold still belongs to the smaller mark: 5,000 men give X and one more gives XX.
TEST(Marker, SizeMarksChangeJustAboveTheirThresholds) {
    const std::pair<int, const char*> cases[] = {{0, ""},        {5000, "X"},     {5001, "XX"},     {20000, "XX"},
                                                 {20001, "XXX"}, {50001, "XXXX"}, {100000, "XXXX"}, {100001, "XXXXX"}};
    for (const auto& [men, mark] : cases) EXPECT_EQ(NatoStrengthMarkings(men), mark) << men;
}

// A stage covers 25 points of damage. 12.5, 37.5 and 62.5 fall on 0.5, 1.5 and 2.5, which go to
// the even stages 0, 2 and 2, where rounding halves up would give 1, 2 and 3. Values outside 0 to
// 100 are held to stages 0 and 4.
TEST(Marker, DamageStagesRoundHalvesToEvenAndStayAmongThePictures) {
    const std::pair<float, int> cases[] = {{0, 0}, {12.5f, 0}, {37.5f, 2}, {62.5f, 2}, {100, 4}, {900, 4}, {-50, 0}};
    for (const auto& [damage, stage] : cases) EXPECT_EQ(DamageStage(damage), stage) << damage;
}

// "Take South, plus at least one of Front or Border": both kinds are objectives, and South must be taken. A list to
// choose among of which none is needed names no objective.
TEST_F(ForcesTest, PlacesToChooseAmongAreObjectivesButNotOnesThatMustBeTaken) {
    game.victory.AxisMandatory = {"South"};
    game.victory.AxisOptional = {"Front", "Border"};
    game.victory.AxisOptionalsRequired = 1;
    game.victory.AlliedOptional = {"North"};
    game.victory.AlliedOptionalsRequired = 0;
    const std::tuple<const char*, bool, bool> cases[] = {
        {"South", true, true}, {"Front", true, false}, {"Border", true, false}, {"North", false, false}};
    for (const auto& [place, objective, mustTake] : cases) {
        EXPECT_EQ(At(place).Objective, objective) << place;
        EXPECT_EQ(At(place).MustTake, mustTake) << place;
    }
}

// A side that must take more than a handful of places has only the first of its list, which leads with those that
// matter most, written large: the rest are objectives still.
TEST_F(ForcesTest, OnlyTheFirstFewPlacesThatASideMustTakeAreSetApart) {
    game.victory.AxisMandatory = {"North"};
    // Front comes seventh, behind more than the few that are set apart, while South leads the
    // list.
    game.victory.AlliedMandatory = {"South", "Seoul", "Pusan", "Taegu", "Taejon", "Kunsan", "Front"};
    const std::tuple<const char*, bool, bool> cases[] = {
        {"North", true, true}, {"South", true, true}, {"Front", true, false}, {"Border", false, false}};
    for (const auto& [place, mustTake, setApart] : cases) {
        EXPECT_EQ(At(place).MustTake, mustTake) << place;
        EXPECT_EQ(At(place).Objective, mustTake) << place;
        EXPECT_EQ(At(place).SetApart, setApart) << place;
    }
}

TEST_F(ForcesTest, MenAddUpBySideAndTheWorstSupplyShows) {
    // The men add up to 7,000, but supply is not averaged: the division with none decides,
    // although the other has 1,999. The enemy's 500 men at the same place are counted apart.
    game.PlaceDivision("Front", SOUTH_KOREA, 3000).Supply = 0;
    game.PlaceDivision("Front", SOUTH_KOREA, 4000).Supply = 1999;
    game.PlaceDivision("Front", NORTH_KOREA, 500).Supply = 1999;
    game.PlaceDivision("South", SOUTH_KOREA);

    EXPECT_EQ(At("Front").Forces[ALLIED], (Presence{.Men = 7000, .Supply = SUPPLYLEVEL_NONE}));
    EXPECT_EQ(At("Front").Forces[AXIS], (Presence{.Men = 500, .Supply = SUPPLYLEVEL_LOW}));
    EXPECT_EQ(At("South").Forces[ALLIED].Supply, SUPPLYLEVEL_OK);
}

TEST_F(ForcesTest, WithoutIntelligenceAFullBaseLooksLikeAnEmptyOne) {
    game.PlaceDivision("North", NORTH_KOREA).Supply = 0;
    game.PlaceDivision("North", SOUTH_KOREA, 800).Supply = 0;
    // Border has no division and North has one, yet the axis must look the same at both. The
    // player's own 800 men at North are still counted.
    game.At("North").IntelLevel[ALLIED] = game.At("Border").IntelLevel[ALLIED] = 0;

    EXPECT_EQ(At("North").Forces[AXIS], Presence{.Unknown = true});
    EXPECT_EQ(At("Border").Forces[AXIS], Presence{.Unknown = true});
    EXPECT_EQ(At("North").Forces[ALLIED], Presence{.Men = 800});
}

TEST_F(ForcesTest, AlliesArePaleOnlyWhereThePlayerHasNoUnitOfTheKind) {
    game.PlaceDivision("Front", SOUTH_KOREA);
    game.PlaceDivision("Front", CANADA);
    game.PlaceDivision("South", CANADA);
    EXPECT_FALSE(At("South").Forces[ALLIED].LandFriendlyAI);

    game.start.PlayerNation[0] = SOUTH_KOREA;
    EXPECT_TRUE(At("South").Forces[ALLIED].LandFriendlyAI);
    EXPECT_FALSE(At("Front").Forces[ALLIED].LandFriendlyAI);
    // Land and air are judged apart: the player's division at Front keeps the land forces from
    // being pale, but no squadron of the player's is there.
    EXPECT_TRUE(At("Front").Forces[ALLIED].AirFriendlyAI);
    EXPECT_FALSE(At("Border").Forces[AXIS].LandFriendlyAI);
}

// Both places are South Korean and differ in who holds them, so the axis occupation alone puts
// Front in the war.
TEST_F(ForcesTest, ANeutralsGroundIsAtWarOnlyWhileOccupied) {
    game.DiplomaticStatus.Set(SOUTH_KOREA, DIPLOMACY_LIMITED);
    game.At("Front").SetTeam(AXIS);

    EXPECT_TRUE(At("Front").InWar);
    EXPECT_FALSE(At("South").InWar);
}

}  // namespace
}  // namespace varnholt
