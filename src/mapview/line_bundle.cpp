/*
 * Draws many straight lines as one node: they are mapped to pixels first, and widths and offsets
 * are added there, so the placement's scale doesn't change them.
 */
#include "mapview/line_bundle.h"

#include "mapview/map_look.h"
#include "platform/scene/canvas.h"

namespace varnholt {

void LineBundle::SetLines(const std::vector<QLineF>& lines) {
    QPolygonF ends;
    for (const QLineF& line : lines) ends << line.p1() << line.p2();
    box_ = ends.boundingRect();
    Change(lines_, lines);
}

double LineBundle::Reach() const {
    double reach = 0;
    // The whole width, not half, leaves room for the corners of square caps: 4 pixels wide, 3 to
    // the left, at weight 2, reaches 14.
    for (const Strand& strand : strands_) reach = std::max(reach, strand.Pixels + std::abs(strand.ToTheLeft));
    return reach * weight_;
}

QRectF LineBundle::Bounds(const Placement& place) const {
    return lines_.empty() ? QRectF{} : Padded(place.ToPixels.mapRect(box_), Reach());
}

void LineBundle::Paint(Canvas& canvas, const Placement& place) {
    const QRectF area = Padded(canvas.Area(), Reach());
    std::vector<QLineF> visible;
    for (const QLineF& line : lines_) {
        const QLineF pixels = place.ToPixels.map(line);
        // Unpadded, a level or upright line has a box without height or width, which intersects
        // nothing.
        const QRectF box = Padded(QRectF{pixels.p1(), pixels.p2()}.normalized(), 1);
        // PaintStrand divides by the length, so it must not be zero.
        if (pixels.length() > 0 && box.intersects(area)) visible.push_back(pixels);
    }
    canvas.Painter().setRenderHint(QPainter::Antialiasing);
    for (const Strand& strand : strands_) PaintStrand(canvas, strand, visible);
    canvas.Painter().setRenderHint(QPainter::Antialiasing, false);
}

void LineBundle::PaintStrand(Canvas& canvas, const Strand& strand, const std::vector<QLineF>& pixels) const {
    // Qt has a much faster way with lines whose ends are square.
    canvas.Painter().setPen({strand.Colour, strand.Pixels * weight_, strand.Dashes, Qt::SquareCap});
    for (const QLineF& line : pixels) {
        // As y grows downwards, a line running right by (10, 0) gives (0, -1), up the screen.
        const QPointF left = QPointF{line.dy(), -line.dx()} / line.length();
        canvas.Painter().drawLine(line.translated(left * strand.ToTheLeft * weight_));
    }
}

}  // namespace varnholt
