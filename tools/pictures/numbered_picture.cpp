/*
 * Paints in layers on a copy of the picture: the shade outside the areas, the border, the frames
 * and, last, the badges. One outline serves both the shade and the frame, so the two follow the
 * same edge. The badges have a loop of their own, so that no later frame crosses an earlier
 * number.
 */
#include "numbered_picture.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/fonts.h"

namespace varnholt {
namespace {

const QColor AMBER{0xf7, 0xc7, 0x65};
const QColor INK{0x1f, 0x17, 0x05};
const QColor SHADE{0, 0, 0, 45};
const QColor EDGE{0x68, 0x72, 0x49};
constexpr double LINE_WIDTH = 4;
constexpr double CORNER_RADIUS = 8;
constexpr double BADGE_RADIUS = 20;
constexpr int NUMBER_HEIGHT = 26;

QPainterPath Outline(const Callout& callout) {
    // A round area is expected to be square: a width of 76 gives a radius of 38, and so a circle.
    const double radius = callout.Round ? callout.Area.width() / 2 : CORNER_RADIUS;
    QPainterPath outline;
    outline.addRoundedRect(callout.Area, radius, radius);
    return outline;
}

// On the frame's upper left corner, or on the lower one at the top of the picture.
QRectF BadgeOf(const Callout& callout) {
    const double inset = callout.Round ? callout.Area.width() / 30 : -LINE_WIDTH;
    const QRectF corners = callout.Area.adjusted(inset, inset, -inset, -inset);
    // The centre stays at least 24 from the left edge, so the badge is not cut off there. A
    // square-cornered area starting at y = 24 has its corner at 20, which is too high, so its
    // badge goes to the bottom.
    const QPointF centre{std::max(corners.left(), BADGE_RADIUS + LINE_WIDTH),
                         corners.top() > BADGE_RADIUS ? corners.top() : corners.bottom()};
    return QRectF{centre, centre}.adjusted(-BADGE_RADIUS, -BADGE_RADIUS, BADGE_RADIUS, BADGE_RADIUS);
}

void DrawBadge(QPainter& painter, const QRectF& badge, int number) {
    QFont font = GameFont();
    font.setPixelSize(NUMBER_HEIGHT);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen({INK, 2});
    painter.setBrush(AMBER);
    painter.drawEllipse(badge);
    painter.drawText(badge, Qt::AlignCenter, QString::number(number));
}

}  // namespace

QImage Numbered(const QImage& picture, const std::vector<Callout>& callouts) {
    QImage numbered = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter{&numbered};
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath rest;
    rest.addRect(numbered.rect());
    // Areas are taken out one after another, so overlapping ones stay wholly unshaded.
    for (const Callout& callout : callouts) rest -= Outline(callout);
    painter.fillPath(rest, SHADE);
    painter.setPen({EDGE, LINE_WIDTH});
    painter.drawRect(numbered.rect());

    for (const Callout& callout : callouts) painter.strokePath(Outline(callout), {AMBER, LINE_WIDTH});
    int number = 0;
    for (const Callout& callout : callouts) DrawBadge(painter, BadgeOf(callout), ++number);
    return numbered;
}

}  // namespace varnholt
