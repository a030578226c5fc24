#pragma once

#include <QColor>
#include <QFont>
#include <array>

#include "platform/scene/node.h"

namespace varnholt {

struct TextStyle {
    double Height = 0.2;  // the font size, in the node's units
    QColor Colour = Qt::white;
    QColor Outline = Qt::black;  // transparent for none
    QFont::Weight Weight = QFont::DemiBold;
    bool Italic = false;
    Qt::Alignment Anchor = Qt::AlignCenter;  // the part of the text that lies on the node
    // Limits to the font size on screen, which keep a name legible from afar and modest from close by.
    double MinPixels = 1;
    double MaxPixels = 200;

    bool operator==(const TextStyle&) const = default;
};

// One line of plain text. It stays upright however its node is turned.
class Text : public Node {
public:
    explicit Text(QString text = {}, TextStyle style = {}) : text_{std::move(text)}, style_{style} {}

    const QString& Content() const { return text_; }
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    // The width of the text as a multiple of its font size.
    double WidthInEms() const;
    // What is painted of the letters and their outline with the font at a whole number of pixels, from the node's
    // point, y down: the pixels that they touch where that point lies on a pixel's corner. `descenders`: with the
    // strokes of a g or a y that reach below the line that the letters stand on.
    QRectF InkAt(int fontPixels, bool descenders = true) const;
    // The whole number of pixels at which a font so many pixels high is painted. One that lies on a half pixel but for
    // the rounding of the sums that made it is painted at the larger size, however the view stands: else a name would
    // flick between two sizes as the map zooms.
    static int PaintedPixels(double pixels);
    // The same of a text in the style, drawn with so many pixels to each of its units, within the style's bounds.
    static int PaintedPixels(const TextStyle& style, double pixelsPerUnit);

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;

private:
    double FontPixels(const Placement& place) const;
    QRectF Box(const Placement& place, double fontPixels) const;
    QImage Lettering(int fontPixels) const;

    QString text_;
    TextStyle style_;
    mutable double widthInEms_ = -1;  // measured on first use
    // The letters' outlines, from the start of the line that they stand on, as multiples of the font size: with their
    // descenders and without. Measured on first use.
    mutable std::array<QRectF, 2> inkInEms_;
    QString cacheName_;
};

}  // namespace varnholt
