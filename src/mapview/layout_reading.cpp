#include "mapview/layout_reading.h"

#include <algorithm>
#include <cmath>

#include "mapview/map_look.h"

namespace varnholt {
namespace {

// The share of rim gaps by which a part reads as its own, and how much nearer than a neighbour a long name's far end
// must stay to its own icon.
constexpr double OWN_GAP_SHARE = 2.0 / 3;
constexpr double FAR_END_SHARE = 3;
// For the difference between a part's reckoned size and what is painted of it.
constexpr double NAME_ALLOWANCE = 1.5;
constexpr double COUNTERS_ALLOWANCE = 3;
// A part set off with a leader keeps this far from every other icon, a row a little farther, so as not to seem a
// neighbour's; and so does its leader.
constexpr double LED_NAME_CLEARANCE = 4;
constexpr double LED_ROW_CLEARANCE = 5;
constexpr double LEADER_CLEARANCE = 4;
// Where its place crowds, a part set off with a leader stays within so many counters' width of its icon's rim.
constexpr double CLOSE_BY_COUNTERS = 2;

double Allowance(bool name) {
    return name ? NAME_ALLOWANCE : COUNTERS_ALLOWANCE;
}

double RimGap(QPointF point, const Icon& icon) {
    return std::max(0.0, QLineF{point, icon.Centre}.length() - icon.Radius);
}

QPointF FarthestCorner(const QRectF& box, QPointF from) {
    return {from.x() - box.left() > box.right() - from.x() ? box.left() : box.right(),
            from.y() - box.top() > box.bottom() - from.y() ? box.top() : box.bottom()};
}

// As far as the part drifts from its icon before the next layout.
double Drift(const QRectF& ink, const Icon& own, const Reading& reading) {
    return reading.StretchShare * QLineF{ink.center(), own.Centre}.length();
}

QPointF NearestOnLine(const QLineF& line, QPointF point) {
    const QPointF along = line.p2() - line.p1();
    const double length = QPointF::dotProduct(along, along);
    return line.pointAt(std::clamp(QPointF::dotProduct(point - line.p1(), along) / std::max(length, 1e-9), 0.0, 1.0));
}

}  // namespace

double RimGap(const QRectF& box, const Icon& icon) {
    const QPointF nearest{std::clamp(icon.Centre.x(), box.left(), box.right()),
                          std::clamp(icon.Centre.y(), box.top(), box.bottom())};
    return RimGap(nearest, icon);
}

bool ReadsAsOwn(const TakenRoom& room, const Icon& own, const QRectF& ink, bool name, const Reading& reading) {
    const QPointF middle = ink.center();
    const double allowance = Allowance(name) + Drift(ink, own, reading);
    const double edge = RimGap(ink, own) + allowance;
    const double middleGap = RimGap(middle, own) + allowance;
    const QPointF farEnd = FarthestCorner(ink, own.Centre);
    const double farGap = name ? RimGap(farEnd, own) : 0;
    const auto strays = [&](const Icon& icon) {
        return icon.Owner != own.Owner &&
               (edge > OWN_GAP_SHARE * RimGap(ink, icon) || middleGap >= RimGap(middle, icon) ||
                farGap > FAR_END_SHARE * RimGap(farEnd, icon));
    };
    // Only an icon this near to the part can fail it.
    const double reach = std::max({edge / OWN_GAP_SHARE, middleGap, farGap / FAR_END_SHARE});
    return std::ranges::none_of(room.IconsNear(ink, reach), strays);
}

bool ReadsAsOwnLed(const TakenRoom& room, const Icon& own, const QRectF& box, const QRectF& ink, const QLineF& leader,
                   bool name, const Reading& reading) {
    const double ownGap = RimGap(ink, own) + Allowance(name) + Drift(ink, own, reading);
    const double shareGap = reading.AtThisZoom ? RimGap(ink, own) + Allowance(name) : ownGap;
    const double clearance = name ? LED_NAME_CLEARANCE : LED_ROW_CLEARANCE;
    // Where its place crowds, the part may stand nearer a neighbour if it stays close by its own icon: its leader
    // then shows whose it is.
    const bool closeBy = reading.Crowded && ownGap <= CLOSE_BY_COUNTERS * reading.CounterWidth;
    const auto strays = [&](const Icon& icon) {
        if (icon.Owner == own.Owner) return false;
        const double gap = RimGap(ink, icon);
        const bool own = closeBy || shareGap <= OWN_GAP_SHARE * gap;
        return RimGap(box, icon) < clearance || !own || RimGap(NearestOnLine(leader, icon.Centre), icon) < LEADER_CLEARANCE;
    };
    const QRectF around = box.united(QRectF{leader.p1(), leader.p2()}.normalized());
    const double reach = std::max({clearance, LEADER_CLEARANCE, closeBy ? 0 : shareGap / OWN_GAP_SHARE});
    return std::ranges::none_of(room.IconsNear(around, reach), strays);
}

}  // namespace varnholt
