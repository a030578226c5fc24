#include "mapview/marker_layout.h"

#include <QHash>
#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "base/numbers.h"
#include "mapview/map_look.h"

namespace varnholt {
namespace {

constexpr double FULL_DETAIL_SPREAD = 75;
constexpr double DETAIL_EXPONENT = 0.42;
constexpr double GREATEST_DETAIL = 1.35;
constexpr double LEAST_DETAIL = 0.3;
// From this spread on, counters that find no free spot are drawn over their neighbours' icons and counters rather than
// left out, and names make way for them.
constexpr double ALL_FORCES_SPREAD = 36;
// Seen from farther off than this, question marks and village names would only bury the map.
constexpr double MINOR_DETAIL_SPREAD = 22;

// Any smaller, and the size marks could not be read.
constexpr std::array FORCES_SCALES{1.35, 1.15, 0.95, 0.8};
// Counters tell more than icons, and so shrink later.
constexpr double FORCES_HEAD_START = 0.2;
constexpr double FINGER_REACH = 26;
// Half the width of an arrow's shaft, in interface units.
constexpr double ARROW_REACH = 5;

// Directions from the icon, in the order of preference.
constexpr QPointF ON_TOP[] = {{0, 1}};
constexpr QPointF FORCES_SPOTS[] = {{0.5, 1}, {-0.5, 1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {0, -1}};
constexpr QPointF NAME_SPOTS[] = {{0, -1},    {1, 0},   {-1, 0},   {0, 1},  {0.5, -1}, {-0.5, -1}, {1, -0.5},
                                  {-1, -0.5}, {1, 0.5}, {-1, 0.5}, {1, -1}, {-1, -1},  {1, 1},     {-1, 1}};
constexpr std::array NAME_SCALES{1.0, 0.85};

// What a spot may not lie over.
enum Room : unsigned { ICONS = 1, FORCES = 2, NAMES = 4, ARROWS = 8, ANYTHING = ICONS | FORCES | NAMES | ARROWS };

// Whether a line passes through a box, or touches it.
bool Crosses(const QLineF& line, const QRectF& box) {
    if (box.contains(line.p1()) || box.contains(line.p2())) return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    return std::ranges::any_of(
        edges, [&](const QLineF& edge) { return line.intersects(edge, nullptr) == QLineF::BoundedIntersection; });
}

double SquaredDistance(QPointF a, QPointF b) {
    const QPointF d = a - b;
    return QPointF::dotProduct(d, d);
}

// What has been handed out so far, filed in squares so that a search meets only its neighbours.
class TakenRoom {
public:
    bool IsFree(const QRectF& wanted, unsigned avoided) const {
        bool free = true;
        ForSquaresUnder(wanted, [&](QPoint square) {
            const auto found = squares_.constFind(square);
            if (!free || found == squares_.end()) return;
            free = std::ranges::none_of(
                found->Boxes, [&](const Box& box) { return (box.Kind & avoided) != 0 && box.Area.intersects(wanted); });
        });
        if (!free || (avoided & ARROWS) == 0) return free;
        const QRectF reach = Padded(wanted, ARROW_REACH);
        ForSquaresUnder<ARROW_SQUARE>(wanted, [&](QPoint square) {
            const auto found = arrows_.constFind(square);
            if (!free || found == arrows_.end()) return;
            free = std::ranges::none_of(*found, [&](const QLineF& arrow) { return Crosses(arrow, reach); });
        });
        return free;
    }

    void Take(const QRectF& area, Room kind) {
        ForSquaresUnder(area, [&](QPoint square) { squares_[square].Boxes.push_back({area, kind}); });
    }

    void Give(const QRectF& area, Room kind) {
        ForSquaresUnder(area, [&](QPoint square) {
            std::vector<Box>& boxes = squares_[square].Boxes;
            const auto found =
                std::ranges::find_if(boxes, [&](const Box& box) { return box.Kind == kind && box.Area == area; });
            if (found != boxes.end()) boxes.erase(found);
        });
    }

    // Filed by steps along its length, so that a long arrow costs no more than the squares that it crosses.
    void TakeArrow(const QLineF& arrow) {
        const int steps = CeilToInt(arrow.length() / (ARROW_SQUARE / 2));
        for (int step = 0; step <= steps; ++step) {
            const QPointF point = arrow.pointAt(steps > 0 ? double(step) / steps : 0);
            ForSquaresUnder<ARROW_SQUARE>(Padded({point, point}, ARROW_SQUARE / 4 + ARROW_REACH), [&](QPoint square) {
                std::vector<QLineF>& arrows = arrows_[square];
                if (arrows.empty() || arrows.back() != arrow) arrows.push_back(arrow);
            });
        }
    }

    void AddIcon(QPointF centre) { squares_[SquareOf(centre)].Icons.push_back(centre); }

    // Whether no other icon lies nearer to the box than its own, so that the eye takes it for that icon's. A row of
    // counters is measured from its middle, a name, which may be long, from its nearest edge.
    bool IsNearest(QPointF own, const QRectF& box, bool fromMiddle) const {
        const auto distance = [&](QPointF icon) {
            if (fromMiddle) return SquaredDistance(icon, box.center());
            return SquaredDistance(
                icon, {std::clamp(icon.x(), box.left(), box.right()), std::clamp(icon.y(), box.top(), box.bottom())});
        };
        const double reach = distance(own);
        bool nearest = true;
        const double corner = std::sqrt(reach);
        ForSquaresUnder(Padded(box, corner), [&](QPoint square) {
            const auto found = squares_.constFind(square);
            if (!nearest || found == squares_.end()) return;
            nearest = std::ranges::none_of(found->Icons, [&](QPointF icon) { return distance(icon) < reach; });
        });
        return nearest;
    }

    // How much farther the nearest other icon lies from the point than its own, searched within that reach.
    double Lead(QPointF own, QPointF point, double reach) const {
        double nearest = reach;
        ForSquaresUnder(Padded({point, point}, reach), [&](QPoint square) {
            const auto found = squares_.constFind(square);
            if (found == squares_.end()) return;
            for (const QPointF icon : found->Icons) {
                if (icon != own) nearest = std::min(nearest, QLineF{icon, point}.length());
            }
        });
        return nearest - QLineF{own, point}.length();
    }

private:
    static constexpr double SQUARE = 64;
    // Arrows are few and long, and so are filed in larger squares.
    static constexpr double ARROW_SQUARE = 256;

    struct Box {
        QRectF Area;
        Room Kind;
    };
    struct Square {
        std::vector<Box> Boxes;
        std::vector<QPointF> Icons;
    };

    template <double SIZE = SQUARE>
    static QPoint SquareOf(QPointF point) {
        return {FloorToInt(point.x() / SIZE), FloorToInt(point.y() / SIZE)};
    }

    template <double SIZE = SQUARE>
    static void ForSquaresUnder(const QRectF& box, const auto& visit) {
        const QPoint first = SquareOf<SIZE>(box.topLeft());
        const QPoint last = SquareOf<SIZE>(box.bottomRight());
        for (int x = first.x(); x <= last.x(); ++x) {
            for (int y = first.y(); y <= last.y(); ++y) visit(QPoint{x, y});
        }
    }

    QHash<QPoint, Square> squares_;
    QHash<QPoint, std::vector<QLineF>> arrows_;
};

struct Entry {
    LocationMarker* Marker;
    QPointF Centre;
    MarkerLayout Layout;
    bool Foremost = false;

    double Radius() const { return Marker->IconDiameter() * Layout.IconScale / 2; }

    QRectF Beside(QPointF direction, QSizeF size) const {
        // Off a corner the round icon leaves more room.
        const double gap = Radius() * (direction.manhattanLength() > 1 ? 0.72 : 1);
        const QPointF centre{direction.x() * (gap + size.width() / 2), direction.y() * (gap + size.height() / 2)};
        return {centre - QPointF{size.width(), size.height()} / 2, size};
    }
};

// How strictly a spot is chosen, from the best to the least bad.
struct Rule {
    unsigned Avoided;
    bool Nearest;
};
// A part first keeps clear of everything, arrows included, and stays nearer to its own icon than to any other.
constexpr Rule CLEAR[] = {{ANYTHING, true}, {ANYTHING & ~ARROWS, true}};
// Counters that should be drawn may then lie over icons, then over other counters, but never over a name, nor
// nearer to a neighbour, who would seem to hold them.
constexpr Rule FORCED_FORCES[] = {{ANYTHING, true}, {ANYTHING & ~ARROWS, true}, {NAMES | FORCES, true}, {NAMES, true}};
// A name that must be drawn may lie over icons, but never over a name or a counter. It may move out farther.
constexpr Rule FORCED_NAME[] = {
    {ANYTHING, true}, {ANYTHING & ~ARROWS, true}, {NAMES | FORCES, true}, {NAMES | FORCES, false}};
constexpr QPointF FAR_NAME_SPOTS[] = {{0, -2}, {0, 2}, {0, -3}, {0, 3}, {0, -4}, {0, 4}};

// How badly a part is needed on the map.
enum class Need { WHERE_THERE_IS_ROOM, WANTED, FOREMOST };

std::span<const Rule> ForcesRules(Need need) {
    if (need == Need::WHERE_THERE_IS_ROOM) return CLEAR;
    return FORCED_FORCES;
}

class Planner {
public:
    explicit Planner(double spread) : spread_{spread}, detail_{DetailScale(spread)} {}

    Entry PlaceIcon(LocationMarker& marker) {
        const Entry entry{&marker, marker.Position() * spread_, {.IconScale = detail_}};
        room_.Take(Padded({entry.Centre, entry.Centre}, entry.Radius() * 0.7), ICONS);
        room_.AddIcon(entry.Centre);
        return entry;
    }

    void PlaceArrow(const QLineF& arrow) { room_.TakeArrow({arrow.p1() * spread_, arrow.p2() * spread_}); }

    // Better small and on top of their own icon, where the eye looks for them, than large and beside it.
    void PlaceForces(Entry& entry, Need need) {
        if (!entry.Layout.Forces.isNull() || entry.Marker->ForcesSize(1).isEmpty()) return;
        for (const Rule& rule : ForcesRules(need)) {
            if (FitForces(entry, ON_TOP, rule) || FitForces(entry, FORCES_SPOTS, rule)) return;
        }
        if (need == Need::FOREMOST) Take(entry, LeastStrayingForces(entry), FORCES);
    }

    // A place's own name may have taken the only spot from which its counters are plainly its own. Then the name
    // moves, or is left out.
    void MakeWayForForces(Entry& entry) {
        if (!entry.Layout.Forces.isNull() || entry.Layout.Name.isNull() || entry.Marker->ForcesSize(1).isEmpty())
            return;
        room_.Give(entry.Layout.Name.translated(entry.Centre), NAMES);
        const MarkerLayout named = std::exchange(entry.Layout, {.IconScale = entry.Layout.IconScale});
        PlaceForces(entry, Need::WANTED);
        if (entry.Layout.Forces.isNull()) {
            entry.Layout = named;
            room_.Take(named.Name.translated(entry.Centre), NAMES);
            return;
        }
        PlaceName(entry, Need::WHERE_THERE_IS_ROOM);
    }

    // Where the part stood in the last layout at this spread, if it is still clear of everything there, so that
    // looking at a place moves nothing that already stood well.
    void Keep(Entry& entry, Room kind) {
        const MarkerLayout& before = entry.Marker->Layout();
        const bool forces = kind == FORCES;
        if (!(forces ? entry.Layout.Forces : entry.Layout.Name).isNull()) return;
        const QRectF& box = forces ? before.Forces : before.Name;
        const QSizeF size =
            forces ? entry.Marker->ForcesSize(before.ForcesScale) : entry.Marker->NameSize() * before.NameScale;
        if (box.isNull() || box.size() != size || before.IconScale != entry.Layout.IconScale) return;
        const QRectF onMap = box.translated(entry.Centre);
        if (!room_.IsFree(onMap, ANYTHING) || !room_.IsNearest(entry.Centre, onMap, forces)) return;
        (forces ? entry.Layout.ForcesScale : entry.Layout.NameScale) = forces ? before.ForcesScale : before.NameScale;
        Take(entry, box, kind);
    }

    void PlaceName(Entry& entry, Need need) {
        if (!entry.Layout.Name.isNull()) return;
        if (need != Need::FOREMOST) {
            for (const Rule& rule : CLEAR) {
                if (FitName(entry, NAME_SPOTS, rule)) return;
            }
            return;
        }
        for (const Rule& rule : FORCED_NAME) {
            if (FitName(entry, NAME_SPOTS, rule)) return;
        }
        if (FitName(entry, FAR_NAME_SPOTS, FORCED_NAME[std::size(FORCED_NAME) - 1])) return;
        Take(entry, entry.Beside(NAME_SPOTS[0], entry.Marker->NameSize() * entry.Layout.NameScale), NAMES);
    }

private:
    // Off no name, and where its own icon is the nearest by the widest lead, or else the least narrow.
    QRectF LeastStrayingForces(const Entry& entry) const {
        const QSizeF size = entry.Marker->ForcesSize(entry.Layout.ForcesScale);
        QRectF best = entry.Beside(ON_TOP[0], size);
        double bestLead = -std::numeric_limits<double>::infinity();
        for (const std::span<const QPointF> spots :
             {std::span<const QPointF>{ON_TOP}, std::span<const QPointF>{FORCES_SPOTS}}) {
            for (const QPointF direction : spots) {
                const QRectF box = entry.Beside(direction, size);
                if (!room_.IsFree(box.translated(entry.Centre), NAMES)) continue;
                const double reach = 4 * QLineF{{}, box.center()}.length();
                const double lead = room_.Lead(entry.Centre, entry.Centre + box.center(), reach);
                if (lead > bestLead) std::tie(best, bestLead) = std::pair{box, lead};
            }
        }
        return best;
    }

    bool FitName(Entry& entry, std::span<const QPointF> spots, const Rule& rule) {
        for (const double scale : NAME_SCALES) {
            entry.Layout.NameScale = scale;
            entry.Layout.Name = Claim(entry, spots, entry.Marker->NameSize() * scale, rule, NAMES);
            if (!entry.Layout.Name.isNull()) return true;
        }
        return false;
    }

    // Tries ever smaller counters, and leaves the scale at the last one tried.
    bool FitForces(Entry& entry, std::span<const QPointF> spots, const Rule& rule) {
        for (const double scale : FORCES_SCALES) {
            if (scale > detail_ + FORCES_HEAD_START && scale != FORCES_SCALES.back()) continue;
            entry.Layout.ForcesScale = scale;
            entry.Layout.Forces = Claim(entry, spots, entry.Marker->ForcesSize(scale), rule, FORCES);
            if (!entry.Layout.Forces.isNull()) return true;
        }
        return false;
    }

    QRectF Claim(Entry& entry, std::span<const QPointF> spots, QSizeF size, const Rule& rule, Room kind) {
        for (const QPointF direction : spots) {
            const QRectF box = entry.Beside(direction, size);
            const QRectF onMap = box.translated(entry.Centre);
            if (!room_.IsFree(onMap, rule.Avoided)) continue;
            if (rule.Nearest && !room_.IsNearest(entry.Centre, onMap, kind == FORCES)) continue;
            room_.Take(onMap, kind);
            return box;
        }
        return {};
    }

    void Take(Entry& entry, const QRectF& box, Room kind) {
        (kind == FORCES ? entry.Layout.Forces : entry.Layout.Name) = box;
        room_.Take(box.translated(entry.Centre), kind);
    }

    double spread_;
    double detail_;
    TakenRoom room_;
};

}  // namespace

double DetailScale(double spread) {
    return std::clamp(std::pow(spread / FULL_DETAIL_SPREAD, DETAIL_EXPONENT), LEAST_DETAIL, GREATEST_DETAIL);
}

void LayOutMarkers(std::span<LocationMarker* const> markers, double spread, bool showNames, const MarkerFocus& focus) {
    Planner planner{spread};
    std::vector<Entry> entries;
    for (LocationMarker* marker : markers) entries.push_back(planner.PlaceIcon(*marker));
    for (const QLineF& arrow : focus.Arrows) planner.PlaceArrow(arrow);
    const bool closeBy = spread >= ALL_FORCES_SPREAD;
    const bool minorDetail = spread >= MINOR_DETAIL_SPREAD;

    // What the player looks at comes first, and so is never crowded out: the names of the selected place and of the
    // places that orders touch are always drawn, as are the counters there wherever they can stand by their place.
    std::vector<const LocationMarker*> foremost = focus.Ordered;
    if (focus.Selected) foremost.insert(foremost.begin(), focus.Selected);
    QHash<const LocationMarker*, Entry*> entryOf;
    for (Entry& entry : entries) entryOf.insert(entry.Marker, &entry);
    for (const bool names : {false, true}) {
        for (const LocationMarker* marker : foremost) {
            Entry* entry = entryOf.value(marker);
            if (!entry) continue;
            entry->Foremost = true;
            if (!names) {
                planner.Keep(*entry, FORCES);
                // The selected place's counters are drawn even where they must stray: its ring shows whose they are.
                planner.PlaceForces(*entry, marker == focus.Selected ? Need::FOREMOST : Need::WANTED);
            } else if (showNames) {
                planner.Keep(*entry, NAMES);
                planner.PlaceName(*entry, Need::FOREMOST);
            }
        }
    }

    const auto sortBy = [&](int (LocationMarker::*rank)() const) {
        std::ranges::stable_sort(entries, std::greater{}, [&](const Entry& entry) { return (entry.Marker->*rank)(); });
    };
    const auto placeNames = [&](bool majorOnly) {
        for (Entry& entry : entries) {
            if (showNames && (entry.Marker->IsMajor() || !majorOnly))
                planner.PlaceName(entry, Need::WHERE_THERE_IS_ROOM);
        }
    };
    const auto placeForces = [&](bool known) {
        for (Entry& entry : entries) {
            if (entry.Marker->HasKnownForces() == known)
                planner.PlaceForces(entry, closeBy ? Need::WANTED : Need::WHERE_THERE_IS_ROOM);
        }
    };
    // The great cities' names orient the eye, and so come first; every other name yields to the counters.
    sortBy(&LocationMarker::Prominence);
    placeNames(true);
    sortBy(&LocationMarker::Men);
    placeForces(true);
    // A place that lost its question mark would look known to be empty.
    if (closeBy) placeForces(false);
    for (Entry& entry : entries) {
        if (closeBy && !entry.Foremost) planner.MakeWayForForces(entry);
    }
    // Still by strength: the places that the reports will name are those where the armies stand.
    if (minorDetail) placeNames(false);
    if (minorDetail && !closeBy) placeForces(false);
    for (Entry& entry : entries) entry.Marker->SetLayout(entry.Layout);
}

int MarkerAt(std::span<LocationMarker* const> markers, QPointF position, double spread) {
    enum Hit { ON_ICON, ON_PART, NEAR, MISSED };
    std::pair best{MISSED, 0.0};
    int found = -1;
    for (int i = 0; i < Count(markers); ++i) {
        const MarkerLayout layout = markers[i]->Placed();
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
