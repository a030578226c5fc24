#pragma once

#include <QImage>
#include <QLineF>
#include <memory>
#include <vector>

namespace varnholt {

// Tells land from sea, and one island from another, so that what belongs on the ground can stop at the coast.
// Positions are in map units.
class LandMask {
public:
    static constexpr int SEA = -1;
    static constexpr int ANY_LAND = -2;

    // That of the base maps.
    LandMask();
    // The picture covers the area, north up, and is white on land.
    LandMask(const QImage& picture, QRectF area);

    // Clears the sea out of an image that covers `shown`, north up.
    void ClearSea(QImage& image, const QRectF& shown) const;
    // The pieces of the line that lie on land, or on the one land mass, in its direction.
    std::vector<QLineF> Ashore(const QLineF& line, int landmass = ANY_LAND) const;

    // Ground joined by land has one number, from 0 up; `SEA` at sea and off the picture.
    int LandmassAt(QPointF position) const;
    // Those at the centres of the cells of a grid over the area, north up, row by row.
    std::vector<int> LandmassesOver(const QRectF& area, QSize grid) const;
    // A harbour's marker may stand just offshore: that of the nearest land within reach, if there is none here.
    int LandmassNear(QPointF position, double reach) const;

private:
    bool IsLand(QPointF position) const { return LandmassAt(position) != SEA; }
    QPoint PixelOf(QPointF position) const;

    QImage land_;
    QTransform toPixels_;
    // Row by row, as the picture. Shared, as the copies of a mask never change.
    std::shared_ptr<const std::vector<int>> landmasses_;
};

// From map units to the pixels of an image that covers the area, north up.
QTransform ToImage(const QRectF& area, QSize pixels);

}  // namespace varnholt
