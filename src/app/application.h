#pragma once

#include "platform/game_window.h"
#include "platform/services.h"

namespace varnholt {

// The running program: what outlives a screen, the window, and the ways from one screen to another.
class Application : public QObject {
public:
    explicit Application(const Environment& environment);

    Services& Shared() { return services_; }
    GameWindow& Window() { return window_; }

private:
    void ShowMenu();
    void ShowGame();
    void ShowEditor();

    // A screen asks to leave from inside its own code, so the change waits until that code has returned.
    template <class Controller, class Signal, class Destination>
    void OnLeave(Controller& screen, Signal signal, Destination destination) {
        connect(&screen, signal, this, destination, Qt::QueuedConnection);
    }

    Services services_;
    GameWindow window_;
};

}  // namespace varnholt
