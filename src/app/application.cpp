/*
 * Opens the program on the menu and then switches between menu, game and mission editor.
 * ShowScreen builds a screen, and OnLeave ties its signals to the method that shows the next one,
 * so a change of screen runs later, from the event loop. The maps and start settings live here and
 * outlast the screens; a game starts from the settings as they stand when the request is handled.
 */
#include "app/application.h"

#include "data/naval/self_check.h"
#include "data/tables.h"
#include "editor/mission_editor.h"
#include "frontend/menu_manager.h"
#include "frontend/music/music_manager.h"
#include "frontend/tutorial/live_tutorial_manager.h"
#include "mapview/land_mask.h"
#include "screen/ui_manager.h"

namespace varnholt {

Application::Application(const Environment& environment) : services_{environment}, window_{services_.Layout} {
    BuiltInTest(WarshipTable(), TaskForceTable());
    // Reading the land of the maps takes a moment that the player would otherwise wait for at the first map.
    LandMask::SurveyBaseMapsAhead();
    ShowMenu();
    window_.show();
}

// OnLeave needs a method that can be called without arguments, and a pointer to a member cannot
// carry a default for the notice.
void Application::ShowMenu() {
    ShowMenuWith({});
}

void Application::ShowMenuWith(const QString& notice) {
    auto& menu = window_.ShowScreen<MenuManager>(QmlFile("Frontend", "MenuScreen"), services_, theatre_, start_,
                                                 missions_, notice);
    OnLeave(menu, &MenuManager::GameRequested, &Application::ShowGame);
    OnLeave(menu, &MenuManager::EditorRequested, &Application::ShowEditor);
    OnLeave(menu, &MenuManager::QuitRequested, [this] { window_.close(); });
}

void Application::ShowGame() {
    PreparedGame prepared = PrepareGame(services_, theatre_, start_);
    // Without a game the player is back at the menu with the reason, and no game screen is built.
    if (!prepared.Game) {
        ShowMenuWith(QString::fromStdString(prepared.Message));
        return;
    }
    auto& game = window_.ShowScreen<UIManager>(QmlFile("Screen", "GameScreen"), services_, std::move(prepared));
    OnLeave(game, &UIManager::Left, &Application::ShowMenu);
    // The world is now reached through the screen, as `prepared` has been moved from.
    PlayMusicDuring(game, game.Game(), game.Game().start.PlayerTeam.front());
    if (IsGuided(start_))
        window_.ShowOverlay(QmlFile("Frontend", "TutorialCanvas"), *new LiveTutorialManager{game, services_, window_});
}

void Application::ShowEditor(const std::optional<std::filesystem::path>& missionFile) {
    auto& editor =
        window_.ShowScreen<MissionEditor>(QmlFile("Editor", "EditorScreen"), services_, theatre_, missionFile);
    OnLeave(editor, &MissionEditor::Left, &Application::ShowMenu);
    OnLeave(editor, &MissionEditor::QuitRequested, [this] { window_.close(); });
    // The editor sees the window's events before the window does. Qt drops the filter by itself
    // when the editor is destroyed.
    window_.installEventFilter(&editor);
    PlayMusicDuring(editor, editor.Draft(), start_.PlayerTeam.front());
}

void Application::PlayMusicDuring(QObject& screen, const World& world, Side firstPlayer) {
    new MusicManager{&screen, services_, GameTracks(EnableSovietMusic(world, firstPlayer))};
}

}  // namespace varnholt
