#include "mapview/marker_layout.h"

#include <QHash>
#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"
#include "mapview/map_look.h"

namespace varnholt {
namespace {

constexpr double FULL_DETAIL_SPREAD = 75;
constexpr double DETAIL_EXPONENT = 0.42;
constexpr double GREATEST_DETAIL = 1.35;
constexpr double LEAST_DETAIL = 0.3;
// From these spreads on, a part that finds no free spot is drawn over its neighbours rather than left out.
constexpr double ALL_FORCES_SPREAD = 36;
constexpr double EVERYTHING_SPREAD = 130;
// Seen from farther off than this, question marks and village names would only bury the map.
constexpr double MINOR_DETAIL_SPREAD = 22;

constexpr std::array FORCES_SCALES{1.35, 1.15, 0.95, 0.8, 0.65};
// Counters tell more than icons, and so shrink later.
constexpr double FORCES_HEAD_START = 0.2;
constexpr double FINGER_REACH = 26;

// Directions from the icon, in the order of preference.
constexpr QPointF ON_TOP[] = {{0, 1}};
constexpr QPointF FORCES_SPOTS[] = {{0.5, 1}, {-0.5, 1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {0, -1}};
constexpr QPointF NAME_SPOTS[] = {{0, -1},    {1, 0},   {-1, 0},   {0, 1},  {0.5, -1}, {-0.5, -1}, {1, -0.5},
                                  {-1, -0.5}, {1, 0.5}, {-1, 0.5}, {1, -1}, {-1, -1},  {1, 1},     {-1, 1}};
constexpr std::array NAME_SCALES{1.0, 0.85};

// The rectangles handed out so far, filed in squares so that a search meets only its neighbours.
class TakenRoom {
public:
    bool IsFree(const QRectF& wanted) const {
        bool free = true;
        ForSquaresUnder(wanted, [&](QPoint square) {
            const auto found = taken_.constFind(square);
            if (!free || found == taken_.end()) return;
            free = std::ranges::none_of(*found, [&](const QRectF& box) { return box.intersects(wanted); });
        });
        return free;
    }

    void Take(const QRectF& box) {
        ForSquaresUnder(box, [&](QPoint square) { taken_[square].push_back(box); });
    }

private:
    static constexpr double SQUARE = 64;

    static void ForSquaresUnder(const QRectF& box, const auto& visit) {
        for (int x = FloorToInt(box.left() / SQUARE); x <= FloorToInt(box.right() / SQUARE); ++x) {
            for (int y = FloorToInt(box.top() / SQUARE); y <= FloorToInt(box.bottom() / SQUARE); ++y)
                visit(QPoint{x, y});
        }
    }

    QHash<QPoint, std::vector<QRectF>> taken_;
};

struct Entry {
    LocationMarker* Marker;
    QPointF Centre;
    MarkerLayout Layout;

    double Radius() const { return Marker->IconDiameter() * Layout.IconScale / 2; }

    QRectF Beside(QPointF direction, QSizeF size) const {
        // Off a corner the round icon leaves more room.
        const double gap = Radius() * (direction.manhattanLength() > 1 ? 0.72 : 1);
        const QPointF centre{direction.x() * (gap + size.width() / 2), direction.y() * (gap + size.height() / 2)};
        return {centre - QPointF{size.width(), size.height()} / 2, size};
    }
};

class Planner {
public:
    explicit Planner(double spread) : spread_{spread}, detail_{DetailScale(spread)} {}

    Entry PlaceIcon(LocationMarker& marker) {
        const Entry entry{&marker, marker.Position() * spread_, {.IconScale = detail_}};
        room_.Take(Padded({entry.Centre, entry.Centre}, entry.Radius() * 0.7));
        return entry;
    }

    // Better small and on top of their own icon, where the eye looks for them, than large and beside it.
    void PlaceForces(Entry& entry, bool insist) {
        if (!entry.Layout.Forces.isNull() || entry.Marker->ForcesSize(1).isEmpty()) return;
        if (FitForces(entry, ON_TOP) || FitForces(entry, FORCES_SPOTS) || !insist) return;
        entry.Layout.Forces = Claim(entry, ON_TOP, entry.Marker->ForcesSize(entry.Layout.ForcesScale), true);
    }

    void PlaceName(Entry& entry, bool insist) {
        for (const double scale : NAME_SCALES) {
            if (!entry.Layout.Name.isNull()) return;
            entry.Layout.NameScale = scale;
            entry.Layout.Name =
                Claim(entry, NAME_SPOTS, entry.Marker->NameSize() * scale, insist && scale == NAME_SCALES.back());
        }
    }

private:
    // Tries ever smaller counters, and leaves the scale at the last one tried.
    bool FitForces(Entry& entry, std::span<const QPointF> spots) {
        for (const double scale : FORCES_SCALES) {
            if (scale > detail_ + FORCES_HEAD_START && scale != FORCES_SCALES.back()) continue;
            entry.Layout.ForcesScale = scale;
            entry.Layout.Forces = Claim(entry, spots, entry.Marker->ForcesSize(scale), false);
            if (!entry.Layout.Forces.isNull()) return true;
        }
        return false;
    }

    QRectF Claim(const Entry& entry, std::span<const QPointF> spots, QSizeF size, bool insist) {
        auto spot = std::ranges::find_if(spots, [&](QPointF direction) {
            return room_.IsFree(entry.Beside(direction, size).translated(entry.Centre));
        });
        if (spot == spots.end() && !insist) return {};
        const QRectF box = entry.Beside(spot == spots.end() ? spots.front() : *spot, size);
        room_.Take(box.translated(entry.Centre));
        return box;
    }

    double spread_;
    double detail_;
    TakenRoom room_;
};

}  // namespace

double DetailScale(double spread) {
    return std::clamp(std::pow(spread / FULL_DETAIL_SPREAD, DETAIL_EXPONENT), LEAST_DETAIL, GREATEST_DETAIL);
}

void LayOutMarkers(std::span<LocationMarker* const> markers, double spread, bool showNames,
                   const LocationMarker* selected) {
    Planner planner{spread};
    std::vector<Entry> entries;
    for (LocationMarker* marker : markers) entries.push_back(planner.PlaceIcon(*marker));
    const auto sortBy = [&](int (LocationMarker::*rank)() const) {
        std::ranges::stable_sort(entries, std::greater{}, [&](const Entry& entry) { return (entry.Marker->*rank)(); });
    };
    const bool everything = spread >= EVERYTHING_SPREAD;
    const bool minorDetail = spread >= MINOR_DETAIL_SPREAD;

    sortBy(&LocationMarker::Prominence);
    for (Entry& entry : entries) {
        if (showNames && entry.Marker->IsMajor()) planner.PlaceName(entry, everything);
    }
    sortBy(&LocationMarker::Men);
    for (Entry& entry : entries) {
        if (entry.Marker->HasKnownForces()) planner.PlaceForces(entry, spread >= ALL_FORCES_SPREAD);
    }
    // Still by strength: the places that the reports will name are those where the armies stand.
    for (Entry& entry : entries) {
        if (showNames && minorDetail) planner.PlaceName(entry, everything);
    }
    // A place that lost its question mark would look known to be empty.
    for (Entry& entry : entries) {
        if (minorDetail) planner.PlaceForces(entry, spread >= ALL_FORCES_SPREAD);
    }
    // Last, so that selecting a place never shuffles its neighbours.
    for (Entry& entry : entries) {
        if (entry.Marker == selected) planner.PlaceForces(entry, true);
        if (entry.Marker == selected && showNames) planner.PlaceName(entry, true);
        entry.Marker->SetLayout(entry.Layout);
    }
}

int MarkerAt(std::span<LocationMarker* const> markers, QPointF position, double spread) {
    enum Hit { ON_ICON, ON_PART, NEAR, MISSED };
    std::pair best{MISSED, 0.0};
    int found = -1;
    for (int i = 0; i < Count(markers); ++i) {
        const MarkerLayout& layout = markers[i]->Layout();
        const QPointF offset = (position - markers[i]->Position()) * spread;
        const double distance = QLineF{{}, offset}.length();
        Hit hit = distance <= FINGER_REACH ? NEAR : MISSED;
        if (layout.Forces.contains(offset) || layout.Name.contains(offset)) hit = ON_PART;
        if (distance <= markers[i]->IconDiameter() * layout.IconScale / 2) hit = ON_ICON;
        if (std::pair{hit, distance} < best) {
            best = {hit, distance};
            found = i;
        }
    }
    return found;
}

}  // namespace varnholt
