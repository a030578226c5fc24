#include "platform/scene/scene_view.h"

#include <QGuiApplication>
#include <QLineF>
#include <QQuickWindow>
#include <QStyleHints>
#include <chrono>

namespace varnholt {
namespace {

constexpr std::chrono::milliseconds SHARPEN_DELAY{150};

}  // namespace

SceneView::SceneView(QQuickItem* parent) : QQuickPaintedItem{parent} {
    setOpaquePainting(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    sharpenTimer_.setSingleShot(true);
    sharpenTimer_.setInterval(SHARPEN_DELAY);
}

void SceneView::SetScene(Scene* scene) {
    if (scene == scene_) return;
    if (scene_) {
        scene_->disconnect(this);
        sharpenTimer_.disconnect(scene_);
    }
    scene_ = scene;
    if (scene_) {
        connect(scene_, &Scene::Changed, this, &QQuickItem::polish);
        connect(&sharpenTimer_, &QTimer::timeout, scene_, &Scene::Sharpen);
        scene_->SetViewSize(size());
        if (window()) scene_->SetDensity(window()->effectiveDevicePixelRatio());
        scene_->Sharpen();
    }
    polish();
    emit sceneChanged();
}

void SceneView::updatePolish() {
    if (!scene_ || !isVisible()) return;
    const QRect changed = scene_->PrepareFrame();
    if (!changed.isEmpty()) update(changed);
    if (scene_->TakeZoomChange()) sharpenTimer_.start();
}

void SceneView::paint(QPainter* painter) {
    if (scene_ && isVisible()) scene_->PaintFrame(*painter);
}

void SceneView::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    if (scene_) scene_->SetViewSize(now.size());
    polish();
}

void SceneView::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (!scene_) return;
    if ((change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) && window()) {
        scene_->SetDensity(window()->effectiveDevicePixelRatio());
    }
    if (change != ItemVisibleHasChanged) return;
    scene_->Sharpen();
    polish();
}

void SceneView::Press(QPointF pixel) {
    anchor_ = pixel;
    mayTap_ = true;
}

void SceneView::Move(QPointF pixel) {
    if (mayTap_ && QLineF{anchor_, pixel}.length() < QGuiApplication::styleHints()->startDragDistance()) return;
    mayTap_ = false;
    const QPointF from = std::exchange(anchor_, pixel);
    if (scene_ && from != pixel) emit scene_->Dragged(from, pixel);
}

void SceneView::Release(QPointF pixel) {
    if (std::exchange(mayTap_, false) && scene_) emit scene_->Tapped(pixel);
}

void SceneView::mousePressEvent(QMouseEvent* event) {
    Press(event->position());
}

void SceneView::mouseMoveEvent(QMouseEvent* event) {
    Move(event->position());
}

void SceneView::mouseReleaseEvent(QMouseEvent* event) {
    Release(event->position());
}

void SceneView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    if (scene_ && notches != 0) emit scene_->Wheeled(notches, event->position());
}

void SceneView::touchEvent(QTouchEvent* event) {
    QList<QPointF> fingers;
    for (const QEventPoint& point : event->points()) {
        if (point.state() != QEventPoint::Released) fingers << point.position();
    }
    if (event->type() == QEvent::TouchBegin) fingers_.clear();
    if (event->type() == QEvent::TouchEnd) Release(anchor_);
    if (event->type() != QEvent::TouchCancel) FollowFingers(fingers);
}

void SceneView::FollowFingers(const QList<QPointF>& fingers) {
    const QList<QPointF> before = std::exchange(fingers_, fingers);
    if (fingers.isEmpty()) return;
    if (fingers.size() != before.size()) {
        // A finger that joins or leaves starts the gesture afresh, so the view never jumps.
        Press(fingers[0]);
        mayTap_ = before.isEmpty() && fingers.size() == 1;
    } else if (fingers.size() == 1) {
        Move(fingers[0]);
    } else if (fingers.size() == 2 && scene_) {
        const QLineF span{fingers[0], fingers[1]};
        emit scene_->Pinched(QLineF{before[0], before[1]}.length(), span.length(), span.center());
    }
}

}  // namespace varnholt
