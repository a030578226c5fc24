#include <QGuiApplication>
#include <cstdio>

#include <gtest/gtest.h>

#include "platform/game_window.h"

namespace {

// Whatever Qt or QML warns of fails the test that is running.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    } else if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR")) {
        ADD_FAILURE() << "Qt warns: " << message.toStdString();
    }
}

}  // namespace

// Fontconfig, OpenSSL and, on a real display, D-Bus keep their caches until the process ends. Qt's text
// fields keep a copy of the press that may become a press and hold, and lose it when the field goes while still held: a
// player who holds one finger on a field while another leaves its page.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libcrypto\nleak:libdbus\nleak:libQt6QuickTemplates2\n";
}

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    // A desktop screen with room for the window at the size that the game opens at.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VARNHOLT_TEST_SCREENS "/desktop.json");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    // The leak checker trips over the thread-local data of GLib's event loop when the process ends; Qt's own event
    // loop runs the window just as well.
    qputenv("QT_NO_GLIB", "1");
    qInstallMessageHandler(FailOnWarning);
    const QGuiApplication qt{argc, argv};
    varnholt::SetUpGraphics();
    return RUN_ALL_TESTS();
}
