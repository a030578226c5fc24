#pragma once

#include <optional>

#include "frontend/manual/manual.h"
#include "frontend/missions/mission_sharing.h"
#include "frontend/music/menu_music.h"
#include "frontend/options/options_manager.h"
#include "frontend/setup/campaign_setup.h"
#include "frontend/setup/sandbox_setup.h"
#include "frontend/setup/save_slots.h"
#include "frontend/tutorial/tutorial_manager.h"

namespace varnholt {

// The menu screen. It shows one panel at a time, and ends by filling in the start settings and asking for another
// screen.
class MenuManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(Page page MEMBER page_ NOTIFY pageChanged)
    Q_PROPERTY(QString versionText READ VersionText CONSTANT)
    Q_PROPERTY(QString notice MEMBER notice_ NOTIFY noticeChanged)
    Q_PROPERTY(bool loading MEMBER loading_ NOTIFY loadingChanged)
    Q_PROPERTY(varnholt::CampaignSetup* campaign MEMBER campaign_ CONSTANT)
    Q_PROPERTY(varnholt::SandboxSetup* sandbox MEMBER sandbox_ CONSTANT)
    Q_PROPERTY(varnholt::OptionsManager* options MEMBER options_ CONSTANT)
    Q_PROPERTY(varnholt::MissionLibrary* library MEMBER library_ CONSTANT)
    Q_PROPERTY(varnholt::MissionSharing* sharing MEMBER sharing_ CONSTANT)
    Q_PROPERTY(varnholt::Manual* manual MEMBER manual_ CONSTANT)
    Q_PROPERTY(varnholt::TutorialManager* tutorial MEMBER tutorial_ CONSTANT)
    Q_PROPERTY(int slotCount READ SlotCount NOTIFY slotsChanged)
    Q_PROPERTY(bool continuing READ IsContinuing NOTIFY slotsChanged)
    Q_PROPERTY(bool overwriteWarning READ WarnsOfOverwriting NOTIFY slotsChanged)

public:
    // Each panel is the QML file of the same name.
    enum Page {
        NoPanel,
        MenuPanel,
        IntroPanel,
        ManualPanel,
        TutorialPanel,
        OptionsPanel,
        SandboxPanel,
        SaveSlotPanel,
        CustomMissionPanel,
        MissionEditorPanel
    };
    Q_ENUM(Page)

    // The notice, if any, tells why the player is back here.
    MenuManager(Services& services, const Theatre& theatre, StartSettings& start, MissionShelf& missions,
                QString notice = {});

    Q_INVOKABLE QString PageFile(Page page) const;
    Q_INVOKABLE void ShowMenu();
    Q_INVOKABLE void HideAllPanels() { Show(NoPanel); }
    Q_INVOKABLE void ShowCampaignSelect();
    // The campaign's panel as it was left.
    Q_INVOKABLE void SelectCampaignTeam() { Show(IntroPanel); }
    // The side is chosen on the campaign's panel, so there is no panel to show for it.
    Q_INVOKABLE void ShowCampaignTeamSelect() { HideAllPanels(); }
    Q_INVOKABLE void ShowSandboxSetup() { Show(SandboxPanel); }
    Q_INVOKABLE void ShowOptions() { Show(OptionsPanel); }
    Q_INVOKABLE void ShowManual();
    Q_INVOKABLE void ShowTutorial();
    Q_INVOKABLE void ShowCustomMissions();
    Q_INVOKABLE void ShowMissionEditorPanel();
    Q_INVOKABLE void PlayDownloadedMission();
    // From the slots to the panel that led there, as it was left, and from any other panel to the main menu.
    Q_INVOKABLE void GoBack();
    Q_INVOKABLE void DismissNotice() { Notify({}); }

    // Each of these leads to the choice of a slot.
    Q_INVOKABLE void StartCampaign();
    Q_INVOKABLE void StartSandbox();
    Q_INVOKABLE void StartCustomMission();
    Q_INVOKABLE void ContinueGame();
    Q_INVOKABLE varnholt::SlotSummary Slot(int slot) const { return slots_.value(slot); }

    Q_INVOKABLE void StartGame(int slot);
    Q_INVOKABLE void StartMissionEditor();
    Q_INVOKABLE void QuitGame();

signals:
    // The start settings say which game.
    void GameRequested();
    // Without a file the editor begins a new mission.
    void EditorRequested(const std::optional<std::filesystem::path>& missionFile);
    void QuitRequested();

    void pageChanged();
    void noticeChanged();
    void loadingChanged();
    void slotsChanged();

private:
    static QString VersionText();
    int SlotCount() const { return static_cast<int>(slots_.size()); }
    bool IsContinuing() const { return !start_.NewGame && !start_.CustomMissionSelected; }
    bool WarnsOfOverwriting() const;

    void Show(Page page);
    void ShowSaveSlots(bool forCustomMission);
    void Notify(const QString& notice);
    void LeaveBehindOverlay(std::function<void()> leave);

    Services& services_;
    StartSettings& start_;
    CampaignSetup* const campaign_;
    SandboxSetup* const sandbox_;
    OptionsManager* const options_;
    MissionLibrary* const library_;
    MissionSharing* const sharing_;
    Manual* const manual_ = new Manual{this};
    TutorialManager* const tutorial_ = new TutorialManager{this};
    MenuMusic music_{services_};
    QList<SlotSummary> slots_;
    Page page_ = MenuPanel;
    Page pageBeforeSlots_ = MenuPanel;
    QString notice_;
    bool loading_ = false;
};

}  // namespace varnholt
