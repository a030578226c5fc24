#pragma once

#include <QImage>
#include <QStringList>
#include <future>

#include "mapview/replay/actors/battlefield.h"
#include "mapview/replay/script.h"

namespace varnholt {

Waters WatersOf(const ReplayScript& script);

// The ground and the sea. Its thousands of shapes take several frames to draw, so the part that the replay visits is
// drawn once, in the background, and a small ready-made copy stands in until then.
class Backdrop : public Node {
public:
    explicit Backdrop(const ReplayScript& script);

    // The lowest first.
    const QStringList& Pictures() const { return pictures_; }
    // What the camera will see, and from how close at most.
    void Cover(const QRectF& area, double pixelsPerUnit) { wanted_ = {area, pixelsPerUnit}; }
    bool IsSharp() const { return shown_.Part == wanted_; }

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;
    void Advance(float seconds) override;

private:
    struct Cutting {
        QRectF Area;
        double PixelsPerUnit = 0;

        bool operator==(const Cutting&) const = default;
    };

    struct Sheet {
        Cutting Part;
        QImage Image;
    };

    static Sheet Rasterise(const QStringList& pictures, QColor overcast, const Cutting& part, double density);
    void StartRasterising(double density);
    void KeepStill(const Canvas& canvas, QSizeF view);

    QStringList pictures_;
    QColor overcast_{Qt::transparent};
    Cutting wanted_;
    Sheet preview_;
    Sheet shown_;
    std::future<Sheet> coming_;
    // While the camera stands still, its view is kept at the right size and merely copied.
    QRectF lastPlace_;
    QImage still_;
};

// What shows the height at which air combat is fought, around that point.
Node& AddClouds(Node& parent, QPointF centre, Random& dice);

// Rain or snow over the whole view, or nothing in fair weather.
void AddWeather(Node& parent, const ReplayScript& script);

}  // namespace varnholt
