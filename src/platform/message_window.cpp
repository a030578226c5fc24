/*
 * Loads a window from QML with its two texts as initial properties, which must be set before load
 * creates the window.
 */
#include "platform/message_window.h"

#include "platform/game_window.h"

namespace varnholt {

std::unique_ptr<QQmlApplicationEngine> ShowMessageWindow(const QString& heading, const QString& detail) {
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->setInitialProperties({{"heading", heading}, {"detail", detail}});
    engine->load(QmlFile("Platform", "MessageWindow"));
    return engine;
}

}  // namespace varnholt
