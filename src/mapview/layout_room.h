#pragma once

#include <QHash>
#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "mapview/map_look.h"

// What stands where on the map while it is laid out: the icons, the names and rows of counters handed out so far,
// their leaders and the order arrows, filed in squares so that a search meets only its neighbours.
namespace varnholt {

// How far apart two points lie. The layout asks it of the icons about every spot that it prices; the library's way,
// which guards against lengths far beyond any on a map, takes several times as long.
inline double DistanceBetween(QPointF a, QPointF b) {
    const QPointF d = a - b;
    return std::sqrt(d.x() * d.x() + d.y() * d.y());
}

struct Icon {
    QPointF Centre;
    double Radius = 0;
    int Owner = -1;  // The index of its place.
};

enum class PartKind { NAME, ROW };

// The room about a name's letters that every other name keeps out of.
QRectF KeptFromNames(const QRectF& name);

// A part that holds room: what it is, whose it is, and where, and where its place's icon stands, with which it moves
// as the places draw apart before the next layout.
struct HeldPart {
    QRectF Box;
    PartKind Kind = PartKind::NAME;
    int Owner = -1;
    QPointF From;
};

// Whether a line passes through a box, or touches it.
bool Crosses(const QLineF& line, const QRectF& box);

// A box's edges, from which whether it overlaps another is told as `QRectF::intersects` tells it, but where the
// compiler sees it: the layout asks it of every part and icon near every spot that it tries.
struct Edges {
    Edges() = default;
    explicit Edges(const QRectF& box)
        : Left{box.width() < 0 ? box.x() + box.width() : box.x()},
          Right{box.width() < 0 ? box.x() : box.x() + box.width()},
          Top{box.height() < 0 ? box.y() + box.height() : box.y()},
          Bottom{box.height() < 0 ? box.y() : box.y() + box.height()} {}

    // Whether they reach across each other is asked first, as most boxes asked of lie apart.
    bool Overlap(const Edges& other) const {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom && Left != Right &&
               Top != Bottom && other.Left != other.Right && other.Top != other.Bottom;
    }

    double Left = 0;
    double Right = 0;
    double Top = 0;
    double Bottom = 0;
};

// What a part remembers of its searches of the room: the icon or the part that last passed each search that remembers
// one, asked first of its next spot, as the spots that a part tries one after another about its icon are often refused
// by the same neighbour. It changes no answer, as that icon or part is asked only where the search would have come to
// it, and any part that meets a spot refuses it as well as another. Each part keeps its own, so that the spots of many
// parts may be judged at once, and the room holds nothing that its searches change.
class SearchMemory {
public:
    enum Search {
        UNDER_PART,
        NEAR_PART_SET_OFF,
        NEAR_LEADER,
        NEARER_BESIDE,
        NEARER_SET_OFF,
        BY_PART_SET_OFF,
        MEETING_PART,  // Of the parts, not the icons, from here on.
        MET_BY_LEADER,
        SEARCHES
    };

    int* operator[](Search search) { return &passed_[search]; }

private:
    std::array<int, SEARCHES> passed_ = [] {
        std::array<int, SEARCHES> none{};
        none.fill(-1);
        return none;
    }();
};

class TakenRoom {
public:
    // `stretch`: until the next layout the places draw apart by up to this factor, and their parts with them; whether
    // a leader crosses a part or another leader is judged at both ends of that.
    explicit TakenRoom(const std::vector<Icon>& icons, double stretch = 1);
    void AddArrow(const QLineF& arrow);

    // Hands out a part's box and, where it is set off, its leader. Returns its number, by which it is given back.
    int Take(const HeldPart& part, const QLineF& leader = {});
    // A part given back leaves the squares' files, where most of those that a search would meet would else be parts
    // lifted to make way: far off, a part that finds no room lifts its neighbours again and again.
    void Give(int part);
    // Holds again a part given back, as it stood: filed again in its place by its number, as a part taken later
    // comes after it, so that every search meets the parts held in the order that it always did.
    int TakeBack(int part);
    const HeldPart& Part(int part) const { return parts_[size_t(part)].Part; }

