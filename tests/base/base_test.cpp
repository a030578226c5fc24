#include <csignal>
#include <set>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "base/calendar.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "support/temporary_folder.h"

namespace varnholt {
namespace {

TEST(Random, DrawsCoverTheRangeAndNeverItsUpperEnd) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random.Int(-2, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
}

TEST(Random, EmptyRangeGivesItsLowerBound) {
    Random random(1);
    EXPECT_EQ(random.Int(0, 0), 0);
    EXPECT_EQ(random.Int(5, 2), 5);
}

TEST(Calendar, MonthIndexRoundTripsAcrossNewYear) {
    EXPECT_EQ(DateInt(MakeDate(1950, 1, 31)), 601);
    EXPECT_EQ(IntToDate(612), MakeDate(1950, 12, 1));
    EXPECT_EQ(IntToDate(613), MakeDate(1951, 1, 1));
}

TEST(Calendar, EveryMonthBeginsInExactlyOneTurn) {
    for (const int turnDays : {1, 7, 30, 45}) {
        int turns = 0;
        for (Date today = MakeDate(1950, 6, 1); YearOf(today) < 1952; today += std::chrono::days{turnDays}) {
            turns += DateIntInLastTurn(DateInt(3, 1951), today, turnDays);
        }
        EXPECT_EQ(turns, 1) << turnDays;
    }
}

TEST(Numbers, ConversionsAreDefinedForEveryValue) {
    EXPECT_EQ(Truncate(-2.9f), -2);
    EXPECT_EQ(Truncate(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(Truncate(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Text, NumbersAndListsReadAsEnglish) {
    const std::pair<std::string, std::string> cases[] = {
        {Grouped(999.5), "1,000"},
        {Grouped(-1234567), "-1,234,567"},
        {Grouped(-0.2), "0"},
        {Int2Ordinal(21) + Int2Ordinal(112) + Int2Ordinal(3), "21st112th3rd"},
        {CountStr(2, "miss") + CountStr(0, "hit") + CountStr(1, "dud"), "2 misses1 dud"},
        {PercentChangeStr(1) + PercentChangeStr(0.8f) + PercentChangeStr(1.125f), "+0%-20%+12%"},
        {StringList({"A", "B", "A"}), "A and B"},
        {StringList({"A", "B", "C"}), "A, B, and C"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Log, ArgumentsAreNotEvaluatedWhileItIsOff) {
    int evaluations = 0;
    LOG_INFO("{}", ++evaluations);
    EXPECT_EQ(evaluations, 0);
}

TEST(Files, FailedReplacementLeavesTheOldFileAndNothingElse) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "saves" / "slot.txt";
    ASSERT_TRUE(ReplaceFile(file, "old"));

    // A limit on file size stands in for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{8, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool replaced = ReplaceFile(file, "far too long for the disk");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Files, FoldersAndOversizedFilesAreNotRead) {
    const TemporaryFolder folder;
    ASSERT_TRUE(ReplaceFile(folder.Path() / "long", "12345"));
    EXPECT_FALSE(ReadFile(folder.Path() / "long", 4));
    EXPECT_FALSE(ReadFile(folder.Path()));
}

}  // namespace
}  // namespace varnholt
