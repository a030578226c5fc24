/*
 * Checks the basic helpers for random numbers, dates, number conversion, text, logging and files.
 * The first tests are single calls with known answers. The file tests work in scratch folders and
 * provoke trouble on purpose: a write that runs out of room, a pipe in place of a file, competing
 * writers and leftovers of earlier saves. They share the rule that a slot holds either its old
 * text or its new one, and that files belonging to others stay untouched.
 */
#include <atomic>
#include <csignal>
#include <fstream>
#include <set>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // A thousand draws from five values leave practically no chance that one is missed.
    for (int i = 0; i < 1000; ++i) seen.insert(random.Int(-2, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
}

TEST(Random, EmptyRangeGivesItsLowerBound) {
    Random random(1);
    EXPECT_EQ(random.Int(0, 0), 0);
    // A range whose end lies below its start counts as empty too.
    EXPECT_EQ(random.Int(5, 2), 5);
}

TEST(Calendar, MonthIndexRoundTripsAcrossNewYear) {
    // Months are numbered from January 1900 as 1, so January 1950 is 50 * 12 + 1 = 601. The day is
    // lost on the way, and the way back gives the first of the month.
    EXPECT_EQ(DateInt(MakeDate(1950, 1, 31)), 601);
    EXPECT_EQ(IntToDate(612), MakeDate(1950, 12, 1));
    EXPECT_EQ(IntToDate(613), MakeDate(1951, 1, 1));
}

TEST(Calendar, EveryMonthBeginsInExactlyOneTurn) {
    // The steps are both shorter and longer than a month. March 1951 must be reported once in each
    // walk: a second report would repeat monthly events, and none would skip them.
    for (const int turnDays : {1, 7, 30, 45}) {
        int turns = 0;
        for (Date today = MakeDate(1950, 6, 1); YearOf(today) < 1952; today += std::chrono::days{turnDays}) {
            turns += DateIntInLastTurn(DateInt(3, 1951), today, turnDays);
        }
        EXPECT_EQ(turns, 1) << turnDays;
    }
}

TEST(Numbers, ConversionsAreDefinedForEveryValue) {
    // Converting a float that does not fit into an int is undefined in C++, so values out of range
    // are held at the limits and NaN becomes 0. Rounding takes a tie to the even neighbour, which
    // is why 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Truncate(-2.9f), -2);
    EXPECT_EQ(Truncate(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(Truncate(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Text, NumbersAndListsReadAsEnglish) {
    // The edge cases are rounding before grouping (999.5 needs a comma), no minus sign on a
    // rounded zero, "th" for 112 although it ends in 2, an empty text for a count of zero, and a
    // repeated list entry named once.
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
    // Just the soft limit is lowered, so it can be raised again afterwards. Eight bytes are enough
    // for the old text but not for the 25 of the new one.
    const rlimit tiny{8, usual.rlim_max};
    // By default this signal ends the process; once it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool replaced = ReplaceFile(file, "far too long for the disk");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadFile(file), "old");
    // A single entry means that no temporary file stayed beside the slot.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Files, FoldersPipesAndOversizedFilesAreNotRead) {
    const TemporaryFolder folder;
    ASSERT_TRUE(ReplaceFile(folder.Path() / "long", "12345"));
    // The limit is inclusive: five bytes are refused at 4 and read at 5.
    EXPECT_FALSE(ReadFile(folder.Path() / "long", 4));
    EXPECT_EQ(ReadFile(folder.Path() / "long", 5), "12345");
    EXPECT_FALSE(ReadFile(folder.Path()));
    // Opening a pipe that has no writer normally blocks, so a careless read would hang here rather
    // than fail.
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(ReadFile(folder.Path() / "pipe"));
}

// Two games that see one process id, as in two containers on one data folder, are here two threads of one process.
// A hard link waits where a temporary file named after the process would go.
TEST(Files, WritersSharingAProcessIdNeverTearTheSlotNorWriteThroughALink) {
    const TemporaryFolder folder;
    const auto slot = folder.Path() / "slot.txt";
    const auto precious = folder.Path() / "precious";
    // Each text repeats one letter, so a mixture of the two, or a shortened one, equals neither.
    const std::array<std::string, 2> saves{std::string(std::size_t{1} << 17U, 'a'),
                                           std::string(std::size_t{1} << 17U, 'b')};
    ASSERT_TRUE(ReplaceFile(slot, saves[0]));
    ASSERT_TRUE(ReplaceFile(precious, "precious"));
    std::filesystem::create_hard_link(precious, folder.Path() / (".writing-" + std::to_string(getpid())));

    std::atomic<int> failures = 0;
    std::atomic<int> torn = 0;
    std::atomic<bool> writing = true;
    std::thread reader{[&] {
        while (writing) {
            const auto text = ReadFile(slot);
            // A slot that is missing for a moment counts as torn as well.
            if (!text || (*text != saves[0] && *text != saves[1])) ++torn;
        }
    }};
    {
        // The jthreads join when this block ends, so the reader is told to stop after the last
        // write and not before.
        std::vector<std::jthread> writers;
        for (const std::string& save : saves) {
            writers.emplace_back([&] {
                for (int turn = 0; turn < 40; ++turn) failures += ReplaceFile(slot, save) ? 0 : 1;
            });
        }
    }
    writing = false;
    reader.join();

    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(ReadFile(precious) == "precious") << "written through the link";
}

TEST(Files, AbandonedTemporaryFilesAreRemovedButNotOnesBeingWritten) {
    const TemporaryFolder folder;
    const auto write = [&](const std::string& name, std::chrono::minutes age) {
        const auto file = folder.Path() / name;
        std::ofstream{file} << "part of a save";
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
        return file;
    };
    const auto abandoned = write(".writing-0a1b", std::chrono::minutes{90});
    const auto fresh = write(".writing-2c3d", std::chrono::minutes{0});
    const auto stalled = write(".writing-4e5f", std::chrono::minutes{90});
    const auto mission = write("old.vhm", std::chrono::minutes{90});
    // A game that is still writing holds its lock, however long it takes.
    const int held = open(stalled.c_str(), O_RDONLY);
    // A flock belongs to the open descriptor and not to the process, so it also holds against the
    // clean-up that this same process runs below.
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    // Saving to the folder is what sets off the clean-up. The lock has to be held until it
    // returns.
    ASSERT_TRUE(ReplaceFile(folder.Path() / "slot.txt", "whole"));
    close(held);

    EXPECT_FALSE(std::filesystem::exists(abandoned));
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_TRUE(std::filesystem::exists(stalled));
    EXPECT_TRUE(std::filesystem::exists(mission));
}

}  // namespace
}  // namespace varnholt
