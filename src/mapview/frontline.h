#pragma once

#include <QImage>

#include "mapview/forces.h"
#include "mapview/land_mask.h"
#include "mapview/line_bundle.h"
#include "mapview/voronoi.h"
#include "platform/scene/sprite.h"

namespace varnholt {

// Tints the ground in the colour of the side that holds the nearest place, and draws the line where the sides meet.
// Both stop at the coast, and give out far from any place. Ocean zones have no holder and so play no part.
class VoronoiRegions : public Node {
public:
    VoronoiRegions(const LocationManager& map, LandMask land);

    void DisplayVoronoiDiagram(const LocationManager& map, const PerLocation<MarkerState>& states);
    void SetTraditional(bool traditional);
    void SetLineWeight(double weight);

    // Transparent outside the shaded area.
    QColor TintAt(QPointF position) const;
    // The stretches between two places at war, each with the communist side on its left.
    const std::vector<QLineF>& Front() const { return front_; }

private:
    struct Holding {
        Side Team;
        bool InWar;

        bool operator==(const Holding&) const = default;
    };

    void MeasureFade(const QRectF& places);
    QImage FadeMask() const;
    QImage Cover() const;
    void PaintTint();
    void TraceBorders();

    LandMask land_;
    std::vector<int> locations_;  // The index of each site's location.
    QPolygonF sites_;
    std::vector<VoronoiCell> cells_;
    std::vector<Holding> holdings_;
    std::vector<QLineF> front_;
    // The tint is full up to the one distance from a place and gone beyond the other.
    double fullReach_ = 0;
    double fadedReach_ = 0;
    bool traditional_ = false;
    QRectF area_;
    QImage cover_;  // Its alpha tells how much of the tint shows.
    Texture& tint_;
    LineBundle& quietBorders_;
    LineBundle& frontLine_;
};

}  // namespace varnholt
