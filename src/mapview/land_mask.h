#pragma once

#include <QImage>
#include <QLineF>
#include <vector>

namespace varnholt {

// Tells land from sea, so that what belongs on the ground can stop at the coast. Positions are in map units.
class LandMask {
public:
    // That of the base maps.
    LandMask();
    // The picture covers the area, north up, and is white on land.
    LandMask(const QImage& picture, QRectF area);

    // Clears the sea out of an image that covers `shown`, north up.
    void ClearSea(QImage& image, const QRectF& shown) const;
    // The pieces of the line that lie on land, in its direction.
    std::vector<QLineF> Ashore(const QLineF& line) const;

private:
    bool IsLand(QPointF position) const;

    QImage land_;
    QTransform toPixels_;
};

// From map units to the pixels of an image that covers the area, north up.
QTransform ToImage(const QRectF& area, QSize pixels);

}  // namespace varnholt
