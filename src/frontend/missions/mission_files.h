#pragma once

#include <QString>
#include <filesystem>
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

// Every valid file of the folder with "vhm" in its name, in the order of their names.
std::vector<Mission> ReadMissions(const std::filesystem::path& folder, const Theatre& theatre);

// The file's name and times, in three lines.
QString FileDetails(const Mission& mission);

}  // namespace varnholt
