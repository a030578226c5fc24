#include <QGuiApplication>

#include "app/application.h"

int main(int argc, char* argv[]) {
    const QGuiApplication qt{argc, argv};
    QGuiApplication::setApplicationName("varnholt");
    QGuiApplication::setApplicationVersion(VARNHOLT_VERSION);
    varnholt::SetUpGraphics();

    const varnholt::Application application{varnholt::Environment{}};
    return QGuiApplication::exec();
}
