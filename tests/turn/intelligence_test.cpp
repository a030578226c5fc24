/*
 * Checks the lines of the intelligence report, which are drawn by chance. Gather therefore makes a
 * hundred reports from one unchanged game and puts their lines into a set, in which a test looks
 * for what must turn up and for what must not. The last test reads a single report, as its map
 * leaves just one thing to tell.
 */
#include "turn/intelligence.h"

#include <set>

#include <gmock/gmock.h>

#include "support/small_game.h"

namespace varnholt {
namespace {

using namespace testing;

// Every line that many turns' reports hold.
std::set<std::string> Gather(GameLogic& game) {
    std::set<std::string> lines;
    for (int turn = 0; turn < 100; ++turn) {
        GenerateIntelligence(game);
        lines.insert(game.IntelLines.begin(), game.IntelLines.end());
    }
    return lines;
}

TEST(Intelligence, EveryKindOfLineTellsOfTheEnemyAndNoneOfThePlayer) {
    SmallGame game;
    // Held by the Communists with aircraft but no division, so that Front can be reported as
    // undefended.
    game.At("Front").Team = AXIS;
    // The 150 men are told as 100 in the invasion line below, so the estimate is expected to be
    // rounded.
    Division& army = game.PlaceDivision("Border", NORTH_KOREA, 150);
    army.Entrenchment = 41;
    game.PlaceDivision("North", NORTH_KOREA, 2100).Morale = 30;
    game.PlaceSquadron("Front", NORTH_KOREA, "MiG-15bis", 12);
    game.PlaceTaskForce("Border", NORTH_KOREA, "Fletcher-Class");
    game.PlaceSquadron("South", US, "F-86A Sabre");
    game.PlaceTaskForce("Sea", US, "Essex-Class");
    game.order.Add(game.orderStore.emplace_back(army, game.At("South"), ORDER_MOVE_GROUND));

    const std::set<std::string> lines = Gather(game);
    // Only the endings are compared, as a line may open with words on its source.
    for (const char* ending : {
             "a squadron of North Korean MiG-15bis is at Front.",
             "North Korean fighters spotted near Front.",
             "Unidentified Destroyer spotted near Border.",
             "an attack on South may be imminent.",
             "North Korea is planning an invasion of South.",
             "Resistance forces report that Front is undefended apart from 12 aircraft (12 fighters, 0 bombers)",
             "the Communists are planning to invade South with 100 men",
             "Communist forces in North have low morale.",
             "Communist forces in Border have constructed significant defenses.",
             "00 regular troops.",
             "Front is undefended.",
             "at least 1 warships are located at Border.",
             "2x DD are located at Border.",
         }) {
        EXPECT_THAT(lines, testing::Contains(EndsWith(ending)));
    }
    // The player's own aircraft, carrier and sea zone must not show in any line, nor may new
    // aircraft be announced in a turn of the usual length.
    EXPECT_THAT(lines, Each(Not(ContainsRegex("Sabre|Carrier|Sea|will soon"))));
}

TEST(Intelligence, MonthLongTurnsAnnounceNextMonthsAircraft) {
    SmallGame game;
    const AircraftType& mig = *FindByName(game.tables.Aircraft, "MiG-15bis");
    // One day before the type enters service, so that its first day falls within the thirty days
    // of the turn.
    game.SetDate(IntToDate(mig.IntroDate - 1));
    game.TimeIncrement = 30;
    EXPECT_THAT(Gather(game), testing::Contains(EndsWith("the MiG-15bis (Fighter) will soon enter service.")));
}

TEST(Intelligence, ReportRepeatsNoLineAndIsForALonePlayerOnly) {
    SmallGame game({Town("North", 0, NORTH_KOREA)});
    GenerateIntelligence(game);
    // One empty town leaves a single thing to say. A source that could only repeat it gives an
    // empty line instead.
    EXPECT_EQ(std::ranges::count(game.IntelLines, ""), 5) << "five sources have one thing to tell";
    EXPECT_THAT(GetIntelligenceString(game), HasSubstr("Spies report that North is undefended.\n\n"));

    // The lines made above are still in the game, so it is the second player alone that makes the
    // text empty.
    game.start.PlayerCount = 2;
    EXPECT_EQ(GetIntelligenceString(game), "");
}

}  // namespace
}  // namespace varnholt
