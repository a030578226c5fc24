/*
 * Offers the shelf's missions in one list for playing and one for editing. Each list follows the
 * shelf's signals, with its entries one below the shelf's rows because entry 0 stands for no
 * mission. The library starts each listing, tells both lists whether files are still being read,
 * and offers the sides of the mission chosen for playing, which Store then writes to the start
 * settings.
 */
#include "frontend/missions/mission_library.h"

#include "base/log.h"

namespace varnholt {

MissionList::MissionList(QObject* owner, const QString& firstEntry, const MissionShelf& shelf)
    : Choice{owner, {firstEntry}}, shelf_{shelf} {
    connect(&shelf_, &MissionShelf::entered, this, &MissionList::Enter);
    connect(&shelf_, &MissionShelf::reread, this, &MissionList::Reread);
    connect(&shelf_, &MissionShelf::left, this, &MissionList::Leave);
    connect(&shelf_, &MissionShelf::relisted, this, &MissionList::Relist);
    connect(this, &Choice::changed, this, &MissionList::NoteShown);
    // The shelf may already know missions from an earlier menu, and no signal would announce
    // those.
    Relist();
}

void MissionList::SetReading(bool reading) {
    if (std::exchange(reading_, reading) != reading) emit readingChanged();
}

// Row 2 is entry 3. A file without a row selects the first entry.
void MissionList::ChooseFile(const std::filesystem::path& file) {
    const std::optional<int> row = shelf_.RowOf(file);
    Choose(row ? *row + FIRST_ROW : 0);
}

// A mission that comes in moves the chosen one down, if it comes before it, and nothing else.
void MissionList::Enter(int row) {
    InsertEntry(row + FIRST_ROW, shelf_.At(row).Name);
}

void MissionList::Reread(int row) {
    ReplaceEntry(row + FIRST_ROW, shelf_.At(row).Name);
    // Its sides may be others now.
    if (Position() == row + FIRST_ROW) Choose(Position());
}

void MissionList::Leave(int row) {
    // Asked before the removal, which can shift the position.
    const bool chosen = Position() == row + FIRST_ROW;
    RemoveEntry(row + FIRST_ROW);
    if (chosen) Choose(0);
}

// The chosen mission stays chosen throughout: going back to the top for a moment would hide the side list, which the
// player may have open.
void MissionList::Relist() {
    const auto before = shown_;
    // Sought by file through shown_, because Position() still counts by the old rows while the
    // shelf already has the new ones.
    const std::optional<int> row = shown_ ? shelf_.RowOf(shown_->first) : std::nullopt;
    QStringList names{Entries().first()};
    for (int shelved = 0; shelved < shelf_.Rows(); ++shelved) names << shelf_.At(shelved).Name;
    SetEntries(names, row ? *row + FIRST_ROW : 0);
    // The sides depend on this signal, so it is sent only if the file or its reading is another,
    // not when the mission merely moved.
    if (shown_ != before) emit chosen();
}

void MissionList::NoteShown() {
    std::optional<std::pair<std::filesystem::path, int>> shown;
    // A mission pushed from entry 3 to 4 gives the same pair and no signal; one read anew has
    // another number and does.
    if (const Mission* mission = Chosen()) shown.emplace(mission->File, mission->Reading);
    if (std::exchange(shown_, shown) != shown) emit shownChanged();
}

MissionLibrary::MissionLibrary(QObject* owner, std::filesystem::path folder, MissionShelf& shelf)
    : QObject{owner}, folder_{std::move(folder)}, shelf_{shelf} {
    connect(playList_, &Choice::chosen, this, &MissionLibrary::SelectCustomMission);
    connect(&shelf_, &MissionShelf::read, this, &MissionLibrary::NoteReading);
}

void MissionLibrary::Refresh() {
    shelf_.List(folder_);
    // Listing alone does not emit `read`, so the lists are told here that reading has begun, or
    // that there is nothing to read.
    NoteReading();
}

void MissionLibrary::Check(const std::filesystem::path& file, std::string text, const QObject* context,
                           MissionShelf::Checked done) {
    shelf_.Check(file, std::move(text), context, std::move(done));
}

void MissionLibrary::Add(const Mission& mission) {
    // The new entry reaches both lists through the shelf's signals.
    shelf_.Take(mission);
}

bool MissionLibrary::Store(StartSettings& start) const {
    const Mission* mission = playList_->Chosen();
    if (!mission) return false;
    start.Sandbox.SandboxEnabled = false;
    // A mission is loaded from its file, as a saved game is. Without a chosen mission the settings
    // are left untouched.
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
    // With an error code, remove does not throw, and a file that is already gone is no error.
    std::error_code error;
    std::filesystem::remove(mission->File, error);
    if (error) emit deleteFailed();
    // Also after a failure, so that the lists show what the folder really holds. The mission
    // pointer may dangle from here on.
    Refresh();
}

void MissionLibrary::NoteReading() {
    playList_->SetReading(shelf_.IsReading());
    editorList_->SetReading(shelf_.IsReading());
}

void MissionLibrary::SelectCustomMission() {
    const Mission* mission = playList_->Chosen();
    // With no mission chosen, an empty list is offered, so that the sides do not stay those of the
    // former one.
    sides_->Offer("Communists", "UN / Allies", mission ? mission->Nations : std::vector<Nation>{});
}

}  // namespace varnholt
