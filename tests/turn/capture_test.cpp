/*
 * Checks what the report on a place says when it changes hands. The first test runs a table of
 * cases: each names a map and a stage function that makes one place change sides in its own way,
 * and the test then looks in that place's report for the cause and, where one is due, for the
 * capture line. Stages in which troops end up alone in a place call UpdateBaseOwnership last, as
 * that call counts the capture. Two further tests cover a place won in battle and a division
 * without men.
 */
#include <functional>

#include <gmock/gmock.h>

#include "combat/combat.h"
#include "game/territory.h"
#include "support/small_game.h"
#include "turn/calendar.h"
#include "turn/history/historical_events.h"
#include "turn/upkeep/guerrillas.h"
#include "turn/upkeep/schedule.h"

namespace varnholt {
namespace {

using namespace testing;

// A row of the divisions table, given to PlaceDivision as its last argument. It counts on the
// order of the real table, so a row put in before it would make this another type of division.
constexpr int PARTISANS = 54;

// Hill - Town - Farm - Village, in the south's hands.
std::vector<Location> Countryside() {
    return {Town("Hill", 0, SOUTH_KOREA, {"Town"}), Town("Town", 100, SOUTH_KOREA, {"Farm"}),
            Town("Farm", 200, SOUTH_KOREA, {"Village"}), Town("Village", 300, SOUTH_KOREA)};
}

// Two towns with no road between them. Prize is the one taken again and again, and Village the one
// that has to fall without being touched.
std::vector<Location> SouthernVietnam() {
    return {Town("Prize", 0, SOUTH_VIETNAM), Town("Village", 100, SOUTH_VIETNAM)};
}

// A turn of one day that ends on the first of the month enters that month and no other, so no
// event of a neighbouring month can change the outcome.
void RunEventsOf(GameLogic& game, int month, int year) {
    game.SetDate(MakeDate(year, month, 1));
    game.DisplayTimeIncrement = 1;
    RunHistoricalEvents(game);
}

// Partisans beaten at Town have no friendly ground near, and flee into the empty village beyond the farm.
void RoutIntoVillage(SmallGame& game) {
    game.TimeIncrement = 10;
    game.PlaceDivision("Town", SOUTH_KOREA, 3000);
    Division& partisans = game.PlaceDivision("Town", NORTH_KOREA, 3000, PARTISANS);
    partisans.Name = "Band";
    partisans.Morale = 0;
    // The stage ends here without UpdateBaseOwnership: the retreat and the capture of Village both
    // have to come out of ResolveLand.
    ResolveLand(game);
}

// The stage places no troops in Front, so the band that forms there is what takes it once
// ownership is updated.
void RaiseGuerrillasInFront(SmallGame& game) {
    game.At("Front").GuerrillaSpawnRate[AXIS] = 150;
    RaiseGuerrillas(game);
    UpdateBaseOwnership(game);
}

void RecruitInFront(SmallGame& game) {
    Division& recruiter = game.PlaceDivision("Border", NORTH_KOREA);
    recruiter.Name = "Recruiter";
    // The recruiter itself stays in Border. What takes Front is the division raised there, which
    // has no order of its own.
    game.orderStore.emplace_back(recruiter, game.At("Front"), ORDER_RECRUIT);
    RecruitLocals(game);
    UpdateBaseOwnership(game);
}

void LandInvadersInBorder(SmallGame& game) {
    Division& marines = game.PlaceDivision("Border", US);
    marines.Name = "Marines";
    // The division is made in play and then taken out, to wait among the reinforcements. It is
    // still pointed to afterwards, so the stage relies on Remove leaving the object alive.
    game.uman.Remove(marines);
    game.uman.Reinforcements = {{DateInt(7, 1950), {&marines}, {}, {}, true}};
    game.DisplayTimeIncrement = 40;
    // The date has to move before the groups land. Forty days from any day in June 1950 lead past
    // 1 July, the day on which the marines are due.
    AdvanceTime(game);
    LandScheduledGroups(game);
    UpdateBaseOwnership(game);
}

void AbandonFront(SmallGame& game) {
    game.PlaceDivision("Front", NORTH_KOREA).Name = "Stay-behind";
    // Twenty men are too few to count as defenders: Front has to fall to the division beside them,
    // and the report still calls it left without defenders.
    game.PlaceDivision("Front", SOUTH_KOREA, 20);
    UpdateBaseOwnership(game);
}

// UN captures in the south may raise an uprising in the villages, which then fall.
void RiseInVillage(SmallGame& game) {
    game.victory.NationalDefenceForces = true;
    game.At("Village").Size = 10;
    game.PlaceDivision("Prize", BRITAIN);
    // The uprising is a matter of chance, so Prize is handed back to the Communists and taken
    // again by the British division until Village falls, a hundred times at most. If it never
    // falls, the test stops at its check that the place changed sides.
    for (int capture = 0; capture < 100 && game.At("Village").Team == ALLIED; ++capture) {
        game.At("Prize").Team = AXIS;
        UpdateBaseOwnership(game);
    }
}

void SurrenderFront(SmallGame& game) {
    NationalSurrender(game, SOUTH_KOREA, AXIS);
}

void LeaveTimor(SmallGame& game) {
    RunEventsOf(game, 11, 1975);
}

void OverthrowSukarno(SmallGame& game) {
    RunEventsOf(game, 10, 1965);
}

// Indonesian paratroopers hold a Malaysian town for the Communists when Suharto takes power; in the next turn the
// town is theirs for the Allies.
void TurnParatroopersInAlorStar(SmallGame& game) {
    game.PlaceDivision("Alor Star", INDONESIA).Name = "15th Battalion RPKAD";
    RunEventsOf(game, 10, 1965);
    AdvanceTime(game);
    // The coup happened in the turn before. The reports are opened for the new turn before
    // ownership is updated, and the test looks for both the coup and the capture in what Alor
    // Star's report then holds.
    OpenReports(game);
    UpdateBaseOwnership(game);
}

TEST(Capture, ReportSaysWhatTookAPlaceThatNoOrderOfItsCaptorsReached) {
    struct Case {
        const char* Way;
        std::vector<Location> Map;
        std::function<void(SmallGame&)> Stage;
        const char* Place;
        std::string Cause;  // A regular expression.
        // Null where the place changes sides by an event alone. No capture line is then looked
        // for, and the report must not be marked as interesting.
        const char* Capture;
    };
    const std::vector<Case> cases{
        {"retreat", Countryside(), RoutIntoVillage, "Village", "Band retreats to Village",
         "Communists capture Village"},
        {"guerrillas", LittleKorea(), RaiseGuerrillasInFront, "Front", "Guerrillas: .* forms in Front",
         "Communists capture Front"},
        {"recruits", LittleKorea(), RecruitInFront, "Front", "Recruiter recruits locals to form .*",
         "Communists capture Front"},
        {"invasion", LittleKorea(), LandInvadersInBorder, "Border", "Reinforcements: Marines arrives in Border",
         "UN capture Border"},
        {"abandoned", LittleKorea(), AbandonFront, "Front", "Stay-behind takes Front, which is left without defenders",
         "Communists capture Front"},
        {"uprising", SouthernVietnam(), RiseInVillage, "Village", "Communist insurgents rise up in southern Vietnam",
         "Communists capture Village"},
        {"surrender", LittleKorea(), SurrenderFront, "Front", "South Korea surrenders to Communist forces", nullptr},
        {"East Timor",
         {Town("Dili", 0, PORTUGAL)},
         LeaveTimor,
         "Dili",
         "Portugal withdraws from Timor; Democratic Republic of East Timor formed\\.",
         nullptr},
        {"New Order",
         {Town("Djakarta", 0, INDONESIA)},
         OverthrowSukarno,
         "Djakarta",
         "Suharto overthrows Sukarno; Indonesian 'New Order' begins\\.",
         nullptr},
        {"changed sides",
         {Town("Djakarta", 0, INDONESIA), Town("Alor Star", 900, MALAYAN_NLA)},
         TurnParatroopersInAlorStar,
         "Alor Star",
         "Suharto overthrows Sukarno; Indonesian 'New Order' begins\\.",
         "UN capture Alor Star"},
    };
    for (const Case& way : cases) {
        SCOPED_TRACE(way.Way);
        SmallGame game(way.Map);
        // Read before the stage runs, so that the assertion below can show that the place really
        // changed sides.
        const Side holder = game.At(way.Place).Team;
        way.Stage(game);
        // Looked up only after the stage, because a stage may open the reports anew.
        const AAR& report = game.ReportAt(way.Place);
        ASSERT_NE(game.At(way.Place).Team, holder);

        std::vector<Matcher<const std::string&>> story{MatchesRegex(way.Cause)};
        if (way.Capture != nullptr) story.emplace_back(way.Capture);
        // Other lines may stand in the history and the order is free, but the cause has to match a
        // whole line. In the log it may be part of a longer text.
        EXPECT_THAT(report.HistoryString, IsSupersetOf(story));
        EXPECT_THAT(report.GetLog(), ContainsRegex(way.Cause));
        EXPECT_EQ(report.Interesting, way.Capture != nullptr);
    }
}

// A battle tells how the place was won; troops that simply were there are named only when nobody fought for it.
TEST(Capture, TroopsThatFoughtForThePlaceNeedNoWordOfHavingBeenThere) {
    SmallGame game;
    game.TimeIncrement = 10;
    game.PlaceDivision("Front", NORTH_KOREA, 30000);
    game.PlaceDivision("Front", SOUTH_KOREA, 1000);
    ResolveLand(game);
    // Thirty men to one should win the place within the ten days. If they do not, the test stops,
    // as the lines below say nothing about a place that was never taken.
    ASSERT_EQ(game.At("Front").Team, AXIS);
    EXPECT_THAT(game.ReportAt("Front").HistoryString, AllOf(testing::Contains("Communists capture Front"),
                                                            Not(testing::Contains(HasSubstr("without defenders")))));
}

// Bombers can leave a division with no men before the turn's captures are counted.
TEST(Capture, ADivisionWithNoMenLeftIsNotNamedAmongThoseWhoTookThePlace) {
    SmallGame game;
    game.PlaceDivision("Front", NORTH_KOREA).Name = "Stay-behind";
    game.PlaceDivision("Front", NORTH_KOREA, 0).Name = "Bombed-out";
    UpdateBaseOwnership(game);
    ASSERT_EQ(game.At("Front").Team, AXIS);
    // The whole line is compared, so it would not match if Bombed-out were named beside
    // Stay-behind.
    EXPECT_THAT(game.ReportAt("Front").HistoryString,
                testing::Contains("Stay-behind takes Front, which is left without defenders"));
}

}  // namespace
}  // namespace varnholt
