#include "frontend/missions/mission_files.h"

#include <QDir>
#include <QFileInfo>
#include <set>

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

std::vector<Mission> ReadMissions(const std::filesystem::path& folder, const Theatre& theatre) {
    std::vector<Mission> missions;
    for (const QFileInfo& entry : QDir{folder}.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!entry.fileName().contains("vhm")) continue;
        const std::filesystem::path file = folder / entry.filesystemFilePath().filename();
        LOG_INFO("Reading mission {}", file.string());
        if (const auto record = ValidateSaveFile(file, theatre).Save) {
            missions.push_back(MissionOf(file, *record, theatre));
        } else {
            LOG_WARNING("Corrupt mission file {}", file.filename().string());
        }
    }
    return missions;
}

QString FileDetails(const Mission& mission) {
    return "File: " + ToQString(mission.File.filename()) +
           "\nCreated: " + ShownTime(QFileInfo{mission.File}.birthTime()) + "\nLast Modified: " + mission.Modified;
}

}  // namespace varnholt
