#include "mapview/layout_reading.h"

#include <algorithm>
#include <array>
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
constexpr double COUNTERS_ALLOWANCE = 2;
// A part set off with a leader keeps this far from every other icon, a row a little farther, so as not to seem a
// neighbour's; and so does its leader.
constexpr double LED_NAME_CLEARANCE = 4;
constexpr double LED_ROW_CLEARANCE = 5;
constexpr double LEADER_CLEARANCE = 4;
// A part set off is judged with more allowance than one beside its icon, for the difference between its reckoned
// size and its painted letters or pictures, and between the icons' reckoned and painted rims: where its leader's end
// alone tells whose it is, the eye must see it so.
constexpr double LED_ALLOWANCE = 3;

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

// Until the next layout the places draw apart, and their parts with them: about its own icon, every centre stands
// farther off by the stretch, while the sizes stay. Whose a part reads as is judged at both ends of that.
struct Stretch {
    QPointF Own;
    double By = 1;

    QRectF operator()(const QRectF& box) const { return box.translated((box.center() - Own) * (By - 1)); }
    Icon operator()(const Icon& icon) const { return {Own + (icon.Centre - Own) * By, icon.Radius, icon.Owner}; }
};

std::array<Stretch, 2> StretchesOf(const Icon& own, const Reading& reading) {
    return {Stretch{own.Centre, 1}, Stretch{own.Centre, reading.AtThisZoom ? 1 : 1 + reading.StretchShare}};
}

// What of the part may be painted toward another icon: a name's descenders reach below its letters, and a neighbour
// below it may seem nearer than the letters tell. Its own icon's gap is still judged on the letters, as the few
// letters that reach down do not bring the name as a whole nearer its own place.
QRectF Descending(const QRectF& ink, const Reading& reading) {
    return ink.adjusted(0, -reading.Descent, 0, 0);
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
    const double allowance = Allowance(name);
    // Only an icon this near to the part can fail it.
    const QPointF farEnd = FarthestCorner(ink, own.Centre);
    const double reach = std::max({(RimGap(ink, own) + allowance) / OWN_GAP_SHARE,
                                   name ? RimGap(ink.center(), own) + allowance : 0.0,
                                   name ? RimGap(farEnd, own) / FAR_END_SHARE : 0.0});
    const std::vector<Icon> near = room.IconsNear(ink, reach + reading.Descent);
    return std::ranges::all_of(StretchesOf(own, reading), [&](const Stretch& stretch) {
        const QRectF part = stretch(ink);
        const QRectF painted = Descending(part, reading);
        const QPointF middle = part.center();
        const double edge = RimGap(part, own) + allowance;
        const double middleGap = RimGap(middle, own) + allowance;
        const QPointF end = FarthestCorner(part, own.Centre);
        const double farGap = name && !reading.Kept ? RimGap(end, own) : 0;
        return std::ranges::none_of(near, [&](const Icon& other) {
            const Icon icon = stretch(other);
            return icon.Owner != own.Owner &&
                   (edge > OWN_GAP_SHARE * RimGap(painted, icon) || (name && middleGap >= RimGap(middle, icon)) ||
                    farGap > FAR_END_SHARE * RimGap(end, icon));
        });
    });
}

bool ReadsAsOwnLed(const TakenRoom& room, const Icon& own, const QRectF& box, const QRectF& ink, const QLineF& leader,
                   bool name, const Reading& reading) {
    const double clearance = name ? LED_NAME_CLEARANCE : LED_ROW_CLEARANCE;
    const double allowance = LED_ALLOWANCE;
    const double ownGap = RimGap(ink, own) + allowance;
    const QRectF around = box.united(QRectF{leader.p1(), leader.p2()}.normalized());
    const double share = reading.Crowded ? 1 : OWN_GAP_SHARE;
    const double standOff = reading.StandOff + allowance;
    const double reach =
        std::max({clearance, LEADER_CLEARANCE, ownGap / share, std::isfinite(standOff) ? standOff : 0.0});
    const std::vector<Icon> near = room.IconsNear(around, reach + reading.Descent);
    const auto clear = [&](const Icon& icon) {
        return icon.Owner == own.Owner || (RimGap(box, icon) >= clearance &&
                                           RimGap(NearestOnLine(leader, icon.Centre), icon) >= LEADER_CLEARANCE);
    };
    if (!std::ranges::all_of(near, clear)) return false;
    // Whether, all through the step, no other icon fails `apart` with the part's gap to it.
    const auto everyOther = [&](const Reading& judged, const auto& apart) {
        return std::ranges::all_of(StretchesOf(own, judged), [&](const Stretch& stretch) {
            const QRectF part = stretch(ink);
            const double gap = RimGap(part, own) + allowance;
            return std::ranges::all_of(near, [&](const Icon& other) {
                return other.Owner == own.Owner || apart(gap, RimGap(Descending(part, reading), stretch(other)));
            });
        });
    };
    const auto nearer = [&](double by, const Reading& judged) {
        return everyOther(judged, [by](double gap, double otherGap) { return gap < by * otherGap; });
    };
    // All through the step, even where the rest is judged at this zoom, the part stands nearer its own icon than any
    // other, so that its leader's end shows whose it is; and unless its place crowds, where no spot might, it reads as
    // its own by the share of rim gaps too. Or it stands by no place at all.
    const Reading throughStep{.StretchShare = reading.StretchShare};
    const bool ownByNearness = nearer(1, throughStep) && (reading.Crowded || nearer(OWN_GAP_SHARE, reading));
    return ownByNearness || everyOther(throughStep, [&](double, double otherGap) { return otherGap > standOff; });
}

}  // namespace varnholt
