#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <deque>
#include <vector>

#include "platform/scene/node.h"

namespace varnholt {

struct Stroke {
    QColor Colour = Qt::white;
    double Width = 0;      // in the node's units
    double MinPixels = 1;  // it is never thinner on screen; with no Width, this is its width at every zoom
    Qt::PenStyle Dashes = Qt::SolidLine;

    bool operator==(const Stroke&) const = default;
};

constexpr Stroke NO_STROKE{.Colour = QColor{0, 0, 0, 0}};

// A path that is filled, outlined, or both.
class Shape : public Node {
public:
    explicit Shape(QPainterPath path = {}, QColor fill = Qt::white, Stroke outline = NO_STROKE)
        : path_{std::move(path)}, fill_{fill}, outline_{outline} {}

    const QPainterPath& Path() const { return path_; }
    void SetPath(const QPainterPath& path) { Change(path_, path); }
    void SetFill(QColor fill) { Change(fill_, fill); }
    void SetOutline(const Stroke& outline) { Change(outline_, outline); }

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;

private:
    QPainterPath path_;
    QColor fill_;
    Stroke outline_;
};

// A line through points. Its width may vary from point to point, which also makes it an arrow.
class Line : public Node {
public:
    explicit Line(QPolygonF points = {}, Stroke stroke = {}) : points_{std::move(points)}, stroke_{stroke} {}

    const QPolygonF& Points() const { return points_; }
    void SetPoints(const QPolygonF& points) { Change(points_, points); }
    const Stroke& Style() const { return stroke_; }
    void SetStyle(const Stroke& stroke) { Change(stroke_, stroke); }
    void SetColour(QColor colour) { Change(stroke_.Colour, colour); }
    // The colour blends into this one toward the last point.
    void SetEndColour(QColor colour) { Change(endColour_, colour); }
    // One factor from 0 to 1 on the width for each point.
    void SetWidthFactors(const std::vector<double>& factors) { Change(widthFactors_, factors); }
    // A hairline around a line that has width factors.
    void SetEdgeColour(QColor colour) { Change(edgeColour_, colour); }

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;

private:
    QPolygonF points_;
    Stroke stroke_;
    QColor endColour_;
    QColor edgeColour_{Qt::transparent};
    std::vector<double> widthFactors_;
};

// The fading track that the node leaves in the scene as it moves.
class Trail : public Node {
public:
    Trail(Stroke stroke, float seconds) : stroke_{stroke}, seconds_{seconds} {}

    float Time() const { return seconds_; }
    void SetTime(float seconds) { seconds_ = seconds; }
    bool IsEmitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;
    void Advance(float seconds) override;

private:
    struct Mark {
        QPointF Position;
        float Age;
    };

    Stroke stroke_;
    float seconds_;
    bool emitting_ = true;
    std::deque<Mark> marks_;
};

}  // namespace varnholt
