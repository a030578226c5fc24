#include "mapview/voronoi.h"

#include <QLineF>
#include <algorithm>

#include "base/numbers.h"

namespace varnholt {
namespace {

// What is left of the cell on its own side of the line halfway to the rival.
VoronoiCell CutBack(const VoronoiCell& cell, QPointF site, QPointF rival, int rivalIndex) {
    const auto beyond = [&](QPointF point) { return QPointF::dotProduct(point - (site + rival) / 2, rival - site); };
    VoronoiCell kept;
    const auto keep = [&](QPointF corner, int neighbour) {
        kept.Corners << corner;
        kept.Neighbours.push_back(neighbour);
    };
    for (int i = 0; i < Count(cell.Corners); ++i) {
        const QLineF edge{cell.Corners[i], cell.Corners[(i + 1) % Count(cell.Corners)]};
        const double start = beyond(edge.p1());
        const double end = beyond(edge.p2());
        if (start <= 0) keep(edge.p1(), cell.Neighbours[i]);
        if ((start <= 0) != (end <= 0)) {
            keep(edge.pointAt(start / (start - end)), start <= 0 ? rivalIndex : cell.Neighbours[i]);
        }
    }
    return kept;
}

double Radius(const VoronoiCell& cell, QPointF site) {
    double radius = 0;
    for (const QPointF corner : cell.Corners) radius = std::max(radius, QLineF{site, corner}.length());
    return radius;
}

VoronoiCell CellOf(int index, const QPolygonF& sites, const QRectF& bounds) {
    const QPointF site = sites[index];
    VoronoiCell cell{QPolygonF{{bounds.topLeft(), bounds.topRight(), bounds.bottomRight(), bounds.bottomLeft()}},
                     std::vector(4, VoronoiCell::NO_NEIGHBOUR)};
    double radius = Radius(cell, site);
    for (int rival = 0; rival < Count(sites); ++rival) {
        const double distance = QLineF{site, sites[rival]}.length();
        if (distance == 0 && rival < index) return {};
        if (distance == 0 || distance > 2 * radius) continue;
        cell = CutBack(cell, site, sites[rival], rival);
        radius = Radius(cell, site);
    }
    return cell;
}

}  // namespace

std::vector<VoronoiCell> VoronoiCells(const QPolygonF& sites, const QRectF& bounds) {
    std::vector<VoronoiCell> cells;
    for (int i = 0; i < Count(sites); ++i) cells.push_back(CellOf(i, sites, bounds));
    return cells;
}

}  // namespace varnholt
