#include <QGuiApplication>

#include "app/application.h"
#include "platform/message_window.h"

int main(int argc, char* argv[]) {
    const QGuiApplication qt{argc, argv};
    QGuiApplication::setApplicationName("varnholt");
    QGuiApplication::setApplicationVersion(VARNHOLT_VERSION);
    varnholt::SetUpGraphics();

    try {
        const varnholt::Application application{varnholt::Environment{}};
        return QGuiApplication::exec();
    } catch (const varnholt::TheatreError& error) {
        qCritical("The game's maps cannot be read: %s", error.what());
        // A player who started the game from a desktop sees no terminal.
        const auto message = varnholt::ShowMessageWindow(
            "The game's maps cannot be read", QString::fromStdString(error.what()) +
                                                  "\n\nThe game's files are missing or damaged. Installing it again "
                                                  "should mend this.");
        // Without its window there would be nothing to close, and the game would never end.
        if (!message->rootObjects().isEmpty()) QGuiApplication::exec();
        return EXIT_FAILURE;
    }
}
