#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>
#include <optional>

#include "platform/scene/scene.h"

namespace varnholt {

// Shows a scene, repainting only what changed, and turns the pointer events that land on it into the scene's gestures.
// It keeps the last picture, so that when the camera slides only the strips that come into view are painted.
class SceneView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(varnholt::Scene* scene READ ShownScene WRITE SetScene NOTIFY sceneChanged)
    // Off for a scene whose camera never slides, such as a battle's that jumps between its stations: the picture kept
    // would then never be moved, and copying it to the window would only add a whole view's worth to every frame.
    Q_PROPERTY(bool keepsPicture READ KeepsPicture WRITE SetKeepsPicture NOTIFY keepsPictureChanged)

public:
    explicit SceneView(QQuickItem* parent = nullptr);

    Scene* ShownScene() const { return scene_; }
    void SetScene(Scene* scene);
    bool KeepsPicture() const { return keepsPicture_; }
    void SetKeepsPicture(bool keeps);
    // How many pixels of the kept picture were copied to the window.
    qint64 PixelsCopied() const { return pixelsCopied_; }

    void paint(QPainter* painter) override;

signals:
    void sceneChanged();
    void keepsPictureChanged();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // What the next paint must bring the kept picture up to date with.
    struct Pending {
        std::optional<QPoint> Slide;
        QRegion Stale;
        bool Zoomed = false;
    };

    void AskForFrame();
    void TakeChanges();
    bool RepaintsWhole() const;
    void BringUpToDate();
    void PaintKept(const QRegion& stale);

    void Press(QPointF pixel);
    void Move(QPointF pixel);
    void Release(QPointF pixel);
    void FollowFingers(const QList<QPointF>& fingers);

    QPointer<Scene> scene_;
    QImage kept_;
    Pending pending_;
    QTimer sharpenTimer_;
    QList<QPointF> fingers_;
    QPointF anchor_;  // where the pointer went down, and then where the last drag step ended
    bool mayTap_ = false;
    bool keepsPicture_ = true;
    qint64 pixelsCopied_ = 0;
};

}  // namespace varnholt
