/*
 * Starts and ends the Korean and Taiwan Strait crises on their months. RunCrises goes through a
 * table in order of date; where the ending turn has reached a row's month and its condition holds,
 * it writes the row's levels and posts its news. A row sees the levels that earlier rows have just
 * set, so a turn long enough to span a crisis and its end needs the rows kept in that order.
 */
#include "turn/history/crises.h"

#include "turn/calendar.h"
#include "turn/escalation.h"
#include "turn/history/stage.h"

namespace varnholt {
namespace {

// Strict: a nation that stands exactly at the level is not below it.
bool IsBelow(const World& world, Nation nation, DiplomacyLevel level) {
    return world.DiplomaticStatus.GetDiplomaticStatus(nation) < level;
}

bool NorthKoreaFightsAlone(const World& world) {
    // Once the Soviet Union has left neutrality by any other way, this event no longer happens.
    return !IsNeutral(world, NORTH_KOREA) && IsNeutral(world, USSR);
}

bool KoreaIsDeadlocked(const World& world) {
    // Each capital must be in its own side's hands and both Koreas at war, so a conquest or an
    // earlier peace rules the armistice out.
    return IsHeldBy(world, "P'yongyang", AXIS) && IsHeldBy(world, "Seoul", ALLIED) && !IsNeutral(world, NORTH_KOREA) &&
           !IsNeutral(world, SOUTH_KOREA);
}

bool ChinaIsDivided(const World& world) {
    return IsHeldBy(world, "Taipei", ALLIED) && IsHeldBy(world, "Beijing", AXIS);
}

bool StraitIsQuiet(const World& world) {
    // Quiet does not mean neutral: both nations must merely stand below the level that the crisis
    // would raise them to.
    return ChinaIsDivided(world) && IsBelow(world, COMMUNIST_CHINA, DIPLOMACY_FULL_TACTICAL) &&
           IsBelow(world, REPUBLIC_OF_CHINA, DIPLOMACY_FULL_TACTICAL);
}

bool StraitIsContested(const World& world) {
    return ChinaIsDivided(world) && !IsNeutral(world, COMMUNIST_CHINA) && !IsNeutral(world, REPUBLIC_OF_CHINA);
}

bool AmericaCanStillThreaten(const World& world) {
    // A United States already at the nuclear level has no further step to threaten, so the first
    // crisis does not end this way.
    return StraitIsContested(world) && IsBelow(world, US, DIPLOMACY_NUCLEAR);
}

using Levels = std::vector<std::pair<Nation, DiplomacyLevel>>;

Levels BothChinas(DiplomacyLevel level) {
    return {{COMMUNIST_CHINA, level}, {REPUBLIC_OF_CHINA, level}};
}

// The outcome gives exact levels, not minimums, so one row can calm some nations and involve
// another, as the armistice row does.
struct Crisis {
    int Month;
    bool (*Happens)(const World&);
    Levels Outcome;
    const char* News;
};

// clang-format off
const Crisis CRISES[] = {
    {DateInt(8, 1950), NorthKoreaFightsAlone, {{USSR, DIPLOMACY_LIMITED}},
     "Soviet Union begins to provide air support to North Korea."},
    {DateInt(8, 1953), KoreaIsDeadlocked,
     {{NORTH_KOREA, DIPLOMACY_NEUTRAL}, {SOUTH_KOREA, DIPLOMACY_NEUTRAL}, {COMMUNIST_CHINA, DIPLOMACY_LIMITED}},
     "Korean Armistice Agreement signed; North and South Korea cease hostilities."},
    {DateInt(9, 1954), StraitIsQuiet, BothChinas(DIPLOMACY_FULL_TACTICAL),
     "China bombards Taiwanese-held islands; First Taiwan Strait Crisis begins."},
    {DateInt(5, 1955), AmericaCanStillThreaten, BothChinas(DIPLOMACY_NEUTRAL),
     "US threatens nuclear escalation; China backs down, ending First Taiwan Strait Crisis."},
    {DateInt(8, 1958), StraitIsQuiet, BothChinas(DIPLOMACY_FULL_TACTICAL),
     "China attacks Taiwanese-held islands; Second Taiwan Strait Crisis begins."},
    {DateInt(12, 1958), StraitIsContested, BothChinas(DIPLOMACY_NEUTRAL),
     "Communist China announces ceasefire, ending Second Taiwan Strait Crisis."},
};
// clang-format on

}  // namespace

void RunCrises(GameLogic& game) {
    for (const Crisis& crisis : CRISES) {
        // A row whose condition fails in its month is skipped whole, without levels or news.
        if (!MonthHasCome(game, crisis.Month) || !crisis.Happens(game)) continue;
        for (const auto& [nation, level] : crisis.Outcome) SetDiplomacyLevel(game, nation, level);
        game.PostNews(crisis.News);
    }
}

}  // namespace varnholt
