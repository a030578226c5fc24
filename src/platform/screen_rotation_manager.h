#pragma once

#include <QObject>
#include <QRectF>

#include <QtQml/qqmlregistration.h>

#include "platform/options.h"

class QJSEngine;
class QQmlEngine;

namespace varnholt {

enum class Orientation { ORIENTATION_PORTRAIT, ORIENTATION_LANDSCAPE };
using enum Orientation;

// Decides between the upright and the sideways layout, and places the regions of the game screen for it. The window's
// shape stands for the way a device is held. Rectangles are in the window's pixels. QML knows it as `ScreenLayout`.
class ScreenRotationManager : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenLayout)
    QML_SINGLETON
    Q_PROPERTY(bool portrait READ IsPortrait NOTIFY changed)
    Q_PROPERTY(double unit READ Unit NOTIFY changed)
    Q_PROPERTY(QRectF safeArea READ SafeArea NOTIFY changed)
    Q_PROPERTY(QRectF imageRegion READ ImageRegion NOTIFY changed)
    Q_PROPERTY(QRectF interfaceRegion READ InterfaceRegion NOTIFY changed)
    Q_PROPERTY(QRectF onScreenRegion READ OnScreenRegion NOTIFY changed)
    Q_PROPERTY(QRectF swapObjectsRegion READ SwapObjectsRegion NOTIFY changed)
    Q_PROPERTY(QRectF battleOverlayRegion READ BattleOverlayRegion NOTIFY changed)
    Q_PROPERTY(QRectF outlineRegion READ OutlineRegion NOTIFY changed)
    Q_PROPERTY(QRectF mapViewport READ MapViewport NOTIFY changed)
    Q_PROPERTY(QRectF battleViewport READ BattleViewport NOTIFY changed)
    // Pixels at the foot of the window that a note lies over while a window is open, such as a guide to that window;
    // windows keep clear of them.
    Q_PROPERTY(double coveredFoot MEMBER coveredFoot_ NOTIFY coveredFootChanged)

public:
    static constexpr QSize DEFAULT_SIZE{1280, 720};

    // The window first opens in the shape of the screen's free area, as large as the game was drawn for if there is
    // room, and never larger than that area.
    static QSize OpeningSize(QSize available);

    explicit ScreenRotationManager(QSizeF screen);

    // Makes this the `ScreenLayout` of an engine's QML.
    void ServeAsSingletonOf(QQmlEngine& engine);
    static ScreenRotationManager* create(QQmlEngine* engine, QJSEngine*);

    void SetScreenRotationMode(RotationMode mode);
    // The safe area is the part that no notch or rounded corner covers; on a desktop, all of it.
    void SetScreen(QSizeF size, QRectF safeArea);
    void SetScreen(QSizeF size) { SetScreen(size, {{}, size}); }

    QSizeF ScreenSize() const { return screen_; }
    QRectF SafeArea() const { return safeArea_; }
    Orientation DisplayOrientation() const { return orientation_; }
    bool IsPortrait() const { return orientation_ == ORIENTATION_PORTRAIT; }
    // Pixels to one interface unit. The safe area is at least 1280 x 720 units sideways and 720 x 1280 upright, unless
    // the options force a layout on a window of the other shape.
    double Unit() const;

    // The backing of the command panel, which runs on past the edge of the screen.
    QRectF ImageRegion() const;
    // The command panel.
    QRectF InterfaceRegion() const;
    // The map area.
    QRectF OnScreenRegion() const;
    // Things that lie over the map when upright and over the panel when sideways.
    QRectF SwapObjectsRegion() const;
    QRectF BattleOverlayRegion() const;
    // The thin bar between map and panel.
    QRectF OutlineRegion() const;
    // Both viewports are clipped to the window, so that a camera centres on what can be seen.
    QRectF MapViewport() const;
    QRectF BattleViewport() const;

signals:
    void changed();
    void coveredFootChanged();

private:
    void UpdateOrientation();

    QSizeF screen_;
    QRectF safeArea_;
    RotationMode mode_ = SCREENROTATIONMODE_DYNAMIC;
    Orientation orientation_ = ORIENTATION_PORTRAIT;
    double coveredFoot_ = 0;
};

}  // namespace varnholt
