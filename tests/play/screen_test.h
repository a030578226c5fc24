#pragma once

#include "play/player.h"
#include "support/temporary_folder.h"

namespace varnholt {

// The fixture for one screen on its own, in the real window and with a data folder of its own.
class ScreenTest : public testing::Test, public Player {
public:
    ScreenTest() { window_.show(); }

    GameWindow& Window() override { return window_; }
    Services& Shared() override { return services_; }

    template <class Controller, class... Args>
    Controller& Open(const QUrl& qmlFile, Args&&... args) {
        Controller& controller = window_.ShowScreen<Controller>(qmlFile, std::forward<Args>(args)...);
        Settle();
        return controller;
    }

private:
    TemporaryFolder data_;
    Services services_{TestEnvironment(data_.Path())};
    GameWindow window_{services_.Layout};
};

}  // namespace varnholt

// A QML file that lies beside the test.
#define TEST_QML(name) QUrl::fromLocalFile(VARNHOLT_TEST_FOLDER "/" name)
