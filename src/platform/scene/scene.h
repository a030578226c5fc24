#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRegion>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include <QtQml/qqmlregistration.h>

#include "platform/scene/node.h"
#include "platform/scene/picture_cache.h"

class QPainter;

namespace varnholt {

struct Sharpening;

// A tree of nodes seen through an orthographic camera. A controller owns it; a SceneView shows it and reports the
// player's gestures through its signals. Pixels count from the view's upper left corner.
class Scene : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A scene belongs to a controller")

public:
    Scene();

    Node& Root() { return root_; }
    void SetBackground(QColor colour);

    QPointF CameraPosition() const { return cameraPosition_; }
    // Half the visible height, in scene units.
    double CameraSize() const { return cameraSize_; }
    void SetCamera(QPointF position, double size);

    QSizeF ViewSize() const { return viewSize_; }
    void SetViewSize(QSizeF pixels);
    // Device pixels to a view's pixel, as the view's window states it, for the pictures made before the first frame.
    void SetDensity(double density) { density_ = density; }
    double PixelsPerUnit() const { return viewSize_.height() / (2 * cameraSize_); }
    QPointF ToPixel(QPointF position) const { return SceneToPixels().map(position); }
    QPointF ToScene(QPointF pixel) const { return SceneToPixels().inverted().map(pixel); }
    QRectF VisibleArea() const;

    // Moves particles, trails, lifetimes and every other node that overrides Advance.
    void Advance(float seconds);

    // For a scene with hundreds of turned or stretched pictures. Qt shares each of them out among its pool of threads,
    // which costs far more than it saves, unless it is asked from within that pool. So each frame is painted there
    // while the caller waits, up to the given order. Text must lie above that: fonts belong to the main thread.
    void PaintInThreadPool(int belowOrder = std::numeric_limits<int>::max()) { poolOrder_ = belowOrder; }

    // Chance for effects that are only seen, kept apart so that drawing never changes the course of a game.
    std::minstd_rand& EffectChance() { return effectChance_; }

    // The picture that a view would show now.
    QImage Render();

    // A view that opens full of new pictures would take several frames' time to make them all in its first frame.
    // So the pictures that it would show now are found out, and made in the pool of threads in the meantime; the next
    // frame waits for those that are not ready. Any zoom under way ends, so that the next frame is sharp.
    void PreparePictures();
    const PictureCache& Pictures() const { return pictures_; }

    // For the view: works out what is visible and returns the pixels that differ from the previous frame.
    QRect PrepareFrame();
    // After a frame for which the camera only slid by whole pixels: the previous picture moved by this much is right
    // everywhere but in StaleAfterSlide, so a view that keeps its picture need paint only that. Empty otherwise.
    std::optional<QPoint> Slide() const { return slide_; }
    const QRegion& StaleAfterSlide() const { return staleAfterSlide_; }
    // Some pictures may stay stretched after a zoom; the scene then paints itself again until they are sharp.
    void PaintFrame(QPainter& painter, qint64 sharpeningNanoseconds = SHARPENING_NANOSECONDS);
    // While the zoom changes, pictures are stretched rather than drawn anew; a later frame makes them sharp again.
    bool TakeZoomChange() { return std::exchange(zoomChanged_, false); }
    void Sharpen();

signals:
    void Changed();
    void ViewResized();

    // A press and release with no drag between them.
    void Tapped(QPointF pixel);
    // One step of a drag by the left button or one finger.
    void Dragged(QPointF fromPixel, QPointF toPixel);
    // One step of a pinch: the distance between the two fingers before and after, and the point between them.
    void Pinched(double fromDistance, double toDistance, QPointF centrePixel);
    // Positive when the wheel turns away from the player.
    void Wheeled(double notches, QPointF pixel);

private:
    friend class Node;

    struct DrawItem {
        Node* Source;
        Placement Place;
        QRect Bounds;
        double Opacity;
        int Order;
        bool Changed;
    };

    // What a frame may spend on sharpening, of the 33 ms that it has at 30 frames a second.
    static constexpr qint64 SHARPENING_NANOSECONDS = 8'000'000;

    void Invalidate();
    // Walking the whole tree at every frame costs as much as painting a small one.
    void Tidy();
    void SharpenFurther();
    void PaintItems(QPainter& painter, QRect area, std::span<const DrawItem> items, Sharpening& sharpening);
    QTransform SceneToPixels() const;
    void Collect(Node& node, const Placement& parent, double opacity, int order, bool parentChanged);
    QRect DifferenceFrom(const std::vector<DrawItem>& previous) const;
    std::optional<QRegion> StaleAfter(QPoint slide, const std::vector<DrawItem>& previous) const;
    QRect ViewRect() const { return QRectF{{}, viewSize_}.toAlignedRect(); }

    Node root_;
    PictureCache pictures_;
    std::minstd_rand effectChance_;
    std::vector<DrawItem> drawList_;
    QTransform shownCamera_;  // of the previous frame
    std::optional<QPoint> slide_;
    QRegion staleAfterSlide_;
    QColor background_{Qt::black};
    QPointF cameraPosition_;
    double cameraSize_ = 1;
    QSizeF viewSize_{640, 720};
    double density_ = 1;  // of the screen that the scene was last painted for
    int poolOrder_ = std::numeric_limits<int>::min();
    unsigned step_ = 0;
    bool stale_ = false;
    bool untidy_ = false;  // a node has been destroyed or has moved since the tree was last tidied
    bool repaintAll_ = true;
    bool zooming_ = false;
    bool zoomChanged_ = false;
};

}  // namespace varnholt
