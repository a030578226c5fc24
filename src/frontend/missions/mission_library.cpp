#include "frontend/missions/mission_library.h"

#include "base/log.h"

namespace varnholt {

void MissionList::Show(std::vector<Mission> missions) {
    const std::filesystem::path chosen = Chosen() ? Chosen()->File : "";
    SetPosition(0);
    missions_ = std::move(missions);
    QStringList names{Entries().first()};
    for (const Mission& mission : missions_) names << mission.Name;
    SetEntries(names);
    ChooseFile(chosen);
}

void MissionList::ChooseFile(const std::filesystem::path& file) {
    const auto found = std::ranges::find(missions_, file, &Mission::File);
    Choose(found == missions_.end() ? 0 : static_cast<int>(found - missions_.begin()) + 1);
}

MissionLibrary::MissionLibrary(QObject* owner, std::filesystem::path folder, const Theatre& theatre,
                               MissionShelf& shelf)
    : QObject{owner}, folder_{std::move(folder)}, theatre_{theatre}, shelf_{shelf} {
    connect(playList_, &Choice::chosen, this, &MissionLibrary::SelectCustomMission);
}

void MissionLibrary::Refresh() {
    missions_ = shelf_.Read(folder_, theatre_);
    ShowMissions();
}

void MissionLibrary::Add(const std::filesystem::path& file, const SaveFile& record) {
    const auto listed = std::ranges::find(missions_, file, &Mission::File);
    (listed == missions_.end() ? missions_.emplace_back() : *listed) = MissionOf(file, record, theatre_);
    ShowMissions();
}

bool MissionLibrary::Store(StartSettings& start) const {
    const Mission* mission = playList_->Chosen();
    if (!mission) return false;
    start.Sandbox.SandboxEnabled = false;
    start.NewGame = false;
    start.Difficulty = difficulty_->Position();
    sides_->StorePlayers(start);
    LOG_INFO("Set campaign to {}", mission->Campaign);
    start.Campaign = mission->Campaign;
    start.LoadFile = mission->File;
    return true;
}

void MissionLibrary::DeleteSelectedCustomMission() {
    const Mission* mission = editorList_->Chosen();
    if (!mission) return;
    LOG_INFO("Deleting mission {}", mission->File.string());
    std::error_code error;
    std::filesystem::remove(mission->File, error);
    if (error) emit deleteFailed();
    Refresh();
}

void MissionLibrary::ShowMissions() {
    playList_->Show(missions_);
    editorList_->Show(missions_);
}

void MissionLibrary::SelectCustomMission() {
    const Mission* mission = playList_->Chosen();
    sides_->Offer("Communists", "UN / Allies", mission ? mission->Nations : std::vector<Nation>{});
}

}  // namespace varnholt
