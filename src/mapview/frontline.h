#pragma once

#include <QImage>
#include <future>
#include <map>

#include "mapview/forces.h"
#include "mapview/land_mask.h"
#include "mapview/line_bundle.h"
#include "mapview/voronoi.h"
#include "platform/scene/sprite.h"

namespace varnholt {

// Tints the ground in the colour of the side that holds the nearest place, and draws the line where the sides meet.
// Land is shared out only among the places that stand on it, so that an island's place claims no shore across the
// water; an island with no place goes whole to the place nearest to it, and a shore that a place reaches only across
// a bay goes to the territory beside it on the same land, or stays clear when none borders it. Both stop at the coast,
// and give out far from any place. Ocean zones have no holder and so play no part. The shares are held as runs of the
// texels of each row.
class TerritoryShading : public Node {
public:
    TerritoryShading(const LocationManager& map, LandMask land);

    void ShowHolders(const LocationManager& map, const PerLocation<MarkerState>& states);
    void SetTraditional(bool traditional);
    void SetLineWeight(double weight);

    // Transparent outside the shaded area.
    QColor TintAt(QPointF position) const;
    // As drawn, north up, over the area.
    const QImage& Tint() const { return tint_.Image(); }
    QRectF TintArea() const { return area_; }
    // The stretches between two places at war, each with the communist side on its left.
    const std::vector<QLineF>& Front() const { return front_; }

private:
    struct Holding {
        Side Team;
        bool InWar;

        bool operator==(const Holding&) const = default;
    };

    void MeasureFade(const QRectF& places);
    void DivideTheLand();
    void AwaitDivision();
    // The texels that the cells cover, as runs of each row of the box, each in the number of its site.
    std::vector<std::vector<Run>> CellRows(const std::vector<VoronoiCell>& cells, const std::vector<int>& sites,
                                           QRect box) const;
    // Of each land mass with no place on it, the place nearest to any part of it.
    std::map<int, int> NearestToIslands(const RowRuns& ground, const std::vector<bool>& placed) const;
    // Of a site's cell on one land mass.
    struct Piece {
        int Owner;
        int Landmass;
        bool Island;  // The land mass has no place of its own.
    };

    // The pieces are runs of one site's cell on one land mass, each in the number of its kind. A cell that reaches
    // across the water onto a shore of its land that it does not reach by land gives that shore to the territory that
    // borders it there most.
    void HandOverStrays(const RowRuns& pieces, const std::vector<Piece>& kinds);
    // The pieces of a border between two sites' cells, the one's on its left, along which the ground on either side
    // is still theirs: none that runs round ground handed over, or through ground that went to another.
    std::vector<QLineF> BetweenTheTerritories(const QLineF& line, int left, int right) const;
    QImage FadeMask() const;
    QImage Cover() const;
    void PaintTint();
    void TraceBorders();

    LandMask land_;
    std::vector<int> locations_;  // The index of each site's location.
    QPolygonF sites_;
    std::vector<int> landmasses_;     // That of each site.
    std::vector<VoronoiCell> cells_;  // Among the sites on the same land mass.
    RowRuns owners_;                  // The site that holds each texel of the tint.
    RowRuns strays_;                  // Texels handed over from a cell that reached across the water.
    std::vector<Holding> holdings_;
    std::vector<QLineF> front_;
    // The tint is full up to the one distance from a place and gone beyond the other.
    double fullReach_ = 0;
    double fadedReach_ = 0;
    bool traditional_ = false;
    QRectF area_;
    QSize texels_;  // Of the tint, and of the shares of the land.
    QImage cover_;  // Of one byte a texel: how much of the tint shows.
    Texture& tint_;
    LineBundle& quietBorders_;
    LineBundle& frontLine_;
    // The land is shared out while the cover is drawn and the rest of the map is laid out, and what reads the shares
    // waits for them. Last, so that it is done before the rest goes.
    std::future<void> division_;
};

}  // namespace varnholt
