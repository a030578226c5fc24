#include "platform/scene/text.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/scene/canvas.h"

namespace varnholt {
namespace {

constexpr int MEASURING_PIXELS = 100;
constexpr double LINE_HEIGHT_EMS = 1.2;
constexpr double BASELINE_EMS = 0.96;
constexpr double OUTLINE_EMS = 0.09;
// A letter's bowl may dip a little below the line that it stands on; a descender reaches farther than this.
constexpr double DESCENDERS_EMS = 0.1;
// Room for the outline, stacked accents and the overhang of italics.
constexpr double MARGIN_EMS = 0.25;

QFont FontOf(const TextStyle& style, int pixels) {
    QFont font = GameFont();
    font.setPixelSize(pixels);
    font.setWeight(style.Weight);
    font.setItalic(style.Italic);
    return font;
}

QImage Recoloured(QImage image, QColor colour) {
    QPainter painter{&image};
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

// Copying the letters around a circle is many times faster than stroking their contours.
QImage Halo(const QImage& letters, int reach) {
    QImage halo = BlankImage(letters.size());
    QPainter painter{&halo};
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            if (std::abs(std::hypot(x, y) - reach) < 0.6) painter.drawImage(x, y, letters);
        }
    }
    return halo;
}

// The outline is painted a whole number of pixels around the letters, a little under a tenth of their size.
int OutlinePixels(int fontPixels) {
    return qRound(std::max(OUTLINE_EMS * fontPixels, 1.0));
}

double AnchorShare(Qt::Alignment anchor, Qt::AlignmentFlag start, Qt::AlignmentFlag end) {
    return anchor & start ? 0 : anchor & end ? 1 : 0.5;
}

}  // namespace

void Text::SetStyle(const TextStyle& style) {
    if (style.Weight != style_.Weight || style.Italic != style_.Italic) {
        widthInEms_ = -1;
        inkInEms_ = {};
    }
    cacheName_.clear();
    Change(style_, style);
}

double Text::WidthInEms() const {
    if (widthInEms_ < 0) {
        widthInEms_ = QFontMetricsF{FontOf(style_, MEASURING_PIXELS)}.horizontalAdvance(text_) / MEASURING_PIXELS;
    }
    return widthInEms_;
}

QRectF Text::InkAt(int fontPixels, bool descenders) const {
    if (text_.isEmpty()) return {};
    if (inkInEms_[0].isNull()) {
        // The outlines of the letters are those of the font at any size, scaled: the screen paints them so. They are
        // taken at the size where the font's own units are whole pixels: at any other, they come out shifted by a
        // fraction of a pixel by where letters of the same font were last painted, which the panning map leaves at
        // any fraction, and a name would measure a pixel wider or narrower from one moment to the next.
        const int units = qRound(QRawFont::fromFont(FontOf(style_, MEASURING_PIXELS)).unitsPerEm());
        const int measuring = units > 0 ? units : MEASURING_PIXELS;
        QPainterPath outlines;
        outlines.addText(0, 0, FontOf(style_, measuring), text_);
        const QTransform toEms = QTransform::fromScale(1.0 / measuring, 1.0 / measuring);
        inkInEms_[0] = toEms.mapRect(outlines.boundingRect());
        QRectF above;
        for (int i = 0; i < outlines.elementCount(); ++i) {
            const QPointF point = toEms.map(QPointF{outlines.elementAt(i)});
            if (point.y() <= DESCENDERS_EMS) above |= QRectF{point, QSizeF{1e-9, 1e-9}};
        }
        inkInEms_[1] = above.isNull() ? inkInEms_[0] : above;
    }
    const QRectF& ems = inkInEms_[descenders ? 0 : 1];
    // As `Lettering` draws the letters, and the canvas stamps them on whole pixels.
    const QPointF start{MARGIN_EMS * fontPixels, std::round((MARGIN_EMS + BASELINE_EMS) * fontPixels)};
    const QRectF letters{start + ems.topLeft() * fontPixels, ems.size() * fontPixels};
    const QPointF corner = Box({}, fontPixels).topLeft().toPoint();
    const QRectF pixels{QPointF{std::floor(letters.left()), std::floor(letters.top())},
                        QPointF{std::ceil(letters.right()), std::ceil(letters.bottom())}};
    const int outline = style_.Outline.alpha() == 0 ? 0 : OutlinePixels(fontPixels);
    return pixels.translated(corner) + QMarginsF{1, 1, 1, 1} * outline;
}

int Text::PaintedPixels(double pixels) {
    constexpr double ROUNDING = 1e-6;
    return std::max(qRound(pixels + ROUNDING), 1);
}

int Text::PaintedPixels(const TextStyle& style, double pixelsPerUnit) {
    return PaintedPixels(std::clamp(style.Height * pixelsPerUnit, style.MinPixels, style.MaxPixels));
}

double Text::FontPixels(const Placement& place) const {
    return std::clamp(style_.Height * ScaleY(place.ToPixels), style_.MinPixels, style_.MaxPixels);
}

QRectF Text::Box(const Placement& place, double fontPixels) const {
    const QSizeF size = QSizeF{WidthInEms(), LINE_HEIGHT_EMS} * fontPixels;
    const QPointF anchor{size.width() * AnchorShare(style_.Anchor, Qt::AlignLeft, Qt::AlignRight),
                         size.height() * AnchorShare(style_.Anchor, Qt::AlignTop, Qt::AlignBottom)};
    return QRectF{place.ToPixels.map(QPointF{}) - anchor, size} + QMarginsF{1, 1, 1, 1} * MARGIN_EMS * fontPixels;
}

QRectF Text::Bounds(const Placement& place) const {
    // The font size is rounded when the text is painted, possibly upward.
    return text_.isEmpty() ? QRectF{} : Box(place, FontPixels(place) + 0.5);
}

void Text::Paint(Canvas& canvas, const Placement& place) {
    if (cacheName_.isEmpty()) {
        cacheName_ =
            QString{"<text %1 %2 %3>"}.arg(style_.Outline.rgba()).arg(style_.Weight).arg(style_.Italic) + text_;
    }
    const auto key = [this](int size) { return PictureCache::Key{cacheName_, {size, size}, style_.Colour.rgba()}; };
    const auto lettering = [&](int size) { return canvas.Pictures().Get(key(size), [&] { return Lettering(size); }); };

    const double wanted = FontPixels(place) * canvas.Density();
    const int exact = PaintedPixels(wanted);
    if (canvas.IsZooming() && canvas.Pictures().Find(key(exact)).isNull()) {
        return canvas.Painter().drawImage(Box(place, FontPixels(place)), lettering(StepSize(wanted)));
    }
    canvas.Stamp(lettering(exact), Box(place, exact / canvas.Density()).topLeft());
}

QImage Text::Lettering(int fontPixels) const {
    QImage letters = BlankImage(Box({}, fontPixels).size().toSize().expandedTo({1, 1}));
    QPainter pen{&letters};
    pen.setFont(FontOf(style_, fontPixels));
    pen.setPen(style_.Colour);
    pen.drawText(QPointF{MARGIN_EMS * fontPixels, std::round((MARGIN_EMS + BASELINE_EMS) * fontPixels)}, text_);
    pen.end();
    if (style_.Outline.alpha() == 0) return letters;

    QImage outlined = Recoloured(Halo(letters, OutlinePixels(fontPixels)), style_.Outline);
    QPainter{&outlined}.drawImage(0, 0, letters);
    return outlined;
}

}  // namespace varnholt
