/*
 * Runs the main menu: it chooses the page to show, collects the settings of the next game and asks
 * by signal for a game, the editor or the end of the program. Each way of starting stores its
 * choices in the shared start settings and leads to the save slots, where StartGame adds the slot.
 * Leaving for a game or the editor goes through LeaveBehindOverlay, which sets loading_ so that a
 * second press is ignored.
 */
#include "frontend/menu_manager.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include "base/log.h"
#include "save/save_texts.h"

namespace varnholt {

// Building sharing_ uses library_, so the class must declare library_ first: members are
// initialised in the order of their declaration.
MenuManager::MenuManager(Services& services, const Theatre& theatre, StartSettings& start, MissionShelf& missions,
                         QString notice)
    : services_{services},
      start_{start},
      campaign_{new CampaignSetup{this, theatre}},
      sandbox_{new SandboxSetup{this, theatre}},
      options_{new OptionsManager{this, services}},
      library_{new MissionLibrary{this, services.DataFolder, missions}},
      sharing_{new MissionSharing{this, services, theatre, *library_}} {
    connect(options_, &OptionsManager::saveFailed, this, [this] { Notify("Unable to save the options."); });
    connect(options_, &OptionsManager::unreadable, this, [this] {
        Notify(
            "The options file cannot be read. The game plays with the default options and leaves the file as it is.");
    });
    connect(library_, &MissionLibrary::deleteFailed, this, [this] { Notify("Unable to delete the mission."); });
    connect(options_, &OptionsManager::applied, this, [this] { music_.FollowOption(); });
    connect(tutorial_, &TutorialManager::Finished, this, &MenuManager::ShowMenu);
    // Comes after the connections, so that a failure reported while loading is not missed.
    options_->LoadOptions();
    // Loading may already have left a notice; the one passed in goes above it, with an empty line
    // between.
    if (!notice.isEmpty()) notice_ = notice_.isEmpty() ? notice : notice + "\n\n" + notice_;
}

QString MenuManager::PageFile(Page page) const {
    if (page == NoPanel) return {};
    // The name of the enum value is the name of the file: MenuPanel gives "MenuPanel.qml". The two
    // must be renamed together.
    return QString{QMetaEnum::fromType<Page>().valueToKey(page)} + ".qml";
}

void MenuManager::ShowMenu() {
    campaign_->ForgetClicks();
    Show(MenuPanel);
}

void MenuManager::ShowCampaignSelect() {
    campaign_->ListCampaigns();
    SelectCampaignTeam();
}

void MenuManager::ShowManual() {
    manual_->OpenAtStart();
    Show(ManualPanel);
}

void MenuManager::ShowTutorial() {
    tutorial_->StartTutorial();
    Show(TutorialPanel);
}

void MenuManager::ShowCustomMissions() {
    library_->Refresh();
    Show(CustomMissionPanel);
}

void MenuManager::ShowMissionEditorPanel() {
    library_->Refresh();
    Show(MissionEditorPanel);
}

void MenuManager::PlayDownloadedMission() {
    sharing_->HideDownloadPopup();
    ShowCustomMissions();
    // The file can only be chosen after ShowCustomMissions has refreshed the library, which brings
    // the new download into the list.
    library_->PlayList().ChooseFile(sharing_->LastDownloadedMission());
}

void MenuManager::GoBack() {
    if (page_ == SaveSlotPanel) return Show(pageBeforeSlots_);
    ShowMenu();
}

void MenuManager::StartCampaign() {
    campaign_->Store(start_);
    ShowSaveSlots(false);
}

void MenuManager::StartSandbox() {
    sandbox_->Store(start_);
    ShowSaveSlots(false);
}

void MenuManager::StartCustomMission() {
    // Stays on the page if the library could not store a mission.
    if (library_->Store(start_)) ShowSaveSlots(true);
}

void MenuManager::ContinueGame() {
    start_.NewGame = false;
    ShowSaveSlots(false);
}

void MenuManager::StartGame(int slot) {
    if (loading_) return;
    if (IsContinuing()) {
        // Only continuing needs a valid save; a new game may take any slot.
        if (!Slot(slot).Valid) return;
        start_.LoadFile = SaveSlotFile(services_.DataFolder, slot);
    }
    start_.DataFolder = services_.DataFolder;
    start_.SaveSlot = slot;
    LeaveBehindOverlay([this] { emit GameRequested(); });
}

void MenuManager::StartMissionEditor() {
    if (loading_) return;
    const Mission* mission = library_->EditorList().Chosen();
    // The file is copied now because the signal is sent a frame later. Without a chosen mission
    // the editor is asked for with no file.
    const auto file = mission ? std::optional{mission->File} : std::nullopt;
    LeaveBehindOverlay([this, file] { emit EditorRequested(file); });
}

void MenuManager::QuitGame() {
    LOG_INFO("Quitting application...");
    emit QuitRequested();
}

QString MenuManager::VersionText() {
    return "Varnholt " + QCoreApplication::applicationVersion();
}

bool MenuManager::WarnsOfOverwriting() const {
    return start_.NewGame || (start_.CustomMissionSelected && std::ranges::any_of(slots_, &SlotSummary::Occupied));
}

void MenuManager::Show(Page page) {
    // Stores the new page and compares the old one in a single step, so showing the current page
    // again sends no signal.
    if (std::exchange(page_, page) != page) emit pageChanged();
}

void MenuManager::ShowSaveSlots(bool forCustomMission) {
    start_.CustomMissionSelected = forCustomMission;
    // The files are read when they are first needed, so that large games do not keep the main menu waiting.
    while (SlotCount() < SAVE_SLOT_COUNT) slots_ << GetSaveFileDetails(services_.DataFolder, SlotCount());
    emit slotsChanged();
    // If the slots are already open the earlier page is kept, or GoBack would lead from the slots
    // to the slots.
    if (page_ != SaveSlotPanel) pageBeforeSlots_ = page_;
    Show(SaveSlotPanel);
}

void MenuManager::Notify(const QString& notice) {
    notice_ = notice;
    emit noticeChanged();
}

// Opening a screen holds everything up, so the overlay is given a frame to be drawn in.
void MenuManager::LeaveBehindOverlay(std::function<void()> leave) {
    loading_ = true;
    emit loadingChanged();
    // The function runs after this method has returned, so it must not refer to the caller's
    // locals.
    services_.Frames.NextFrame(this, std::move(leave));
}

}  // namespace varnholt
