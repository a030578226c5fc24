#include "platform/scene/scene.h"

#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/scene/canvas.h"

namespace varnholt {
namespace {

// Rounding to whole pixels and smoothed edges reach a little past a node's bounds.
constexpr QMarginsF EDGE_ALLOWANCE{2, 2, 2, 2};
// Beyond this share of the view, painting it all afresh costs no more than moving the picture and painting the rest.
constexpr double MOST_STALE_AFTER_SLIDE = 0.5;
// Far below a pixel, so that only the rounding of the arithmetic is forgiven.
constexpr double SAME_PLACE_PIXELS = 1e-6;

// The camera moved by whole pixels, with neither its size nor its heading changed.
std::optional<QPoint> SlideBetween(const QTransform& before, const QTransform& now) {
    if (before.m11() != now.m11() || before.m22() != now.m22() || before.m12() != now.m12() ||
        before.m21() != now.m21())
        return std::nullopt;
    const QPointF slide{now.dx() - before.dx(), now.dy() - before.dy()};
    if (slide != QPointF{std::round(slide.x()), std::round(slide.y())}) return std::nullopt;
    return slide.toPoint();
}

bool IsSlid(const QTransform& before, const QTransform& now, QPointF slide) {
    return before.m11() == now.m11() && before.m12() == now.m12() && before.m21() == now.m21() &&
           before.m22() == now.m22() && std::abs(before.dx() + slide.x() - now.dx()) < SAME_PLACE_PIXELS &&
           std::abs(before.dy() + slide.y() - now.dy()) < SAME_PLACE_PIXELS;
}

double AreaOf(const QRegion& region) {
    double area = 0;
    for (const QRect& rect : region) area += static_cast<double>(rect.width()) * rect.height();
    return area;
}

}  // namespace

Scene::Scene() {
    root_.scene_ = this;
}

void Scene::SetBackground(QColor colour) {
    background_ = colour;
    repaintAll_ = true;
    Invalidate();
}

void Scene::SetCamera(QPointF position, double size) {
    if (position == cameraPosition_ && size == cameraSize_) return;
    if (size != cameraSize_ && !drawList_.empty()) zooming_ = zoomChanged_ = true;
    cameraPosition_ = position;
    cameraSize_ = size;
    Invalidate();
}

void Scene::SetViewSize(QSizeF pixels) {
    if (pixels.isEmpty()) return;
    repaintAll_ = true;
    Invalidate();
    if (std::exchange(viewSize_, pixels) != pixels) emit ViewResized();
}

void Scene::Sharpen() {
    zooming_ = false;
    repaintAll_ = true;
    Invalidate();
}

QRectF Scene::VisibleArea() const {
    return SceneToPixels().inverted().mapRect(QRectF{{}, viewSize_});
}

QTransform Scene::SceneToPixels() const {
    // The camera moves in whole pixels, so that the parts of a marker never shiver against each other during a pan.
    const double scale = PixelsPerUnit();
    const double x = std::round(viewSize_.width() / 2 - cameraPosition_.x() * scale);
    const double y = std::round(viewSize_.height() / 2 + cameraPosition_.y() * scale);
    return {scale, 0, 0, -scale, x, y};
}

void Scene::Advance(float seconds) {
    root_.AdvanceTree(seconds, ++step_);
    Tidy();
}

void Scene::Tidy() {
    if (std::exchange(untidy_, false)) root_.FreeDestroyed();
}

void Scene::Invalidate() {
    if (!std::exchange(stale_, true)) emit Changed();
}

QRect Scene::PrepareFrame() {
    stale_ = false;
    slide_.reset();
    pictures_.TakeMade();
    Tidy();
    const std::vector<DrawItem> previous = std::exchange(drawList_, {});
    drawList_.reserve(previous.size());
    const QTransform camera = SceneToPixels();
    const std::optional<QPoint> slide = SlideBetween(std::exchange(shownCamera_, camera), camera);
    Collect(root_, {camera, camera}, 1, 0, false);
    std::ranges::stable_sort(drawList_, {}, &DrawItem::Order);
    if (std::exchange(repaintAll_, false)) return ViewRect();
    if (!slide || slide->isNull()) return DifferenceFrom(previous);
    if (std::optional<QRegion> stale = StaleAfter(*slide, previous)) {
        slide_ = slide;
        staleAfterSlide_ = *stale;
    }
    return ViewRect();
}

void Scene::Collect(Node& node, const Placement& parent, double opacity, int order, bool parentChanged) {
    if (!node.active_ || !(node.opacity_ > 0)) return;
    const Placement place{node.LocalTransform() * parent.ToPixels, parent.SceneToPixels};
    opacity *= std::min(node.opacity_, 1.0);
    order += node.order_;
    // A group that moves takes its children along, though they have not changed themselves.
    const bool changed = std::exchange(node.changed_, false) || parentChanged;

    const QRectF bounds = node.Bounds(place);
    if (bounds.width() > 0 && std::isfinite(bounds.right() + bounds.bottom())) {
        const QRectF visible = bounds.marginsAdded(EDGE_ALLOWANCE) & ViewRect();
        if (!visible.isEmpty()) drawList_.push_back({&node, place, visible.toAlignedRect(), opacity, order, changed});
    }
    for (const auto& child : node.children_) Collect(*child, place, opacity, order, changed);
}

QRect Scene::DifferenceFrom(const std::vector<DrawItem>& previous) const {
    if (previous.size() != drawList_.size()) return ViewRect();
    QRect difference;
    for (size_t i = 0; i < previous.size(); ++i) {
        const DrawItem& before = previous[i];
        const DrawItem& now = drawList_[i];
        const bool same = before.Source == now.Source && before.Place == now.Place && before.Opacity == now.Opacity;
        if (now.Changed || !same) difference |= before.Bounds | now.Bounds;
    }
    return difference;
}

// Where the previous picture, moved, is wrong: the strips that the slide uncovers and whatever changed meanwhile. A
// node that has not changed is drawn where the slide takes it; one that has just come into view lies in the strips.
std::optional<QRegion> Scene::StaleAfter(QPoint slide, const std::vector<DrawItem>& previous) const {
    std::unordered_map<const Node*, const DrawItem*> before;
    for (const DrawItem& item : previous) before.emplace(item.Source, &item);
    QRect changed;
    for (const DrawItem& now : drawList_) {
        const auto found = before.find(now.Source);
        if (found == before.end()) {
            if (now.Changed) changed |= now.Bounds;
            continue;
        }
        const DrawItem& was = *found->second;
        const bool same = !now.Changed && now.Opacity == was.Opacity &&
                          IsSlid(was.Place.ToPixels, now.Place.ToPixels, slide) &&
                          IsSlid(was.Place.SceneToPixels, now.Place.SceneToPixels, slide);
        if (!same) changed |= was.Bounds.translated(slide) | now.Bounds;
        before.erase(found);
    }
    // Gone from view, or gone altogether.
    for (const auto& [source, was] : before) changed |= was->Bounds.translated(slide);
    const QRect view = ViewRect();
    const QRegion stale = (QRegion{view} - QRegion{view.translated(slide)}) + (changed & view);
    if (AreaOf(stale) > MOST_STALE_AFTER_SLIDE * view.width() * view.height()) return std::nullopt;
    return stale;
}

void Scene::PaintFrame(QPainter& painter, qint64 sharpeningNanoseconds) {
    density_ = ScaleX(painter.deviceTransform());
    const QRect area = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : ViewRect();
    const auto firstAbove = std::ranges::lower_bound(drawList_, poolOrder_, {}, &DrawItem::Order);
    Sharpening sharpening{.BudgetNanoseconds = sharpeningNanoseconds};
    QSemaphore painted;
    const auto paint = [&] {
        painter.fillRect(area, background_);
        PaintItems(painter, area, {drawList_.begin(), firstAbove}, sharpening);
        painted.release();
    };
    if (firstAbove == drawList_.begin() || !QThreadPool::globalInstance()->tryStart(paint)) paint();
    painted.acquire();
    PaintItems(painter, area, {firstAbove, drawList_.end()}, sharpening);
    // Queued, as a view may paint outside the main thread.
    if (sharpening.Unfinished) QMetaObject::invokeMethod(this, &Scene::SharpenFurther, Qt::QueuedConnection);
}

// Unless a new zoom has begun in the meantime, which stretches every picture again.
void Scene::SharpenFurther() {
    if (zooming_) return;
    repaintAll_ = true;
    Invalidate();
}

void Scene::PaintItems(QPainter& painter, QRect area, std::span<const DrawItem> items, Sharpening& sharpening) {
    Canvas canvas{painter, pictures_, zooming_, &sharpening};
    for (const DrawItem& item : items) {
        if (!item.Bounds.intersects(area)) continue;
        painter.setOpacity(item.Opacity);
        item.Source->Paint(canvas, item.Place);
    }
}

// Painted on a single pixel, with the pictures listed instead of made. A zoom that is still under way, such as the
// camera's refit to a turned screen, ends here: its stretched copies are what a view shows only until the view's
// timer sharpens them, and that may ring before the next frame. So the pictures listed are the sharp ones.
void Scene::PreparePictures() {
    zooming_ = false;
    PrepareFrame();
    QImage pixel{QSize{1, 1} * density_, QImage::Format_ARGB32_Premultiplied};
    pixel.setDevicePixelRatio(density_);
    QPainter painter{&pixel};
    painter.setClipRect(ViewRect());  // what the nodes take to be in view
    Sharpening unlimited;
    pictures_.StartListing();
    PaintItems(painter, ViewRect(), drawList_, unlimited);
    pictures_.MakeListed();
    repaintAll_ = true;  // the view has missed the changes that this frame took up
    Invalidate();
}

QImage Scene::Render() {
    zooming_ = false;
    PrepareFrame();
    QImage image{ViewRect().size(), QImage::Format_RGB32};
    QPainter painter{&image};
    PaintFrame(painter, std::numeric_limits<qint64>::max());
    Sharpen();  // a view has missed the changes that this frame took up
    return image;
}

}  // namespace varnholt
