#pragma once

#include <optional>

#include "data/theatre/theatre.h"
#include "frontend/missions/mission_files.h"
#include "game/start_settings.h"
#include "platform/game_window.h"
#include "platform/services.h"
#include "world/world.h"

namespace varnholt {

// The running program: what outlives a screen, the window, and the ways from one screen to another.
class Application : public QObject {
public:
    explicit Application(const Environment& environment);

    Services& Shared() { return services_; }
    GameWindow& Window() { return window_; }
    const StartSettings& Start() const { return start_; }

private:
    void ShowMenu();
    // With a plain text for the player, such as why a file was refused.
    void ShowMenuWith(const QString& notice);
    void ShowGame();
    void ShowEditor(const std::optional<std::filesystem::path>& missionFile);
    void PlayMusicDuring(QObject& screen, const World& world, Side firstPlayer);

    // A screen asks to leave from inside its own code, so the change waits until that code has returned.
    template <class Controller, class Signal, class Destination>
    void OnLeave(Controller& screen, Signal signal, Destination destination) {
        connect(&screen, signal, this, destination, Qt::QueuedConnection);
    }

    Services services_;
    const Theatre theatre_{AssetFolder()};
    StartSettings start_;
    MissionShelf missions_{theatre_};
    GameWindow window_;
};

}  // namespace varnholt
