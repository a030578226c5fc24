#include "frontend/missions/mission_files.h"

#include <QDir>
#include <QFileInfo>
#include <set>

#include <sys/stat.h>

#include "base/log.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "save/save_texts.h"
#include "save/validator.h"

namespace varnholt {
namespace {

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

QDateTime ParseSavedTime(const std::string& text) {
    QDateTime time = QDateTime::fromString(QString::fromStdString(text), "MM/dd/yyyy HH:mm:ss");
    if (!time.isValid()) LOG_WARNING("Bad date format {}", text);
    return time;
}

}  // namespace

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

std::optional<MissionShelf::Stamp> MissionShelf::StampOf(const std::filesystem::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    const auto nanoseconds = [](const timespec& time) { return std::int64_t{time.tv_sec} * 1000000000 + time.tv_nsec; };
    return Stamp{.Device = status.st_dev,
                 .Number = status.st_ino,
                 .Size = status.st_size,
                 .Modified = nanoseconds(status.st_mtim),
                 .Changed = nanoseconds(status.st_ctim)};
}

std::vector<Mission> MissionShelf::Read(const std::filesystem::path& folder, const Theatre& theatre) {
    std::map<std::filesystem::path, Shelved> listed;
    std::vector<Mission> missions;
    for (const QFileInfo& entry : QDir{folder}.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!entry.fileName().contains("vhm")) continue;
        const std::filesystem::path file = folder / entry.filesystemFilePath().filename();
        const std::optional<Stamp> stamp = StampOf(file);
        if (!stamp) continue;

        const auto shelved = files_.find(file);
        Shelved& found = listed[file];
        if (shelved != files_.end() && shelved->second.Read == *stamp) {
            found = std::move(shelved->second);
        } else {
            LOG_INFO("Reading mission {}", file.string());
            const CheckedSave checked = ValidateSaveFile(file, theatre);
            found = {.Read = *stamp,
                     .Found = checked.Save ? std::optional{MissionOf(file, *checked.Save, theatre)} : std::nullopt};
            if (!checked.Save) LOG_WARNING("Corrupt mission file {}", file.filename().string());
        }
        if (found.Found) missions.push_back(*found.Found);
    }
    files_ = std::move(listed);
    return missions;
}

QString FileDetails(const Mission& mission) {
    return "File: " + ToQString(mission.File.filename()) +
           "\nCreated: " + ShownTime(QFileInfo{mission.File}.birthTime()) + "\nLast Modified: " + mission.Modified;
}

}  // namespace varnholt
