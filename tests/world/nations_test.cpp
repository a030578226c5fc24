/*
 * Checks the diplomacy table, who commands which nation, and the texts shown to the player. Most
 * of these are plain functions tested by value; one test needs a game, to see a new scenario
 * replace the old levels. Several cases probe the edges: ids that belong to no nation, unknown
 * languages and poor intelligence.
 */
#include <gtest/gtest.h>

#include "support/small_game.h"
#include "world/diplomacy.h"
#include "world/localisation.h"
#include "world/map/location.h"
#include "world/strength_text.h"

namespace varnholt {
namespace {

TEST(Diplomacy, IdsOfNoNationAreHarmless) {
    DiplomacyTable levels;
    // These ids fall outside the table or stand for no real nation. Setting one must change
    // nothing, and reading one gives a fixed answer without touching a neighbouring entry.
    for (const Nation id : {NONE, GENERIC, Nation{60}, Nation{101}, Nation{-1000}}) {
        levels.Set(id, DIPLOMACY_FULL_STRATEGIC);
        EXPECT_FALSE(levels.InWar(id));
        EXPECT_EQ(levels.GetDiplomaticStatus(id), DIPLOMACY_NUCLEAR);
    }
    // Comparing with a fresh table shows that none of the writes reached a real nation.
    EXPECT_EQ(levels, DiplomacyTable{});
    EXPECT_FALSE(IsPlayerControlled(US, ALLIED, Nation{102}));
}

TEST(Diplomacy, ANewScenarioLeavesEveryNationItDoesNotListNeutral) {
    SmallGame game;
    Scenario next{"Next", LittleKorea(), {}};
    next.Settings.Diplomacy.Set(US, DIPLOMACY_LAND_WAR);
    game.SetScenario(std::move(next));
    // Compared with the copy inside the game because `next` has been moved from. The old levels
    // are replaced too, so no change of status appears to have happened.
    EXPECT_EQ(game.DiplomaticStatus, game.victory.Diplomacy);
    EXPECT_EQ(game.OldDiplomaticStatus, game.victory.Diplomacy);
    EXPECT_EQ(game.DiplomaticStatus.GetDiplomaticStatus(JAPAN), DIPLOMACY_NEUTRAL);
}

TEST(Diplomacy, OrdersEscalateMoreBehindTheFront) {
    const Location land;
    const auto implied = [&](OrderType order, Nation target, bool front) {
        return GetDiplomacyStateAfterOrder(target, US, order, front, land);
    };
    EXPECT_EQ(implied(ORDER_STRIKE, SOUTH_KOREA, true), DIPLOMACY_LIMITED);
    // The same strike on North Korea implies a tactical war at the front and a strategic one
    // behind it.
    EXPECT_EQ(implied(ORDER_STRIKE, NORTH_KOREA, true), DIPLOMACY_FULL_TACTICAL);
    EXPECT_EQ(implied(ORDER_STRIKE, NORTH_KOREA, false), DIPLOMACY_FULL_STRATEGIC);
    EXPECT_EQ(implied(ORDER_STRIKE, US, false), DIPLOMACY_NEUTRAL);
    // Over open ocean even a nuclear strike leaves the level neutral, since no nation's land is
    // hit.
    EXPECT_EQ(GetDiplomacyStateAfterOrder(USSR, US, ORDER_NUCLEARSTRIKE, false, {.Ocean = true}), DIPLOMACY_NEUTRAL);
}

TEST(Nations, PlayerCommandsASideANationOrACoalition) {
    EXPECT_TRUE(IsPlayerControlled(USSR, AXIS, WHOLE_SIDE));
    EXPECT_FALSE(IsPlayerControlled(USSR, AXIS, NORTH_KOREA));
    // `CommandOf` turns a coalition into a value that fits where a single nation is expected.
    EXPECT_TRUE(IsPlayerControlled(CANADA, ALLIED, CommandOf(COMMONWEALTH)));
    EXPECT_FALSE(IsPlayerControlled(US, ALLIED, CommandOf(COMMONWEALTH)));
}

TEST(Texts, ReadAsThePlayerSeesThem) {
    // Months are counted through from 1900: 612 is 50 * 12 + 12, December 1950. The last argument
    // of the strength texts is the intelligence level. At 51 the numbers are exact, at 50 they
    // become ranges and the ten guns go unmentioned, and at 25 nothing is known. Zero counts are
    // left out, so the empty fleet of aircraft adds no text.
    const std::pair<std::string, std::string> cases[] = {
        {GetDiplomaticDescription(DIPLOMACY_FULL_TACTICAL, AXIS, {}),
         "engaged in a limited conventional war against the UN"},
        {Teams{NORTH_KOREA, US}.GetPresentTense(AXIS), "the North Korean are"},
        {DateIntToText(612), "December 1950"},
        {GetString(TEXT_MEN, LANGUAGE_SPANISH), "soldados"},
        {GetString(TEXT_MEN, Language{2}), "men"},
        {GroundStr(12000, 1, 30, 51), "12,000 men, 1 vehicle, 30 guns"},
        {GroundStr(0, 3, 0, 60), "3 vehicles"},
        {GroundStr(1000, 21, 10, 50), "<1,000 men, 20+ vehicles"},
        {GroundStr(5, 0, 0, 25), "Unknown strength"},
        {AirStr(20, 40) + AirStr(0, 40), "10-20 aircraft"},
        {SeaStr(3, 30), "3-5 ships"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace varnholt