    // Whether the part is still held, or has been given back. A part that stands in the way of a spot does so for
    // as long as it is held, as no part moves while it holds its room.
    bool IsHeld(int part) const { return !parts_[size_t(part)].Given; }

    // The numbers of a few parts, as a search of the room finds them: hundreds of times a layout, off the heap.
    using Parts = QVarLengthArray<int, 8>;

    // The parts held now whose boxes meet the box, kept this far apart: rows of counters keep farther from
    // everything, as their pictures and size marks are painted at rounded sizes.
    Parts PartsMeeting(const QRectF& box, PartKind kind) const;
    // One of the names, or of the rows, held now that meets the box so, or -1 where there is none. `passed`: where the
    // search remembers the part that it last found (see `SearchMemory`), or null.
    int PartMeeting(const QRectF& box, PartKind kind, bool names, bool rows, int* passed = nullptr) const;
    // Whether any other place's icon lies under the box. `passed`, as for `AnyIconNear`.
    bool CoversIcons(const QRectF& box, PartKind kind, int owner, int* passed = nullptr) const;
    // The part whose leader, other than its owner's, crosses the part, or -1 where there is none; a row may lie over
    // its own place's leaders.
    int LeaderCovered(const HeldPart& part) const;
    bool CoversArrows(const QRectF& box) const;
    // How much of the rows of counters the box covers; `painted`, as far as their pictures stray.
    double CoveredRows(const QRectF& box, bool painted) const;
    // A row of which the box covers some, or -1 where it covers none.
    int RowCovered(const QRectF& box) const;
    // A part other than `except` that the leader of the part crosses, or the one whose leader it crosses; -1 where
    // there is none.
    // `passed`, as for `PartMeeting`.
    int PartMetByLeader(const QLineF& leader, const HeldPart& part, const QRectF& except, int* passed = nullptr) const;
    // The parts that stand in the way of the part, set off along `leader` where it has one: those that `meeting`, the
    // room that it keeps from other parts, meets, and those whose leaders cross the part, as `PartMeeting` and
    // `LeaderCovered` find them, and those that its leader meets, as `PartMetByLeader` does.
    Parts PartsInTheWay(const HeldPart& part, const QRectF& meeting, const QLineF& leader, const QRectF& except) const;

    // Whether `test` holds for any icon whose rim may come within `reach` of the box: every icon filed in the
    // squares under the box so padded, as the largest icon's rim may reach out of its square. `closer`: only those
    // whose rim may come so near, for a test that no icon farther off can pass.
    // `passed`: where the search remembers the icon that last passed it (see `SearchMemory`), or null.
    template <class Test>
    bool AnyIconNear(const QRectF& box, double reach, const Test& test, double closer = INFINITY,
                     int* passed = nullptr) const {
        const QRectF padded = Padded(box, reach + largestRadius_);
        const auto squares = [&] {
            const Range range = SquaresUnder(padded);
            return QRectF{range.Left * SQUARE, range.Top * SQUARE, (range.Right - range.Left + 1) * SQUARE,
                          (range.Bottom - range.Top + 1) * SQUARE};
        };
        const QRectF within = std::isinf(closer) ? squares() : Padded(box, closer + largestRadius_);
        return AnyIconIn(
            padded, within, [&](const FiledIcon& filed) { return test(filed.Icon); }, passed);
    }
    // The same of those of them whose middles lie within `only`, for a test that no icon elsewhere can pass.
    template <class Test>
    bool AnyIconNear(const QRectF& box, double reach, const QRectF& only, const Test& test,
                     int* passed = nullptr) const {
        return AnyIconIn(
            Padded(box, reach + largestRadius_), only, [&](const FiledIcon& filed) { return test(filed.Icon); },
            passed);
    }
    // Visits every icon whose rim may come within `reach` of the box, and some others about it: only those, not all in
    // the squares, as the layout asks it of every spot that it prices.
    template <class Visit>
    void ForIconsNear(const QRectF& box, double reach, const Visit& visit) const {
        AnyIconNear(
            box, reach,
            [&](const Icon& icon) {
                visit(icon);
                return false;
            },
            reach);
    }
    double LargestRadius() const { return largestRadius_; }

private:
    static constexpr double SQUARE = 64;
    // Icons are also filed in finer squares, as from far off dozens of them crowd one of the others; a power of two
    // of `SQUARE`, so that each lies in one of those wholly.
    static constexpr double FINEST_ICON_SQUARE = SQUARE / 16;
    // Arrows are few and long, and so are filed in larger squares.
    static constexpr double ARROW_SQUARE = 256;

