/*
 * Tests NationCanReinforce, which decides whether a nation's forces may go to a place, given the
 * date, the arm, the diplomatic level and the war being played. Check runs a table of cases
 * through one game, first under the general rules and then under those of the Vietnam War. A last
 * test shows where the rules give way: at sea, and for a planner that does not keep to history.
 */
#include "ai/nation_rules.h"

#include <gtest/gtest.h>

#include "support/small_game.h"

namespace varnholt {
namespace {

// A row that leaves out the last two fields tests ground forces at the full strategic level, so
// that nation, land and year alone decide the answer.
struct Case {
    Nation Forces;
    Nation Land;
    int Year;
    bool Allowed;
    Arm Kind = TYPE_GROUND;
    DiplomacyLevel Level = DIPLOMACY_FULL_STRATEGIC;
};

void Check(bool vietnamWar, std::span<const Case> cases) {
    // One game serves the whole table. Each row sets the date and the level of every nation anew,
    // so nothing carries over and rows may be moved or added freely.
    SmallGame game;
    game.victory.VietnamWarDiplomacy = vietnamWar;
    for (const Case& row : cases) {
        // Dates fall on 1 January, so a nation allowed in 1955 but not in 1954 is let in from the
        // first day of 1955 at the latest.
        game.SetDate(MakeDate(row.Year, 1, 1));
        game.DiplomaticStatus.SetAll(row.Level);
        // The place is made up for the row and is not on the game's map, so the answer has to come
        // from its nationality and not from its neighbours.
        EXPECT_EQ(NationCanReinforce(game, game.ai, row.Forces, Town("Place", 0, row.Land), row.Kind), row.Allowed)
            << Nations::GetName(row.Forces) << " to " << Nations::GetName(row.Land) << " in " << row.Year;
    }
}

TEST(NationRules, KeepEachNationToTheWarsItFought) {
    // clang-format off
    const Case cases[] = {
        // forces           land               year  allowed
        {US,                SOUTH_KOREA,       1950, false, TYPE_GROUND, DIPLOMACY_NEUTRAL},
        {US,                US,                1950, true,  TYPE_GROUND, DIPLOMACY_NEUTRAL},
        {NORTH_VIETNAM,     SOUTH_VIETNAM,     1965, false, TYPE_AIR},
        {NORTH_VIETNAM,     SOUTH_VIETNAM,     1965, true,  TYPE_AIR,    DIPLOMACY_NUCLEAR},
        {NORTH_VIETNAM,     NORTH_VIETNAM,     1965, true,  TYPE_AIR},
        {THAILAND,          NORTH_VIETNAM,     1965, false, TYPE_AIR},
        {THAILAND,          NORTH_VIETNAM,     1965, true},
        {US,                SOUTH_KOREA,       1950, false, TYPE_SEA,    DIPLOMACY_LAND_WAR},
        {US,                US,                1950, true,  TYPE_SEA,    DIPLOMACY_LAND_WAR},
        {NORTH_KOREA,       COMMUNIST_CHINA,   1954, false},
        {NORTH_KOREA,       COMMUNIST_CHINA,   1955, true},
        {SOUTH_KOREA,       JAPAN,             1954, false},
        {SOUTH_KOREA,       NORTH_KOREA,       1950, true},
        {REPUBLIC_OF_CHINA, SOUTH_KOREA,       1970, false},
        {REPUBLIC_OF_CHINA, COMMUNIST_CHINA,   1970, true},
        {JAPAN,             SOUTH_KOREA,       1970, false},
        {JAPAN,             US,                1970, true},
        {NORTH_VIETNAM,     COMMUNIST_CHINA,   1965, false},
        {NORTH_VIETNAM,     THAILAND,          1965, true},
        {BRITAIN,           SOUTH_VIETNAM,     1965, false},
        {US,                SOUTH_VIETNAM,     1959, false},
        {US,                SOUTH_VIETNAM,     1960, true},
        {FRANCE,            NORTH_VIETNAM,     1950, true},
        {FRANCE,            SOUTH_KOREA,       1954, false},
        {FRANCE,            SOUTH_KOREA,       1955, true},
        {COMMUNIST_CHINA,   PHILIPPINES,       1959, false},
        {COMMUNIST_CHINA,   PHILIPPINES,       1960, true},
        {US,                MALAYA,            1950, false},
        {AUSTRALIA,         MALAYA,            1950, true},
        {DUTCH,             INDONESIA,         1948, true},
        {MALAYA,            BRITAIN,           1950, true},
        {MALAYA,            THAILAND,          1950, false},
        {US,                KINGDOM_OF_LAOS,   1965, true},
    };
    // clang-format on
    Check(false, cases);
}

TEST(NationRules, ConfineTheVietnamWarToItsTheatres) {
    // US forces may enter Laos in 1965 in the general table but not here, so that row shows the
    // flag itself at work.
    const Case cases[] = {
        {THAILAND, SOUTH_VIETNAM, 1965, false},    {PATHET_LAO, NORTH_VIETNAM, 1965, false},
        {PATHET_LAO, KINGDOM_OF_LAOS, 1965, true}, {KHMER_ROUGE, SOUTH_VIETNAM, 1965, false},
        {US, KINGDOM_OF_LAOS, 1965, false},        {US, KINGDOM_OF_CAMBODIA, 1965, true},
        {AUSTRALIA, THAILAND, 1965, false},        {SOUTH_KOREA, SOUTH_VIETNAM, 1965, true},
    };
    Check(true, cases);
}

TEST(NationRules, DoNotBindAtSeaOrWithoutHistory) {
    SmallGame game;
    // Asked while history is still in force, so the permission comes from the sea and not from the
    // setting changed next.
    EXPECT_TRUE(NationCanReinforce(game, game.ai, JAPAN, game.At("Sea"), TYPE_GROUND));
    game.ai.Historical = false;
    EXPECT_TRUE(NationCanReinforce(game, game.ai, JAPAN, game.At("North"), TYPE_GROUND));
}

}  // namespace
}  // namespace varnholt
