#pragma once

#include <QQuickView>
#include <memory>

#include "platform/screen_rotation_manager.h"

namespace varnholt {

// Call once after the QGuiApplication is made and before any window is: chooses the renderer and the typeface.
void SetUpGraphics();

// The one window. It shows one screen at a time and owns that screen's controller.
class GameWindow : public QQuickView {
public:
    explicit GameWindow(ScreenRotationManager& layout);
    ~GameWindow() override;

    // Destroys the present screen, makes the new controller from the arguments and loads the QML file, whose root
    // receives it as its `controller` property. Never call it from inside the present screen's own code.
    template <class Controller, class... Args>
    Controller& ShowScreen(const QUrl& qmlFile, Args&&... args) {
        CloseScreen();
        auto controller = std::make_unique<Controller>(std::forward<Args>(args)...);
        return static_cast<Controller&>(Load(qmlFile, std::move(controller)));
    }

    // Lays a QML file over the present screen until that closes. Its controller must last as long.
    void ShowOverlay(const QUrl& qmlFile, QObject& controller);
    void CloseScreen();
    QObject* CurrentController() const { return controller_.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QObject& Load(const QUrl& qmlFile, std::unique_ptr<QObject> controller);

    ScreenRotationManager& layout_;
    std::unique_ptr<QObject> controller_;
};

// Where a QML file lies once it is compiled in: QmlFile("Screen", "GameScreen").
QUrl QmlFile(const QString& module, const QString& name);

}  // namespace varnholt
