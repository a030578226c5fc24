// Another game on the same folder locks every temporary file that it looks at while it cleans up, if only for a moment.
// A save that meets it there must still own its file for as long as it writes, or that clean-up could remove the file
// under it. The two moments are played here by standing in for the system's own calls.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"
#include "support/temporary_folder.h"

namespace varnholt {
namespace {

// What the other game does while this one saves.
struct OtherGame {
    int HoldsTheNewFileFor = 0;      // The writer's attempts to lock, during which the other game's clean-up holds it.
    bool CleansUpMeanwhile = false;  // While the save is being written, an hour later than it began.
    std::filesystem::path Folder;

    int attempts = 0;
    bool acting = false;
};

std::atomic<OtherGame*> other = nullptr;

template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

int RealFlock(int descriptor, int operation) {
    static const auto real = Real<int (*)(int, int)>("flock");
    return real(descriptor, operation);
}

int RealFsync(int descriptor) {
    static const auto real = Real<int (*)(int)>("fsync");
    return real(descriptor);
}

// Its own way to the file, as a clean-up that opens it by name has.
int LockAsTheOtherGame(int descriptor) {
    const int held = open(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), O_RDONLY | O_CLOEXEC);
    RealFlock(held, LOCK_EX | LOCK_NB);
    return held;
}

}  // namespace
}  // namespace varnholt

using varnholt::other;

extern "C" int flock(int descriptor, int operation) {
    varnholt::OtherGame* game = other;
    if (game == nullptr || game->acting || game->attempts++ >= game->HoldsTheNewFileFor)
        return varnholt::RealFlock(descriptor, operation);
    const int held = varnholt::LockAsTheOtherGame(descriptor);
    const int result = varnholt::RealFlock(descriptor, operation);
    const int error = errno;
    close(held);
    errno = error;
    return result;
}

extern "C" int fsync(int descriptor) {
    varnholt::OtherGame* game = other;
    if (game != nullptr && game->CleansUpMeanwhile && !game->acting) {
        game->acting = true;
        game->CleansUpMeanwhile = false;
        const auto anHourAgo = std::chrono::system_clock::now() - std::chrono::hours{1};
        const timespec then{std::chrono::system_clock::to_time_t(anHourAgo), 0};
        const std::array<timespec, 2> times{then, then};
        futimens(descriptor, times.data());
        EXPECT_TRUE(varnholt::ReplaceFile(game->Folder / "theirs.txt", "theirs"));
        game->acting = false;
    }
    return varnholt::RealFsync(descriptor);
}

namespace varnholt {
namespace {

struct Meeting {
    const char* Case;
    int HoldsTheNewFileFor;
    bool CleansUpMeanwhile;
    bool Saved;
};

void PrintTo(const Meeting& meeting, std::ostream* out) {
    *out << meeting.Case;
}

class FileLockTest : public testing::TestWithParam<Meeting> {};

TEST_P(FileLockTest, ASaveOwnsItsFileWhileItWritesOrFails) {
    const TemporaryFolder folder;
    const auto slot = folder.Path() / "slot.txt";
    ASSERT_TRUE(ReplaceFile(slot, "old"));

    OtherGame game{.HoldsTheNewFileFor = GetParam().HoldsTheNewFileFor,
                   .CleansUpMeanwhile = GetParam().CleansUpMeanwhile,
                   .Folder = folder.Path()};
    other = &game;
    const bool saved = ReplaceFile(slot, "new");
    other = nullptr;

    EXPECT_EQ(saved, GetParam().Saved);
    EXPECT_EQ(ReadFile(slot), saved ? "new" : "old");
    for (const auto& entry : std::filesystem::directory_iterator{folder.Path()})
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path() << " is left behind";
}

INSTANTIATE_TEST_SUITE_P(AnotherGame, FileLockTest,
                         testing::Values(Meeting{"LetsGoAtOnceAndCleansUpWhileTheSaveIsWritten", 3, true, true},
                                         Meeting{"NeverLetsGo", 1000, false, false}),
                         [](const auto& info) { return std::string{info.param.Case}; });

}  // namespace
}  // namespace varnholt
