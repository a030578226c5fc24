#include "base/files.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnholt {
namespace {

namespace fs = std::filesystem;

// Every temporary file begins so. The rest is hexadecimal, which cannot spell "vhm", so a leftover is never listed
// as a mission.
constexpr std::string_view TEMPORARY_PREFIX = ".writing-";
// Long enough that a writer which has just created its file has locked it too; far shorter than any player's absence.
constexpr auto ABANDONED_AFTER = std::chrono::minutes{1};
// Where a folder cannot lock (some network folders), only the age tells an abandoned file from one being written.
constexpr auto ABANDONED_UNLOCKED_AFTER = std::chrono::hours{24};
// Another game's clean-up holds a temporary file's lock only while it reads the file's age, so a writer that finds its
// new file held waits a little for it. Past that, something holds it for good, and the save fails rather than run
// unlocked, where a clean-up could take it for a leftover.
constexpr int LOCK_ATTEMPTS = 25;
constexpr auto LOCK_PAUSE = std::chrono::milliseconds{2};

// Closes on every way out.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(written);
    }
    return true;
}

// Makes the rename itself last. The file is in place either way, so a failure here is no failure to save.
void SyncFolder(const fs::path& folder) {
    const Descriptor descriptor{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (descriptor.Get() >= 0) fsync(descriptor.Get());
}

// Sixteen random bytes. A process id is not enough: two containers, or two machines on one home folder, share them.
std::string RandomName() {
    std::array<unsigned char, 16> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    std::string name{TEMPORARY_PREFIX};
    for (const unsigned char byte : bytes) {
        constexpr std::string_view DIGITS = "0123456789abcdef";
        name += DIGITS[byte >> 4U];
        name += DIGITS[byte & 15U];
    }
    return name;
}

// False when another holds the lock throughout. True too where the folder cannot lock at all: there nobody can, and
// the clean-up goes by the long age alone.
bool LockAsWriter(int descriptor) {
    for (int attempt = 0; attempt < LOCK_ATTEMPTS; ++attempt) {
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return true;
        std::this_thread::sleep_for(LOCK_PAUSE);
    }
    return false;
}

// Made afresh, so that nothing already at the name, be it a link planted there or another game's temporary file, is
// ever written through. Locked until it has been renamed, so that no other game takes it for a leftover.
int CreateTemporary(const fs::path& folder, fs::path& temporary) {
    constexpr int ATTEMPTS = 4;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        temporary = folder / RandomName();
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            if (LockAsWriter(descriptor)) return descriptor;
            unlink(temporary.c_str());
            close(descriptor);
            return -1;
        }
        if (errno != EEXIST) break;
    }
    return -1;
}

std::chrono::nanoseconds AgeOf(const struct stat& status) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto since = [](const timespec& time) {
        return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
    };
    return since(now) - since(status.st_mtim);
}

// A game that was killed while saving leaves its temporary file. It is removed once nobody holds its lock and it has
// aged, and only if the name still belongs to the file that was looked at.
void RemoveIfAbandoned(const fs::path& file) {
    const Descriptor descriptor{open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    struct stat opened {};
    if (descriptor.Get() < 0 || fstat(descriptor.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;

    const bool unlocked = flock(descriptor.Get(), LOCK_EX | LOCK_NB) == 0;
    if (!unlocked && errno == EWOULDBLOCK) return;
    if (AgeOf(opened) < (unlocked ? ABANDONED_AFTER : ABANDONED_UNLOCKED_AFTER)) return;

    struct stat named {};
    if (lstat(file.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        unlink(file.c_str());
}

void RemoveAbandonedFiles(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry{folder, error}, end; !error && entry != end; entry.increment(error)) {
        if (entry->path().filename().string().starts_with(TEMPORARY_PREFIX)) RemoveIfAbandoned(entry->path());
    }
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file, std::size_t maxBytes) {
    // Without waiting, so that a pipe at the name cannot stop the game; it is then refused as no regular file.
    const Descriptor descriptor{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat status {};
    if (descriptor.Get() < 0 || fstat(descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return std::nullopt;

    // The file may grow while it is read, so the limit holds for what is read, not for what was measured.
    std::string contents;
    contents.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, std::size_t{64} << 10U> chunk{};
    for (;;) {
        const ssize_t got = read(descriptor.Get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return contents;
        if (contents.size() + static_cast<std::size_t>(got) > maxBytes) return std::nullopt;
        contents.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

bool ReplaceFile(const fs::path& file, std::string_view contents) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    fs::path temporary;
    Descriptor descriptor{CreateTemporary(folder, temporary)};
    if (descriptor.Get() < 0) return false;

    // Renamed while still open and locked: once it is closed, the lock no longer tells it from a leftover.
    if (!WriteAll(descriptor.Get(), contents) || fsync(descriptor.Get()) != 0 ||
        rename(temporary.c_str(), file.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    RemoveAbandonedFiles(folder);
    return true;
}

}  // namespace varnholt
