#pragma once

#include <filesystem>

#include "editor/model/mission_draft.h"
#include "save/save_file.h"

namespace varnholt {

// The included part of the mission as a record, without the time of saving.
SaveFile MissionRecord(const MissionDraft& mission);
// Takes a blank mission and a record that has passed the validator.
void LoadMission(MissionDraft& mission, const SaveFile& save);

// Its own name, or "New Mission" and the time.
std::string GetMissionName(const MissionDraft& mission);
// Whatever the name holds and however long it is, the file can lie directly in the folder.
std::filesystem::path GetFileName(const std::filesystem::path& folder, std::string missionName);

// Writes nothing that could not be opened again. Gives the reason for a failure, and an empty text on success.
std::string SaveMission(const MissionDraft& mission, const Theatre& theatre, const std::filesystem::path& file);

}  // namespace varnholt
