#include "platform/game_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

#include <malloc.h>

#include "platform/fonts.h"
#include "platform/scene/picture_cache.h"

namespace varnholt {
namespace {

constexpr QSize SMALLEST_WINDOW{480, 480};
constexpr QSize ICON_SIZE{128, 128};
constexpr int LARGE_PICTURE_BYTES = 256 << 10;

}  // namespace

void SetUpGraphics() {
    // The game is flat and mostly still. Drawn by the processor it needs no graphics driver, starts sooner, repaints
    // only what changed, and looks the same everywhere.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication::setFont(GameFont());
    // The pool's threads take turns at painting. With a heap each, every one would hoard the pictures it once held.
    mallopt(M_ARENA_MAX, 1);
    // A large picture that is dropped goes back to the system, and leaves no hole in the heap.
    mallopt(M_MMAP_THRESHOLD, LARGE_PICTURE_BYTES);
}

QUrl QmlFile(const QString& module, const QString& name) {
    return QString{"qrc:/qml/Varnholt/%1/%2.qml"}.arg(module, name);
}

GameWindow::GameWindow(ScreenRotationManager& layout) : layout_{layout} {
    setTitle("Varnholt");
    setIcon(QIcon{QPixmap::fromImage(PictureCache{}.Get({"art/menu/icon.svg", ICON_SIZE}))});
    setColor(Qt::black);
    setMinimumSize(SMALLEST_WINDOW);
    setResizeMode(SizeRootObjectToView);
    // A phone or a screen turned upright would otherwise show a sideways window cut off at its edge.
    resize(ScreenRotationManager::OpeningSize(screen()->availableGeometry().size()));
    layout.ServeAsSingletonOf(*engine());
    engine()->addImportPath("qrc:/qml");
    setSource(QmlFile("Platform", "Stage"));
}

GameWindow::~GameWindow() {
    CloseScreen();
}

void GameWindow::ShowOverlay(const QUrl& qmlFile, QObject& controller) {
    QMetaObject::invokeMethod(rootObject(), "openOverlay", Q_ARG(QUrl, qmlFile), Q_ARG(QObject*, &controller));
}

void GameWindow::CloseScreen() {
    // The items go first, so that no binding ever sees a dead controller.
    QMetaObject::invokeMethod(rootObject(), "close");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    controller_.reset();
}

QObject& GameWindow::Load(const QUrl& qmlFile, std::unique_ptr<QObject> controller) {
    controller_ = std::move(controller);
    QQmlEngine::setObjectOwnership(controller_.get(), QQmlEngine::CppOwnership);
    QMetaObject::invokeMethod(rootObject(), "open", Q_ARG(QUrl, qmlFile), Q_ARG(QObject*, controller_.get()));
    return *controller_;
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    layout_.SetScreen(event->size());
    QQuickView::resizeEvent(event);
}

}  // namespace varnholt
