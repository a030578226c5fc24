/*
 * Draws shapes, lines and fading trails with smoothed edges. Geometry is first mapped to pixels
 * and then stroked, so pen widths are in pixels and MinPixels holds at every zoom. Bounds and
 * Paint derive the stroke from the same PixelWidth, which keeps the painted area and the announced
 * one in step. A Trail gathers its points in Advance and keeps them in scene axes, so they stay
 * behind when the node moves.
 */
#include "platform/scene/line.h"

#include <QLineF>
#include <algorithm>

#include "platform/scene/canvas.h"

namespace varnholt {
namespace {

double PixelWidth(const Stroke& stroke, const Placement& place) {
    return std::max(stroke.Width * ScaleX(place.ToPixels), stroke.MinPixels);
}

QPen PenOf(const Stroke& stroke, const Placement& place) {
    if (stroke.Colour.alpha() == 0) return Qt::NoPen;
    return {stroke.Colour, PixelWidth(stroke, place), stroke.Dashes, Qt::FlatCap, Qt::BevelJoin};
}

// Half of a stroke lies outside its path: a width of 0.5 at 12 pixels to the unit is 6 pixels,
// which adds 3 on each side.
QRectF Widened(const QRectF& pixels, const Stroke& stroke, const Placement& place) {
    return pixels + QMarginsF{1, 1, 1, 1} * (PixelWidth(stroke, place) / 2);
}

// Smooths edges for as long as it lives. Left on, smoothing would slow down every picture drawn afterwards.
class SmoothPainter {
public:
    explicit SmoothPainter(Canvas& canvas) : painter_{canvas.Painter()} {
        painter_.setRenderHint(QPainter::Antialiasing);
    }
    ~SmoothPainter() { painter_.setRenderHint(QPainter::Antialiasing, false); }
    QPainter* operator->() { return &painter_; }

private:
    QPainter& painter_;
};

// The outline of a line of varying width: out along one side and back along the other.
QPolygonF Ribbon(const QPolygonF& points, const std::vector<double>& factors, double width) {
    const qsizetype count = points.size();
    QPolygonF outline(2 * count);
    for (qsizetype i = 0; i < count; ++i) {
        const QLineF course{points[std::max<qsizetype>(i - 1, 0)], points[std::min(i + 1, count - 1)]};
        // Dividing by the length turns the course into a unit vector. From (0,0) to (10,0) with
        // factor 1 and width 4, reach is 0.2 and side is (0,2), so the ribbon is 4 wide. Where
        // both neighbours coincide there is no direction, and the width drops to 0 instead of
        // dividing by zero.
        const double reach = course.length() > 0 ? factors[i] * width / 2 / course.length() : 0;
        const QPointF side = QPointF{-course.dy(), course.dx()} * reach;
        outline[i] = points[i] + side;
        outline[2 * count - 1 - i] = points[i] - side;
    }
    return outline;
}

}  // namespace

QRectF Shape::Bounds(const Placement& place) const {
    return path_.isEmpty() ? QRectF{} : Widened(place.ToPixels.mapRect(path_.controlPointRect()), outline_, place);
}

void Shape::Paint(Canvas& canvas, const Placement& place) {
    SmoothPainter painter{canvas};
    painter->setPen(PenOf(outline_, place));
    painter->setBrush(fill_.alpha() > 0 ? QBrush{fill_} : QBrush{});
    painter->drawPath(place.ToPixels.map(path_));
}

QRectF Line::Bounds(const Placement& place) const {
    return points_.size() < 2 ? QRectF{} : Widened(place.ToPixels.mapRect(points_.boundingRect()), stroke_, place);
}

void Line::Paint(Canvas& canvas, const Placement& place) {
    SmoothPainter painter{canvas};
    const QPolygonF pixels = place.ToPixels.map(points_);
    // Factors count only when there is one for each point; with any other number the line keeps an
    // even width.
    if (std::ssize(widthFactors_) == points_.size()) {
        painter->setPen(PenOf({.Colour = edgeColour_}, place));
        painter->setBrush(stroke_.Colour);
        // In a sharp bend the ribbon can overlap itself, and the odd-even rule would leave holes
        // there.
        painter->drawPolygon(Ribbon(pixels, widthFactors_, PixelWidth(stroke_, place)), Qt::WindingFill);
    } else {
        painter->setPen({stroke_.Colour, PixelWidth(stroke_, place), stroke_.Dashes, Qt::FlatCap, Qt::BevelJoin});
        painter->drawPolyline(pixels);
    }
}

void Trail::Advance(float seconds) {
    // Asked for before old marks are dropped, so that the frame in which the last of them vanish
    // is still redrawn.
    if (!marks_.empty()) Touch();
    // All marks age alike and new ones join at the back, so the oldest is in front and expiry need
    // only look there.
    for (Mark& mark : marks_) mark.Age += seconds;
    while (!marks_.empty() && marks_.front().Age >= seconds_) marks_.pop_front();
    if (emitting_) marks_.push_back({WorldPosition(), 0});
}

QRectF Trail::Bounds(const Placement& place) const {
    if (marks_.size() < 2) return {};
    QPolygonF points;
    for (const Mark& mark : marks_) points << mark.Position;
    return Widened(place.SceneToPixels.mapRect(points.boundingRect()), stroke_, place);
}

void Trail::Paint(Canvas& canvas, const Placement& place) {
    SmoothPainter painter{canvas};
    const double opacity = painter->opacity();
    painter->setPen(PenOf(stroke_, place));
    for (size_t i = 1; i < marks_.size(); ++i) {
        // A piece fades by its older end: at age 0.5 of 2 seconds it keeps 0.75 of the node's
        // opacity.
        painter->setOpacity(opacity * (1 - marks_[i - 1].Age / seconds_));
        painter->drawLine(place.SceneToPixels.map(QLineF{marks_[i - 1].Position, marks_[i].Position}));
    }
}

}  // namespace varnholt
