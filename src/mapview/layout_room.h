#pragma once

#include <QHash>
#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "mapview/map_look.h"

// What stands where on the map while it is laid out: the icons, the names and rows of counters handed out so far,
// their leaders and the order arrows, filed in squares so that a search meets only its neighbours.
namespace varnholt {

struct Icon {
    QPointF Centre;
    double Radius = 0;
    int Owner = -1;  // The index of its place.
};

enum class PartKind { NAME, ROW };

// A part that holds room: what it is, whose it is, and where.
struct HeldPart {
    QRectF Box;
    PartKind Kind = PartKind::NAME;
    int Owner = -1;
};

// Whether a line passes through a box, or touches it.
bool Crosses(const QLineF& line, const QRectF& box);

class TakenRoom {
public:
    explicit TakenRoom(const std::vector<Icon>& icons);
    void AddArrow(const QLineF& arrow);

    // Hands out a part's box and, where it is set off, its leader. Returns its number, by which it is given back.
    int Take(const HeldPart& part, const QLineF& leader = {});
    void Give(int part);
    const HeldPart& Part(int part) const { return parts_[size_t(part)].Part; }

    // The parts held now whose boxes meet the box, kept this far apart: rows of counters keep farther from
    // everything, as their pictures and size marks are painted at rounded sizes.
    std::vector<int> PartsMeeting(const QRectF& box, PartKind kind) const;
    // Whether any name, or any row, held now meets the box so.
    bool Meets(const QRectF& box, PartKind kind, bool names, bool rows) const;
    // Whether any other place's icon lies under the box.
    bool CoversIcons(const QRectF& box, PartKind kind, int owner) const;
    // Whether a leader other than its owner's crosses the box; a row may lie over its own place's leaders.
    bool CoversLeaders(const QRectF& box, PartKind kind, int owner) const;
    bool CoversArrows(const QRectF& box) const;
    // How much of the rows of counters the box covers; `painted`, as far as their pictures stray.
    double CoveredRows(const QRectF& box, bool painted) const;
    // Whether the leader crosses a part other than `except`, or another leader.
    bool LeaderMeetsParts(const QLineF& leader, const QRectF& except) const;

    // Whether `test` holds for any icon whose rim may come within `reach` of the box: every icon filed in the
    // squares under the box so padded, as the largest icon's rim may reach out of its square. `closer`: only those
    // whose rim may come so near, for a test that no icon farther off can pass.
    template <class Test>
    bool AnyIconNear(const QRectF& box, double reach, const Test& test, double closer = INFINITY) const {
        const QRectF padded = Padded(box, reach + largestRadius_);
        const Range range = SquaresUnder(padded);
        const QRectF squares{range.Left * SQUARE, range.Top * SQUARE, (range.Right - range.Left + 1) * SQUARE,
                             (range.Bottom - range.Top + 1) * SQUARE};
        const QRectF within = std::isinf(closer) ? squares : Padded(box, closer + largestRadius_);
        return AnyIconIn(range, within, [&](const FiledIcon& filed) { return test(filed.Icon); });
    }
    template <class Visit>
    void ForIconsNear(const QRectF& box, double reach, const Visit& visit) const {
        AnyIconNear(box, reach, [&](const Icon& icon) {
            visit(icon);
            return false;
        });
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
        bool Given = false;
    };
    struct Square {
        std::vector<int> Parts;
        std::vector<int> Leaders;
    };

    // The squares under a box, from its left and top to its right and bottom.
    struct Range {
        int Left = 0;
        int Top = 0;
        int Right = -1;
        int Bottom = -1;

        bool Holds(QPoint square) const {
            return square.x() >= Left && square.x() <= Right && square.y() >= Top && square.y() <= Bottom;
        }
    };

    template <double SIZE = SQUARE>
    static Range SquaresUnder(const QRectF& box);
    template <double SIZE = SQUARE>
    static void ForSquaresUnder(const QRectF& box, const auto& visit);
    // Whether `test` holds for an icon filed in the squares of `range` whose middle lies within `within`.
    template <class Test>
    bool AnyIconIn(const Range& range, const QRectF& within, const Test& test) const {
        const int left = std::max(FineColumn(std::max(within.left(), range.Left * SQUARE)), 0);
        const int right = std::min(FineColumn(std::min(within.right(), (range.Right + 1) * SQUARE)), columns_ - 1);
        const int top = std::max(FineRow(std::max(within.top(), range.Top * SQUARE)), 0);
        const int bottom = std::min(FineRow(std::min(within.bottom(), (range.Bottom + 1) * SQUARE)), rows_ - 1);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const int cell = y * columns_ + x;
                for (int i = iconsFrom_[size_t(cell)]; i < iconsFrom_[size_t(cell) + 1]; ++i) {
                    const FiledIcon& filed = icons_[size_t(i)];
                    if (range.Holds(filed.Square) && test(filed)) return true;
                }
            }
        }
        return false;
    }
    int FineColumn(double x) const {
        return int(std::clamp(std::floor((x - origin_.x()) / fineSquare_), -1.0, double(columns_)));
    }
    int FineRow(double y) const {
        return int(std::clamp(std::floor((y - origin_.y()) / fineSquare_), -1.0, double(rows_)));
    }

    struct FiledIcon {
        varnholt::Icon Icon;
        QRectF Core;     // What a part may not lie over.
        QPoint Square;  // Of `SQUARE`.
    };

    std::vector<Held> parts_;
    QHash<QPoint, Square> squares_;
    // The icons by their fine squares, row by row from `origin_`; those of square `i` from `iconsFrom_[i]` on.
    QPointF origin_;
    double fineSquare_ = SQUARE;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<int> iconsFrom_;
    std::vector<FiledIcon> icons_;
    QHash<QPoint, std::vector<QLineF>> arrows_;
    double largestRadius_ = 0;
};

}  // namespace varnholt
