/*
 * Builds orders by hand in a small game and checks the arrows read from them: how legs shared by
 * several units merge, which orders a side sees as its own legs and which appear only among those
 * into a place, and when an arrow stops growing.
 */
#include "mapview/overlays.h"

#include <gmock/gmock.h>

#include "support/small_game.h"

namespace varnholt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values index the game's list of places, so their order must match it.
enum Place { NORTH, BORDER, FRONT, SOUTH };

class ArrowsTest : public testing::Test {
protected:
    // The arrows only read an order, so it need not be one that the rules would accept.
    void Give(Unit& unit, OrderType type, const std::vector<Place>& route) {
        Order& order = game.orderStore.emplace_back(unit, game.lman[route.back()], type);
        // Drops any path the order was made with, so that it holds just the route given, starting
        // place included.
        order.Path.clear();
        for (const Place place : route) order.Path.push_back(&game.lman[place]);
        game.order.Add(order);
    }

    SmallGame game;
};

TEST_F(ArrowsTest, AMarchIsOneArrowALegHoweverManyUnitsShareIt) {
    for (int i = 0; i < 3; ++i)
        Give(game.PlaceDivision("South", SOUTH_KOREA), ORDER_MOVE_GROUND, {SOUTH, FRONT, BORDER});

    // Three units on the same two legs give two arrows, not six. The last number is the leg's turn
    // on the route, from 0, and ElementsAre also fixes the order, later leg first.
    EXPECT_THAT(LegsOfSide(game, ALLIED),
                ElementsAre(OrderLeg{true, ALLIED, FRONT, BORDER, 1}, OrderLeg{true, ALLIED, SOUTH, FRONT, 0}));
    EXPECT_THAT(LegsOfSide(game, AXIS), IsEmpty());
}

TEST_F(ArrowsTest, TheReviewRevealsTheEnemysAndTheAlliesHiddenOrdersAsStraightArrows) {
    game.start.PlayerNation[0] = SOUTH_KOREA;
    Give(game.PlaceDivision("North", NORTH_KOREA), ORDER_MOVE_GROUND, {NORTH, BORDER, FRONT});
    Give(game.PlaceDivision("South", CANADA), ORDER_BOMBARD, {SOUTH, FRONT});
    Give(game.PlaceDivision("Front", CANADA), ORDER_MOVE_GROUND, {FRONT, SOUTH});

    EXPECT_THAT(LegsOfSide(game, ALLIED), ElementsAre(OrderLeg{false, ALLIED, FRONT, SOUTH, 0}));
    // The route by way of BORDER comes out as one leg from NORTH to FRONT, with turn 0.
    EXPECT_THAT(LegsInto(game, game.At("Front")),
                ElementsAre(OrderLeg{false, ALLIED, SOUTH, FRONT, 0}, OrderLeg{true, AXIS, NORTH, FRONT, 0}));
}

TEST(OrderArrow, ALaterLegWaitsItsTurnAndThenHurries) {
    OrderArrow third{{0, 0, 1, 0}, Qt::red, 2};
    // The steps add up to 1.01: growth goes on at 0.99 and is over just past 1, even for turn 2.
    EXPECT_TRUE(third.Grow(0.99f));
    EXPECT_FALSE(third.Grow(0.02f));
}

}  // namespace
}  // namespace varnholt
