#pragma once

#include <QColor>
#include <QLineF>

#include "platform/scene/node.h"

namespace varnholt {

// Many straight lines in one style, such as all the roads. Each strand is drawn along all of them before the next, so
// that they merge where they meet.
class LineBundle : public Node {
public:
    struct Strand {
        QColor Colour;
        double Pixels;
        double ToTheLeft = 0;  // Pixels.
        Qt::PenStyle Dashes = Qt::SolidLine;

        bool operator==(const Strand&) const = default;
    };

    void SetLines(const std::vector<QLineF>& lines);
    void SetStrands(const std::vector<Strand>& strands) { Change(strands_, strands); }
    // Multiplies every strand's width and offset.
    void SetWeight(double weight) { Change(weight_, weight); }

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;

private:
    double Reach() const;
    void PaintStrand(Canvas& canvas, const Strand& strand, const std::vector<QLineF>& pixels) const;

    std::vector<QLineF> lines_;
    std::vector<Strand> strands_;
    QRectF box_;
    double weight_ = 1;
};

}  // namespace varnholt
