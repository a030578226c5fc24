#pragma once

#include <QQmlApplicationEngine>
#include <QString>
#include <memory>

namespace varnholt {

// A plain window that tells the player why the game cannot go on, when there is no game window to say it in. Closing
// it, by its button or otherwise, ends the application's event loop. The window lives as long as the engine.
std::unique_ptr<QQmlApplicationEngine> ShowMessageWindow(const QString& heading, const QString& detail);

}  // namespace varnholt
