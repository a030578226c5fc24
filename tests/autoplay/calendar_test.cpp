// The campaigns keep to the dates of the wars they play.
#include <gtest/gtest.h>

#include "autoplay/unattended_game.h"

namespace varnholt {
namespace {

constexpr std::uint64_t SEEDS = 10;
// The North crossed the parallel on 25 June 1950, and Seoul fell on the 28th.
constexpr int TURNS_TO_WATCH = 4;

TEST(Calendar, SeoulFallsNoSoonerThanItDidIn1950) {
    const Theatre theatre{VARNHOLT_ASSETS};
    const Date fell = MakeDate(1950, 6, 28);
    int falls = 0;
    for (std::uint64_t seed = 1; seed <= SEEDS; ++seed) {
        UnattendedGame war(theatre, seed);
        war.Start("Korea1950");
        const Location& seoul = *war.Game().lman.GetLocation("Seoul");
        for (int turn = 0; turn < TURNS_TO_WATCH && seoul.Team == ALLIED; ++turn) static_cast<void>(war.PlayTurn());
        if (seoul.Team == ALLIED) continue;
        ++falls;
        EXPECT_GE(war.Game().date, fell) << "seed " << seed;
    }
    EXPECT_GT(falls, 0);
}

}  // namespace
}  // namespace varnholt