    struct Held {
        HeldPart Part;
        QLineF Leader;
        bool Given = false;  // Given back, and so in no square's files.
        Edges Ink;           // Of its box, as every search near it asks whether it meets the room kept about a spot.
    };
    // The room that a part of the kind keeps about its box from a name and from a row, asked of every part near it.
    struct KeptRoom {
        KeptRoom(const QRectF& box, PartKind kind);
        bool Meets(const Held& held) const { return held.Ink.Overlap(From[held.Part.Kind == PartKind::ROW]); }
        std::array<Edges, 2> From;
    };
    // Whether `visit`, asked of each held part whose leader crosses the part at either end of the step, holds for
    // any; `visit` returning false goes on to the next.
    template <class Visit>
    bool AnyLeaderCrossing(const HeldPart& part, const Visit& visit) const;
    // The same of each held part that the part's leader meets, or whose leader it crosses, but `except`.
    template <class Visit>
    bool AnyMetByLeader(const QLineF& leader, const HeldPart& part, const QRectF& except, const Visit& visit) const;
    // The squares that a search of what a leader meets goes through: all under it, and as far about as what is near
    // it may move until the next layout.
    QRectF AboutLeader(const QLineF& leader) const;
    // Whether the part's leader, `moved` to where it stands at the stretch `by`, meets the held part, but `except`, or
    // crosses its leader.
    bool LeaderMeetsPart(const QLineF& moved, const HeldPart& part, const Held& held, double by,
                         const QRectF& except) const;
    bool LeaderCrossesLeader(const QLineF& moved, const HeldPart& part, const Held& held, double by) const;
    // How far, seen from a part, another part or leader near it may move until the next layout.
    double DriftNear(const QRectF& box) const;
    // The stretches at either end of the step.
    std::array<double, 2> Ends() const { return {1, stretch_}; }
    // Most squares hold a few parts and leaders, which are filed there without asking the heap for room.
    struct Square {
        QPoint At;
        QVarLengthArray<int, 6> Parts;
        QVarLengthArray<int, 2> Leaders;
    };

    // Files the part's number, or takes it out of the files, in the squares under its box and its leader.
    void File(int part, bool in);

    // The squares under a box, from its left and top to its right and bottom.
    struct Range {
        int Left = 0;
        int Top = 0;
        int Right = -1;
        int Bottom = -1;
    };

