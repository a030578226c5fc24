#pragma once

#include <QImage>

#include "mapview/forces.h"
#include "mapview/land_mask.h"
#include "mapview/line_bundle.h"
#include "mapview/voronoi.h"
#include "platform/scene/sprite.h"

namespace varnholt {

// Tints the ground in the colour of the side that holds the nearest place, and draws the line where the sides meet.
// Land is shared out only among the places that stand on it, so that an island's place claims no shore across the
// water; an island with no place goes whole to the place nearest to it, and a shore that a place reaches only across
// a bay goes to the territory beside it. Both stop at the coast, and give out far from any place. Ocean zones have no
// holder and so play no part.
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

    // The land mass under each texel of the tint, row by row.
    struct Texels {
        std::vector<int> Landmasses;
        int Width;

        QPoint At(int texel) const { return {texel % Width, texel / Width}; }
        void ForEachOf(int landmass, QRect box, const auto& visit) const {
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (Landmasses[y * Width + x] == landmass) visit(y * Width + x);
                }
            }
        }
    };

    void MeasureFade(const QRectF& places);
    void DivideTheLand();
    // The land masses marked in `placed` have places on them.
    void HandOverStrays(const Texels& ground, const std::vector<bool>& placed);
    // The pieces of the line that do not run round ground handed over.
    std::vector<QLineF> ClearOfStrays(const QLineF& line) const;
    // The site nearest to any part of the land mass, which lies within the box. The cells are those of all the sites.
    int NearestTo(const Texels& ground, int landmass, QRect box, const QImage& allCells) const;
    std::vector<int> LandmassOfEachTexel() const;
    // Each texel of the box in the number of the site whose cell covers it, counted from 1; 0 where none does.
    QImage NumberedCells(const std::vector<VoronoiCell>& cells, const std::vector<int>& sites, QRect box) const;
    QImage FadeMask() const;
    QImage Cover() const;
    void PaintTint();
    void TraceBorders();

    LandMask land_;
    std::vector<int> locations_;  // The index of each site's location.
    QPolygonF sites_;
    std::vector<int> landmasses_;     // That of each site.
    std::vector<VoronoiCell> cells_;  // Among the sites on the same land mass.
    std::vector<int> owners_;         // The site that holds each texel of the tint, row by row.
    std::vector<bool> strays_;        // Texels handed over from a cell that reached across the water.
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
