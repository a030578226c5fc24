#include "mapview/marker_layout.h"

#include <QHash>
#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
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
// Counters that move aside for a name may leave room for another: a second round takes it, as the next layout would.
constexpr int NAME_AMONG_COUNTERS_ROUNDS = 2;
// How many of its spots a name tries, one after another, for one that leaves the counters around it room: its first,
// and the next. Further ones seldom find more, and each costs a search of the crowd at every layout.
constexpr int NAME_SPOTS_TRIED = 2;

// Any smaller, and the size marks could not be read.
constexpr std::array FORCES_SCALES{1.35, 1.15, 0.95, 0.8};
// Counters tell more than icons, and so shrink later.
constexpr double FORCES_HEAD_START = 0.2;
constexpr double FINGER_REACH = 26;
// Half the width of an arrow's shaft, in interface units.
constexpr double ARROW_REACH = 5;

// A part reads as its own place's when its gap to its own icon's rim is at most this share of its gap to any other
// icon's rim, and a name's middle and far end lie plainly nearer to its own icon too. The allowance stands for the
// difference between a text's reckoned size and its painted letters.
constexpr double OWN_GAP_SHARE = 2.0 / 3;
constexpr double COUNTERS_ALLOWANCE = 3;
// Between two steps of the zoom the places draw apart by up to this factor.
const double STEP_STRETCH = std::exp2(1 / LAYOUTS_PER_DOUBLING);
constexpr double NAME_ALLOWANCE = 1.5;
// A long name's far end may come nearer to a neighbour, but not close to it.
constexpr double FAR_END_SHARE = 3;

// Where a name that must be drawn finds no spot plainly its own, it is set off this far beyond the crowd, with a
// leader to its place that passes no other icon, and stands this far from every other icon.
constexpr double LEADER_LENGTHS[] = {8, 16, 24, 32, 40, 48, 64};
// From far off a long leader across the crowded network reads worse than no name at all.
constexpr int FAR_OFF_LEADER_LENGTHS = 3;
// From far off, a row of counters that finds no room on or beside its place is set off a little with a leader.
constexpr double FORCES_LEADER_LENGTHS[] = {6, 12, 18, 24};
constexpr double LEADER_CLEARANCE = 4;
// A row of counters set off with a leader should not seem a neighbour's.
constexpr double LED_FORCES_CLEARANCE = 5;
constexpr int LEADER_CHECKS = 6;
// The icons' painted rims lie a little inside their boxes, which the layout measures.
constexpr double CROWDING_MARGIN = 2;
// And they are painted to the whole pixel, so that on the screen two neighbours' rims may stand a little farther apart
// than the layout reckons, by about this much at the sizes that the map draws.
constexpr double PAINTED_RIMS_SPREAD = 1;

