#include "mapview/layout_spots.h"

#include <array>
#include <cmath>
#include <span>

#include "base/numbers.h"

namespace varnholt {
namespace {

// Directions from the icon, in the order of preference.
constexpr QPointF NAME_SPOTS[] = {{0, -1},    {1, 0},   {-1, 0},   {0, 1},  {0.5, -1}, {-0.5, -1}, {1, -0.5},
                                  {-1, -0.5}, {1, 0.5}, {-1, 0.5}, {1, -1}, {-1, -1},  {1, 1},     {-1, 1}};
constexpr std::array NAME_SCALES{1.0, 0.85};
// A name that must be drawn may also slide along its icon's rim, shrink a little further, or stand farther off.
constexpr QPointF MORE_NAME_SPOTS[] = {{0.25, -1}, {-0.25, -1}, {0.25, 1},  {-0.25, 1},  {0.75, -1}, {-0.75, -1},
                                       {0.75, 1},  {-0.75, 1},  {1, -0.25}, {-1, -0.25}, {1, 0.25},  {-1, 0.25}};
constexpr std::array MORE_NAME_SCALES{1.0, 0.85, 0.75};
constexpr QPointF FAR_NAME_SPOTS[] = {{0, -2}, {0, 2}, {0, -3}, {0, 3}, {0, -4}, {0, 4}};
// Where no spot beside the place reads as its own, a name that must be drawn is set off this far with a leader.
constexpr double LEADER_LENGTHS[] = {8, 16, 24, 32, 40, 48, 64};
// From far off a long leader across the crowded network reads worse than no name at all.
constexpr int FAR_OFF_LEADER_LENGTHS = 3;

// On top of its icon first, where the eye looks for it.
constexpr QPointF ROW_SPOTS[] = {{0, 1},  {0.5, 1},  {-0.5, 1},  {1, 0},    {-1, 0},
                                 {1, 1},  {-1, 1},   {0, -1},    {-0.5, -1}, {0.5, -1}};
// Over its middle, or shifted to any side of it, so long as the icon stays under the row.
constexpr QPointF ON_PLACE[] = {{0, 0}, {0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
constexpr QPointF LED_ROW_SPOTS[] = {{0, 1},  {1, 0},   {-1, 0},  {0, -1},   {1, 1},    {-1, 1},
                                     {1, -1}, {-1, -1}, {0.5, 1}, {-0.5, 1}, {0.5, -1}, {-0.5, -1}};
constexpr double ROW_LEADER_LENGTHS[] = {6, 12, 18, 24};
constexpr std::array ROW_SCALES{1.35, 1.15, 0.95, 0.8};
// Counters tell more than icons, and so shrink later.
constexpr double ROW_HEAD_START = 0.2;

// Between the box of a row that stands on its place and its name's box beside it: more than the 2 units that a name
// must keep from a row.
constexpr double ROW_GAP = 3;

// What a spot costs, from the cheapest. A smaller scale costs more than any spot at a larger one: a part is drawn at
// its full size wherever there is room for it.
constexpr double LAST_SPOT = -1000;
constexpr double PER_SCALE = 100;
constexpr double SAME_SIDE = -40;
constexpr double ON_PLACE_COST = 50;
constexpr double MORE_SPOTS_COST = 200;
constexpr double FAR_SPOTS_COST = 500;
constexpr double AMONG_COUNTERS_COST = 900;
constexpr double LED_COST = 1000;
constexpr double PER_LEADER_LENGTH = 100;
constexpr double PER_LED_SCALE = 30;
constexpr double OVER_COUNTERS_COST = 5000;
constexpr double LED_CLOSE_BY_COST = 6000;

QRectF Centred(QPointF centre, QSizeF size) {
    return {centre - QPointF{size.width(), size.height()} / 2, size};
}

QRectF Beside(double radius, QPointF direction, QSizeF size) {
    // Off a corner the round icon leaves more room.
    const double gap = radius * (direction.manhattanLength() > 1 ? 0.72 : 1);
    return Centred({direction.x() * (gap + size.width() / 2), direction.y() * (gap + size.height() / 2)}, size);
}

// With the icon's middle under the row, at its edge for a shift of 1.
QRectF Over(double radius, QPointF shift, QSizeF size) {
    return Centred({shift.x() * std::max(0.0, size.width() / 2 - radius),
                    shift.y() * std::max(0.0, size.height() / 2 - radius)},
                   size);
}

QRectF SetOff(double radius, QPointF direction, QSizeF size, double length) {
    return Beside(radius, direction, size).translated(direction / QLineF{{}, direction}.length() * length);
}

// Which of the eight sides of its icon a part stands on, or 8 over it.
int SideOf(const QRectF& box) {
    if (box.contains(QPointF{0, 0})) return 8;
    const double angle = std::atan2(box.center().y(), box.center().x());
    return (RoundToInt(angle / (M_PI / 4)) + 8) % 8;
}

class Spots {
public:
    Spots(const Seeking& seeking, bool row) {
        if (seeking.Last == nullptr) return;
        const QRectF& last = row ? seeking.Last->Forces : seeking.Last->Name;
        if (!last.isNull()) lastSide_ = SideOf(last);
    }

    void Add(const QRectF& box, double scale, Stand how, double cost) {
        if (SideOf(box) == lastSide_) cost += SAME_SIDE;
        spots_.push_back({box, scale, how, cost});
    }

    std::vector<Spot> Sorted() {
        std::ranges::stable_sort(spots_, {}, &Spot::Cost);
        return std::move(spots_);
    }

private:
    int lastSide_ = -1;
    std::vector<Spot> spots_;
};

void AddBeside(Spots& spots, const Seeking& seeking, std::span<const QPointF> directions, QSizeF size, double scale,
               double cost) {
    for (int rank = 0; rank < Count(directions); ++rank)
        spots.Add(Beside(seeking.Radius, directions[size_t(rank)], size), scale, Stand::BESIDE, cost + rank);
}

// Where its counters stand on the place, its name goes beside them: below the row, above it, or at either end of it.
void AddBesideRow(Spots& spots, const Seeking& seeking, const QRectF& row, QSizeF size, double scale, double cost) {
    if (row.isNull() || !row.contains(QPointF{0, 0})) return;
    const QRectF around = row | QRectF{-seeking.Radius, -seeking.Radius, 2 * seeking.Radius, 2 * seeking.Radius};
    const double across = size.width() / 2 + ROW_GAP;
    const double up = size.height() / 2 + ROW_GAP;
    const QPointF centres[] = {
        {0, around.top() - up}, {0, around.bottom() + up}, {around.right() + across, 0}, {around.left() - across, 0}};
    for (int rank = 0; rank < Count(centres); ++rank)
        spots.Add(Centred(centres[rank], size), scale, Stand::BESIDE, cost + rank);
}

std::optional<Spot> LastSpot(const QRectF& box, double scale, QSizeF size, Stand how, const Seeking& seeking) {
    if (seeking.Last == nullptr || box.isNull() || seeking.Last->IconScale != seeking.Detail) return {};
    if (std::abs(box.width() - size.width()) > 1e-6 || std::abs(box.height() - size.height()) > 1e-6) return {};
    return Spot{box, scale, how, LAST_SPOT};
}

}  // namespace

std::optional<Spot> LastNameSpot(const NameShape& name, const Seeking& seeking) {
    if (seeking.Last == nullptr) return {};
    const MarkerLayout& last = *seeking.Last;
    return LastSpot(last.Name, last.NameScale, name.Size * last.NameScale, last.NameLed ? Stand::LED : Stand::BESIDE,
                    seeking);
}

std::optional<Spot> LastRowSpot(const RowShape& row, const Seeking& seeking) {
    if (seeking.Last == nullptr) return {};
    const MarkerLayout& last = *seeking.Last;
    const Stand how = last.ForcesLed                      ? Stand::LED
                      : last.ForcesAmongCounters          ? Stand::AMONG_COUNTERS
                      : last.Forces.contains(QPointF{0, 0}) ? Stand::ON_PLACE
                                                            : Stand::BESIDE;
    return LastSpot(last.Forces, last.ForcesScale, row.Size * last.ForcesScale, how, seeking);
}

double LargestRowScale(double detail) {
    for (const double scale : ROW_SCALES) {
        if (scale <= detail + ROW_HEAD_START) return scale;
    }
    return ROW_SCALES.back();
}

std::vector<Spot> NameSpots(const NameShape& name, const Seeking& seeking, const QRectF& row) {
    Spots spots{seeking, false};
    for (int i = 0; i < Count(NAME_SCALES); ++i) {
        const double scale = NAME_SCALES[size_t(i)];
        AddBeside(spots, seeking, NAME_SPOTS, name.Size * scale, scale, i * PER_SCALE);
        AddBesideRow(spots, seeking, row, name.Size * scale, scale, i * PER_SCALE + Count(NAME_SPOTS));
    }
    if (!seeking.Wanted) return spots.Sorted();
    for (int i = 0; i < Count(MORE_NAME_SCALES); ++i) {
        const double scale = MORE_NAME_SCALES[size_t(i)];
        AddBeside(spots, seeking, MORE_NAME_SPOTS, name.Size * scale, scale, MORE_SPOTS_COST + i * PER_SCALE);
    }
    AddBeside(spots, seeking, FAR_NAME_SPOTS, name.Size, 1, FAR_SPOTS_COST);
    const int lengths = seeking.FarOff ? FAR_OFF_LEADER_LENGTHS : Count(LEADER_LENGTHS);
    for (const auto& [how, cost] : {std::pair{Stand::LED, LED_COST}, {Stand::LED_CLOSE_BY, LED_CLOSE_BY_COST}}) {
        for (int l = 0; l < lengths; ++l) {
            for (int i = 0; i < Count(MORE_NAME_SCALES); ++i) {
                const double scale = MORE_NAME_SCALES[size_t(i)];
                int rank = 0;
                for (const std::span<const QPointF> directions :
                     {std::span<const QPointF>{NAME_SPOTS}, std::span<const QPointF>{MORE_NAME_SPOTS}}) {
                    for (const QPointF direction : directions) {
                        spots.Add(SetOff(seeking.Radius, direction, name.Size * scale, LEADER_LENGTHS[l]), scale, how,
                                  cost + l * PER_LEADER_LENGTH + i * PER_LED_SCALE + 0.5 * rank++);
                    }
                }
            }
        }
    }
    return spots.Sorted();
}

std::vector<Spot> RowSpots(const RowShape& row, const Seeking& seeking) {
    Spots spots{seeking, true};
    const double largest = LargestRowScale(seeking.Detail);
    for (int i = 0, tried = 0; i < Count(ROW_SCALES); ++i) {
        const double scale = ROW_SCALES[size_t(i)];
        if (scale > largest) continue;
        const QSizeF size = row.Size * scale;
        const double cost = tried++ * PER_SCALE;
        AddBeside(spots, seeking, ROW_SPOTS, size, scale, cost);
        for (int rank = 0; rank < Count(ON_PLACE); ++rank)
            spots.Add(Over(seeking.Radius, ON_PLACE[rank], size), scale, Stand::ON_PLACE, cost + ON_PLACE_COST + rank);
        if (seeking.Wanted) {
            for (int rank = 0; rank < Count(ROW_SPOTS); ++rank) {
                spots.Add(Beside(seeking.Radius, ROW_SPOTS[rank], size), scale, Stand::AMONG_COUNTERS,
                          AMONG_COUNTERS_COST + cost + rank);
                spots.Add(Beside(seeking.Radius, ROW_SPOTS[rank], size), scale, Stand::OVER_COUNTERS,
                          OVER_COUNTERS_COST + rank);
            }
        }
        if (!seeking.FarOff) continue;
        for (int l = 0; l < Count(ROW_LEADER_LENGTHS); ++l) {
            for (int rank = 0; rank < Count(LED_ROW_SPOTS); ++rank) {
                spots.Add(SetOff(seeking.Radius, LED_ROW_SPOTS[rank], size, ROW_LEADER_LENGTHS[l]), scale, Stand::LED,
                          LED_COST + l * PER_LEADER_LENGTH + cost * PER_LED_SCALE / PER_SCALE + 0.5 * rank);
            }
        }
    }
    return spots.Sorted();
}

}  // namespace varnholt
