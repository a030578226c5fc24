#pragma once

#include <QHash>
#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <vector>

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
    void AddIcon(const Icon& icon);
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
    // Whether any other place's icon lies under the box, or a leader other than its owner's crosses it; a row may lie
    // over its own place's leaders.
    bool CoversIconsOrLeaders(const QRectF& box, PartKind kind, int owner) const;
    bool CoversArrows(const QRectF& box) const;
    // How much of the rows of counters the box covers; `painted`, as far as their pictures stray.
    double CoveredRows(const QRectF& box, bool painted) const;
    // Whether the leader crosses a part other than `except`, or another leader.
    bool LeaderMeetsParts(const QLineF& leader, const QRectF& except) const;

    // Every icon whose rim may come within `reach` of the box.
    std::vector<Icon> IconsNear(const QRectF& box, double reach) const;
    double LargestRadius() const { return largestRadius_; }

private:
    static constexpr double SQUARE = 64;
    // Arrows are few and long, and so are filed in larger squares.
    static constexpr double ARROW_SQUARE = 256;

    struct Held {
        HeldPart Part;
        QLineF Leader;
        bool Given = false;
    };
    struct Square {
        std::vector<int> Parts;
        std::vector<Icon> Icons;
        std::vector<int> Leaders;
    };

    template <double SIZE = SQUARE>
    static void ForSquaresUnder(const QRectF& box, const auto& visit);

    std::vector<Held> parts_;
    QHash<QPoint, Square> squares_;
    QHash<QPoint, std::vector<QLineF>> arrows_;
    double largestRadius_ = 0;
};

}  // namespace varnholt
