/*
 * Opens the menu screen over a shelf of missions and records the games and editor files that it
 * asks for. Tests write files to the data folder, click through the menu and read its lists back.
 * Opening the menu again keeps the shelf and the records, so counts add up over all openings.
 */
#pragma once

#include <gmock/gmock.h>

#include "frontend/menu_manager.h"
#include "frontend/small_saves.h"
#include "play/screen_test.h"
#include "save/save_json.h"
#include "save/save_texts.h"

namespace varnholt {

// The menu on its own: what it asks for is counted, not done.
class MenuTest : public ScreenTest {
public:
    MenuTest() { OpenMenu(); }
    // Closes the screen while the members handed to it are still alive, as they are destroyed
    // before the base class is.
    ~MenuTest() override { Window().CloseScreen(); }

    void OpenMenu(const QString& notice = {}) {
        menu = &Open<MenuManager>(QmlFile("Frontend", "MenuScreen"), Shared(), theatre, start, missions, notice);
        QObject::connect(menu, &MenuManager::GameRequested, [this] { ++gamesRequested; });
        QObject::connect(menu, &MenuManager::EditorRequested, [this](const auto& file) { edited.push_back(file); });
    }

    std::filesystem::path PathOf(const std::string& name) { return Shared().DataFolder / name; }
    // A failed assertion leaves only this function; the test that called it goes on.
    void Write(const std::string& name, const std::string& text) { ASSERT_TRUE(ReplaceFile(PathOf(name), text)); }
    void WriteSlot(int slot, const std::string& text) { Write(SaveSlotFile({}, slot), text); }

    // Once the files in the folder have been read.
    QStringList EntriesOf(const QString& list) {
        EXPECT_TRUE(WaitUntil([this] { return !missions.IsReading(); }));
        return EntriesIn(list);
    }
    // Does not wait for the readers, so it can tell what is shown while files still come in.
    QString ShownIn(const QString& list) { return Find(list).property("displayText").toString(); }

    const Theatre theatre{AssetFolder()};
    StartSettings start;
    MissionShelf missions{theatre};
    MenuManager* menu = nullptr;
    int gamesRequested = 0;
    std::vector<std::optional<std::filesystem::path>> edited;
};

}  // namespace varnholt
