#pragma once

#include <QPainter>
#include <limits>

#include "platform/scene/picture_cache.h"

namespace varnholt {

// How long a frame may spend making pictures anew at their exact size once a zoom has ended. Those that are left
// are stretched from the copies of the zoom for another frame, so that a view full of pictures does not stall.
struct Sharpening {
    qint64 BudgetNanoseconds = std::numeric_limits<qint64>::max();
    qint64 SpentNanoseconds = 0;
    bool Unfinished = false;
};

// What a node paints with. The painter counts in the view's pixels, and a node leaves it that way.
class Canvas {
public:
    Canvas(QPainter& painter, PictureCache& pictures, bool zooming, Sharpening* sharpening = nullptr);

    QPainter& Painter() { return painter_; }
    PictureCache& Pictures() { return pictures_; }
    bool IsZooming() const { return zooming_; }
    Sharpening* SharpeningOfFrame() const { return sharpening_; }
    // The pixels that are being painted anew. A node that covers much of the view can skip the rest.
    QRectF Area() const;
    // Pixels of the screen to one pixel of the view.
    double Density() const { return density_; }

    // Draws a file's picture over the unit square around the origin of the frame, its top toward +y. An upright picture
    // is made for its exact size and set on whole pixels, which is sharpest and fastest, unless it is to glide.
    void DrawPicture(const QString& source, QRgb tint, const QTransform& frame, bool glides);
    // Stretches an image over the same square.
    void DrawImage(const QImage& image, const QTransform& frame);
    // Copies an image pixel for pixel, its corner on the nearest whole pixel.
    void Stamp(const QImage& image, QPointF topLeft);

private:
    void DrawTile(const QString& source, QRgb tint, const QRectF& area);
    // Null when the frame has no time left for it and the stretched copy will do.
    QImage SharpPicture(const PictureCache::Key& exact, const PictureCache::Key& stepped);

    QPainter& painter_;
    PictureCache& pictures_;
    bool zooming_;
    Sharpening* sharpening_;
    double density_;
};

constexpr QRectF UNIT_SQUARE{-0.5, -0.5, 1, 1};

// The next of a few fixed sizes, so that something growing or shrinking reuses its pictures.
int StepSize(double pixels);

}  // namespace varnholt
