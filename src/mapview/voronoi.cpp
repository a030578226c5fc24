#include "mapview/voronoi.h"

#include <set>

#include <boost/polygon/voronoi.hpp>

#include "base/numbers.h"
#include "mapview/map_look.h"

namespace varnholt {
namespace {

using Diagram = boost::polygon::voronoi_diagram<double>;

// The sweep is exact because it takes whole numbers. One step is a few metres.
constexpr double STEPS_PER_UNIT = 10'000;

class Sweep {
public:
    void Add(QPointF point, int site) {
        const std::pair steps{RoundToInt(point.x() * STEPS_PER_UNIT), RoundToInt(point.y() * STEPS_PER_UNIT)};
        if (!taken_.insert(steps).second) return;
        builder_.insert_point(steps.first, steps.second);
        sites_.push_back(site);
    }

    void Fill(std::vector<VoronoiCell>& cells) {
        Diagram diagram;
        builder_.construct(&diagram);
        for (const Diagram::cell_type& cell : diagram.cells()) {
            if (SiteOf(cell) != VoronoiCell::NO_NEIGHBOUR) cells[SiteOf(cell)] = Outline(cell);
        }
    }

private:
    int SiteOf(const Diagram::cell_type& cell) const { return sites_[cell.source_index()]; }

    VoronoiCell Outline(const Diagram::cell_type& cell) const {
        VoronoiCell outline;
        const Diagram::edge_type* edge = cell.incident_edge();
        do {
            outline.Corners << QPointF{edge->vertex0()->x(), edge->vertex0()->y()} / STEPS_PER_UNIT;
            outline.Neighbours.push_back(SiteOf(*edge->twin()->cell()));
            edge = edge->next();
        } while (edge != cell.incident_edge());
        return outline;
    }

    boost::polygon::default_voronoi_builder builder_;
    std::set<std::pair<int, int>> taken_;
    std::vector<int> sites_;  // In the order in which the builder was given them.
};

}  // namespace

std::vector<VoronoiCell> VoronoiCells(const QPolygonF& sites, const QRectF& bounds) {
    Sweep sweep;
    for (int site = 0; site < Count(sites); ++site) sweep.Add(sites[site], site);
    // Four outposts close the outermost cells. They stand too far off to claim anything within the bounds.
    for (const QPointF outpost : QPolygonF{Padded(bounds, bounds.width() + bounds.height() + 1)})
        sweep.Add(outpost, VoronoiCell::NO_NEIGHBOUR);
    std::vector<VoronoiCell> cells(sites.size());
    sweep.Fill(cells);
    return cells;
}

}  // namespace varnholt
