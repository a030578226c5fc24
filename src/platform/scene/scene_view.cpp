#include "platform/scene/scene_view.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QQuickWindow>
#include <QStyleHints>
#include <chrono>
#include <cmath>
#include <cstring>

namespace varnholt {
namespace {

constexpr std::chrono::milliseconds SHARPEN_DELAY{150};
// Stands for a frame with nothing new to show.
constexpr QRect ONE_PIXEL{0, 0, 1, 1};

// Moves the pixels by whole pixels; those uncovered keep what they held.
void SlidePixels(QImage& image, QPoint by) {
    const int width = image.width();
    const int height = image.height();
    if (std::abs(by.x()) >= width || std::abs(by.y()) >= height) return;
    const qsizetype stride = image.bytesPerLine();
    const auto pixelBytes = static_cast<qsizetype>(image.depth() / 8);
    const qsizetype bytes = (width - std::abs(by.x())) * pixelBytes;
    const qsizetype from = std::max(0, -by.x()) * pixelBytes;
    const qsizetype to = std::max(0, by.x()) * pixelBytes;
    uchar* bits = image.bits();
    const auto move = [&](int row) {
        std::memmove(bits + (row + by.y()) * stride + to, bits + row * stride + from, bytes);
    };
    if (by.y() > 0) {
        for (int row = height - 1 - by.y(); row >= 0; --row) move(row);
    } else {
        for (int row = -by.y(); row < height; ++row) move(row);
    }
}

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
        connect(scene_, &Scene::Changed, this, &SceneView::AskForFrame);
        connect(&sharpenTimer_, &QTimer::timeout, scene_, &Scene::Sharpen);
        scene_->SetViewSize(size());
        if (window()) scene_->SetDensity(window()->effectiveDevicePixelRatio());
        scene_->Sharpen();
    }
    polish();
    emit sceneChanged();
}

void SceneView::SetKeepsPicture(bool keeps) {
    if (keeps == keepsPicture_) return;
    keepsPicture_ = keeps;
    kept_ = {};  // a picture kept from now on starts afresh
    pending_ = {};
    update();
    emit keepsPictureChanged();
}

// The item is marked for repainting before the frame begins. Marked only as the frame lays the scene out, it would
// have the window draw another frame straight after, with nothing in it.
void SceneView::AskForFrame() {
    polish();
    QQuickItem::update();
}

void SceneView::updatePolish() {
    if (!scene_ || !isVisible()) return;
    TakeChanges();
    if (scene_->TakeZoomChange()) {
        sharpenTimer_.start();
        pending_.Zoomed = true;
    }
}

void SceneView::TakeChanges() {
    const QRect changed = scene_->PrepareFrame();
    if (!keepsPicture_) return update(changed.isEmpty() ? ONE_PIXEL : changed);
    const std::optional<QPoint> slide = scene_->Slide();
    const QRect whole = boundingRect().toAlignedRect();
    if (slide && !pending_.Slide && pending_.Stale.isEmpty()) {
        pending_ = {slide, scene_->StaleAfterSlide()};
    } else if (slide || pending_.Slide) {
        pending_ = {std::nullopt, QRegion{whole}};  // two frames' changes before one is painted: rare
    } else {
        pending_.Stale += changed;
    }
    if (pending_.Slide) return update(whole);
    update(pending_.Stale.isEmpty() ? ONE_PIXEL : pending_.Stale.boundingRect());
}

void SceneView::paint(QPainter* painter) {
    if (!scene_ || !isVisible()) return;
    // Where there is no kept picture to bring up to date, the frame is painted straight onto the item, which holds it
    // for the window as the kept picture would: copying that picture over would add a whole view's worth to every
    // frame. So for a view that keeps none, and while the view zooms, as every pixel changes then; the kept picture is
    // painted afresh once the zoom comes to rest or the camera slides.
    if (!keepsPicture_ || RepaintsWhole()) {
        kept_ = {};
        pending_ = {};
        return scene_->PaintFrame(*painter);
    }
    BringUpToDate();
    const QRectF copied = painter->clipBoundingRect();
    pixelsCopied_ += qint64(copied.isEmpty() ? kept_.width() * kept_.height() : copied.width() * copied.height());
    painter->drawImage(QPointF{}, kept_);
}

// Whether the camera zoomed, and so nothing of the kept picture would be kept.
bool SceneView::RepaintsWhole() const {
    return pending_.Zoomed && !pending_.Slide &&
           QRegion{boundingRect().toAlignedRect()}.subtracted(pending_.Stale).isEmpty();
}

void SceneView::BringUpToDate() {
    const double density = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize pixels = QRectF{{}, size() * density}.toAlignedRect().size();
    const bool slides = pending_.Slide && density == std::round(density);
    if (kept_.size() != pixels || kept_.devicePixelRatio() != density || (pending_.Slide && !slides)) {
        kept_ = QImage{pixels, QImage::Format_RGB32};
        kept_.setDevicePixelRatio(density);
        pending_ = {std::nullopt, QRegion{boundingRect().toAlignedRect()}};
    }
    if (pending_.Slide) SlidePixels(kept_, *pending_.Slide * static_cast<int>(density));
    PaintKept(pending_.Stale);
    pending_ = {};
}

void SceneView::PaintKept(const QRegion& stale) {
    if (stale.isEmpty()) return;
    QPainter painter{&kept_};
    // Strip by strip, so that each paints only the nodes that it touches.
    for (const QRect& rect : stale) {
        painter.setClipRect(rect);
        scene_->PaintFrame(painter);
    }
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