    // Null where no part or leader has been filed in the square.
    const Square* SquareAt(QPoint square) const;
    // The square's file, begun where there is none.
    Square& Filed(QPoint square);
    // Where in `slots_` the square is filed, or else the empty slot where it would be.
    size_t SlotFor(QPoint square) const;
    size_t SlotOf(QPoint square) const {
        return ((uint64_t(uint32_t(square.x())) << 32 | uint32_t(square.y())) * 0x9E3779B97F4A7C15u) >> slotShift_;
    }
    // In the header, as the searches above ask it from every file that includes it.
    template <double SIZE = SQUARE>
    static Range SquaresUnder(const QRectF& box) {
        return {Floor(box.left() / SIZE), Floor(box.top() / SIZE), Floor(box.right() / SIZE),
                Floor(box.bottom() / SIZE)};
    }
    template <double SIZE = SQUARE>
    static void ForSquaresUnder(const QRectF& box, const auto& visit);
    // Whether `test` holds for an icon filed in the squares under the box `under` whose middle lies within `within`;
    // it may be asked of others in the fine squares about those too.
    // `testFirst`: `test` is asked before whether an icon's square lies under the box, where it is the cheaper.
    template <bool testFirst = false, class Test>
    bool AnyIconIn(const QRectF& under, const QRectF& within, const Test& test, int* passed = nullptr) const {
        const int left = std::max(FineColumn(within.left()), 0);
        const int right = std::min(FineColumn(within.right()), columns_ - 1);
        const int top = std::max(FineRow(within.top()), 0);
        const int bottom = std::min(FineRow(within.bottom()), rows_ - 1);
        if (left > right) return false;
        const auto passes = [&](const FiledIcon& filed) {
            return testFirst ? test(filed) && filed.LiesUnder(under) : filed.LiesUnder(under) && test(filed);
        };
        if (const FiledIcon* filed = Remembered(passed)) {
            if (filed->Column >= left && filed->Column <= right && filed->Row >= top && filed->Row <= bottom &&
                passes(*filed))
                return true;
        }
        // The icons of a row of fine squares are filed one after another, so that a box's row of them is gone through
        // in one run, without a look at each square, most of which are empty where the places are small.
        for (int y = top; y <= bottom; ++y) {
            const size_t row = size_t(y) * size_t(columns_);
            for (int i = iconsFrom_[row + size_t(left)]; i < iconsFrom_[row + size_t(right) + 1]; ++i) {
                if (!passes(icons_[size_t(i)])) continue;
                if (passed) *passed = i;
                return true;
            }
        }
        return false;
    }
    // The fine square's column and row of a point, or one beyond the first or the last.
    int FineColumn(double x) const {
        return Floor(std::clamp((x - origin_.x()) * perFineSquare_, -1.0, double(columns_)));
    }
    int FineRow(double y) const { return Floor(std::clamp((y - origin_.y()) * perFineSquare_, -1.0, double(rows_))); }
    // Of a number well within the range of `int`, without the library's rounding, which the layout asks for often.
    static int Floor(double value) {
        const int whole = int(value);
        return whole - (value < whole);
    }

    struct FiledIcon {
        varnholt::Icon Icon;
        Edges Core;      // What a part may not lie over.
        Edges Square;    // Of `SQUARE`, that its middle lies in.
        int Column = 0;  // Of the fine squares, where it is filed.
        int Row = 0;

        // Whether its square is one of those under the box: the box starts before the square ends, and ends within
        // or after it.
        bool LiesUnder(const QRectF& box) const {
            return box.left() < Square.Right && Square.Left <= box.right() && box.top() < Square.Bottom &&
                   Square.Top <= box.bottom();
        }
    };

    // The icon that a search remembers, or null: one remembered from another room's search is asked all the same, as
    // any icon that passes answers the search.
    const FiledIcon* Remembered(const int* passed) const {
        return passed && *passed >= 0 && size_t(*passed) < icons_.size() ? &icons_[size_t(*passed)] : nullptr;
    }
    // The same of a part, by its number, where it is held still: a part given back is in no square's files, and so in
    // the way of nothing.
    int RememberedPart(const int* passed) const {
        if (!passed || *passed < 0 || size_t(*passed) >= parts_.size()) return -1;
        return parts_[size_t(*passed)].Given ? -1 : *passed;
    }

    std::vector<Held> parts_;
    // Where each part is filed, by the squares' places in `squares_`, so that one given back and taken again is
    // filed without looking its squares up: those under its box from `filings_[filedFrom_[part][0]]` on, those under
    // its leader from `filings_[filedFrom_[part][1]]` on, up to where the next part's begin.
    std::vector<int> filings_;
    std::vector<std::array<int, 2>> filedFrom_;
    // The squares filed, in the order first filed; and where each is in `squares_`, by a hash of where it is: a
    // layout looks its squares up many times as often as it files parts in them, and so in an open table, a power of
    // two long and at most half full, where the compiler sees it. -1 where no square is.
    std::vector<Square> squares_;
    std::vector<int> slots_;
    int slotShift_ = 64;
    // The icons by their fine squares, row by row from `origin_`; those of square `i` from `iconsFrom_[i]` on.
    QPointF origin_;
    double fineSquare_ = SQUARE;
    // Its inverse, as exact as it is, a power of two: every search of the icons asks for four of their squares.
    double perFineSquare_ = 1 / SQUARE;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<int> iconsFrom_;
    std::vector<FiledIcon> icons_;
    QHash<QPoint, std::vector<QLineF>> arrows_;
    double largestRadius_ = 0;
    double stretch_ = 1;
};

}  // namespace varnholt
