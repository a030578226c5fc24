#include "frontend/missions/mission_library.h"

#include "base/log.h"

namespace varnholt {

void MissionList::Show(std::vector<Mission> missions, bool reading) {
    if (std::exchange(reading_, reading) != reading) emit readingChanged();
    // Most files that come back from the readers change nothing, as when they are refused; and every change of the
    // chosen entry paints the map anew.
    const auto sameReading = [](const Mission& one, const Mission& other) {
        return one.File == other.File && one.Reading == other.Reading;
    };
    if (std::ranges::equal(missions, missions_, sameReading)) return;

    const std::filesystem::path chosen = Chosen() ? Chosen()->File : "";
    missions_ = std::move(missions);
    QStringList names{Entries().first()};
    for (const Mission& mission : missions_) names << mission.Name;
    // The position is kept throughout: going back to the top for a moment would hide the side list, which the player
    // may have open.
    if (names != Entries()) SetEntries(names);
    ChooseFile(chosen);
}

void MissionList::ChooseFile(const std::filesystem::path& file) {
    const auto found = std::ranges::find(missions_, file, &Mission::File);
    Choose(found == missions_.end() ? 0 : static_cast<int>(found - missions_.begin()) + 1);
}

MissionLibrary::MissionLibrary(QObject* owner, std::filesystem::path folder, MissionShelf& shelf)
    : QObject{owner}, folder_{std::move(folder)}, shelf_{shelf} {
    connect(playList_, &Choice::chosen, this, &MissionLibrary::SelectCustomMission);
    connect(&shelf_, &MissionShelf::read, this, &MissionLibrary::ShowMissions);
}

void MissionLibrary::Refresh() {
    shelf_.List(folder_);
    ShowMissions();
}

void MissionLibrary::Check(const std::filesystem::path& file, std::string text, const QObject* context,
                           MissionShelf::Checked done) {
    shelf_.Check(file, std::move(text), context, std::move(done));
}

void MissionLibrary::Add(const Mission& mission) {
    shelf_.Take(mission);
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
    const std::vector<Mission> missions = shelf_.Known();
    playList_->Show(missions, shelf_.IsReading());
    editorList_->Show(missions, shelf_.IsReading());
}

void MissionLibrary::SelectCustomMission() {
    const Mission* mission = playList_->Chosen();
    sides_->Offer("Communists", "UN / Allies", mission ? mission->Nations : std::vector<Nation>{});
}

}  // namespace varnholt
