/*
 * Tests the commands that give a human player's units routine orders: marching to the front,
 * flying patrols over troops or cities, and moving fighters forward. Each test places units on a
 * small map, calls one command for a player's index, and reads the orders left on the units and in
 * the game's list. CalculateLocationDistancesFromFrontlines, tested first, counts the hops from a
 * place to the front.
 */
#include "ai/assistant.h"

#include <gtest/gtest.h>

#include "ai/front.h"
#include "planning_game.h"

namespace varnholt {
namespace {

constexpr std::string_view SABRE = "F-86F Sabre";

// Enemy | Line - Depot - Rear on one road inland, and Home far beyond the bombers.
struct Hinterland : PlanningGame {
    // Each road is listed from one end only, yet the tests expect marches from Depot to Line and
    // from Rear to Depot, so a link has to work both ways.
    Hinterland()
        : PlanningGame({Inland(Town("Enemy", 0, NORTH_KOREA, {"Line"})),
                        Inland(Town("Line", 20, SOUTH_KOREA, {"Depot"})),
                        Inland(Town("Depot", 40, SOUTH_KOREA, {"Rear"})), Inland(Town("Rear", 80, SOUTH_KOREA)),
                        Inland(Town("Home", 2500, US))}) {
        start.PlayerNation[0] = WHOLE_SIDE;
    }
};

TEST(Assistant, MeasuresTheFrontByRoadAndBySea) {
    const PlanningGame game;
    const auto hops = [&](bool coasts) {
        const PerLocation<int> distance = CalculateLocationDistancesFromFrontlines(game, coasts);
        return std::vector(distance.begin(), distance.end());
    };
    // Entries follow the order of the map. Counting coasts brings the fourth from 1 to 0 and the
    // last from out of reach to 0, while the first stays one hop back.
    EXPECT_EQ(hops(false), (std::vector{1, 0, 0, 1, FAR_FROM_THE_FRONT}));
    EXPECT_EQ(hops(true), (std::vector{1, 0, 0, 0, 0}));
}

TEST(Assistant, MarchesOnlyTheActivePlayersDivisionsAsNearTheFrontAsTheyCanGet) {
    Hinterland game;
    // Player 0 now leads the side that has no divisions here, so the first call must order
    // nothing.
    game.start.PlayerTeam = {AXIS, ALLIED};
    const Division& near = game.Troops("Depot", US, 1000);
    const Division& far = game.Troops("Rear", US, 1000);
    const Division& there = game.Troops("Line", US, 1000);
    MoveDivisionsToFront(game, 0);
    EXPECT_EQ(game.order.size(), 0);
    MoveDivisionsToFront(game, 1);
    EXPECT_TRUE(Ordered(near, ORDER_MOVE_GROUND, "Line"));
    EXPECT_TRUE(Ordered(far, ORDER_MOVE_GROUND, "Depot"));
    EXPECT_EQ(there.Order, nullptr);
}

TEST(Assistant, SharesPatrolsOutAmongThreatenedTroops) {
    Hinterland game;
    game.Troops("Line", US, 12000);
    game.Troops("Rear", US, 3000);
    game.Troops("Home", US, 25000);
    const Squadron& remnant = game.PlaceSquadron("Line", US, SABRE, 3);
    for (const char* base : {"Depot", "Depot", "Depot", "Home"}) game.PlaceSquadron(base, US, SABRE);
    SetupCAPOverLandUnits(game, 0);
    // Shares in proportion to 12,000 and 3,000 would be 2.4 and 0.6 of three patrols, and 2 and 1
    // are expected. Home's larger force gets none, and the squadron of three aircraft stays down.
    EXPECT_EQ(CountOrders(game, ORDER_CAP, "Line"), 2);
    EXPECT_EQ(CountOrders(game, ORDER_CAP, "Rear"), 1);
    EXPECT_EQ(game.order.size(), 3);
    EXPECT_EQ(remnant.Order, nullptr);
}

TEST(Assistant, GivesEachPlaceOnePatrolWhenFightersOutnumberWhatTheyGuard) {
    for (const auto command : {SetupCAPOverLandUnits, SetupCAPOverCities}) {
        Hinterland game;
        // Line is left as the one place with any size, so both commands have a single place to
        // guard. Two troops among five fighters is less than one each, which must still give one
        // patrol and not five.
        for (Location& place : game.lman) place.Size = place.Name == "Line" ? 2 : 0;
        game.Troops("Line", US, 2);
        for (int i = 0; i < 5; ++i) game.PlaceSquadron("Depot", US, SABRE);
        command(game, 0);
        EXPECT_EQ(CountOrders(game, ORDER_CAP, "Line"), 1);
        EXPECT_EQ(game.order.size(), 1);
    }
}

TEST(Assistant, BringsRearFightersForwardAndSendsTheHostsFirst) {
    Hinterland game;
    game.At("Depot").Size = 40;
    const Squadron& forward = game.PlaceSquadron("Rear", US, SABRE);
    // Placed ahead of the hosts, so going first cannot be put down to the order of placing. The
    // three South Korean squadrons get Line, and this one is sent to Depot.
    const Squadron& guest = game.PlaceSquadron("Home", US, SABRE);
    const Squadron& host = game.PlaceSquadron("Home", SOUTH_KOREA, SABRE);
    const Squadron& secondHost = game.PlaceSquadron("Home", SOUTH_KOREA, SABRE);
    const Squadron& thirdHost = game.PlaceSquadron("Home", SOUTH_KOREA, SABRE);
    RebaseFightersToFrontlines(game, 0);
    EXPECT_EQ(forward.Order, nullptr);
    for (const Squadron* squadron : {&host, &secondHost, &thirdHost})
        EXPECT_TRUE(Ordered(*squadron, ORDER_REBASE, "Line"));
    EXPECT_TRUE(Ordered(guest, ORDER_REBASE, "Depot"));
}

}  // namespace
}  // namespace varnholt
