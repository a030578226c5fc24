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
    explicit Shape(const QPainterPath& path = {}, QColor fill = Qt::white, Stroke outline = NO_STROKE)
        : path_{path}, fill_{fill}, outline_{outline} {}

    const QPainterPath& Path() const { return path_; }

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

    const Stroke& Style() const { return stroke_; }
    void SetStyle(const Stroke& stroke) { Change(stroke_, stroke); }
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
    QColor edgeColour_{Qt::transparent};
    std::vector<double> widthFactors_;
};

// The fading track that the node leaves in the scene as it moves.
class Trail : public Node {
public:
    Trail(Stroke stroke, float seconds) : stroke_{stroke}, seconds_{seconds} {}

    float Time() const { return seconds_; }
    void SetTime(float seconds) { seconds_ = seconds; }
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
