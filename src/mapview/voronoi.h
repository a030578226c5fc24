#pragma once

#include <QPolygonF>
#include <vector>

namespace varnholt {

// The ground that is nearer to one site than to any other. Its corners run anticlockwise, with y up.
struct VoronoiCell {
    static constexpr int NO_NEIGHBOUR = -1;

    QPolygonF Corners;
    std::vector<int> Neighbours;  // The site beyond the edge that starts at each corner.
};

// One cell for each site. The sites must lie within the bounds, which the cells cover and overlap. Of several sites on
// one point the first takes the cell.
std::vector<VoronoiCell> VoronoiCells(const QPolygonF& sites, const QRectF& bounds);

}  // namespace varnholt
