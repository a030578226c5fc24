#pragma once

#include <QString>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "frontend/widgets/situation_map.h"

namespace varnholt {

// What the menu needs of a mission file that has passed the validator.
struct Mission {
    std::filesystem::path File;
    QString Name;
    QString Description;
    QString Date;
    QString Modified;
    std::string Campaign;
    std::vector<Nation> Nations;  // Those with a unit or a location in it, by id.
    Situation Opening;
};

Mission MissionOf(const std::filesystem::path& file, const SaveFile& record, const Theatre& theatre);

// What was found in the folder's mission files when they were last read.
class MissionShelf {
public:
    // Every valid file of the folder with "vhm" in its name, in the order of their names. A file is read again only
    // when it has changed, so that a folder of large or hostile files is not parsed anew at each opening of a list.
    std::vector<Mission> Read(const std::filesystem::path& folder, const Theatre& theatre);

private:
    // Which file, and which version of it: writing a file anew changes its time or its number.
    struct Stamp {
        std::uintmax_t Device = 0;
        std::uintmax_t Number = 0;
        std::intmax_t Size = 0;
        std::int64_t Modified = 0;  // In nanoseconds, as are the others.
        std::int64_t Changed = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Shelved {
        Stamp Read;
        std::optional<Mission> Found;  // Nothing when the file was refused.
    };
    static std::optional<Stamp> StampOf(const std::filesystem::path& file);

    std::map<std::filesystem::path, Shelved> files_;
};

// The file's name and times, in three lines.
QString FileDetails(const Mission& mission);

}  // namespace varnholt
