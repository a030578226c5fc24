#include "mapview/layout_room.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "base/numbers.h"
#include "mapview/map_look.h"

namespace varnholt {
namespace {

// Between what is painted of two parts: two names stand this far apart so as to read as two, a name and a row a
// little less, and two rows less again, as their pictures are painted at rounded sizes.
constexpr double NAMES_APART = 4;
constexpr double NAME_AND_ROW_APART = 3;
constexpr double ROWS_APART = 2;
// A leader, and an arrow, keep this far from a part that they pass.
constexpr double SEPARATION = 1;
// Half the width of an arrow's shaft.
constexpr double ARROW_REACH = 5;
// A part may touch another place's round icon, but not lie over its middle.
constexpr double ICON_CORE = 0.7;

double Apart(PartKind kind, PartKind other) {
    const int rows = (kind == PartKind::ROW) + (other == PartKind::ROW);
    return rows == 0 ? NAMES_APART : rows == 1 ? NAME_AND_ROW_APART : ROWS_APART;
}

QRectF Kept(const QRectF& box, PartKind kind, PartKind other) {
    return Padded(box, Apart(kind, other));
}

// The square about an icon's core.
QRectF CoreOf(const Icon& icon) {
    return Padded({icon.Centre, icon.Centre}, icon.Radius * ICON_CORE);
}

// Whether the box comes within `spacing` of the icon's core, round as the icon is painted: at a corner of the box the
// icon's rim leaves room that a square about it would refuse.
bool NearerThan(const QRectF& box, const Icon& icon, double spacing) {
    const QPointF centre = icon.Centre;
    const double across = std::max({box.left() - centre.x(), centre.x() - box.right(), 0.0});
    const double down = std::max({box.top() - centre.y(), centre.y() - box.bottom(), 0.0});
    const double reach = icon.Radius * ICON_CORE + spacing;
    return across * across + down * down < reach * reach;
}

// Seen from `about`, where a point that moves with `anchor` stands once the places have drawn apart by `by`.
QPointF Drifted(QPointF point, QPointF anchor, QPointF about, double by) {
    return point + (anchor - about) * (by - 1);
}

// A part's box so, moving with its middle.
QRectF BoxAt(const HeldPart& part, QPointF about, double by) {
    return part.Box.translated(Drifted({}, part.Box.center(), about, by));
}

// A part's leader so: its end moves out with the part, and its start, on its icon's rim, turns about the icon to face
// it, as the leader is drawn.
QLineF LeaderAt(const QLineF& leader, const HeldPart& part, QPointF about, double by) {
    const QPointF centre = Drifted(part.From, part.From, about, by);
    const QPointF end = Drifted(leader.p2(), part.Box.center(), about, by);
    const QPointF out = end - centre;
    const double rim = DistanceBetween(part.From, leader.p1());
    return {centre + out * (rim / std::max(DistanceBetween({}, out), rim)), end};
}

bool LinesCross(const QLineF& a, const QLineF& b) {
    return a.intersects(b, nullptr) == QLineF::BoundedIntersection;
}

// More than the rounding of where a line or a box is worked out may move it.
constexpr double ROUNDING = 1e-6;

// Whether the span from `a` to `b` keeps off the span from `low` to `high` by more than a rounding.
bool KeepsOff(double a, double b, double low, double high) {
    return std::max(a, b) < std::min(low, high) - ROUNDING || std::min(a, b) > std::max(low, high) + ROUNDING;
}

// Whether a part's leader, as `LeaderAt` moves it, may cross the box: it runs from its icon's rim toward its end and
// so never leaves the span from its icon's middle to its end, which is told without the square roots of where its
// start turns to. Most leaders about a part keep off it so, by more than `Crosses` asks of them.
bool LeaderMayCross(const QLineF& leader, const HeldPart& part, QPointF about, double by, const QRectF& box) {
    const QPointF centre = Drifted(part.From, part.From, about, by);
    const QPointF end = Drifted(leader.p2(), part.Box.center(), about, by);
    const QRectF near = Padded(box, ROUNDING);
    return !KeepsOff(centre.x(), end.x(), near.left(), near.right()) &&
           !KeepsOff(centre.y(), end.y(), near.top(), near.bottom());
}

}  // namespace

QRectF KeptFromNames(const QRectF& name) {
    return Kept(name, PartKind::NAME, PartKind::NAME);
}

bool Crosses(const QLineF& line, const QRectF& box) {
    // A line that keeps off the box along either axis, by more than a rounding, meets none of its edges: most of
    // those asked of do, which tells them without working out where it would meet each edge.
    if (KeepsOff(line.x1(), line.x2(), box.left(), box.right()) ||
        KeepsOff(line.y1(), line.y2(), box.top(), box.bottom()))
        return false;
    if (box.contains(line.p1()) || box.contains(line.p2())) return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    return std::ranges::any_of(
        edges, [&](const QLineF& edge) { return line.intersects(edge, nullptr) == QLineF::BoundedIntersection; });
}

template <double SIZE>
void TakenRoom::ForSquaresUnder(const QRectF& box, const auto& visit) {
    const Range range = SquaresUnder<SIZE>(box);
    for (int x = range.Left; x <= range.Right; ++x) {
        for (int y = range.Top; y <= range.Bottom; ++y) visit(QPoint{x, y});
    }
}

TakenRoom::TakenRoom(const std::vector<Icon>& icons, double stretch) : stretch_{stretch} {
    if (icons.empty()) {
        columns_ = rows_ = 0;
        iconsFrom_ = {0};
        return;
    }
    QRectF middles{icons.front().Centre, icons.front().Centre};
    for (const Icon& icon : icons) {
        middles.setLeft(std::min(middles.left(), icon.Centre.x()));
        middles.setRight(std::max(middles.right(), icon.Centre.x()));
        middles.setTop(std::min(middles.top(), icon.Centre.y()));
        middles.setBottom(std::max(middles.bottom(), icon.Centre.y()));
        largestRadius_ = std::max(largestRadius_, icon.Radius);
    }
    // Some dozen fine squares for each icon, each about as wide as the largest icon's radius: from far off, where the
    // icons crowd, a search then meets only those about its box; from close by, where the map is wide, no more squares
    // than that. A search goes through a box's rows of squares one by one, and most boxes asked of are a name or a
    // row of counters beside an icon, a few such squares high: squares twice as wide would have each search meet
    // more icons that lie off its box than the rows that it saves.
    const double most = 16.0 * double(icons.size()) + 4096;
    const auto squares = [&](double side) {
        return (std::floor(middles.right() / side) - std::floor(middles.left() / side) + 1) *
               (std::floor(middles.bottom() / side) - std::floor(middles.top() / side) + 1);
    };
    while (squares(fineSquare_) > most) fineSquare_ *= 2;
    while (fineSquare_ > FINEST_ICON_SQUARE && fineSquare_ / 2 >= largestRadius_ && squares(fineSquare_ / 2) <= most)
        fineSquare_ /= 2;
    perFineSquare_ = 1 / fineSquare_;
    origin_ = {std::floor(middles.left() / fineSquare_) * fineSquare_,
               std::floor(middles.top() / fineSquare_) * fineSquare_};
    columns_ = FloorToInt((middles.right() - origin_.x()) / fineSquare_) + 1;
    rows_ = FloorToInt((middles.bottom() - origin_.y()) / fineSquare_) + 1;

    std::vector<int> cellOf;
    iconsFrom_.assign(size_t(columns_) * size_t(rows_) + 1, 0);
    for (const Icon& icon : icons) {
        cellOf.push_back(FineRow(icon.Centre.y()) * columns_ + FineColumn(icon.Centre.x()));
        ++iconsFrom_[size_t(cellOf.back()) + 1];
    }
    for (size_t cell = 1; cell < iconsFrom_.size(); ++cell) iconsFrom_[cell] += iconsFrom_[cell - 1];
    std::vector<int> next(iconsFrom_.begin(), iconsFrom_.end() - 1);
    icons_.resize(icons.size());
    for (size_t i = 0; i < icons.size(); ++i) {
        const Range square = SquaresUnder({icons[i].Centre, icons[i].Centre});
        icons_[size_t(next[size_t(cellOf[i])]++)] = {icons[i], Edges{CoreOf(icons[i])},
                                                     Edges{{square.Left * SQUARE, square.Top * SQUARE, SQUARE, SQUARE}},
                                                     cellOf[i] % columns_, cellOf[i] / columns_};
    }
}

// Filed by steps along its length, so that a long arrow costs no more than the squares that it crosses.
void TakenRoom::AddArrow(const QLineF& arrow) {
    const int steps = CeilToInt(arrow.length() / (ARROW_SQUARE / 2));
    for (int step = 0; step <= steps; ++step) {
        const QPointF point = arrow.pointAt(steps > 0 ? double(step) / steps : 0);
        ForSquaresUnder<ARROW_SQUARE>(Padded({point, point}, ARROW_SQUARE / 4 + ARROW_REACH), [&](QPoint square) {
            std::vector<QLineF>& arrows = arrows_[square];
            if (arrows.empty() || arrows.back() != arrow) arrows.push_back(arrow);
        });
    }
}

int TakenRoom::Take(const HeldPart& part, const QLineF& leader) {
    const int number = Count(parts_);
    parts_.push_back({part, leader, false, Edges{part.Box}});
    const auto note = [&](QPoint square) {
        const Square& filed = Filed(square);
        filings_.push_back(int(&filed - squares_.data()));
    };
    filedFrom_.push_back({Count(filings_), 0});
    ForSquaresUnder(part.Box, note);
    filedFrom_.back()[1] = Count(filings_);
    if (!leader.isNull()) ForSquaresUnder(QRectF{leader.p1(), leader.p2()}.normalized(), note);
    File(number, true);
    return number;
}

void TakenRoom::File(int part, bool in) {
    // In order of their numbers: a part taken back goes before those taken after it.
    const auto file = [&](auto& numbers) {
        const qsizetype at = std::ranges::lower_bound(numbers, part) - numbers.begin();
        if (in) {
            numbers.append(part);
            std::rotate(numbers.begin() + at, numbers.end() - 1, numbers.end());
        } else if (at < numbers.size() && numbers[at] == part) {
            std::move(numbers.begin() + at + 1, numbers.end(), numbers.begin() + at);
            numbers.removeLast();
        }
    };
    const auto [from, leaderFrom] = filedFrom_[size_t(part)];
    const int to = part + 1 < Count(filedFrom_) ? filedFrom_[size_t(part) + 1][0] : Count(filings_);
    for (int i = from; i < to; ++i) {
        Square& square = squares_[size_t(filings_[size_t(i)])];
        if (i < leaderFrom)
            file(square.Parts);
        else
            file(square.Leaders);
    }
}

size_t TakenRoom::SlotFor(QPoint square) const {
    size_t slot = SlotOf(square);
    while (slots_[slot] >= 0 && squares_[size_t(slots_[slot])].At != square) slot = (slot + 1) & (slots_.size() - 1);
    return slot;
}

const TakenRoom::Square* TakenRoom::SquareAt(QPoint square) const {
    if (slots_.empty()) return nullptr;
    const int at = slots_[SlotFor(square)];
    return at < 0 ? nullptr : &squares_[size_t(at)];
}

TakenRoom::Square& TakenRoom::Filed(QPoint square) {
    if (2 * (squares_.size() + 1) > slots_.size()) {
        slots_.assign(std::max<size_t>(64, 2 * slots_.size()), -1);
        slotShift_ = 64 - std::countr_zero(slots_.size());
        for (int at = 0; at < Count(squares_); ++at) slots_[SlotFor(squares_[size_t(at)].At)] = at;
    }
    int& at = slots_[SlotFor(square)];
    if (at < 0) {
        at = Count(squares_);
        squares_.push_back({square, {}, {}});
    }
    return squares_[size_t(at)];
}

void TakenRoom::Give(int part) {
    if (std::exchange(parts_[size_t(part)].Given, true)) return;
    File(part, false);
}

int TakenRoom::TakeBack(int part) {
    if (!std::exchange(parts_[size_t(part)].Given, false)) return part;
    File(part, true);
    return part;
}

TakenRoom::KeptRoom::KeptRoom(const QRectF& box, PartKind kind)
    : From{Edges{Kept(box, kind, PartKind::NAME)}, Edges{Kept(box, kind, PartKind::ROW)}} {}

TakenRoom::Parts TakenRoom::PartsMeeting(const QRectF& box, PartKind kind) const {
    Parts meeting;
    const KeptRoom kept{box, kind};
    ForSquaresUnder(Padded(box, NAMES_APART), [&](QPoint square) {
        const Square* filed = SquareAt(square);
        if (filed == nullptr) return;
        for (const int number : filed->Parts) {
            const Held& held = parts_[size_t(number)];
            if (kept.Meets(held) && std::ranges::find(meeting, number) == meeting.end()) meeting.push_back(number);
        }
    });
    return meeting;
}

int TakenRoom::PartMeeting(const QRectF& box, PartKind kind, bool names, bool rows, int* passed) const {
    const KeptRoom kept{box, kind};
    const auto meets = [&](int number) {
        const Held& held = parts_[size_t(number)];
        const bool counted = held.Part.Kind == PartKind::ROW ? rows : names;
        return counted && kept.Meets(held);
    };
    // The spots that a part tries one after another often meet the same neighbour's part, which is asked first: it is
    // filed in a square under the box wherever it meets it, and any part that meets the box refuses it as well as
    // another, for as long as it is held.
    if (const int last = RememberedPart(passed); last >= 0 && meets(last)) return last;
    int meeting = -1;
    ForSquaresUnder(Padded(box, NAMES_APART), [&](QPoint square) {
        const Square* filed = meeting >= 0 ? nullptr : SquareAt(square);
        if (filed == nullptr) return;
        const auto met = std::ranges::find_if(filed->Parts, meets);
        if (met != filed->Parts.end()) meeting = *met;
    });
    if (meeting >= 0 && passed) *passed = meeting;
    return meeting;
}

bool TakenRoom::CoversIcons(const QRectF& box, PartKind kind, int owner, int* passed) const {
    const QRectF kept = Kept(box, kind, PartKind::NAME);
    const Edges edges{kept};
    const QRectF under = Padded(Padded(box, SEPARATION), largestRadius_);
    // Most icons about the box lie clear of it, which the square about their round core tells without a square root:
    // a box clear of the square is clear of the round core within it.
    const auto covers = [&](const FiledIcon& filed) {
        return filed.Core.Overlap(edges) && filed.Icon.Owner != owner &&
               NearerThan(box, filed.Icon, Apart(kind, PartKind::NAME)) && filed.LiesUnder(under);
    };
    // The icon that last lay under a box is asked first, as the search would come to any that lies under this one.
    if (const FiledIcon* last = Remembered(passed); last && covers(*last)) return true;
    // Only an icon whose middle lies within its core's reach of the box can lie under it.
    return AnyIconIn<true>(under, Padded(kept, ICON_CORE * largestRadius_ + 1), [&](const FiledIcon& filed) {
        if (!covers(filed)) return false;
        if (passed) *passed = int(&filed - icons_.data());
        return true;
    });
}

int TakenRoom::LeaderCovered(const HeldPart& part) const {
    int covered = -1;
    AnyLeaderCrossing(part, [&](int number) {
        covered = number;
        return true;
    });
    return covered;
}

bool TakenRoom::CoversArrows(const QRectF& box) const {
    const QRectF reach = Padded(box, SEPARATION + ARROW_REACH);
    bool covers = false;
    ForSquaresUnder<ARROW_SQUARE>(box, [&](QPoint square) {
        const auto found = arrows_.constFind(square);
        if (!covers && found != arrows_.end())
            covers = std::ranges::any_of(*found, [&](const QLineF& arrow) { return Crosses(arrow, reach); });
    });
    return covers;
}

double TakenRoom::CoveredRows(const QRectF& area, bool painted) const {
    const QRectF box = Padded(area, painted ? 2 * SEPARATION : 0);
    double total = 0;
    for (const int number : PartsMeeting(box, PartKind::NAME)) {
        const HeldPart& part = parts_[size_t(number)].Part;
        if (part.Kind != PartKind::ROW) continue;
        const QRectF both = part.Box & box;
        total += both.width() * both.height();
    }
    return total;
}

int TakenRoom::RowCovered(const QRectF& box) const {
    for (const int number : PartsMeeting(box, PartKind::NAME)) {
        const HeldPart& part = parts_[size_t(number)].Part;
        const QRectF both = part.Box & box;
        if (part.Kind == PartKind::ROW && both.width() * both.height() > 0) return number;
    }
    return -1;
}

double TakenRoom::DriftNear(const QRectF& box) const {
    return (stretch_ - 1) * (std::max(box.width(), box.height()) + 2 * SQUARE);
}

int TakenRoom::PartMetByLeader(const QLineF& leader, const HeldPart& part, const QRectF& except, int* passed) const {
    // The part that the last leader met is asked first, where it is filed in a square that the search goes through:
    // the leaders of a part's spots set off one after another often pass the same neighbour.
    if (const int last = RememberedPart(passed); last >= 0) {
        const Held& held = parts_[size_t(last)];
        const Range searched = SquaresUnder(AboutLeader(leader));
        const auto filed = [&](const QRectF& box) {
            const Range range = SquaresUnder(box);
            return range.Left <= searched.Right && searched.Left <= range.Right && range.Top <= searched.Bottom &&
                   searched.Top <= range.Bottom;
        };
        const bool leaderFiled =
            !held.Leader.isNull() && filed(QRectF{held.Leader.p1(), held.Leader.p2()}.normalized());
        if (std::ranges::any_of(Ends(), [&](double by) {
                const QLineF moved = LeaderAt(leader, part, part.From, by);
                return (filed(held.Part.Box) && LeaderMeetsPart(moved, part, held, by, except)) ||
                       (leaderFiled && LeaderCrossesLeader(moved, part, held, by));
            }))
            return last;
    }
    int met = -1;
    AnyMetByLeader(leader, part, except, [&](int number) {
        met = number;
        return true;
    });
    if (met >= 0 && passed) *passed = met;
    return met;
}

TakenRoom::Parts TakenRoom::PartsInTheWay(const HeldPart& part, const QRectF& meeting, const QLineF& leader,
                                          const QRectF& except) const {
    Parts inTheWay = PartsMeeting(meeting, part.Kind);
    const auto add = [&](int number) {
        if (std::ranges::find(inTheWay, number) == inTheWay.end()) inTheWay.push_back(number);
        return false;
    };
    AnyLeaderCrossing(part, add);
    if (!leader.isNull()) AnyMetByLeader(leader, part, except, add);
    return inTheWay;
}

template <class Visit>
bool TakenRoom::AnyLeaderCrossing(const HeldPart& part, const Visit& visit) const {
    bool found = false;
    // Where the part stands at either end of the step, which every leader near it is asked of.
    const std::array<double, 2> ends = Ends();
    const std::array<QRectF, 2> kept = {Padded(BoxAt(part, part.From, ends[0]), SEPARATION),
                                        Padded(BoxAt(part, part.From, ends[1]), SEPARATION)};
    ForSquaresUnder(Padded(part.Box, SEPARATION + largestRadius_ + DriftNear(part.Box)), [&](QPoint square) {
        const Square* filed = found ? nullptr : SquareAt(square);
        if (filed == nullptr) return;
        found = std::ranges::any_of(filed->Leaders, [&](int number) {
            const Held& held = parts_[size_t(number)];
            const auto crosses = [&](size_t end) {
                return LeaderMayCross(held.Leader, held.Part, part.From, ends[end], kept[end]) &&
                       Crosses(LeaderAt(held.Leader, held.Part, part.From, ends[end]), kept[end]);
            };
            return (held.Part.Owner != part.Owner || part.Kind != PartKind::ROW) && (crosses(0) || crosses(1)) &&
                   visit(number);
        });
    });
    return found;
}

template <class Visit>
bool TakenRoom::AnyMetByLeader(const QLineF& leader, const HeldPart& part, const QRectF& except,
                               const Visit& visit) const {
    bool found = false;
    // The leader at either end of the step, which every part and leader near it is asked of.
    const std::array<double, 2> ends = Ends();
    const std::array<QLineF, 2> along = {LeaderAt(leader, part, part.From, ends[0]),
                                         LeaderAt(leader, part, part.From, ends[1])};
    ForSquaresUnder(AboutLeader(leader), [&](QPoint square) {
        const Square* filed = found ? nullptr : SquareAt(square);
        if (filed == nullptr) return;
        found = std::ranges::any_of(std::array<size_t, 2>{0, 1}, [&](size_t end) {
            const QLineF& moved = along[end];
            const double by = ends[end];
            return std::ranges::any_of(filed->Parts,
                                       [&](int number) {
                                           return LeaderMeetsPart(moved, part, parts_[size_t(number)], by, except) &&
                                                  visit(number);
                                       }) ||
                   std::ranges::any_of(filed->Leaders, [&](int number) {
                       return LeaderCrossesLeader(moved, part, parts_[size_t(number)], by) && visit(number);
                   });
        });
    });
    return found;
}

QRectF TakenRoom::AboutLeader(const QLineF& leader) const {
    const QRectF along = QRectF{leader.p1(), leader.p2()}.normalized();
    return Padded(along, DriftNear(along));
}

bool TakenRoom::LeaderMeetsPart(const QLineF& moved, const HeldPart& part, const Held& held, double by,
                                const QRectF& except) const {
    // Most parts that a leader passes near lie off it, which is told before whether the part is one it may pass.
    return Crosses(moved, Padded(BoxAt(held.Part, part.From, by), SEPARATION)) && !except.contains(held.Part.Box);
}

bool TakenRoom::LeaderCrossesLeader(const QLineF& moved, const HeldPart& part, const Held& held, double by) const {
    return LinesCross(moved, LeaderAt(held.Leader, held.Part, part.From, by));
}

}  // namespace varnholt
