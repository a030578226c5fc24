#include "mapview/layout_spots.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>

#include "base/numbers.h"
#include "mapview/layout_priority.h"
#include "mapview/map_look.h"

namespace varnholt {
namespace {

// Directions from the icon, in the order of preference.
constexpr QPointF NAME_SPOTS[] = {{0, -1},    {1, 0},   {-1, 0},   {0, 1},  {0.5, -1}, {-0.5, -1}, {1, -0.5},
                                  {-1, -0.5}, {1, 0.5}, {-1, 0.5}, {1, -1}, {-1, -1},  {1, 1},     {-1, 1}};
constexpr std::array NAME_SCALES{NAME_DRAWN_SCALES[0], NAME_DRAWN_SCALES[1]};
// A name that must be drawn may also slide along its icon's rim, shrink a little further, or stand farther off.
constexpr QPointF MORE_NAME_SPOTS[] = {{0.25, -1}, {-0.25, -1}, {0.25, 1},  {-0.25, 1},  {0.75, -1}, {-0.75, -1},
                                       {0.75, 1},  {-0.75, 1},  {1, -0.25}, {-1, -0.25}, {1, 0.25},  {-1, 0.25}};
constexpr std::array MORE_NAME_SCALES = NAME_DRAWN_SCALES;
constexpr QPointF FAR_NAME_SPOTS[] = {{0, -2}, {0, 2}, {0, -3}, {0, 3}, {0, -4}, {0, 4}};
// From far off, where a place that a side must take is crowded, its leader must find its way between the neighbours'
// icons: set off, its name also tries the ways between those above.
constexpr QPointF THREADED_NAME_SPOTS[] = {
    {0.125, -1}, {-0.125, -1}, {0.375, -1}, {-0.375, -1}, {0.625, -1}, {-0.625, -1}, {0.875, -1}, {-0.875, -1},
    {0.125, 1},  {-0.125, 1},  {0.375, 1},  {-0.375, 1},  {0.625, 1},  {-0.625, 1},  {0.875, 1},  {-0.875, 1},
    {1, -0.125}, {-1, -0.125}, {1, -0.375}, {-1, -0.375}, {1, -0.625}, {-1, -0.625}, {1, -0.875}, {-1, -0.875},
    {1, 0.125},  {-1, 0.125},  {1, 0.375},  {-1, 0.375},  {1, 0.625},  {-1, 0.625},  {1, 0.875},  {-1, 0.875}};
// And, threading more finely, between all of those (see `LeaderReach::Finer`).
constexpr QPointF FINER_NAME_SPOTS[] = {
    {0.0625, -1}, {-0.0625, -1}, {0.1875, -1}, {-0.1875, -1}, {0.3125, -1}, {-0.3125, -1}, {0.4375, -1}, {-0.4375, -1},
    {0.5625, -1}, {-0.5625, -1}, {0.6875, -1}, {-0.6875, -1}, {0.8125, -1}, {-0.8125, -1}, {0.9375, -1}, {-0.9375, -1},
    {0.0625, 1},  {-0.0625, 1},  {0.1875, 1},  {-0.1875, 1},  {0.3125, 1},  {-0.3125, 1},  {0.4375, 1},  {-0.4375, 1},
    {0.5625, 1},  {-0.5625, 1},  {0.6875, 1},  {-0.6875, 1},  {0.8125, 1},  {-0.8125, 1},  {0.9375, 1},  {-0.9375, 1},
    {1, -0.0625}, {-1, -0.0625}, {1, -0.1875}, {-1, -0.1875}, {1, -0.3125}, {-1, -0.3125}, {1, -0.4375}, {-1, -0.4375},
    {1, -0.5625}, {-1, -0.5625}, {1, -0.6875}, {-1, -0.6875}, {1, -0.8125}, {-1, -0.8125}, {1, -0.9375}, {-1, -0.9375},
    {1, 0.0625},  {-1, 0.0625},  {1, 0.1875},  {-1, 0.1875},  {1, 0.3125},  {-1, 0.3125},  {1, 0.4375},  {-1, 0.4375},
    {1, 0.5625},  {-1, 0.5625},  {1, 0.6875},  {-1, 0.6875},  {1, 0.8125},  {-1, 0.8125},  {1, 0.9375},  {-1, 0.9375}};
// The parts' directions, one after another.
template <size_t... N>
constexpr auto Joined(const QPointF (&... parts)[N]) {
    std::array<QPointF, (N + ...)> joined{};
    size_t at = 0;
    ((std::ranges::copy(parts, joined.begin() + at), at += N), ...);
    return joined;
}
// The directions in which a name is set off, in their order: beside its icon and along its rim, and, for a leader
// that must thread between crowded icons, between those (see `LeaderReach::Directions`).
constexpr std::array LED_NAME_SPOTS = Joined(NAME_SPOTS, MORE_NAME_SPOTS, THREADED_NAME_SPOTS, FINER_NAME_SPOTS);
constexpr size_t RIM_DIRECTIONS = std::size(NAME_SPOTS) + std::size(MORE_NAME_SPOTS);
constexpr size_t THREADED_DIRECTIONS = RIM_DIRECTIONS + std::size(THREADED_NAME_SPOTS);
// Where no spot beside the place reads as its own, a name that must be drawn is set off this far with a leader, up to
// the first length that reaches its longest (see `LeaderReach`): a leader's length may come a little short of its
// band's, by the icon's rim.
constexpr double LEADER_LENGTHS[] = {8, 16, 24, 32, 40, 48, 64, 80, 96};
// A leader shorter than this, about a pixel, would not show.
constexpr double SHORTEST_LEADER = 1;
// Close by, a name set off tries the lengths up to this, and as its last resort so too.
constexpr double CLOSE_BY_LONGEST_LEADER = 64;
// Failing those, close by, a name may stand just off its icon's top or bottom, across its middle, with a leader this
// short: a place hemmed in on every side may still hold a long name there, though not so that its middle stands
// nearer its own icon. It comes after the longer leaders, as so short a one hardly shows whose the name is; off a side
// or a corner of the icon, or from far off, where the icons draw small, it would not show at all. Its band comes after
// those of every length above.
constexpr double RIM_LEADER = 2;
constexpr int RIM_LENGTH = std::size(LEADER_LENGTHS);
// From far off, two counters for any name; four for an objective's, a little less for rounding.
constexpr double FAR_OFF_LONGEST_LEADER = 50;
constexpr double FAR_OFF_AIM_LEADER = 102;
// The step between the lengths that a threading leader tries beyond two counters.
constexpr double THREADED_LENGTH_STEP = 4;
// From far off, where only its leader ties it to its place, a name stands no farther off than this.
constexpr double FAR_OFF_LAST_RESORT_LEADER = 24;

// On top of its icon first, where the eye looks for it.
constexpr QPointF ROW_SPOTS[] = {{0, 1},  {0.5, 1}, {-0.5, 1},  {1, 0},    {-1, 0}, {1, 1},
                                 {-1, 1}, {0, -1},  {-0.5, -1}, {0.5, -1}, {1, -1}, {-1, -1}};
// Over its middle, or shifted to any side of it, so long as the icon stays under the row.
constexpr QPointF ON_PLACE[] = {{0, 0}, {0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
constexpr QPointF LED_ROW_SPOTS[] = {{0, 1},  {1, 0},   {-1, 0},  {0, -1},   {1, 1},    {-1, 1},
                                     {1, -1}, {-1, -1}, {0.5, 1}, {-0.5, 1}, {0.5, -1}, {-0.5, -1}};
constexpr double ROW_LEADER_LENGTHS[] = {6, 12, 18, 24};
// Where a neighbour's part leaves no room for a row against its icon's rim, it may still stand beside the icon this
// little way off, before it shrinks.
constexpr double ROW_STANDOFF = 3;
// Where a neighbour's part reaches a hair into every spot against its icon's rim, a row may still slide along its
// side of the icon, or across the icon where it stands on it, by these shares of its own length that way, before it
// shrinks: it keeps to its side, and at its full size its counters read better than a hair farther from a name.
constexpr QPointF ROW_SIDES[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
constexpr double ROW_SLIDES[] = {0.0625, -0.0625, 0.125, -0.125, 0.25, -0.25};
// Counters tell more than icons, and so shrink later.
constexpr double ROW_HEAD_START = 0.2;

// Between the box of a row that stands on its place and its name's box beside it: more than the 2 units that a name
// must keep from a row.
constexpr double ROW_GAP = 3;

// What a spot costs, from the cheapest: its band first, then where it stands against the part's spot in the last
// layout, then its rank within the band. A smaller scale is a later band than any spot at a larger one, so that a
// part is drawn at its full size wherever there is room for it; and within a band the part keeps its last spot, or at
// least its side of the icon, so that the map keeps still as it zooms.
constexpr double SAME_SIDE = 1;
constexpr double OTHER_SIDE = 2;
constexpr double PER_SIDE = SPOT_BAND / 5;
// A part set off stands there only for want of room beside its icon: where it keeps its spot, that comes after the
// spots beside the icon on its side, but before those on any other, at each of the part's first scales: a part that
// goes round its place from one notch of the wheel to the next reads worse than one that stays set off on its side.
constexpr double KEPT_SET_OFF = OTHER_SIDE * PER_SIDE - 1;
// What is painted of a part may reach this far past its reckoned box, by a name's descenders or a picture's rim: a
// spot counts as on the part's side of its icon only where its paint would be seen there however far it reaches.
constexpr double PAINTED_REACH = 1.5;
// The bands, each a whole number of `SPOT_BAND`.
constexpr int NAME_MORE_BAND = 2;       // A name sliding along its icon's rim, or shrunk further: 2 to 4.
constexpr int NAME_FAR_BAND = 5;        // Standing farther off.
constexpr int AMONG_COUNTERS_BAND = 6;  // A row against others: 6 to 9 by its scale.
constexpr int LED_BAND = 10;            // Set off, a band a leader's length.
// Set off threading finely, after every length: in the band of the rim's leader, which only a name close by tries.
constexpr int LED_FINER_BAND = LED_BAND + RIM_LENGTH;
constexpr int LED_CLOSE_BY_BAND = 20;
constexpr int OVER_COUNTERS_BAND = 50;
// A name's kept spot stands in its bands beside its icon, a row's in those of its scales.
static_assert(KEPT_BANDS == NAME_FAR_BAND && ROW_DRAWN_SCALES.size() <= size_t(KEPT_BANDS));
// Within a band.
constexpr double ON_PLACE_RANK = 50;
constexpr double STANDOFF_RANK = 100;
constexpr double SLID_RANK = 150;
constexpr double PER_LED_SCALE = 30;
// About as many spots as a band beside the icon holds.
constexpr size_t BAND_SPOTS = 48;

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
    return Centred(
        {shift.x() * std::max(0.0, size.width() / 2 - radius), shift.y() * std::max(0.0, size.height() / 2 - radius)},
        size);
}

// The way, a unit long, along each direction in which a part is set off: worked out once, as every spot set off
// asks for it.
std::vector<QPointF> WaysOf(std::span<const QPointF> directions) {
    std::vector<QPointF> ways;
    for (const QPointF& direction : directions) ways.push_back(direction / QLineF{{}, direction}.length());
    return ways;
}
const std::vector LED_NAME_WAYS = WaysOf(LED_NAME_SPOTS);
const std::vector ROW_WAYS = WaysOf(ROW_SPOTS);
const std::vector LED_ROW_WAYS = WaysOf(LED_ROW_SPOTS);

// `way`, along `direction`.
QRectF SetOff(double radius, QPointF direction, QPointF way, QSizeF size, double length) {
    return Beside(radius, direction, size).translated(way * length);
}

// From the icon's rim to the nearest of the letters, where a name's leader runs, once the places have drawn apart
// as far as they do before the next layout: the letters move out with them, by their middle's distance.
double StretchedLeader(const QRectF& letters, const Seeking& seeking) {
    const QRectF moved = letters.translated(letters.center() * seeking.StretchShare);
    const QPointF nearest{std::clamp(0.0, moved.left(), moved.right()), std::clamp(0.0, moved.top(), moved.bottom())};
    return DistanceBetween({}, nearest) - seeking.Radius;
}

// Which side of its icon a part stands on, as the eye tells it from what is painted of it: left of the icon's middle,
// across it or right of it, and above, across or below.
std::pair<int, int> SideOf(const QRectF& ink) {
    const auto side = [](double low, double high) { return high < 0 ? -1 : low > 0 ? 1 : 0; };
    return {side(ink.left(), ink.right()), side(ink.top(), ink.bottom())};
}

bool SameBox(const QRectF& a, const QRectF& b) {
    return std::abs(a.left() - b.left()) < 1e-6 && std::abs(a.top() - b.top()) < 1e-6 &&
           std::abs(a.width() - b.width()) < 1e-6 && std::abs(a.height() - b.height()) < 1e-6;
}

// What of a part is painted in a box at a scale.
using InkIn = std::function<QRectF(const QRectF& box, double scale)>;

class Spots {
public:
    // `memory`: where the spots of a band are gathered, the list's.
    Spots(const Seeking& seeking, bool row, InkIn ink, std::pmr::memory_resource* memory)
        : radius_{seeking.Radius},
          lastRadius_{seeking.LastRadius},
          ink_{std::move(ink)},
          iconsLeave_{seeking.IconsLeave},
          spots_{memory} {
        if (seeking.Last == nullptr) return;
        last_ = row ? seeking.Last->Forces : seeking.Last->Name;
        lastScale_ = row ? seeking.Last->ForcesScale : seeking.Last->NameScale;
        if (!last_.isNull()) lastSide_ = SideOf(ink_(last_, lastScale_));
        // A part standing among other rows takes its spot anew; so does a name set off that need not be drawn. A row
        // set off, and a name that must be drawn, keep their side set off as they do beside their icons, taking their
        // spots in their turn: a row set off from far off, where the view comes close, would else go round its place
        // as every row takes its spot beside its icon at once.
        led_ = row ? seeking.Last->ForcesLed : seeking.Last->NameLed;
        keepable_ = !last_.isNull() && !(row && seeking.Last->ForcesAmongCounters) && (!led_ || row || seeking.Wanted);
    }

    // The last spot, carried along, first in the band of its scale; one set off comes after the spots of the band
    // on its side (see `KEPT_SET_OFF`), and is taken in the part's turn. `allowed(box)`: whether the part may be set
    // off so far.
    void AddKept(QSizeF size, double scale, int band, const auto& allowed) {
        const Kept kept = KeptAt(size, scale, band, lastTaken_, allowed);
        lastTaken_ = lastTaken_ || kept.Marked;
        if (kept.At) Push(*kept.At);
    }

    // The same, made alone, ahead of its band: as the first of the part's spots to be marked as its last.
    std::optional<Spot> KeptAlone(QSizeF size, double scale, int band, const auto& allowed) const {
        return KeptAt(size, scale, band, false, allowed).At;
    }

    // The box carried along, moved back so far as what is painted of it, which may reach past the box, reaches across
    // the icon's middle from the side on which it stood: as the icon shrinks, the box's edge comes to the middle.
    QRectF OnItsSide(const QRectF& box, double scale) const {
        const QRectF ink = ink_(box, scale);
        const auto back = [](int side, double low, double high) {
            return side > 0 ? std::max(0.0, -low) : side < 0 ? std::min(0.0, -high) : 0.0;
        };
        return box.translated(back(lastSide_.first, ink.left(), ink.right()),
                              back(lastSide_.second, ink.top(), ink.bottom()));
    }

    // Whether one of the spots may be marked as the part's last: only a spot kept beside its icon or on it is.
    bool MayMarkLast() const { return keepable_ && !led_; }

    void Add(const QRectF& box, double scale, Stand how, int band, double rank) {
        Add(box, scale, how, band, rank, [] { return true; });
    }
    // `also`: what else the spot must pass, asked only where the icons leave it room, as they refuse most spots set
    // off from a crowded place.
    void Add(const QRectF& box, double scale, Stand how, int band, double rank, const auto& also) {
        // Where the icons refuse the spot, what it would cost is never asked.
        if (!IconsLeave({box, scale, how}) || !also()) return;
        const double side = last_.isNull() || SameBox(box, last_) ? 0
                            : OnLastSide(ink_(box, scale))        ? SAME_SIDE
                                                                  : OTHER_SIDE;
        Push({box, scale, how, band * SPOT_BAND + side * PER_SIDE + rank});
    }

    // Whether a part painted here stands on the side of its icon on which it stood (see `PAINTED_REACH`).
    bool OnLastSide(const QRectF& ink) const {
        return SideOf(ink) == lastSide_ && SideOf(Padded(ink, PAINTED_REACH)) == lastSide_;
    }

    // The spot added first since the last call, if any.
    std::optional<Spot> First() const {
        if (spots_.empty()) return std::nullopt;
        return spots_.front();
    }

    // The spots added since the last call, in their order: by cost, and where two cost the same, as they were added.
    // They are added in runs of rising cost, a run for each way the part stands against its last spot (see
    // `PER_SIDE`): each is put in its run's stretch of the band, in the order added, and sorted only where that
    // leaves any out of order.
    SpotList::Band Sorted(std::pmr::memory_resource* memory) {
        SpotList::Band band(spots_.size(), memory);
        if (!spots_.empty()) {
            const auto [least, most] = std::ranges::minmax(spots_, {}, &Spot::Cost);
            const int first = RunOf(least);
            // A band holds a few runs: where each begins is counted off the heap, which all the layouts share.
            QVarLengthArray<size_t, 16> from(RunOf(most) - first + 2, 0);
            for (const Spot& spot : spots_) ++from[RunOf(spot) - first + 1];
            for (qsizetype run = 1; run < from.size(); ++run) from[run] += from[run - 1];
            for (const Spot& spot : spots_) band[from[RunOf(spot) - first]++] = spot;
            if (!std::ranges::is_sorted(band, {}, &Spot::Cost)) std::ranges::stable_sort(band, {}, &Spot::Cost);
        }
        // The next band is about as large.
        spots_.clear();
        return band;
    }

private:
    // The last spot carried along, where the icons leave it room; and whether it is marked as the part's last, which
    // only one of its spots is, though the icons refuse it (`lastTaken`: one has been).
    struct Kept {
        std::optional<Spot> At;
        bool Marked = false;
    };
    Kept KeptAt(QSizeF size, double scale, int band, bool lastTaken, const auto& allowed) const {
        if (!keepable_) return {};
        const QRectF box = OnItsSide(Carried(last_, lastRadius_, radius_, size), scale);
        if (led_ && !allowed(box)) return {};
        const Stand how = led_ ? Stand::LED : box.contains(QPointF{0, 0}) ? Stand::ON_PLACE : Stand::BESIDE;
        const double rank = led_ ? KEPT_SET_OFF : 0;
        // Where the part may no longer be drawn at the scale at which it stood, as the icons shrink, it keeps its spot
        // at the largest scale left to it.
        const bool last = !led_ && !lastTaken && scale <= lastScale_ + 1e-9;
        if (!IconsLeave({box, scale, how})) return {.Marked = last};
        return {Spot{box, scale, how, band * SPOT_BAND + rank, true, last}, last};
    }

    static int RunOf(const Spot& spot) { return int(spot.Cost / PER_SIDE); }

    bool IconsLeave(const Spot& spot) const { return !iconsLeave_ || iconsLeave_(spot); }

    // Room for a band's spots is made once: a band beside the icon holds a few dozen of them.
    void Push(const Spot& spot) {
        if (spots_.capacity() == 0) spots_.reserve(BAND_SPOTS);
        spots_.push_back(spot);
    }

    double radius_;
    double lastRadius_;
    InkIn ink_;
    std::function<bool(const Spot&)> iconsLeave_;
    bool led_ = false;
    bool keepable_ = false;
    QRectF last_;
    double lastScale_ = 1;
    bool lastTaken_ = false;  // Whether a kept spot has been marked as the part's last.
    std::pair<int, int> lastSide_;
    std::pmr::vector<Spot> spots_;
};

void AddBeside(Spots& spots, const Seeking& seeking, std::span<const QPointF> directions, QSizeF size, double scale,
               int band, double rank = 0) {
    for (int i = 0; i < Count(directions); ++i)
        spots.Add(Beside(seeking.Radius, directions[size_t(i)], size), scale, Stand::BESIDE, band, rank + i);
}

// Where its counters stand on the place, its name goes beside them: below the row, above it, or at either end of it.
void AddBesideRow(Spots& spots, const Seeking& seeking, const QRectF& row, QSizeF size, double scale, int band,
                  double rank) {
    if (row.isNull() || !row.contains(QPointF{0, 0})) return;
    const QRectF around = row | QRectF{-seeking.Radius, -seeking.Radius, 2 * seeking.Radius, 2 * seeking.Radius};
    const double across = size.width() / 2 + ROW_GAP;
    const double up = size.height() / 2 + ROW_GAP;
    const QPointF centres[] = {
        {0, around.top() - up}, {0, around.bottom() + up}, {around.right() + across, 0}, {around.left() - across, 0}};
    for (int i = 0; i < Count(centres); ++i) spots.Add(Centred(centres[i], size), scale, Stand::BESIDE, band, rank + i);
}

}  // namespace

// The part's box of the last layout, of `size` now, carried along with its icon as that grew or shrank: its edge
// toward the icon as far from the rim, but never past the icon's middle, where an edge that lay over a large icon, as
// off a corner, would bring the part across to the eye as the icon shrinks; or, across the icon's middle, as far
// along its own width.
QRectF Carried(const QRectF& last, double lastRadius, double radius, QSizeF size) {
    const auto along = [&](double low, double high, double length) {
        if (low > 0) return std::max(low + radius - lastRadius, 0.0);
        if (high < 0) return std::min(high - radius + lastRadius, 0.0) - length;
        return (low + high) / 2 * length / std::max(high - low, 1e-9) - length / 2;
    };
    return {along(last.left(), last.right(), size.width()), along(last.top(), last.bottom(), size.height()),
            size.width(), size.height()};
}

double OnItsSideBelow(const Spot& spot) {
    return std::floor(spot.Cost / SPOT_BAND) * SPOT_BAND + (SAME_SIDE + 1) * PER_SIDE;
}

double AsGoodAs(const Spot& spot) {
    return KeepsSide(spot) ? OnItsSideBelow(spot) : (std::floor(spot.Cost / SPOT_BAND) + 1) * SPOT_BAND;
}

bool KeepsSide(const Spot& spot) {
    return spot.Cost < OnItsSideBelow(spot);
}

LeaderReach LeaderReachOf(const Claim& claim, const PlaceRank& rank, const Distance& distance) {
    if (distance.CloseBy) {
        return {.Longest = CLOSE_BY_LONGEST_LEADER,
                .Directions = RIM_DIRECTIONS,
                .Rim = true,
                .LongestLastResort = CLOSE_BY_LONGEST_LEADER};
    }
    if (claim.Kind == PartKind::NAME && claim.Wanted && rank.Objective) {
        return {.Longest = FAR_OFF_AIM_LEADER,
                .Measured = true,
                .Directions = THREADED_DIRECTIONS,
                .Step = THREADED_LENGTH_STEP,
                .Finer = rank.Mandatory,
                .LongestLastResort = FAR_OFF_LAST_RESORT_LEADER};
    }
    return {.Longest = FAR_OFF_LONGEST_LEADER,
            .Measured = true,
            .Directions = RIM_DIRECTIONS,
            .LongestLastResort = FAR_OFF_LAST_RESORT_LEADER};
}

namespace {

// The scales that a row may be drawn at this zoom, largest first: from the largest that the zoom allows, or the
// smallest of all, down to the smallest.
std::span<const double> RowScalesAt(double detail) {
    const auto largest =
        std::ranges::find_if(ROW_DRAWN_SCALES, [&](double scale) { return scale <= detail + ROW_HEAD_START; });
    const auto first =
        largest == ROW_DRAWN_SCALES.end() ? ROW_DRAWN_SCALES.size() - 1 : size_t(largest - ROW_DRAWN_SCALES.begin());
    return std::span{ROW_DRAWN_SCALES}.subspan(first);
}

}  // namespace

double LargestRowScale(double detail) {
    return RowScalesAt(detail).front();
}

namespace {

// Whether a name whose letters stand there is set off within its reach, and far enough from its icon's rim for its
// leader to show: a name whose letters reach the rim shows none, and reads as one beside its icon.
bool Reaches(const QRectF& letters, const Seeking& seeking) {
    const QPointF nearest{std::clamp(0.0, letters.left(), letters.right()),
                          std::clamp(0.0, letters.top(), letters.bottom())};
    return DistanceBetween({}, nearest) - seeking.Radius >= SHORTEST_LEADER &&
           (!seeking.Leaders.Measured || StretchedLeader(letters, seeking) <= seeking.Leaders.Longest);
}

// How many of the leader's lengths are tried: those up to the first that reaches `longest`.
int LengthsTo(double longest) {
    const auto shorter = std::ranges::count_if(LEADER_LENGTHS, [&](double length) { return length < longest; });
    return std::min(int(shorter) + 1, Count(LEADER_LENGTHS));
}

// Whether the letters stand across their icon's middle, left to right.
bool Across(const QRectF& letters) {
    return letters.left() < 0 && letters.right() > 0;
}

// The spots of a band of the name set off, as its reach has them: at each scale, in each of its directions, at the
// band's length and, beyond the longest leader of any other name, at those between it and the last band's, every
// step of the reach; at the rim, only where the letters stand across the icon's middle.
void AddLedNameBand(Spots& spots, const NameShape& name, const Seeking& seeking, int band) {
    const LeaderReach& reach = seeking.Leaders;
    const Stand how = band >= LED_CLOSE_BY_BAND ? Stand::LED_CLOSE_BY : Stand::LED;
    const int length = band - (how == Stand::LED ? LED_BAND : LED_CLOSE_BY_BAND);
    const bool atRim = length == RIM_LENGTH;
    const double longest = atRim ? RIM_LEADER : LEADER_LENGTHS[length];
    const double shortest = length > 0 && !atRim ? LEADER_LENGTHS[length - 1] : 0;
    const double step = longest > FAR_OFF_LONGEST_LEADER && reach.Step > 0 ? reach.Step : longest - shortest;
    for (int i = 0; i < Count(MORE_NAME_SCALES); ++i) {
        const double scale = MORE_NAME_SCALES[size_t(i)];
        for (size_t d = 0; d < reach.Directions; ++d) {
            for (double along = longest; along > shortest; along -= step) {
                const QRectF box =
                    SetOff(seeking.Radius, LED_NAME_SPOTS[d], LED_NAME_WAYS[d], name.Size * scale, along);
                if (atRim && !Across(name.Letters(box, scale))) continue;
                // Where the letters reach is asked only of the spots that the icons leave free: most are not.
                spots.Add(box, scale, how, band, i * PER_LED_SCALE + 0.5 * double(d),
                          [&] { return Reaches(name.Letters(box, scale), seeking); });
            }
        }
    }
}

// The spots of the name set off threading finely: at each scale, every step of the reach from the shortest, in the
// ways between its directions, and in those too below the first band's length; the shorter leaders first.
void AddFinerLedNameBand(Spots& spots, const NameShape& name, const Seeking& seeking) {
    const LeaderReach& reach = seeking.Leaders;
    const double longest = LEADER_LENGTHS[size_t(LengthsTo(reach.Longest) - 1)];
    for (int i = 0; i < Count(MORE_NAME_SCALES); ++i) {
        const double scale = MORE_NAME_SCALES[size_t(i)];
        for (double along = reach.Step; along <= longest; along += reach.Step) {
            const size_t from = along < LEADER_LENGTHS[0] ? 0 : THREADED_DIRECTIONS;
            const double rank = i * PER_LED_SCALE + (PER_LED_SCALE - 1) * along / longest;
            for (size_t d = from; d < LED_NAME_SPOTS.size(); ++d) {
                const QRectF box =
                    SetOff(seeking.Radius, LED_NAME_SPOTS[d], LED_NAME_WAYS[d], name.Size * scale, along);
                spots.Add(box, scale, Stand::LED, LED_FINER_BAND, rank,
                          [&] { return Reaches(name.Letters(box, scale), seeking); });
            }
        }
    }
}

// Whether the name whose box stands there at the scale is set off within its reach (see `Reaches`).
auto ReachesAt(const NameShape& name, const Seeking& seeking, double scale) {
    return [&name, &seeking, scale](const QRectF& box) { return Reaches(name.Letters(box, scale), seeking); };
}

// The name's spot of the last layout, carried along, at the band's scale.
void AddKeptName(Spots& spots, const NameShape& name, const Seeking& seeking, double scale, int band) {
    spots.AddKept(name.Size * scale, scale, band, ReachesAt(name, seeking, scale));
}

// The scale of the name's spot of the last layout in the band, where the band holds one: in its first bands, and in
// those where it slides along its rim at a smaller scale than any of those. A name that must be drawn smaller than in
// its first bands keeps its spot at that size, where it still reads as its own, before it slides along its rim: the
// eye follows a name that shrinks better than one that turns.
std::optional<double> KeptNameScale(int band) {
    if (band < NAME_MORE_BAND) return NAME_SCALES[size_t(band)];
    if (band >= NAME_FAR_BAND) return std::nullopt;
    const double scale = MORE_NAME_SCALES[size_t(band - NAME_MORE_BAND)];
    return scale < NAME_SCALES.back() ? std::optional{scale} : std::nullopt;
}

void AddNameBand(Spots& spots, const NameShape& name, const Seeking& seeking, const QRectF& row, int band) {
    if (const std::optional<double> kept = KeptNameScale(band)) AddKeptName(spots, name, seeking, *kept, band);
    if (band < NAME_MORE_BAND) {
        const double scale = NAME_SCALES[size_t(band)];
        AddBeside(spots, seeking, NAME_SPOTS, name.Size * scale, scale, band);
        AddBesideRow(spots, seeking, row, name.Size * scale, scale, band, Count(NAME_SPOTS));
    } else if (band < NAME_FAR_BAND) {
        const double scale = MORE_NAME_SCALES[size_t(band - NAME_MORE_BAND)];
        AddBeside(spots, seeking, MORE_NAME_SPOTS, name.Size * scale, scale, band);
    } else if (band == NAME_FAR_BAND) {
        AddBeside(spots, seeking, FAR_NAME_SPOTS, name.Size, 1, band);
    } else if (band == LED_FINER_BAND && !seeking.Leaders.Rim) {
        AddFinerLedNameBand(spots, name, seeking);
    } else {
        AddLedNameBand(spots, name, seeking, band);
    }
}

// A row set off may stand as far off as it stood.
bool RowMayStand(const QRectF&) {
    return true;
}

// The row's spot of the last layout, carried along, in one of its bands beside its icon (see `AddRowBand`).
void AddKeptRow(Spots& spots, const RowShape& row, std::span<const double> scales, int band) {
    const double scale = scales[size_t(band)];
    spots.AddKept(row.Size * scale, scale, band, RowMayStand);
}

// The row against its icon's rim on each side, and over its middle, slid along the side by each of `ROW_SLIDES`.
void AddSlidRows(Spots& spots, const Seeking& seeking, QSizeF size, double scale, int band) {
    double rank = SLID_RANK;
    for (const double slide : ROW_SLIDES) {
        for (const QPointF& side : ROW_SIDES) {
            const QPointF along{side.y() * size.width(), side.x() * size.height()};
            spots.Add(Beside(seeking.Radius, side, size).translated(along * slide), scale, Stand::BESIDE, band, rank++);
        }
        for (const QPointF& way : {QPointF{size.width(), 0}, QPointF{0, size.height()}})
            spots.Add(Over(seeking.Radius, {0, 0}, size).translated(way * slide), scale, Stand::ON_PLACE, band, rank++);
    }
}

// `scales`, those that the row may be drawn at, the largest first, a band each.
void AddRowBand(Spots& spots, const RowShape& row, const Seeking& seeking, std::span<const double> scales, int band) {
    if (band < AMONG_COUNTERS_BAND) {
        const double scale = scales[size_t(band)];
        const QSizeF size = row.Size * scale;
        AddKeptRow(spots, row, scales, band);
        AddBeside(spots, seeking, ROW_SPOTS, size, scale, band);
        for (int rank = 0; rank < Count(ON_PLACE); ++rank)
            spots.Add(Over(seeking.Radius, ON_PLACE[rank], size), scale, Stand::ON_PLACE, band, ON_PLACE_RANK + rank);
        for (int rank = 0; rank < Count(ROW_SPOTS); ++rank) {
            spots.Add(SetOff(seeking.Radius, ROW_SPOTS[rank], ROW_WAYS[size_t(rank)], size, ROW_STANDOFF), scale,
                      Stand::BESIDE, band, STANDOFF_RANK + rank);
        }
        AddSlidRows(spots, seeking, size, scale, band);
    } else if (band < LED_BAND) {
        const double scale = scales[size_t(band - AMONG_COUNTERS_BAND)];
        for (int rank = 0; rank < Count(ROW_SPOTS); ++rank) {
            spots.Add(Beside(seeking.Radius, ROW_SPOTS[rank], row.Size * scale), scale, Stand::AMONG_COUNTERS, band,
                      rank);
        }
    } else if (band < OVER_COUNTERS_BAND) {
        for (int i = 0; i < Count(scales); ++i) {
            const QSizeF size = row.Size * scales[size_t(i)];
            for (int rank = 0; rank < Count(LED_ROW_SPOTS); ++rank) {
                spots.Add(SetOff(seeking.Radius, LED_ROW_SPOTS[rank], LED_ROW_WAYS[size_t(rank)], size,
                                 ROW_LEADER_LENGTHS[band - LED_BAND]),
                          scales[size_t(i)], Stand::LED, band, i * PER_LED_SCALE + 0.5 * rank);
            }
        }
    } else {
        for (const double scale : scales) {
            for (int rank = 0; rank < Count(ROW_SPOTS); ++rank) {
                spots.Add(Beside(seeking.Radius, ROW_SPOTS[rank], row.Size * scale), scale, Stand::OVER_COUNTERS, band,
                          rank);
            }
        }
    }
}

}  // namespace

void SpotList::MakeBand() {
    // Room for every band once: most parts make but a few bands. The order grows as a vector does, as a part set off
    // from far off makes dozens of them.
    if (made_.empty()) made_.reserve(bands_.size());
    made_.push_back(maker_->MakeBand(bands_[made_.size()], memory_));
    // The kept spot made alone stands first in the first band, as made again with the band.
    const bool first = made_.size() == 1 && !order_.empty();
    if (first) order_.clear();
    for (const Spot& spot : made_.back()) order_.push_back(&spot);
    if (first) kept_.reset();
}

bool SpotList::Reaches(size_t at) {
    while (at >= order_.size() && made_.size() < bands_.size()) MakeBand();
    return at < order_.size();
}

std::vector<Spot> SpotList::KeptBefore(int band) const {
    std::vector<Spot> kept;
    for (const int each : bands_) {
        if (each >= band) break;
        if (std::optional<Spot> spot = maker_->Kept(each)) kept.push_back(*spot);
    }
    return kept;
}

std::optional<std::pair<size_t, size_t>> SpotList::TakeBandsFrom(const SpotList& before, size_t from) {
    if (before.made_.size() <= from || before.bands_ != bands_) return std::nullopt;
    while (made_.size() < from) MakeBand();
    size_t there = 0;
    for (size_t band = 0; band < from; ++band) there += before.made_[band].size();
    const size_t here = order_.size();
    for (size_t band = from; band < before.made_.size(); ++band) {
        made_.emplace_back(before.made_[band]);
        for (const Spot& spot : made_.back()) order_.push_back(&spot);
    }
    return std::pair{there, here};
}

std::optional<size_t> SpotList::Last() {
    // Where the part's spot of the last layout is in the first band, it stands first there, costing no more than
    // any other of the band: it is made alone, and the band only once the part looks further.
    if (made_.empty() && order_.empty() && keptBands_ > 0) {
        if (std::optional<Spot> kept = maker_->Kept(bands_[0]); kept && kept->Last) {
            kept_.reset(new (memory_->allocate(sizeof(Spot), alignof(Spot))) Spot(*kept));
            order_.push_back(kept_.get());
            return 0;
        }
    }
    size_t before = 0;
    for (size_t band = 0; band < std::min(keptBands_, bands_.size()); ++band) {
        if (band == made_.size()) MakeBand();
        const auto last = std::ranges::find_if(made_[band], &Spot::Last);
        if (last != made_[band].end()) return before + size_t(last - made_[band].begin());
        before += made_[band].size();
    }
    return std::nullopt;
}

// The spots set off at a length, as the last resort close by: in their order, a band as many later.
SpotList::Band CloseBy(const SpotList::Band& setOff, std::pmr::memory_resource* memory) {
    SpotList::Band closeBy{setOff, memory};
    for (Spot& spot : closeBy) {
        spot.How = Stand::LED_CLOSE_BY;
        spot.Cost += (LED_CLOSE_BY_BAND - LED_BAND) * SPOT_BAND;
    }
    return closeBy;
}

namespace {

// A name's spots, a band at a time.
class NameMaker final : public SpotList::Maker {
public:
    NameMaker(const NameShape& name, const Seeking& seeking, const QRectF& row, std::pmr::memory_resource* memory)
        : name_{name},
          seeking_{seeking},
          row_{row},
          spots_{seeking, false, [&name](const QRectF& box, double scale) { return name.Letters(box, scale); },
                 memory} {}

    bool MayMarkLast() const { return spots_.MayMarkLast(); }

    SpotList::Band MakeBand(int band, std::pmr::memory_resource* memory) override {
        // Close by, a name stands where it would be set off at the band's length, and only reads otherwise: so its
        // spots are those set off at that length, as the icons left them.
        const int length = band - LED_CLOSE_BY_BAND;
        if (length >= 0 && setOff_[size_t(length)]) return CloseBy(*setOff_[size_t(length)], memory);
        AddNameBand(spots_, name_, seeking_, row_, band);
        SpotList::Band made = spots_.Sorted(memory);
        if (band >= LED_BAND && band < LED_CLOSE_BY_BAND) setOff_[size_t(band - LED_BAND)].emplace(made, memory);
        return made;
    }

    std::optional<Spot> Kept(int band) const override {
        const std::optional<double> scale = KeptNameScale(band);
        if (!scale) return std::nullopt;
        return spots_.KeptAlone(name_.Size * *scale, *scale, band, ReachesAt(name_, seeking_, *scale));
    }

private:
    const NameShape& name_;
    const Seeking seeking_;
    const QRectF row_;
    Spots spots_;
    // The bands set off, by their length, as made: the same spots close by.
    std::array<std::optional<SpotList::Band>, RIM_LENGTH + 1> setOff_;
};

// A row's spots, a band at a time.
class RowMaker final : public SpotList::Maker {
public:
    RowMaker(const RowShape& row, const Seeking& seeking, std::pmr::memory_resource* memory)
        : row_{row},
          seeking_{seeking},
          scales_{RowScalesAt(seeking.Detail)},
          spots_{seeking, true, [&row](const QRectF& box, double scale) { return row.Ink(box, scale); }, memory} {}

    bool MayMarkLast() const { return spots_.MayMarkLast(); }
    std::span<const double> Scales() const { return scales_; }

    SpotList::Band MakeBand(int band, std::pmr::memory_resource* memory) override {
        AddRowBand(spots_, row_, seeking_, scales_, band);
        return spots_.Sorted(memory);
    }

    std::optional<Spot> Kept(int band) const override {
        const double scale = scales_[size_t(band)];
        return spots_.KeptAlone(row_.Size * scale, scale, band, RowMayStand);
    }

private:
    const RowShape& row_;
    const Seeking seeking_;
    const std::span<const double> scales_;
    Spots spots_;
};

}  // namespace

SpotList NameSpots(const NameShape& name, const Seeking& seeking, const QRectF& row,
                   std::pmr::memory_resource* memory) {
    std::pmr::vector<int> bands{{0, 1}, memory};
    if (seeking.Wanted) {
        // Room for them all at once: a list is made for every part that is laid out.
        bands.reserve(NAME_FAR_BAND + 1 + 2 * (std::size(LEADER_LENGTHS) + 1));
        bands.insert(bands.end(), {NAME_MORE_BAND, NAME_MORE_BAND + 1, NAME_MORE_BAND + 2, NAME_FAR_BAND});
        // Set off, then as the last resort close by its place: a band a length, and last, just off the rim.
        const LeaderReach& reach = seeking.Leaders;
        for (const auto& [first, longest] :
             {std::pair{LED_BAND, reach.Longest}, std::pair{LED_CLOSE_BY_BAND, reach.LongestLastResort}}) {
            for (int l = 0; l < LengthsTo(longest); ++l) bands.push_back(first + l);
            if (reach.Rim || (first == LED_BAND && reach.Finer)) bands.push_back(first + RIM_LENGTH);
        }
    }
    SpotList::MakerIn maker = SpotList::MakeIn<NameMaker>(memory, name, seeking, row, memory);
    const size_t keptBands = static_cast<const NameMaker&>(*maker).MayMarkLast() ? NAME_SCALES.size() : 0;
    return {std::move(bands), keptBands, std::move(maker), memory};
}

SpotList RowSpots(const RowShape& row, const Seeking& seeking, std::pmr::memory_resource* memory) {
    SpotList::MakerIn maker = SpotList::MakeIn<RowMaker>(memory, row, seeking, memory);
    const RowMaker& rows = static_cast<const RowMaker&>(*maker);
    const std::span<const double> scales = rows.Scales();
    std::pmr::vector<int> bands{memory};
    bands.reserve(2 * scales.size() + std::size(ROW_LEADER_LENGTHS) + 1);
    for (int i = 0; i < Count(scales); ++i) bands.push_back(i);
    if (seeking.Wanted) {
        for (int i = 0; i < Count(scales); ++i) bands.push_back(AMONG_COUNTERS_BAND + i);
    }
    if (seeking.SetOff) {
        for (int l = 0; l < Count(ROW_LEADER_LENGTHS); ++l) bands.push_back(LED_BAND + l);
    }
    if (seeking.Wanted) bands.push_back(OVER_COUNTERS_BAND);
    const size_t keptBands = rows.MayMarkLast() ? scales.size() : 0;
    return {std::move(bands), keptBands, std::move(maker), memory};
}

}  // namespace varnholt
