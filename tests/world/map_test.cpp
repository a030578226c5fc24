/*
 * Checks the map's roads, reach and paths, the rules kept by single places, and the division moves
 * built on them. Most maps come from `Road`, a straight chain of five towns whose spacing sets the
 * distances. Ownership feeds into reach, so tests that change an owner run
 * `CalculateAccessibility` again before asking for reach.
 */
#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/small_game.h"
#include "world/movement.h"

namespace varnholt {
namespace {

using testing::ElementsAre;

// A - B - C - D - E, all South Korean.
std::vector<Location> Road(float spacingKm) {
    std::vector<Location> road;
    for (char name = 'A'; name <= 'E'; ++name) {
        // Each town names the next one as its road, so E names an F that does not exist. The cast
        // is needed because `name + 1` is an int, which braces will not narrow to a char.
        road.push_back(
            Town({name}, spacingKm * static_cast<float>(road.size()), SOUTH_KOREA, {{static_cast<char>(name + 1)}}));
    }
    return road;
}

TEST(Map, RouteNamedAtOneEndRunsBothWaysAndOneOffTheMapIsDropped) {
    SmallGame game(Road(100));
    EXPECT_THAT(game.At("B").LandRoute, ElementsAre(&game.At("A"), &game.At("C")));
    EXPECT_THAT(game.At("E").LandRoute, ElementsAre(&game.At("D")));

    // Of two roads named at different ends, the one to the place earlier on the map comes first.
    SmallGame named({Town("K", 0, JAPAN), Town("L", 100, JAPAN, {"J"}), Town("J", 200, JAPAN, {"K"})});
    // J itself names K, while the road to L is named at L's end. K comes first on the map and so
    // comes first here.
    EXPECT_THAT(named.At("J").LandRoute, ElementsAre(&named.At("K"), &named.At("L")));
}

TEST(Map, ThreeLinksAreAccessibleThroughOwnNearbyPlaces) {
    SmallGame game(Road(500));
    const auto fromA = [&](const char* name) { return game.lman.BaseAccessible(game.At("A"), game.At(name)); };
    // Three links of 500 km make 1500. E is a fourth link away, and a negative result means out of
    // reach.
    EXPECT_NEAR(fromA("D"), 1500, 0.1);
    EXPECT_LT(fromA("E"), 0);

    game.At("C").Team = AXIS;
    game.lman.CalculateAccessibility();
    // An enemy place can be reached but not passed through, so C keeps its distance while D behind
    // it drops out.
    EXPECT_NEAR(fromA("C"), 1000, 0.1);
    EXPECT_LT(fromA("D"), 0);

    SmallGame desert(Road(1250));
    // Two links would be few enough, but at 1250 km each the places are too far apart.
    EXPECT_LT(desert.lman.BaseAccessible(desert.At("A"), desert.At("C")), 0);
}

TEST(Map, PathTakesTheShortestRoadThatTheEnemyDoesNotBlock) {
    auto map = Road(100);
    // The way round by Detour is 50 + 250 km against 200 km through B, so it is chosen only once B
    // is closed.
    map.push_back(Town("Detour", -50, SOUTH_KOREA, {"A", "C"}));
    SmallGame game(std::move(map));
    const auto path = [&] { return LocationListString(game.lman.GetPath(game.At("A"), game.At("D"), ALLIED)); };

    // An enemy destination does not block the path; enemy places on the way do.
    game.At("D").Team = AXIS;
    EXPECT_EQ(path(), "A, B, C, and D");
    game.At("B").Team = AXIS;
    EXPECT_EQ(path(), "A, Detour, C, and D");
    game.At("C").Team = AXIS;
    // Both roads to D run through C, so nothing is left and the list is empty.
    EXPECT_EQ(path(), "");
}

TEST(Location, AuthoringFaultsAreLoggedAndSetUpGoesOn) {
    Location port = Inland(Town("Port", 0, JAPAN));
    port.SupplyType = SUPPLY_PORT;
    port.TerrainImage = "NoSuchCoast";
    // Has to exist before `Initialise`, which writes the complaints it collects.
    const LogCapture log;
    port.Initialise();
    EXPECT_THAT(log.Complaints, ElementsAre("Port is landlocked but is a port", "Port probably has bad terrain image",
                                            "Port has unrecognisable terrain image"));
    // An unknown image falls back to index 0, which keeps the index usable.
    EXPECT_EQ(port.TerrainImageIndex, 0);
}

TEST(Location, ListNamesEachPlaceOnceButTwoPlacesOfOneNameTwice) {
    Location seoul = Town("Seoul", 0, SOUTH_KOREA);
    Location namesake = Town("Seoul", 100, SOUTH_KOREA);
    EXPECT_EQ(LocationListString(std::vector{&seoul, &seoul}), "Seoul");
    // Duplicates are told apart by the object and not by its name.
    EXPECT_EQ(LocationListString(std::vector{&seoul, &namesake, &seoul}), "Seoul and Seoul");
}

TEST(Location, DeepColdGroundsAircraftButNeverTurnsTheirWorkAround) {
    EXPECT_NEAR((Location{.Temperature = 20, .WeatherQuality = 70}.GetAirUnitEffectiveness()), 0.977, 0.001);
    // The penalties for cold and bad weather together stop at zero, so the factor cannot turn
    // negative and reverse a result.
    EXPECT_EQ((Location{.Temperature = -45, .WeatherQuality = 5}.GetAirUnitEffectiveness()), 0);
}

TEST(Location, OccupiedGroundCountsAsTheOccupiers) {
    const Location java{.Team = AXIS, .Nationality = DUTCH};
    EXPECT_EQ(java.EffectiveNationality(DateInt(8, 1965)), INDONESIA);
    // The Dutch island in Axis hands counts as Indonesian up to August 1965 and as the rebels'
    // from September.
    EXPECT_EQ(java.EffectiveNationality(DateInt(9, 1965)), COMMUNIST_REBELS);
}

TEST(Movement, KnownRoadLeadsFartherThanThePlannersTable) {
    const float radius = BuiltInTables().Divisions[0].MovementRadius;
    // With a radius of 100, C would lie 120 away and D 180. Without a path finder C is refused;
    // with one it is accepted, but D is still too far.
    SmallGame game(Road(radius * 0.6f));
    const Division& division = game.PlaceDivision("A", SOUTH_KOREA);
    PathFinder finder;
    EXPECT_EQ(DivisionCanMoveByLand(game, division, game.At("C")), ERROR_OUT_OF_RANGE_LAND);
    EXPECT_EQ(DivisionCanMoveByLand(game, division, game.At("C"), &finder), MOVEMENT_LAND);
    // The path counts the starting place as well: A, B and C.
    EXPECT_EQ(finder.LastCalculatedPath.size(), 3U);
    EXPECT_EQ(DivisionCanMoveByLand(game, division, game.At("D"), &finder), ERROR_OUT_OF_RANGE_LAND);
}

TEST(Movement, ComputerAttacksOnlyWithNationsFullyAtWar) {
    SmallGame game;
    const Division& division = game.PlaceDivision("South", SOUTH_KOREA);
    game.At("Front").Team = AXIS;
    game.lman.CalculateAccessibility();
    // Enemy-held Front cuts the road to Border, so the move goes by sea, and without naval
    // movement it fails.
    EXPECT_EQ(AIDivisionCanMove(game, division, game.At("Border"), true), MOVEMENT_SEA);
    game.victory.Naval = false;
    EXPECT_EQ(AIDivisionCanMove(game, division, game.At("Border"), true), ERROR_OTHER);
    game.DiplomaticStatus.Set(SOUTH_KOREA, DIPLOMACY_LAND_WAR);
    // A land war is below the level the computer needs, so even the neighbouring place is refused.
    EXPECT_EQ(AIDivisionCanMove(game, division, game.At("Front"), true), ERROR_NATION_BANNED);
}

}  // namespace
}  // namespace varnholt
