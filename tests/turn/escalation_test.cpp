/*
 * Checks how orders and captures draw nations into the war and what news this makes. Each test
 * starts with all nations neutral on the little Korean map, adds orders with Give or turns places
 * over with Capture, calls UpdateDiplomacy and reads the outcome from LevelOf, the news or the
 * scenario's rules. Orders and captures last from one UpdateDiplomacy to the next, so a test can
 * change a rule and call it again on the same events.
 */
#include "turn/escalation.h"

#include <gmock/gmock.h>

#include "support/small_game.h"
#include "turn/news.h"

namespace varnholt {
namespace {

using namespace testing;

struct Escalation : Test {
    Escalation() {
        game.DiplomaticStatus.SetAll(DIPLOMACY_NEUTRAL);
        // Notes who held each place at the start. Capture changes Team alone, so the two differ
        // from then on.
        for (Location& location : game.lman) location.OriginalTeam = location.Team;
    }
    void Give(Unit& unit, std::string_view target, OrderType type) {
        game.order.Add(game.orderStore.emplace_back(unit, game.At(target), type));
    }
    // Turns the place over to the other side, whichever holds it now, so a second call on the same
    // place gives it back.
    void Capture(std::string_view name) {
        Location& location = game.At(name);
        location.Team = OtherTeam(location.Team);
        location.CapturedThisTurn = true;
    }
    DiplomacyLevel LevelOf(Nation nation) const { return game.DiplomaticStatus.GetDiplomaticStatus(nation); }

    SmallGame game;
    // Has to stay below game, since members are made in the order of their declaration and this
    // one is placed in that game.
    Squadron& bombers = game.PlaceSquadron("South", US, "B-29A Superfortress");
};

TEST_F(Escalation, StrikeDrawsInEveryoneItHitsEvenIfTheBombersWereLost) {
    game.PlaceDivision("Border", COMMUNIST_CHINA);
    game.PlaceSquadron("Border", USSR, "MiG-15bis");
    game.victory.VietnamWarDiplomacy = true;
    Give(bombers, "Border", ORDER_STRIKE);
    game.uman.Remove(bombers);
    UpdateDiplomacy(game);

    EXPECT_THAT(TakeNews(game),
                ElementsAre("China enters the war! (all restrictions have been lifted)",
                            "China and North Korea are now engaged in a limited conventional war against the UN",
                            "US is now engaged in a limited conventional war against the Communists"));
    EXPECT_FALSE(game.victory.VietnamWarDiplomacy);
    // The strike order is still there, but the nations it drew in are already at war, so it makes
    // no second round of news.
    UpdateDiplomacy(game);
    EXPECT_THAT(TakeNews(game), IsEmpty());
}

TEST_F(Escalation, NuclearStrikeDrawsInEveryArmyOnlyWhereTheScenarioAllowsIt) {
    game.PlaceTaskForce("Sea", BRITAIN, "Fletcher-Class");
    Give(bombers, "North", ORDER_NUCLEARSTRIKE);
    UpdateDiplomacy(game);
    EXPECT_EQ(LevelOf(NORTH_KOREA), DIPLOMACY_FULL_STRATEGIC);
    EXPECT_EQ(LevelOf(BRITAIN), DIPLOMACY_NEUTRAL);

    game.victory.NuclearWeapons = true;
    UpdateDiplomacy(game);
    EXPECT_EQ(LevelOf(BRITAIN), DIPLOMACY_NUCLEAR);
    // South Korea has towns on the map but no unit in play, so it is not among the armies drawn
    // in.
    EXPECT_EQ(LevelOf(SOUTH_KOREA), DIPLOMACY_NEUTRAL);
}

TEST_F(Escalation, HelpingAnAllyCommitsOnlyTheHelper) {
    Give(game.PlaceDivision("South", BRITAIN), "Front", ORDER_MOVE_GROUND);
    // Sea belongs to no nation and nothing was placed there, so even a nuclear strike on it brings
    // nobody in and makes no news.
    Give(bombers, "Sea", ORDER_NUCLEARSTRIKE);
    UpdateDiplomacy(game);
    EXPECT_THAT(TakeNews(game), ElementsAre("Britain is now sending land forces to support the UN"));
}

TEST_F(Escalation, CaptureBringsInTheLoserAndAWatchfulNeighbour) {
    game.At("North").Nationality = COMMUNIST_CHINA;
    Capture("Border");
    UpdateDiplomacy(game);
    EXPECT_EQ(LevelOf(NORTH_KOREA), DIPLOMACY_LAND_WAR);
    EXPECT_EQ(LevelOf(COMMUNIST_CHINA), DIPLOMACY_NEUTRAL) << "it watches places exactly two roads away";

    // Given to the Communists first, so that Capture hands it to the UN. South Korea is then not
    // the loser and stays neutral, while Front, two roads from North, rouses China.
    game.At("Front").Team = AXIS;
    Capture("Front");
    UpdateDiplomacy(game);
    EXPECT_EQ(LevelOf(COMMUNIST_CHINA), DIPLOMACY_LAND_WAR);
    EXPECT_EQ(LevelOf(SOUTH_KOREA), DIPLOMACY_NEUTRAL);
}

TEST_F(Escalation, NuclearPowerMayAnswerTheLossOfItsSoilWithTheBomb) {
    Location& base = game.At("Front");
    base.Nationality = US;
    Capture("Front");
    // Renames the same captured place and tries fifty turns, as the answer is left to chance. The
    // level is not reset between calls, so the two cases that must fail have to come before the
    // one that succeeds.
    const auto goesNuclear = [&](const char* name, bool allowed) {
        base.Name = name;
        game.victory.NuclearWeapons = allowed;
        for (int turn = 0; turn < 50; ++turn) UpdateDiplomacy(game);
        return LevelOf(US) == DIPLOMACY_NUCLEAR;
    };
    EXPECT_FALSE(goesNuclear("Guam", false));
    EXPECT_FALSE(goesNuclear("Kunsan", true));
    EXPECT_TRUE(goesNuclear("Guam", true));
}

TEST_F(Escalation, InvadingThailandLiftsTheRestrictions) {
    game.victory.VietnamWarDiplomacy = true;
    game.At("Front").Nationality = THAILAND;
    Capture("Front");
    UpdateDiplomacy(game);
    // Only the first message is compared, as the capture may bring other news after it.
    EXPECT_EQ(TakeNews(game).at(0), "Communists have invaded Thailand! (all restrictions have been lifted)");
    EXPECT_FALSE(game.victory.VietnamWarDiplomacy);
}

}  // namespace
}  // namespace varnholt
