#pragma once

#include <QColor>
#include <QFont>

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
    QString cacheName_;
};

}  // namespace varnholt
