#include <QGuiApplication>

#include "app/application.h"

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
        return EXIT_FAILURE;
    }
}
