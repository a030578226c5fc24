/*
 * Keeps the missions found in a folder in memory and presents the valid ones as numbered rows.
 * List scans the folder and sends new or changed files to a one-thread pool, where ReadMission
 * validates them; each result is queued back to Shelve and Put, which update the rows and signal
 * the change. listing_ holds the files in order, places_ gives each file's index there, and rows_
 * holds the indexes that have a valid mission, so the three must agree whenever a signal goes out.
 * Check uses the same pool for text not yet written, and Take enters a finished mission without
 * reading it.
 */
#include "frontend/missions/mission_files.h"

#include <QDir>
#include <QFileInfo>
#include <set>

#include <sys/stat.h>

#include "base/log.h"
#include "base/numbers.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "save/save_texts.h"
#include "save/validator.h"

namespace varnholt {
namespace {

// One: a file near the size limit costs some hundred megabytes while it is parsed, and two readers that parse such
// files side by side were slower together than one alone, and held the window's frames up longer.
constexpr int MISSION_READERS = 1;
// Files to be read are queued at the pool's default priority of 0, so 1 is enough to go before
// them. A file already being parsed is not interrupted.
constexpr int CHECK_PRIORITY = 1;

// The set drops repeats and sorts: two divisions of nation 3 and a squadron of nation 1 give {1,
// 3}.
std::vector<Nation> GetAllowedCustomMissionNationalities(const SaveFile& record) {
    std::set<Nation> nations;
    const auto collect = [&nations](const auto& entries) {
        for (const auto& entry : entries) {
            if (IsNation(entry.Nationality)) nations.insert(entry.Nationality);
        }
    };
    collect(record.Divisions);
    collect(record.Squadrons);
    collect(record.Taskforces);
    collect(record.Locations);
    return {nations.begin(), nations.end()};
}

QString ShownTime(const QDateTime& time) {
    return time.isValid() ? ShownDate(time, "d MMMM yyyy, HH:mm") : "Unknown";
}

// The month stands before the day. Text that does not fit gives an invalid time, which ShownTime
// turns into "Unknown", so a bad date costs the mission nothing but that line.
QDateTime ParseSavedTime(const std::string& text) {
    QDateTime time = QDateTime::fromString(QString::fromStdString(text), "MM/dd/yyyy HH:mm:ss");
    if (!time.isValid()) LOG_WARNING("Bad date format {}", text);
    return time;
}

}  // namespace

// Runs on the reader's thread too, so it works from its arguments alone. Reading stays 0 here; Put
// numbers it on the window's thread.
Mission MissionOf(const std::filesystem::path& file, const SaveFile& record, const Theatre& theatre) {
    const bool named = !record.CustomMissionName.empty();
    return {.File = file,
            .Name = named ? QString::fromStdString(record.CustomMissionName) : ToQString(file.filename()),
            .Description = QString::fromStdString(record.CustomMissionDescription),
            .Date = LongDate(SavedDateOrDefault(record.Date)),
            .Modified = ShownTime(ParseSavedTime(record.DateModified)),
            .Campaign = record.CampaignName,
            .Nations = GetAllowedCustomMissionNationalities(record),
            .Opening = MissionSituation(record, theatre)};
}

MissionShelf::MissionShelf(const Theatre& theatre) : theatre_{theatre} {
    readers_.setMaxThreadCount(MISSION_READERS);
}

MissionShelf::~MissionShelf() {
    readers_.clear();
    // A running task still uses the shelf and the theatre, so the members must not go before it
    // ends. What it has posted to the shelf is discarded by Qt together with the shelf.
    readers_.waitForDone();
}

std::optional<MissionShelf::Stamp> MissionShelf::StampOf(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    // Whole nanoseconds in 64 bits, so that two writes within one second can differ: 2 s and 5 ns
    // become 2000000005.
    const auto nanoseconds = [](const timespec& time) { return std::int64_t{time.tv_sec} * 1000000000 + time.tv_nsec; };
    return Stamp{.Device = status.st_dev,
                 .Number = status.st_ino,
                 .Size = status.st_size,
                 .Modified = nanoseconds(status.st_mtim),
                 .Changed = nanoseconds(status.st_ctim)};
}

// On a reader's thread: nothing here but the file and the constant theatre. The stamp is taken before the file is read,
// so that a file rewritten meanwhile is read again at the next listing.
MissionShelf::Reading MissionShelf::ReadMission(const std::filesystem::path& file, const Theatre& theatre) {
    // Stands before the first log line, since it keeps what this thread logs until Shelve writes
    // it out.
    ThreadLog kept;
    LOG_INFO("Reading mission {}", file.string());
    const Stamp stamp = StampOf(file).value_or(Stamp{});
    const CheckedSave checked = ValidateSaveFile(file, theatre);
    if (!checked.Save) LOG_WARNING("Corrupt mission file {}", file.filename().string());
    // A refused file is kept as well, with its stamp and no mission, so that it is not parsed
    // again until it changes.
    Shelved shelved{.Read = stamp,
                    .Found = checked.Save ? std::optional{MissionOf(file, *checked.Save, theatre)} : std::nullopt};
    return {.Result = std::move(shelved), .Log = kept.Take()};
}

void MissionShelf::List(const std::filesystem::path& folder) {
    // Taken before listing_ is cleared, because rows_ holds indexes into it.
    const std::vector<std::filesystem::path> shown = Shown();
    listing_.clear();
    places_.clear();
    std::vector<std::pair<std::filesystem::path, Stamp>> unread;
    for (const QFileInfo& entry : QDir{folder}.entryInfoList(QDir::Files | QDir::Hidden)) {
        // Anywhere in the name, but in lower case only: "a.vhm.bak" is listed and "a.VHM" is not.
        if (!entry.fileName().contains("vhm")) continue;
        const std::filesystem::path file = folder / entry.filesystemFilePath().filename();
        const std::optional<Stamp> stamp = StampOf(file);
        if (!stamp) continue;
        places_[file] = Count(listing_);
        listing_.push_back(file);

        const auto shelved = files_.find(file);
        const auto sent = reading_.find(file);
        // A file is sent only if neither the kept result nor a read under way is of this version.
        // With version A kept and B being read, finding B on disk sends nothing, while finding C
        // sends C.
        if ((shelved == files_.end() || shelved->second.Read != *stamp) &&
            (sent == reading_.end() || sent->second != *stamp))
            unread.emplace_back(file, *stamp);
    }
    // From here each file in files_ has a place, which the at() below relies on.
    std::erase_if(files_, [this](const auto& shelved) { return !places_.contains(shelved.first); });
    rows_.clear();
    for (const auto& [file, shelved] : files_) {
        if (shelved.Found) rows_.insert(places_.at(file));
    }
    // Files are compared rather than places, since a place means nothing in another listing.
    // Listeners read the shelf during this signal, so it waits until the rows are rebuilt.
    if (Shown() != shown) emit relisted();
    // The smallest first, so that the player's own missions are not kept waiting behind a few padded ones.
    std::ranges::stable_sort(unread, {}, [](const auto& file) { return file.second.Size; });
    for (const auto& [file, stamp] : unread) Send(file, stamp);
}

// The row must be from 0 to Rows() - 1. If a, b and c are listed and b was refused, rows_ is {0,
// 2}, and row 1 leads to place 2, which is c. The reference holds until that file's entry is
// replaced or dropped.
const Mission& MissionShelf::At(int row) const {
    return *files_.at(listing_[*rows_.nth(row)]).Found;
}

// The reverse of At: in that example c has place 2 and rank 1. A file that is unlisted, refused or
// not yet read has no row.
std::optional<int> MissionShelf::RowOf(const std::filesystem::path& file) const {
    const auto place = places_.find(file);
    if (place == places_.end()) return std::nullopt;
    const auto row = rows_.find(place->second);
    if (row == rows_.end()) return std::nullopt;
    return static_cast<int>(rows_.rank(row));
}

std::vector<std::filesystem::path> MissionShelf::Shown() const {
    std::vector<std::filesystem::path> shown;
    for (const int place : rows_) shown.push_back(listing_[place]);
    return shown;
}

void MissionShelf::Send(const std::filesystem::path& file, const Stamp& stamp) {
    reading_[file] = stamp;
    readers_.start([this, file, stamp] {
        Reading reading = ReadMission(file, theatre_);
        QMetaObject::invokeMethod(
            this, [this, file, stamp, reading = std::move(reading)] { Shelve(file, stamp, reading); },
            Qt::QueuedConnection);
    });
}

void MissionShelf::Shelve(const std::filesystem::path& file, const Stamp& asked, Reading reading) {
    Log(reading.Log);
    ++filesRead_;
    const auto sent = reading_.find(file);
    // Else a newer version of the file, which the game itself has written, was taken in meanwhile.
    if (sent != reading_.end()) {
        // If a newer version was sent meanwhile, its entry stays, so IsReading holds until that
        // one arrives too. The older result is still shown until then.
        if (sent->second == asked) reading_.erase(sent);
        Put(file, std::move(reading.Result));
    }
    // Comes last, since listeners ask IsReading, which depends on the erasure above.
    emit read();
}

void MissionShelf::Put(const std::filesystem::path& file, Shelved shelved) {
    // Numbers start at 1 and are not reused, so even an unchanged mission counts as read anew.
    if (shelved.Found) shelved.Found->Reading = ++readings_;
    const bool found = shelved.Found.has_value();
    files_[file] = std::move(shelved);
    const auto place = places_.find(file);
    // Else the file left the listing while it was read.
    if (place == places_.end()) return;

    const auto row = rows_.find(place->second);
    if (row == rows_.end()) {
        // Inserted before the signal, so that a listener can call At with the row. Place 3
        // entering {0, 2, 5} becomes row 2.
        if (found) emit entered(static_cast<int>(rows_.rank(rows_.insert(place->second).first)));
    } else if (found) {
        emit reread(static_cast<int>(rows_.rank(row)));
    } else {
        // The rank must be taken while the iterator is still valid, before the erasure.
        const auto gone = static_cast<int>(rows_.rank(row));
        rows_.erase(row);
        emit left(gone);
    }
}

void MissionShelf::Take(const Mission& mission) {
    if (!places_.contains(mission.File)) {
        places_[mission.File] = Count(listing_);
        listing_.push_back(mission.File);
    }
    // A read still under way may hold the older contents; without its entry, Shelve drops the
    // result.
    reading_.erase(mission.File);
    Put(mission.File, {.Read = StampOf(mission.File).value_or(Stamp{}), .Found = mission});
}

void MissionShelf::Check(const std::filesystem::path& file, std::string text, const QObject* context, Checked done) {
    const int check = nextCheck_++;
    checks_[check] = {.Context = context, .Done = std::move(done)};
    const auto validate = [this, check, file, text = std::move(text)] {
        ThreadLog kept;
        CheckedSave checked = ValidateSave(text, theatre_);
        std::optional<Mission> found =
            checked.Save ? std::optional{MissionOf(file, *checked.Save, theatre_)} : std::nullopt;
        QMetaObject::invokeMethod(
            this,
            [this, check, checked = std::move(checked), found = std::move(found), log = kept.Take()] {
                Log(log);
                // Taken out before the callback runs, so that the callback may start another
                // check. If the context was destroyed, the answer is dropped along with the entry.
                const auto waiting = checks_.extract(check);
                if (waiting && waiting.mapped().Context) waiting.mapped().Done(checked, found);
            },
            Qt::QueuedConnection);
    };
    // Before the files of a list: the player is waiting for this answer.
    readers_.start(validate, CHECK_PRIORITY);
}

// The creation time comes from the file system and shows as "Unknown" where none is recorded; the
// modified time comes from the mission's own record.
QString FileDetails(const Mission& mission) {
    return "File: " + ToQString(mission.File.filename()) +
           "\nCreated: " + ShownTime(QFileInfo{mission.File}.birthTime()) + "\nLast Modified: " + mission.Modified;
}

}  // namespace varnholt
