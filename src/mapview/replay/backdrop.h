#pragma once

#include <QImage>
#include <QStringList>

#include "mapview/replay/actors/battlefield.h"
#include "mapview/replay/script.h"

namespace varnholt {

Waters WatersOf(const ReplayScript& script);

// The ground and the sea. Its thousands of shapes are too many to draw in every frame, so the part that the replay
// visits is drawn once, when it is first seen.
class Backdrop : public Node {
public:
    explicit Backdrop(const ReplayScript& script);

    // The lowest first.
    const QStringList& Pictures() const { return pictures_; }
    // What the camera will see, and from how close at most.
    void Cover(const QRectF& area, double pixelsPerUnit);

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;

private:
    void Rasterise(double density);
    void KeepStill(const Canvas& canvas, QSizeF view);

    QStringList pictures_;
    QColor overcast_{Qt::transparent};
    QRectF area_;
    double pixelsPerUnit_ = 1;
    QImage image_;
    // While the camera stands still, its view is kept at the right size and merely copied.
    QRectF lastPlace_;
    QImage still_;
};

// What shows the height at which air combat is fought, around that point.
Node& AddClouds(Node& parent, QPointF centre, Random& dice);

// Rain or snow over the whole view, or nothing in fair weather.
void AddWeather(Node& parent, const ReplayScript& script);

}  // namespace varnholt