// Directions from the icon, in the order of preference.
constexpr QPointF ON_TOP[] = {{0, 1}};
// Where no spot beside the place is plainly its own, its counters stand on it, as on a printed map: over its middle,
// or shifted to any side of it, so long as the icon stays under the row.
constexpr QPointF ON_PLACE[] = {{0, 0}, {0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
constexpr QPointF FORCES_SPOTS[] = {{0.5, 1}, {-0.5, 1}, {1, 0},     {-1, 0},  {1, 1},
                                    {-1, 1},  {0, -1},   {-0.5, -1}, {0.5, -1}};
constexpr QPointF LED_FORCES_SPOTS[] = {{0, 1},  {1, 0},   {-1, 0},  {0, -1},   {1, 1},    {-1, 1},
                                        {1, -1}, {-1, -1}, {0.5, 1}, {-0.5, 1}, {0.5, -1}, {-0.5, -1}};
constexpr QPointF NAME_SPOTS[] = {{0, -1},    {1, 0},   {-1, 0},   {0, 1},  {0.5, -1}, {-0.5, -1}, {1, -0.5},
                                  {-1, -0.5}, {1, 0.5}, {-1, 0.5}, {1, -1}, {-1, -1},  {1, 1},     {-1, 1}};
constexpr std::array NAME_SCALES{1.0, 0.85};
// Between the box of a row that stands on its place and its name's box beside it: more than the 2 units that a name
// must keep from a row.
constexpr double FORCES_GAP = 3;
// A name that must be drawn may also slide along its icon's rim, and shrink a little further.
constexpr QPointF MORE_NAME_SPOTS[] = {{0.25, -1}, {-0.25, -1}, {0.25, 1},  {-0.25, 1},  {0.75, -1}, {-0.75, -1},
                                       {0.75, 1},  {-0.75, 1},  {1, -0.25}, {-1, -0.25}, {1, 0.25},  {-1, 0.25}};
constexpr std::array MORE_NAME_SCALES{1.0, 0.85, 0.75};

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

struct Icon {
    QPointF Centre;
    double Radius;
    int Index;  // of its marker
};

double RimGap(const QRectF& box, const Icon& icon) {
    const QPointF nearest{std::clamp(icon.Centre.x(), box.left(), box.right()),
                          std::clamp(icon.Centre.y(), box.top(), box.bottom())};
    return std::max(0.0, QLineF{nearest, icon.Centre}.length() - icon.Radius);
}

// Whether the icon's rim comes nearer to the box than the gap, without taking a root.
bool IsWithin(const QRectF& box, const Icon& icon, double gap) {
    const double dx = std::max({box.left() - icon.Centre.x(), 0.0, icon.Centre.x() - box.right()});
    const double dy = std::max({box.top() - icon.Centre.y(), 0.0, icon.Centre.y() - box.bottom()});
    return dx * dx + dy * dy < (icon.Radius + gap) * (icon.Radius + gap);
}

double RimGap(QPointF point, const Icon& icon) {
    return std::max(0.0, QLineF{point, icon.Centre}.length() - icon.Radius);
}

QPointF FarthestCorner(const QRectF& box, QPointF from) {
    return {from.x() - box.left() > box.right() - from.x() ? box.left() : box.right(),
            from.y() - box.top() > box.bottom() - from.y() ? box.top() : box.bottom()};
}

// The icons around a place, the nearest rim first, so that a search for one too near a spot stops at those that lie
// beyond the spot's reach.
class IconsAround {
public:
    IconsAround(const std::vector<Icon>& icons, const Icon& own) : own_{own} {
        for (const Icon& icon : icons) {
            if (icon.Index != own.Index)
                byRim_.emplace_back(QLineF{icon.Centre, own.Centre}.length() - icon.Radius, icon);
        }
        std::ranges::sort(byRim_, {}, &std::pair<double, Icon>::first);
    }

    // Whether another icon's rim comes within the clearance of the box.
    bool AnyWithin(const QRectF& box, double clearance) const {
        const double reach = QLineF{FarthestCorner(box, own_.Centre), own_.Centre}.length() + clearance;
        for (const auto& [rim, icon] : byRim_) {
            // With a hair to spare for the rounding of the roots.
            if (rim > reach + 1e-9) return false;
            if (IsWithin(box, icon, clearance)) return true;
        }
        return false;
    }

private:
    Icon own_;
    std::vector<std::pair<double, Icon>> byRim_;
};

// What has been handed out so far, filed in squares so that a search meets only its neighbours.
class TakenRoom {
public:
    // Until the next layout the parts move apart with the places, by up to `stretchShare` of their distance from
    // their icon.
    explicit TakenRoom(double stretchShare) : stretchShare_{stretchShare} {}

    double StretchShare() const { return stretchShare_; }

    // A part may touch its own icon, whose index is `owner`, and only its counters may lie over its leaders.
    bool IsFree(const QRectF& box, unsigned avoided, Room kind = NAMES, int owner = -1) const {
        const QRectF wanted = Padded(box, SEPARATION);
        const QRectF wider = Padded(box, 2 * SEPARATION);
        bool free = true;
        ForSquaresUnder(wanted, [&](QPoint square) {
            const auto found = squares_.constFind(square);
            if (!free || found == squares_.end()) return;
            free = std::ranges::none_of(
                       found->Boxes,
                       [&](const Box& box) {
                           return (box.Kind & avoided) != 0 && (box.Kind != ICONS || box.Owner != owner) &&
                                  box.Area.intersects(box.Kind == FORCES || kind == FORCES ? wider : wanted);
                       }) &&
                   std::ranges::none_of(found->Leaders, [&](const Leader& leader) {
                       return (leader.Owner != owner || kind != FORCES) && Crosses(leader.Line, wanted);
                   });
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

    // How much of the parts of this kind the box covers; `painted`, as far as the parts stray when painted.
    double CoveredArea(const QRectF& area, Room kind, bool painted) const {
        const QRectF box = Padded(area, painted ? 2 * SEPARATION : 0);
        std::vector<QRectF> covered;
        ForSquaresUnder(box, [&](QPoint square) {
            const auto found = squares_.constFind(square);
            if (found == squares_.end()) return;
            for (const Box& taken : found->Boxes) {
                if (taken.Kind == kind && taken.Area.intersects(box) &&
                    std::ranges::find(covered, taken.Area) == covered.end())
                    covered.push_back(taken.Area);
            }
        });
        double total = 0;
        for (const QRectF& taken : covered) {
            const QRectF both = taken & box;
            total += both.width() * both.height();
        }
        return total;
    }

    void Take(const QRectF& area, Room kind, int owner = -1) {
        ForSquaresUnder(area, [&](QPoint square) { squares_[square].Boxes.push_back({area, kind, owner}); });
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

    bool HasArrows() const { return !arrows_.empty(); }

    void GiveLeader(const QLineF& leader, int owner) {
        ForSquaresUnder(QRectF{leader.p1(), leader.p2()}.normalized(), [&](QPoint square) {
            std::vector<Leader>& leaders = squares_[square].Leaders;
            const auto found = std::ranges::find_if(
                leaders, [&](const Leader& held) { return held.Owner == owner && held.Line == leader; });
            if (found != leaders.end()) leaders.erase(found);
        });
    }

    void TakeLeader(const QLineF& leader, int owner) {
        ForSquaresUnder(QRectF{leader.p1(), leader.p2()}.normalized(), [&](QPoint square) {
            squares_[square].Leaders.push_back({leader, owner});
        });
    }

    // Every icon whose rim may come within the box.
    std::vector<Icon> IconsNear(const QRectF& box) const {
        std::vector<Icon> near;
        ForSquaresUnder(Padded(box, largestRadius_), [&](QPoint square) {
            const auto found = squares_.constFind(square);
            if (found != squares_.end()) near.insert(near.end(), found->Icons.begin(), found->Icons.end());
        });
        return near;
    }

    void AddIcon(const Icon& icon) {
        squares_[SquareOf(icon.Centre)].Icons.push_back(icon);
        largestRadius_ = std::max(largestRadius_, icon.Radius);
    }

    // Whether a name or a row of counters set off with a leader stands clear of every other icon, and, if `plain`,
    // reads as its own by the same share of rim gaps as a part beside its icon, with the same `allowance`, so that it
    // is not read as a neighbour's, as far as the parts move apart before the next layout, or by the share `stretch`;
    // and whether its leader passes no other icon. `ink` is what of the part is painted.
    bool IsClearForLeader(const Icon& own, const QRectF& box, const QRectF& ink, const QLineF& leader,
                          const QRectF& ownForces, bool plain, double allowance, double clearance = LEADER_CLEARANCE,
                          std::optional<double> stretch = {}) const {
        const double ownGap =
            RimGap(ink, own) + allowance + stretch.value_or(stretchShare_) * QLineF{ink.center(), own.Centre}.length();
        const auto near = [&](const Icon& icon) {
            if (icon.Index == own.Index) return false;
            const QPointF along = leader.pointAt(std::clamp(
                QPointF::dotProduct(icon.Centre - leader.p1(), leader.p2() - leader.p1()) /
                    std::max(QPointF::dotProduct(leader.p2() - leader.p1(), leader.p2() - leader.p1()), 1e-9),
                0.0, 1.0));
            return RimGap(box, icon) < clearance || (plain && OWN_GAP_SHARE * RimGap(ink, icon) < ownGap) ||
                   RimGap(along, icon) < LEADER_CLEARANCE;
        };
        // Nor does it cross another leader, or a name or a row of counters other than its own counters.
        const auto crosses = [&](const Box& part) {
            return (part.Kind & (NAMES | FORCES)) != 0 && !ownForces.contains(part.Area) && Crosses(leader, part.Area);
        };
        const auto meets = [&](const Leader& other) {
            return leader.intersects(other.Line, nullptr) == QLineF::BoundedIntersection;
        };
        bool clear = true;
        const double reach = plain ? std::max(clearance, ownGap / OWN_GAP_SHARE) : clearance;
        ForSquaresUnder(Padded(box.united({leader.p1(), leader.p2()}), reach + largestRadius_), [&](QPoint square) {
            const auto found = squares_.constFind(square);
            if (clear && found != squares_.end())
                clear = std::ranges::none_of(found->Icons, near) && std::ranges::none_of(found->Boxes, crosses) &&
                        std::ranges::none_of(found->Leaders, meets);
        });
        for (int step = 1; clear && step < LEADER_CHECKS; ++step) {
            // It may leave from under its own counters where they stand on the place.
            const QPointF point = leader.pointAt(double(step) / LEADER_CHECKS);
            clear = ownForces.contains(point) || IsFree({point, point}, NAMES | FORCES);
        }
        return clear;
    }

    // The gap between the icon's rim and its nearest neighbour's, if that is less than `within`, as wide as it may
    // grow before the next layout, or, not `stretched`, as it is at this layout's zoom.
    double NearestRimGap(const Icon& own, double within, bool stretched = true) const {
        double nearest = within;
        ForSquaresUnder(Padded({own.Centre, own.Centre}, own.Radius + within + largestRadius_), [&](QPoint square) {
            const auto found = squares_.constFind(square);
            if (found == squares_.end()) return;
            for (const Icon& icon : found->Icons) {
                if (icon.Index != own.Index)
                    nearest = std::min(nearest,
                                       QLineF{icon.Centre, own.Centre}.length() * (stretched ? 1 + stretchShare_ : 1) -
                                           icon.Radius - own.Radius);
            }
        });
        return nearest;
    }

    // How far the places may draw apart, as a factor of their distances now, while some neighbour's rim stays nearer
    // to this icon's than `room`; 0 where none is nearer now.
    double StretchWhileCrowded(const Icon& own, double room) const {
        double stretch = 0;
        ForSquaresUnder(Padded({own.Centre, own.Centre}, own.Radius + room + largestRadius_), [&](QPoint square) {
            const auto found = squares_.constFind(square);
            if (found == squares_.end()) return;
            for (const Icon& icon : found->Icons) {
                const double distance = QLineF{icon.Centre, own.Centre}.length();
                if (icon.Index != own.Index && distance > 0)
                    stretch = std::max(stretch, (room + icon.Radius + own.Radius) / distance);
            }
        });
        return stretch;
    }

    // Whether the eye takes the box for its own icon's, measured between the box and the icons' rims: by its nearest
    // edge and its middle, and a name, which may be long, by its far end too.
    bool IsOwn(const Icon& own, const QRectF& box, double allowance, bool name) const {
        const QPointF middle = box.center();
        allowance += stretchShare_ * QLineF{middle, own.Centre}.length();
        const double edge = RimGap(box, own) + allowance;
        const double middleGap = RimGap(middle, own) + allowance;
        const QPointF farEnd = FarthestCorner(box, own.Centre);
        const double farGap = name ? RimGap(farEnd, own) : 0;
        const auto strays = [&](const Icon& icon) {
            return icon.Index != own.Index &&
                   (edge > OWN_GAP_SHARE * RimGap(box, icon) || middleGap >= RimGap(middle, icon) ||
                    farGap > FAR_END_SHARE * RimGap(farEnd, icon));
        };
        // Only an icon this near to the box, its middle or its far end can fail it.
        const QRectF reach = Padded(Padded(box, edge / OWN_GAP_SHARE) | Padded({middle, middle}, middleGap) |
                                        Padded({farEnd, farEnd}, farGap / FAR_END_SHARE),
                                    largestRadius_);
        bool own_ = true;
        ForSquaresUnder(reach, [&](QPoint square) {
            const auto found = squares_.constFind(square);
            if (!own_ || found == squares_.end()) return;
            own_ = std::ranges::none_of(found->Icons, strays);
        });
        return own_;
    }

private:
    static constexpr double SQUARE = 64;
    // Painted letters and pictures stray a pixel beyond their reckoned boxes, and a row of counters, whose size mark
    // and pictures are painted at rounded sizes, twice as far.
    static constexpr double SEPARATION = 1;
    // Arrows are few and long, and so are filed in larger squares.
    static constexpr double ARROW_SQUARE = 256;

    struct Box {
        QRectF Area;
        Room Kind;
        int Owner;  // The index of an icon's marker.
    };
    struct Leader {
        QLineF Line;
        int Owner;  // The index of its marker.
    };
    struct Square {
        std::vector<Box> Boxes;
        std::vector<Icon> Icons;
        std::vector<Leader> Leaders;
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

    double stretchShare_;
    QHash<QPoint, Square> squares_;
    QHash<QPoint, std::vector<QLineF>> arrows_;
    double largestRadius_ = 0;
};

// How badly a part is needed on the map.
enum class Need { WHERE_THERE_IS_ROOM, WANTED, FOREMOST };

struct Entry {
    LocationMarker* Marker;
    Icon Own;
    MarkerLayout Layout;
    bool Foremost = false;
    bool Tied = false;  // See `TieName`.
    // The player looks for an objective, or a great city, by name.
    Need NameNeed = Need::WHERE_THERE_IS_ROOM;

    double Radius() const { return Own.Radius; }

    // With the icon's middle under the row, at its edge for a shift of 1.
    QRectF Over(QPointF shift, QSizeF size) const {
        const QPointF centre{shift.x() * std::max(0.0, size.width() / 2 - Radius()),
                             shift.y() * std::max(0.0, size.height() / 2 - Radius())};
        return {centre - QPointF{size.width(), size.height()} / 2, size};
    }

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
// Counters that should be drawn may then lie over icons, but never over a name, nor nearer to a neighbour, who would
// seem to hold them.
constexpr Rule FORCED_FORCES[] = {{ANYTHING, true}, {ANYTHING & ~ARROWS, true}, {NAMES | FORCES, true}};
// Past those, against other counters, and at last over them, hiding their size marks: see `FitForcesAmongCounters`.
constexpr Rule OVER_COUNTERS{NAMES, true};
// A name that must be drawn may lie over arrows, but never over a name or a counter, nor nearer to another place. It
// may move out farther.
constexpr Rule FORCED_NAME[] = {{ANYTHING, true}, {ANYTHING & ~ARROWS, true}, {NAMES | FORCES, true}};
constexpr QPointF FAR_NAME_SPOTS[] = {{0, -2}, {0, 2}, {0, -3}, {0, 3}, {0, -4}, {0, 4}};
// Counters on their place cover its icon, but no other.
constexpr Rule ON_PLACE_RULES[] = {{NAMES | FORCES | ARROWS, true}, {NAMES | FORCES, true}};

std::span<const Rule> ForcesRules(Need need) {
    if (need == Need::WHERE_THERE_IS_ROOM) return CLEAR;
    return FORCED_FORCES;
}

class Planner {
public:
    // The places stand as far apart as at `spread`, and draw apart until the zoom's next step after `detailSpread`,
    // whose detail the map shows.
    Planner(double spread, double detailSpread)
        : spread_{spread},
          detail_{DetailScale(detailSpread)},
          farOff_{detailSpread < ALL_FORCES_SPREAD},
          room_{std::max(detailSpread * STEP_STRETCH / spread - 1, 0.0)} {}

    Entry PlaceIcon(LocationMarker& marker, int index) {
        const Icon icon{marker.Position() * spread_, marker.IconDiameter() * detail_ / 2, index};
        const Entry entry{&marker, icon, {.IconScale = detail_}};
        room_.Take(Padded({icon.Centre, icon.Centre}, icon.Radius * 0.7), ICONS, index);
        room_.AddIcon(icon);
        return entry;
    }

    // How far the view may zoom in, as a factor of this layout's spread, before the place crowds less: first where the
    // layout no longer reckons it crowded, then where no neighbour's rim stands within a counter's width of its own.
    // Infinite where it does not crowd now, or has only just drawn clear.
    double CrowdedUntil(const Entry& entry) const {
        const double width = LocationMarker::CounterWidth();
        return std::min(DrawsClearAt(entry, width - CROWDING_MARGIN), DrawsClearAt(entry, width));
    }

    // Likewise for an objective whose name only its leader ties to it, until the screen may show no neighbour's rim
    // within a counter's width of its own: laid out anew there, its name must read as its own, as the player will
    // then judge it.
    double TiedUntil(const Entry& entry) const {
        if (!entry.Tied || entry.Layout.Name.isNull() || !entry.Layout.NameLed) return INFINITY;
        return DrawsClearAt(entry, LocationMarker::CounterWidth() - PAINTED_RIMS_SPREAD);
    }

    // Until no neighbour's rim stands within `room` of the place's.
    double DrawsClearAt(const Entry& entry, double room) const {
        const double until = room_.StretchWhileCrowded(entry.Own, room);
        return until > 1 + 1e-6 ? until : INFINITY;
    }

    // Where each marker's entry stands among the entries, once they are in their final order.
    void Index(std::span<const Entry> entries) {
        positionOf_.assign(entries.size(), 0);
        for (int i = 0; i < Count(entries); ++i) positionOf_[entries[i].Own.Index] = i;
    }

    void PlaceArrow(const QLineF& arrow) { room_.TakeArrow({arrow.p1() * spread_, arrow.p2() * spread_}); }

    // Better small and on top of their own icon, where the eye looks for them, than large and beside it.
    // Counters moved aside for a neighbour's name keep their size and stay beside their place: `smallest` scale.
    void PlaceForces(Entry& entry, Need need, std::optional<double> smallest = {}) {
        if (entry.Marker->ForcesSize(1).isEmpty()) return;
        Keep(entry, FORCES, false, need);
        if (!entry.Layout.Forces.isNull()) return;
        for (const Rule& rule : Rules(ForcesRules(need))) {
            if (FitForces(entry, ON_TOP, rule, smallest) || FitForces(entry, FORCES_SPOTS, rule, smallest)) return;
        }
        if (smallest || FitForcesAmongCounters(entry, need, false)) return;
        for (const Rule& rule : Rules(ON_PLACE_RULES)) {
            if (FitForces(entry, ON_PLACE, rule, {}, true)) return;
        }
        if (farOff_) LeadForces(entry, need);
    }

    // Counters that must be drawn and found no spot clear of other counters may stand against them, and as a last
    // resort lie over them, where they cover no name and stay nearer their own icon than any other, covering as
    // little of the others as they can: only then, so that a neighbour's size mark is hidden only where there is no
    // other way. `over`: the last resort.
    bool FitForcesAmongCounters(Entry& entry, Need need, bool over) {
        if (need == Need::WHERE_THERE_IS_ROOM || !entry.Layout.Forces.isNull() || entry.Marker->ForcesSize(1).isEmpty())
            return false;
        std::optional<std::pair<double, QRectF>> best;
        double bestScale = 1;
        for (const double scale : FORCES_SCALES) {
            if (!IsTriedForcesScale(scale)) continue;
            const QSizeF size = entry.Marker->ForcesSize(scale);
            for (const std::span<const QPointF> spots :
                 {std::span<const QPointF>{ON_TOP}, std::span<const QPointF>{FORCES_SPOTS}}) {
                for (const QPointF direction : spots) {
                    const QRectF box = entry.Beside(direction, size);
                    if (!Fits(entry, box, OVER_COUNTERS, FORCES)) continue;
                    const double covered = room_.CoveredArea(box.translated(entry.Own.Centre), FORCES, over);
                    if ((over || covered == 0) && (!best || covered < best->first)) {
                        best = {covered, box};
                        bestScale = scale;
                    }
                }
            }
            if (best && !over) break;
        }
        if (!best) return false;
        entry.Layout.ForcesScale = bestScale;
        entry.Layout.ForcesAmongCounters = true;
        Take(entry, best->second, FORCES);
        return true;
    }

    // At their smallest, over the place shifted so, where they leave the most room for its name beside them.
    void PlaceSmallForcesOnPlace(Entry& entry, QPointF shift) {
        const QSizeF size = entry.Marker->ForcesSize(FORCES_SCALES.back());
        entry.Layout.ForcesScale = FORCES_SCALES.back();
        for (const Rule& rule : Rules(ON_PLACE_RULES)) {
            entry.Layout.Forces = Claim(entry, std::span{&shift, 1}, size, rule, FORCES, true);
            if (!entry.Layout.Forces.isNull()) return;
        }
    }

    // Keeps the parts where they stood in the last layout, if that is still allowed. An objective's name that was tied
    // to its place keeps its spot while it may be tied there.
    void KeepLast(Entry& entry, bool named, std::optional<Need> forces) {
        // Only a name that must be drawn is set off with a leader.
        const bool led = entry.Marker->Layout().NameLed;
        entry.Tied = led && entry.Marker->IsObjective();
        if (named && (!led || entry.NameNeed != Need::WHERE_THERE_IS_ROOM)) Keep(entry, NAMES, led, entry.NameNeed);
        entry.Tied = entry.Tied && !entry.Layout.Name.isNull();
        // A name that must be drawn, and cannot keep its spot, finds another before its own counters are kept.
        const bool nameMoves = named && entry.NameNeed != Need::WHERE_THERE_IS_ROOM && entry.Layout.Name.isNull() &&
                               !entry.Marker->Layout().Name.isNull();
        if (forces && !nameMoves && !entry.Marker->Layout().ForcesAmongCounters &&
            !entry.Marker->ForcesSize(1).isEmpty())
            Keep(entry, FORCES, false, *forces);
    }

    // A row that had to stand against other counters, or over them, is kept only once the rows beside and under it are,
    // which it must not crowd out.
    void KeepLastAmongCounters(Entry& entry, std::optional<Need> forces) {
        if (forces && entry.Marker->Layout().ForcesAmongCounters) Keep(entry, FORCES, false, *forces);
    }

    // A place's own name may have taken the only spot from which its counters are plainly its own. Then the name
    // moves, or is left out.
    void MakeWayForForces(Entry& entry, std::span<Entry> entries) {
        if (!entry.Layout.Forces.isNull() || entry.Layout.Name.isNull() || entry.Marker->ForcesSize(1).isEmpty())
            return;
        GiveBack(entry, NAMES);
        const MarkerLayout bare{.IconScale = entry.Layout.IconScale};
        const MarkerLayout named = std::exchange(entry.Layout, bare);
        // Beside the place, or else on it at their smallest, shifted to each side in turn, with the name beside them.
        for (int shift = -1; shift < Count(ON_PLACE); ++shift) {
            if (shift < 0) {
                PlaceForces(entry, Need::WANTED);
            } else {
                PlaceSmallForcesOnPlace(entry, ON_PLACE[shift]);
            }
            if (!entry.Layout.Forces.isNull()) PlaceName(entry, entry.NameNeed);
            if (!entry.Layout.Forces.isNull()) MakeWayForName(entry, entries);
            // An objective keeps its name before its counters: the player looks for it by name.
            const bool nameLost = entry.Layout.Name.isNull() && entry.NameNeed != Need::WHERE_THERE_IS_ROOM;
            if (!entry.Layout.Forces.isNull() && !nameLost) return;
            Restore(entry, bare);
        }
        Restore(entry, named);
    }

    // Where a place's counters found no spot because the names of the places around it took them all, those names
    // make way: where the forces stand matters more to the player than what a lesser neighbour is called. Names that
    // moved for their own place's counters may have left room already.
    void MakeWayForNeighbours(Entry& entry, std::span<Entry> entries) {
        if (!entry.Layout.Forces.isNull() || entry.Marker->ForcesSize(1).isEmpty()) return;
        const QSizeF forces = entry.Marker->ForcesSize(FORCES_SCALES.front());
        // Its own name may have to move with its neighbours'.
        MakeWay(entry, entries, forces.width() + forces.height(), true, [&] {
            PlaceForces(entry, Need::WANTED);
            return FORCES;
        });
    }

    // Where a place's counters found no spot because its neighbours' rows took them all, those rows move aside, each to
    // another spot beside its own place, or onto it, at no smaller size: a row is left out only where the places
    // crowd, not where a neighbour's row merely stood first. A row that finds no other spot stays where it is, and the
    // place tries again around it, so that what moves does not hang on which of the rows nearby may move. Where that
    // fails, the lesser names nearby, which yield to counters, are lifted with the rows, and find another spot or are
    // left out; and where that fails too, the names that must be drawn as well, each of which must find another spot
    // first. Its own name may move for its counters if `nameMayMove`.
    template <class NeedOf>
    void MakeWayAmongCounters(Entry& entry, std::span<Entry> entries, const NeedOf& forcesNeed, bool nameMayMove) {
        if (!entry.Layout.Forces.isNull() || entry.Marker->ForcesSize(1).isEmpty()) return;
        const QSizeF size = entry.Marker->ForcesSize(FORCES_SCALES.front());
        const QSizeF name = entry.Marker->NameSize();
        const QPointF centre = entry.Own.Centre;
        const QRectF around = Padded({centre, centre}, entry.Radius() + size.width() + size.height());
        // Its name, and the names that make way for it, may move too: all that may change is kept to be put back.
        const double reach = std::max(size.width() + size.height(), name.width() + name.height());
        std::vector<std::pair<Entry*, MarkerLayout>> before;
        for (Entry* near : Near(entries, Padded({centre, centre}, entry.Radius() + reach)))
            before.emplace_back(near, near->Layout);
        enum Names { NO_NAMES, LESSER_NAMES, ALL_NAMES };
        const auto needed = [](const Entry* other) {
            return other->NameNeed != Need::WHERE_THERE_IS_ROOM || other->Marker->IsObjective();
        };
        const auto nameInTheWay = [&](const Entry* other, const MarkerLayout& layout, Names names) {
            if (other == &entry || layout.Name.isNull() || other->Foremost ||
                !layout.Name.translated(other->Own.Centre).intersects(around))
                return false;
            return names == ALL_NAMES || (names == LESSER_NAMES && !needed(other));
        };
        for (const Names names : {NO_NAMES, LESSER_NAMES, ALL_NAMES}) {
            if (names != NO_NAMES && std::ranges::none_of(before, [&](const auto& near) {
                    return nameInTheWay(near.first, near.second, names) &&
                           (names == LESSER_NAMES || needed(near.first));
                }))
                continue;
            std::vector<const Entry*> staying;
            for (bool retry = true; retry;) {
                std::vector<std::pair<Entry*, const MarkerLayout*>> lifted;
                std::vector<std::pair<Entry*, const MarkerLayout*>> liftedNames;
                for (const auto& [other, layout] : before) {
                    if (nameInTheWay(other, layout, names)) {
                        liftedNames.emplace_back(other, &layout);
                        LiftName(*other);
                    }
                    if (other == &entry || layout.Forces.isNull() || layout.ForcesLed || other->Foremost ||
                        !layout.Forces.translated(other->Own.Centre).intersects(around) ||
                        std::ranges::find(staying, other) != staying.end())
                        continue;
                    lifted.emplace_back(other, &layout);
                    LiftForces(*other);
                }
                if (lifted.empty() && liftedNames.empty()) break;
                if (nameMayMove && !entry.Layout.Name.isNull()) {
                    MakeWayForForces(entry, entries);
                } else {
                    PlaceForces(entry, Need::WANTED);
                }
                const auto unmoved = std::ranges::find_if(lifted, [&](const auto& moved) {
                    return !PutBackForces(*moved.first, *moved.second, forcesNeed(*moved.first), true, true);
                });
                // A name that must be drawn finds another spot first, and all of them must; a lesser name finds one
                // or is left out.
                const bool forcesPlaced = !entry.Layout.Forces.isNull();
                const bool placed =
                    forcesPlaced && unmoved == lifted.end() && std::ranges::all_of(liftedNames, [&](const auto& moved) {
                        return !needed(moved.first) || PutBack(*moved.first, *moved.second);
                    });
                if (placed) {
                    for (const auto& [other, layout] : liftedNames) {
                        if (!needed(other)) PutBack(*other, *layout);
                    }
                    return;
                }
                for (auto& [other, layout] : before) {
                    if (other->Layout != layout) Restore(*other, layout);
                }
                retry = forcesPlaced && unmoved != lifted.end();
                if (retry) staying.push_back(unmoved->first);
            }
        }
    }

    // Counters may have taken every spot for a place's name, its own place's or a neighbour's: then they move aside,
    // where each of them finds another spot beside its place, a neighbour's at no smaller size, so that a larger place
    // is not left unnamed beside a lesser one that is named. First its own counters move, then its neighbours' too,
    // and last the lesser neighbours' names as well, which then find another spot or are left out. Whether it found a
    // spot so.
    template <class NeedOf>
    bool MakeWayForNameAmongCounters(Entry& entry, std::span<Entry> entries, const NeedOf& forcesNeed) {
        if (!entry.Layout.Name.isNull() || !MightFitWithout(entry, FORCES | NAMES)) return false;
        const bool amongCounters = MightFitWithout(entry, FORCES);
        if (amongCounters && MoveAsideForName(entry, entries, forcesNeed, Lifting::OWN_COUNTERS)) return true;
        // Only for the order of the names do the neighbours move.
        if (!OutranksANamedNeighbour(entry, entries)) return false;
        return (amongCounters && MoveAsideForName(entry, entries, forcesNeed, Lifting::COUNTERS)) ||
               MoveAsideForName(entry, entries, forcesNeed, Lifting::COUNTERS_AND_LESSER_NAMES);
    }

    // The last resort of an objective's name that found no spot plainly its own, with the names around it lifted: a
    // spot close by, where it reads as its own at this layout's zoom, or else where only its leader ties it to its
    // place, as its neighbours lie closer together than a counter is wide at this zoom, though they may draw apart
    // before the next.
    void TieName(Entry& entry, std::span<Entry> entries) {
        if (!entry.Layout.Name.isNull() || !entry.Marker->IsObjective()) return;
        entry.Tied = true;
        PlaceName(entry, entry.NameNeed);
        MakeWayForName(entry, entries);
        entry.Tied = !entry.Layout.Name.isNull() && entry.Layout.NameLed;
    }

    // Likewise where an objective's or the focus's name found no spot: the player looks for it by name.
    void MakeWayForName(Entry& entry, std::span<Entry> entries) {
        if (!entry.Layout.Name.isNull() || entry.NameNeed == Need::WHERE_THERE_IS_ROOM) return;
        const QSizeF name = entry.Marker->NameSize();
        MakeWay(entry, entries, name.width() + name.height(), false, [&] {
            PlaceName(entry, entry.NameNeed);
            return NAMES;
        });
    }

    // Where the part stood in the last layout, as drawn with the places as far apart as they stand now, if it is
    // still clear of everything there, so that looking at a place moves nothing that already stood well, nor does
    // laying the map out anew as the view zooms.
    // A name set off with a leader is kept only where it would be set off again. Counters are kept clear of other
    // counters, unless they had to stand against them or over them.
    void Keep(Entry& entry, Room kind, bool led = false, Need need = Need::WHERE_THERE_IS_ROOM) {
        const MarkerLayout before = entry.Marker->Placed();
        const bool forces = kind == FORCES;
        if (!(forces ? entry.Layout.Forces : entry.Layout.Name).isNull()) return;
        if ((forces ? before.ForcesLed : before.NameLed) != led) return;
        const QRectF& box = forces ? before.Forces : before.Name;
        const QSizeF size =
            forces ? entry.Marker->ForcesSize(before.ForcesScale) : entry.Marker->NameSize() * before.NameScale;
        if (box.isNull() || box.size() != size || before.IconScale != entry.Layout.IconScale) return;
        if (!forces && IsRefused(entry, box)) return;
        const QRectF onMap = box.translated(entry.Own.Centre);
        (forces ? entry.Layout.ForcesScale : entry.Layout.NameScale) = forces ? before.ForcesScale : before.NameScale;
        // A name is kept wherever the least strict of its rules would still put it.
        const unsigned nameAvoid = need == Need::WHERE_THERE_IS_ROOM ? ANYTHING & ~ARROWS : NAMES | FORCES;
        const unsigned forcesAvoid =
            before.ForcesAmongCounters ? OVER_COUNTERS.Avoided | ARROWS : NAMES | FORCES | ARROWS;
        if (!room_.IsFree(onMap, forces ? forcesAvoid : nameAvoid, kind, entry.Own.Index)) return;
        if (led ? !(forces ? ClearForForcesLeader(entry, box, before.ForcesScale)
                           : ClearForLeader(entry, box, !IsCrowded(entry, NAMES)))
                : !IsOwn(entry, onMap, kind))
            return;
        (forces ? entry.Layout.ForcesLed : entry.Layout.NameLed) = led;
        if (forces) entry.Layout.ForcesAmongCounters = before.ForcesAmongCounters;
        Take(entry, box, kind);
    }

    // A name that stood well in the last layout keeps its spot. One that finds no spot plainly its own is left out:
    // better no name than a name that seems another place's.
    void PlaceName(Entry& entry, Need need) {
        Keep(entry, NAMES, false, need);
        if (!entry.Layout.Name.isNull()) return;
        if (need == Need::WHERE_THERE_IS_ROOM) {
            for (const Rule& rule : Rules(CLEAR)) {
                if (FitName(entry, NAME_SPOTS, rule) || FitNameBesideForces(entry, rule)) return;
            }
            // From far off, the great cities' names are what the eye finds its way by.
            if (farOff_ && entry.Marker->IsMajor()) LeadName(entry);
            return;
        }
        for (const Rule& rule : Rules(FORCED_NAME)) {
            if (FitName(entry, NAME_SPOTS, rule) || FitNameBesideForces(entry, rule)) return;
        }
        const Rule& last = FORCED_NAME[std::size(FORCED_NAME) - 1];
        if (FitName(entry, MORE_NAME_SPOTS, last, MORE_NAME_SCALES) || FitName(entry, FAR_NAME_SPOTS, last)) return;
        LeadName(entry);
    }

private:
    // The names near a place that stand in the way of one of its parts are lifted, and the part is placed again. A
    // lesser neighbour's name then finds another spot or is left out; an objective's or the focus's name is lifted only
    // where the part needs its spot, and only if it finds another spot itself. Otherwise all stays as it was.
    template <class Placing>
    void MakeWay(Entry& entry, std::span<Entry> entries, double reach, bool ownName, const Placing& place) {
        const QRectF around = Padded({entry.Own.Centre, entry.Own.Centre}, entry.Radius() + reach);
        std::vector<Entry*> lesser;
        std::vector<Entry*> needed;
        for (Entry* near : Near(entries, around)) {
            Entry& other = *near;
            if ((&other == &entry && !ownName) || other.Layout.Name.isNull() ||
                !other.Layout.Name.translated(other.Own.Centre).intersects(around))
                continue;
            (other.NameNeed == Need::WHERE_THERE_IS_ROOM ? lesser : needed).push_back(&other);
        }
        // The lesser names alone first, then with each of the others, then with all of them.
        std::vector<std::vector<Entry*>> tries{{}};
        for (Entry* other : needed) tries.push_back({other});
        if (needed.size() > 1) tries.push_back(needed);
        for (const std::vector<Entry*>& movers : tries) {
            std::vector<std::pair<Entry*, MarkerLayout>> lifted;
            for (Entry* other : movers) lifted.emplace_back(other, LiftName(*other));
            for (Entry* other : lesser) lifted.emplace_back(other, LiftName(*other));
            const Room kind = place();
            QRectF& part = kind == FORCES ? entry.Layout.Forces : entry.Layout.Name;
            const auto putBack = [&](size_t i) { return PutBack(*lifted[i].first, lifted[i].second); };
            if (!part.isNull() && std::ranges::all_of(std::views::iota(size_t{0}, movers.size()), putBack)) {
                for (size_t i = movers.size(); i < lifted.size(); ++i) putBack(i);
                return;
            }
            GiveBack(entry, kind);
            part = {};
            (kind == FORCES ? entry.Layout.ForcesLed : entry.Layout.NameLed) = false;
            for (auto& [other, before] : lifted) Restore(*other, before);
        }
    }

    enum class Lifting { OWN_COUNTERS, COUNTERS, COUNTERS_AND_LESSER_NAMES };

    // Around the place, as far as its name may reach from its icon.
    static QRectF NameReach(const Entry& entry) {
        const QSizeF name = entry.Marker->NameSize();
        return Padded({entry.Own.Centre, entry.Own.Centre}, entry.Radius() + name.width() + name.height());
    }

    // Whether a lesser place close by has a name.
    bool OutranksANamedNeighbour(const Entry& entry, std::span<Entry> entries) const {
        return std::ranges::any_of(Near(entries, NameReach(entry)), [&](const Entry* other) {
            return !other->Layout.Name.isNull() && other->Marker->Prominence() < entry.Marker->Prominence();
        });
    }

    // Whether a name drawn where there is room might find a spot if all parts of these kinds made way, so that a
    // place whose every spot lies over an icon, or seems a neighbour's, is not tried over and over.
    bool MightFitWithout(Entry& entry, unsigned lifted) {
        if (entry.NameNeed != Need::WHERE_THERE_IS_ROOM) return true;
        const double scale = entry.Layout.NameScale;
        bool fits = false;
        for (const double tried : NAME_SCALES) {
            entry.Layout.NameScale = tried;
            fits = std::ranges::any_of(NAME_SPOTS, [&](QPointF direction) {
                const QRectF onMap =
                    entry.Beside(direction, entry.Marker->NameSize() * tried).translated(entry.Own.Centre);
                return room_.IsFree(onMap, ANYTHING & ~ARROWS & ~lifted, NAMES, entry.Own.Index) &&
                       IsOwn(entry, onMap, NAMES);
            });
            if (fits) break;
        }
        entry.Layout.NameScale = scale;
        return fits;
    }

    // Whether the name found a spot, with what stood in its way moved aside. The name's first spot may leave the
    // counters none where another would, as a name below a place leaves no room for a tall row beside it: its first
    // spots are tried in turn.
    template <class NeedOf>
    bool MoveAsideForName(Entry& entry, std::span<Entry> entries, const NeedOf& forcesNeed, Lifting lifting) {
        const QRectF around = NameReach(entry);
        struct Moved {
            Entry* Mover;
            MarkerLayout Before;
            MarkerLayout Lifted;
        };
        std::vector<Moved> moved;
        bool fresh = false;
        for (Entry* near : Near(entries, around)) {
            Entry& other = *near;
            const MarkerLayout before = other.Layout;
            const bool neighbour = &other != &entry;
            const QRectF& forces = other.Layout.Forces;
            if (!forces.isNull() && !other.Layout.ForcesLed && (!neighbour || lifting != Lifting::OWN_COUNTERS) &&
                !(neighbour && other.Foremost) && forces.translated(other.Own.Centre).intersects(around)) {
                LiftForces(other);
            }
            if (neighbour && lifting == Lifting::COUNTERS_AND_LESSER_NAMES && !other.Layout.Name.isNull() &&
                other.NameNeed == Need::WHERE_THERE_IS_ROOM &&
                other.Marker->Prominence() < entry.Marker->Prominence() &&
                other.Layout.Name.translated(other.Own.Centre).intersects(around))
                LiftName(other);
            if (neighbour && other.Layout == before) continue;
            // Each lifting tries only what the one before it could not: its own counters, then a neighbour's, then a
            // lesser name.
            fresh |= lifting == Lifting::COUNTERS_AND_LESSER_NAMES
                         ? other.Layout.Name != before.Name
                         : other.Layout.Forces != before.Forces && neighbour == (lifting == Lifting::COUNTERS);
            moved.push_back({&other, before, other.Layout});
        }
        // The counters are put back first, in the order of their places' prominence, and then the lesser names.
        const auto movedAside = [&](const Moved& m) {
            if (!m.Lifted.Forces.isNull() || m.Before.Forces.isNull()) return true;
            // A place's own counters may shrink for its name.
            return PutBackForces(*m.Mover, m.Before, forcesNeed(*m.Mover), m.Mover != &entry);
        };
        refusing_ = &entry;
        for (int tried = 0; fresh && tried < NAME_SPOTS_TRIED; ++tried) {
            PlaceName(entry, entry.NameNeed);
            if (entry.Layout.Name.isNull()) break;
            if (std::ranges::all_of(moved, movedAside)) {
                Unrefuse();
                for (const Moved& m : moved) {
                    if (m.Lifted.Name.isNull() && !m.Before.Name.isNull()) PutBack(*m.Mover, m.Before);
                }
                return true;
            }
            refusedNames_.push_back(entry.Layout.Name);
            for (const Moved& m : moved) Restore(*m.Mover, m.Lifted);
        }
        Unrefuse();
        for (const Moved& m : moved) Restore(*m.Mover, m.Before);
        return false;
    }

    // Gives back the spots that the parts hold now, and puts them where they stood before.
    void Restore(Entry& entry, const MarkerLayout& before) {
        GiveBack(entry, FORCES);
        GiveBack(entry, NAMES);
        entry.Layout = before;
        for (const auto& [box, kind] : {std::pair{before.Forces, FORCES}, std::pair{before.Name, NAMES}}) {
            if (!box.isNull()) Take(entry, box, kind);
        }
    }

    // Gives back the spot that the part holds now and, where it is set off, its leader.
    void GiveBack(const Entry& entry, Room kind) {
        const QRectF& box = kind == FORCES ? entry.Layout.Forces : entry.Layout.Name;
        if (box.isNull()) return;
        room_.Give(box.translated(entry.Own.Centre), kind);
        if (kind == FORCES ? entry.Layout.ForcesLed : entry.Layout.NameLed)
            room_.GiveLeader(LeaderTo(entry, box, kind), entry.Own.Index);
    }

    MarkerLayout LiftName(Entry& entry) {
        const MarkerLayout before = entry.Layout;
        GiveBack(entry, NAMES);
        entry.Layout.Name = {};
        entry.Layout.NameLed = false;
        return before;
    }

    // Takes a row off the map while another part tries its spot; it is put back, or finds another, afterwards.
    void LiftForces(Entry& entry) {
        GiveBack(entry, FORCES);
        entry.Layout.Forces = {};
        entry.Layout.ForcesAmongCounters = false;
    }

    // A lifted name goes back to its spot where that is still free, else finds another. Whether it is drawn.
    bool PutBack(Entry& entry, const MarkerLayout& before) {
        const QRectF onMap = before.Name.translated(entry.Own.Centre);
        entry.Layout.NameScale = before.NameScale;
        if (room_.IsFree(onMap, NAMES | FORCES) &&
            (!before.NameLed || ClearForLeader(entry, before.Name, !IsCrowded(entry, NAMES)))) {
            entry.Layout.NameLed = before.NameLed;
            Take(entry, before.Name, NAMES);
            return true;
        }
        PlaceName(entry, entry.NameNeed);
        return !entry.Layout.Name.isNull();
    }

    // Lifted counters go back to their spot where that is still free, else find another, beside their place at no
    // smaller size and clear of other rows if `keepSize`, or, `onPlace`, on it at no smaller size, where they still
    // show whose they are. Whether they are drawn.
    bool PutBackForces(Entry& entry, const MarkerLayout& before, Need need, bool keepSize, bool onPlace = false) {
        const QRectF onMap = before.Forces.translated(entry.Own.Centre);
        entry.Layout.ForcesScale = before.ForcesScale;
        if (room_.IsFree(onMap, NAMES | FORCES | ARROWS, FORCES, entry.Own.Index)) {
            Take(entry, before.Forces, FORCES);
            return true;
        }
        std::optional<double> smallest;
        if (keepSize) smallest = before.ForcesScale;
        PlaceForces(entry, need, smallest);
        if (onPlace && entry.Layout.Forces.isNull()) {
            for (const Rule& rule : Rules(ON_PLACE_RULES)) {
                if (FitForces(entry, ON_PLACE, rule, smallest, true)) break;
            }
        }
        // A neighbour's row that moves aside stands clear of the other rows, not over the row it made way for.
        return !entry.Layout.Forces.isNull() && !entry.Layout.ForcesLed &&
               (!keepSize || (entry.Layout.ForcesScale >= before.ForcesScale && !entry.Layout.ForcesAmongCounters));
    }

    // Without arrows on the map, the rules that differ from the one before them only by letting a part lie over
    // arrows would try the same spots again.
    std::vector<Rule> Rules(std::span<const Rule> rules) const {
        std::vector<Rule> useful;
        for (const Rule& rule : rules) {
            const bool same = !useful.empty() && useful.back().Avoided == (rule.Avoided | ARROWS) &&
                              useful.back().Nearest == rule.Nearest;
            if (room_.HasArrows() || !same) useful.push_back(rule);
        }
        return useful;
    }

    bool FitName(Entry& entry, std::span<const QPointF> spots, const Rule& rule,
                 std::span<const double> scales = NAME_SCALES) {
        for (const double scale : scales) {
            entry.Layout.NameScale = scale;
            entry.Layout.Name = Claim(entry, spots, entry.Marker->NameSize() * scale, rule, NAMES);
            if (!entry.Layout.Name.isNull()) return true;
        }
        return false;
    }

    // Where its counters stand on the place, as on a printed map, its name goes beside them: below the row, above it,
    // or at either end of it (the layout's boxes have y up).
    bool FitNameBesideForces(Entry& entry, const Rule& rule) {
        const QRectF& forces = entry.Layout.Forces;
        if (forces.isNull() || entry.Layout.ForcesLed || !forces.contains(QPointF{0, 0})) return false;
        const QRectF around = forces | Padded({QPointF{0, 0}, QPointF{0, 0}}, entry.Radius());
        for (const double scale : NAME_SCALES) {
            const QSizeF size = entry.Marker->NameSize() * scale;
            const double across = size.width() / 2 + FORCES_GAP;
            const double up = size.height() / 2 + FORCES_GAP;
            const QPointF spots[] = {{0, around.top() - up},
                                     {0, around.bottom() + up},
                                     {around.right() + across, 0},
                                     {around.left() - across, 0}};
            entry.Layout.NameScale = scale;
            for (const QPointF centre : spots) {
                const QRectF box{centre - QPointF{size.width(), size.height()} / 2, size};
                if (!Fits(entry, box, rule, NAMES)) continue;
                entry.Layout.Name = box;
                Hold(entry, box, NAMES);
                return true;
            }
        }
        return false;
    }

    static const std::vector<QPointF>& AllNameSpots() {
        static const std::vector<QPointF> all = [] {
            std::vector<QPointF> spots{std::begin(NAME_SPOTS), std::end(NAME_SPOTS)};
            spots.insert(spots.end(), std::begin(MORE_NAME_SPOTS), std::end(MORE_NAME_SPOTS));
            return spots;
        }();
        return all;
    }

    // Whether the name, set off at this box, and its leader stand clear; at the name's present scale. `plain`: see
    // `IsClearForLeader`; `stretched`, also as the parts move apart before the next layout.
    bool ClearForLeader(const Entry& entry, const QRectF& box, bool plain, bool stretched = true) const {
        const QRectF onMap = box.translated(entry.Own.Centre);
        return room_.IsClearForLeader(entry.Own, onMap, entry.Marker->Letters(onMap, entry.Layout.NameScale),
                                      LeaderTo(entry, box), OwnForces(entry), plain, NAME_ALLOWANCE, LEADER_CLEARANCE,
                                      stretched ? room_.StretchShare() : 0);
    }

    // Where places lie closer together than a counter is wide, a part may find no spot plainly its own, and its leader
    // alone shows whose it is. Only where they surely do on the screen, whatever the painted rims, and whatever the
    // stretch; but an objective's name come to its last resort, or tied so, at this layout's zoom.
    bool IsCrowded(const Entry& entry, Room kind) const {
        const double room = LocationMarker::CounterWidth();
        return room_.NearestRimGap(entry.Own, room, !(kind == NAMES && entry.Tied)) + CROWDING_MARGIN < room;
    }

    // Whether a row of counters, set off at this box, and its leader stand clear.
    bool ClearForForcesLeader(const Entry& entry, const QRectF& box, double scale) const {
        const QRectF ink = entry.Marker->ForcesInk(box.translated(entry.Own.Centre), scale);
        return room_.IsClearForLeader(entry.Own, ink, ink, LeaderTo(entry, box, FORCES), {}, !IsCrowded(entry, FORCES),
                                      COUNTERS_ALLOWANCE, LED_FORCES_CLEARANCE);
    }

    static QRectF OwnForces(const Entry& entry) { return Padded(entry.Layout.Forces.translated(entry.Own.Centre), 2); }

    // On the map, from the icon's rim to the letters of a name, or to the counters of a row, that stands at the box.
    static QLineF LeaderTo(const Entry& entry, const QRectF& box, Room kind = NAMES) {
        const QRectF letters = kind == NAMES ? entry.Marker->Letters(box, entry.Layout.NameScale)
                                             : entry.Marker->Counters(box, entry.Layout.ForcesScale);
        const QPointF end{std::clamp(0.0, letters.left(), letters.right()),
                          std::clamp(0.0, letters.top(), letters.bottom())};
        return {entry.Own.Centre + end * (entry.Radius() / std::max(QLineF{{}, end}.length(), entry.Radius())),
                entry.Own.Centre + end};
    }

    // A name that only its leader ties to its place stays close by, within two counters' width of its icon's rim,
    // also as far as it moves out before the next layout.
    bool IsCloseBy(const Entry& entry, const QRectF& box) const {
        const QRectF letters = entry.Marker->Letters(box.translated(entry.Own.Centre), entry.Layout.NameScale);
        const double drift = room_.StretchShare() * QLineF{letters.center(), entry.Own.Centre}.length();
        return RimGap(letters, entry.Own) + drift + NAME_ALLOWANCE <= 2 * LocationMarker::CounterWidth();
    }

    // Where the name reads as its own from no spot as the parts move apart before the next layout, and its neighbours
    // crowd, it takes one close by from which it reads so at this layout's zoom, else one where only its leader ties
    // it. An objective's name that only its leader ties to its place takes such a spot also where they do not crowd
    // at this layout's zoom.
    void LeadName(Entry& entry) {
        Keep(entry, NAMES, true, entry.NameNeed);
        if (!entry.Layout.Name.isNull()) return;
        for (const auto& [plain, stretched] : {std::pair{true, true}, {true, false}, {false, false}}) {
            if (!stretched && !IsCrowded(entry, NAMES) && !(plain && entry.Tied)) return;
            if (LeadName(entry, ANYTHING, plain, stretched) ||
                (room_.HasArrows() && LeadName(entry, ANYTHING & ~ARROWS, plain, stretched)))
                return;
        }
    }

    bool LeadName(Entry& entry, unsigned avoided, bool plain, bool stretched) {
        const std::span<const double> lengths =
            farOff_ ? std::span{LEADER_LENGTHS}.first(FAR_OFF_LEADER_LENGTHS) : std::span{LEADER_LENGTHS};
        // Most spots in a crowd lie too near another icon: those are passed over at once.
        const QSizeF largest = entry.Marker->NameSize() * MORE_NAME_SCALES.front();
        const IconsAround near{
            room_.IconsNear(Padded({entry.Own.Centre, entry.Own.Centre},
                                   entry.Radius() + lengths.back() + largest.width() + largest.height())),
            entry.Own};
        for (const double scale : MORE_NAME_SCALES) {
            const QSizeF size = entry.Marker->NameSize() * scale;
            for (const double length : lengths) {
                for (const QPointF direction : AllNameSpots()) {
                    const QPointF away = direction / QLineF{{}, direction}.length() * length;
                    const QRectF box = entry.Beside(direction, size).translated(away);
                    if (IsRefused(entry, box)) continue;
                    const QRectF onMap = box.translated(entry.Own.Centre);
                    entry.Layout.NameScale = scale;
                    if (near.AnyWithin(onMap, LEADER_CLEARANCE)) continue;
                    if ((!stretched && !IsCloseBy(entry, box)) ||
                        !room_.IsFree(onMap, avoided, NAMES, entry.Own.Index) ||
                        !ClearForLeader(entry, box, plain, stretched))
                        continue;
                    entry.Layout.NameLed = true;
                    Take(entry, box, NAMES);
                    return true;
                }
            }
        }
        return false;
    }

    // Set off a little, the row stands clear of every other icon, and its leader passes none, nor crosses a name.
    void LeadForces(Entry& entry, Need need) {
        Keep(entry, FORCES, true, need);
        if (!entry.Layout.Forces.isNull()) return;
        if (!LeadForces(entry, NAMES | FORCES | ARROWS) && room_.HasArrows()) LeadForces(entry, NAMES | FORCES);
    }

    bool LeadForces(Entry& entry, unsigned avoided) {
        for (const double scale : FORCES_SCALES) {
            if (!IsTriedForcesScale(scale)) continue;
            const QSizeF size = entry.Marker->ForcesSize(scale);
            // Most spots in a crowd lie too near another icon: those are passed over at once.
            const QRectF reach =
                Padded({entry.Own.Centre, entry.Own.Centre}, entry.Radius() + *std::rbegin(FORCES_LEADER_LENGTHS) +
                                                                 size.width() + size.height() + LED_FORCES_CLEARANCE);
            const IconsAround near{room_.IconsNear(reach), entry.Own};
            for (const double length : FORCES_LEADER_LENGTHS) {
                for (const QPointF direction : LED_FORCES_SPOTS) {
                    const QPointF away = direction / QLineF{{}, direction}.length() * length;
                    const QRectF box = entry.Beside(direction, size).translated(away);
                    const QRectF onMap = box.translated(entry.Own.Centre);
                    const QRectF ink = entry.Marker->ForcesInk(onMap, scale);
                    // The leader is checked as it will be drawn, to the counters at this scale.
                    entry.Layout.ForcesScale = scale;
                    if (near.AnyWithin(ink, LED_FORCES_CLEARANCE) ||
                        !room_.IsFree(ink, avoided, FORCES, entry.Own.Index) ||
                        !ClearForForcesLeader(entry, box, scale))
                        continue;
                    entry.Layout.ForcesLed = true;
                    Take(entry, box, FORCES);
                    return true;
                }
            }
        }
        return false;
    }

    // Counters are tried no larger than the icons by more than their head start, and always at their smallest.
    bool IsTriedForcesScale(double scale) const {
        return scale <= detail_ + FORCES_HEAD_START || scale == FORCES_SCALES.back();
    }

    // Tries ever smaller counters, and leaves the scale at the last one tried.
    bool FitForces(Entry& entry, std::span<const QPointF> spots, const Rule& rule, std::optional<double> smallest,
                   bool over = false) {
        for (const double scale : FORCES_SCALES) {
            if (!IsTriedForcesScale(scale)) continue;
            if (smallest && scale < *smallest) break;
            entry.Layout.ForcesScale = scale;
            entry.Layout.Forces = Claim(entry, spots, entry.Marker->ForcesSize(scale), rule, FORCES, over);
            if (!entry.Layout.Forces.isNull()) return true;
        }
        return false;
    }

    QRectF Claim(Entry& entry, std::span<const QPointF> spots, QSizeF size, const Rule& rule, Room kind,
                 bool over = false) {
        for (const QPointF direction : spots) {
            const QRectF box = over ? entry.Over(direction, size) : entry.Beside(direction, size);
            if (!Fits(entry, box, rule, kind)) continue;
            Hold(entry, box, kind);
            return box;
        }
        return {};
    }

    // Whether the part may stand at the box by the rule.
    bool Fits(const Entry& entry, const QRectF& box, const Rule& rule, Room kind) const {
        if (kind == NAMES && IsRefused(entry, box)) return false;
        const QRectF onMap = box.translated(entry.Own.Centre);
        return room_.IsFree(onMap, rule.Avoided, kind, entry.Own.Index) && (!rule.Nearest || IsOwn(entry, onMap, kind));
    }

    // A name is measured by its letters, not by the room left around them.
    bool IsOwn(const Entry& entry, const QRectF& onMap, Room kind) const {
        if (kind == FORCES) return room_.IsOwn(entry.Own, onMap, COUNTERS_ALLOWANCE, false);
        return room_.IsOwn(entry.Own, entry.Marker->Letters(onMap, entry.Layout.NameScale), NAME_ALLOWANCE, true);
    }

    void Take(Entry& entry, const QRectF& box, Room kind) {
        (kind == FORCES ? entry.Layout.Forces : entry.Layout.Name) = box;
        Hold(entry, box, kind);
        if (kind == FORCES ? entry.Layout.ForcesLed : entry.Layout.NameLed)
            room_.TakeLeader(LeaderTo(entry, box, kind), entry.Own.Index);
    }

    void Hold(const Entry& entry, const QRectF& box, Room kind) {
        room_.Take(box.translated(entry.Own.Centre), kind);
        farthestPart_ = std::max({farthestPart_, -box.left(), box.right(), -box.top(), box.bottom()});
    }

    // The entries whose icons or parts may reach into the area, in their order in `entries`, which is that of their
    // prominence, so that a search among neighbours meets only those nearby.
    std::vector<Entry*> Near(std::span<Entry> entries, const QRectF& area) const {
        std::vector<Entry*> near;
        for (const Icon& icon : room_.IconsNear(Padded(area, farthestPart_)))
            near.push_back(&entries[positionOf_[icon.Index]]);
        std::ranges::sort(near);
        return near;
    }

    // Spots that the name being moved aside for has tried already, and found to leave the counters around it no room.
    bool IsRefused(const Entry& entry, const QRectF& box) const {
        return &entry == refusing_ && std::ranges::find(refusedNames_, box) != refusedNames_.end();
    }

    void Unrefuse() {
        refusing_ = nullptr;
        refusedNames_.clear();
    }

    double spread_;
    double detail_;
    bool farOff_;
    TakenRoom room_;
    const Entry* refusing_ = nullptr;
    std::vector<QRectF> refusedNames_;
    double farthestPart_ = 0;      // from its icon
    std::vector<int> positionOf_;  // of each marker's entry
};

}  // namespace

double DetailScale(double spread) {
    return std::clamp(std::pow(spread / FULL_DETAIL_SPREAD, DETAIL_EXPONENT), LEAST_DETAIL, GREATEST_DETAIL);
}

double LayOutMarkers(std::span<LocationMarker* const> markers, double spread, double detailSpread, bool showNames,
                     const MarkerFocus& focus) {
    Planner planner{spread, detailSpread};
    std::vector<Entry> entries;
    for (int i = 0; i < Count(markers); ++i) entries.push_back(planner.PlaceIcon(*markers[i], i));
    for (const QLineF& arrow : focus.Arrows) planner.PlaceArrow(arrow);
    const bool closeBy = detailSpread >= ALL_FORCES_SPREAD;
    const bool minorDetail = detailSpread >= MINOR_DETAIL_SPREAD;

    // What the player looks at comes first, and so is never crowded out: the counters of the selected place and of
    // the places that orders touch are drawn wherever they can stand by their place, and their names are drawn
    // wherever an objective's name leaves room.
    std::vector<const LocationMarker*> foremost = focus.Ordered;
    if (focus.Selected) foremost.insert(foremost.begin(), focus.Selected);
    // Objectives and the larger places keep their names before the lesser ones.
    std::ranges::stable_sort(entries, std::greater{}, [](const Entry& entry) { return entry.Marker->Prominence(); });
    planner.Index(entries);
    QHash<const LocationMarker*, Entry*> entryOf;
    for (Entry& entry : entries) {
        entryOf.insert(entry.Marker, &entry);
        if (entry.Marker->IsMajor()) entry.NameNeed = Need::WANTED;
    }
    for (const LocationMarker* marker : foremost) {
        if (Entry* entry = entryOf.value(marker)) {
            entry->Foremost = true;
            entry->NameNeed = Need::FOREMOST;
        }
    }
    const auto forcesNeed = [&](const Entry& entry) {
        if (entry.Marker == focus.Selected) return Need::FOREMOST;
        return entry.Foremost || closeBy ? Need::WANTED : Need::WHERE_THERE_IS_ROOM;
    };
    const auto shownForces = [&](const Entry& entry) {
        const bool shown = closeBy || minorDetail || entry.Marker->HasKnownForces() || entry.Foremost;
        return shown ? forcesNeed(entry) : std::optional<Need>{};
    };
    // What stood well in the last layout stays, whatever the player looks at now.
    for (Entry& entry : entries) {
        const bool named = showNames && (minorDetail || entry.Marker->IsMajor() || entry.Foremost);
        planner.KeepLast(entry, named, shownForces(entry));
    }
    for (Entry& entry : entries) planner.KeepLastAmongCounters(entry, shownForces(entry));
    for (const LocationMarker* marker : foremost) {
        // The selected place's counters stand on it where they find no spot beside it: its ring shows whose they are.
        if (Entry* entry = entryOf.value(marker))
            planner.PlaceForces(*entry, marker == focus.Selected ? Need::FOREMOST : Need::WANTED);
    }
    const auto placeNames = [&](const auto& wanted) {
        for (Entry& entry : entries) {
            if (showNames && wanted(entry)) planner.PlaceName(entry, entry.NameNeed);
        }
    };
    const auto placeForces = [&](bool known) {
        for (Entry& entry : entries) {
            if (entry.Marker->HasKnownForces() == known)
                planner.PlaceForces(entry, closeBy ? Need::WANTED : Need::WHERE_THERE_IS_ROOM);
        }
    };
    // By strength: the places that the reports will name are those where the armies stand.
    std::vector<Entry*> byStrength;
    for (Entry& entry : entries) byStrength.push_back(&entry);
    std::ranges::stable_sort(byStrength, std::greater{}, [](const Entry* entry) { return entry->Marker->Men(); });
    const auto placeArmies = [&] {
        for (Entry* entry : byStrength) {
            if (entry->Marker->HasKnownForces())
                planner.PlaceForces(*entry, closeBy ? Need::WANTED : Need::WHERE_THERE_IS_ROOM);
        }
    };
    // The objectives' and the great cities' names orient the eye, and so come first, then those of the places looked
    // at; every other name yields to the counters. From far off, where room is short, the armies come before all but
    // the objectives' names: the player zooms out to see the war.
    if (!closeBy) placeNames([](const Entry& entry) { return entry.Marker->IsObjective(); });
    if (!closeBy) placeArmies();
    // From far off the objectives have been named already.
    placeNames(
        [&](const Entry& entry) { return entry.Marker->IsMajor() && (closeBy || !entry.Marker->IsObjective()); });
    placeNames([](const Entry& entry) { return entry.Foremost; });
    for (Entry& entry : entries) {
        if (showNames) planner.MakeWayForName(entry, entries);
    }
    for (Entry& entry : entries) {
        if (showNames) planner.TieName(entry, entries);
    }
    if (closeBy) placeArmies();
    // A place that lost its question mark would look known to be empty.
    if (closeBy) placeForces(false);
    // A place looked at or ordered keeps its name where it stands, except the one selected: the player clicked it to
    // see its forces, and its name may move for them.
    const auto nameMayMove = [&](const Entry& entry) { return !entry.Foremost || entry.Marker == focus.Selected; };
    for (Entry& entry : entries) {
        if (closeBy && nameMayMove(entry)) planner.MakeWayForForces(entry, entries);
    }
    for (Entry& entry : entries) {
        if (closeBy) planner.MakeWayForNeighbours(entry, entries);
    }
    for (Entry& entry : entries) {
        if (closeBy) planner.MakeWayAmongCounters(entry, entries, forcesNeed, nameMayMove(entry));
    }
    for (Entry& entry : entries) {
        if (const std::optional<Need> need = shownForces(entry)) planner.FitForcesAmongCounters(entry, *need, true);
    }
    // From far off the great cities have had every chance already.
    if (minorDetail) placeNames([&](const Entry& entry) { return closeBy || !entry.Marker->IsMajor(); });
    bool moved = showNames && minorDetail;
    for (int round = 0; moved && round < NAME_AMONG_COUNTERS_ROUNDS; ++round) {
        moved = false;
        for (Entry& entry : entries) moved |= planner.MakeWayForNameAmongCounters(entry, entries, forcesNeed);
    }
    if (minorDetail && !closeBy) placeForces(false);
    // A row that must be drawn, and was left out for the crowd, is left out only while the places crowd, and a name
    // tied to its place by its leader alone stands so only while its place crowds.
    double holds = INFINITY;
    for (Entry& entry : entries) {
        entry.Marker->SetLayout(entry.Layout);
        const std::optional<Need> need = shownForces(entry);
        if (entry.Layout.Forces.isNull() && !entry.Marker->ForcesSize(1).isEmpty() && need &&
            *need != Need::WHERE_THERE_IS_ROOM)
            holds = std::min(holds, planner.CrowdedUntil(entry));
        holds = std::min(holds, planner.TiedUntil(entry));
    }
    return holds;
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
