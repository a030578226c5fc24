#include "mapview/layout_reading.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "mapview/map_look.h"

namespace varnholt {
namespace {

// The share of rim gaps by which a part reads as its own.
constexpr double OWN_GAP_SHARE = 2.0 / 3;
// For the difference between a part's reckoned size and what is painted of it.
constexpr double NAME_ALLOWANCE = 1.5;
constexpr double COUNTERS_ALLOWANCE = 2;
// A part set off with a leader keeps this far from every other icon, a row a little farther, so as not to seem a
// neighbour's.
constexpr double LED_NAME_CLEARANCE = 4;
constexpr double LED_ROW_CLEARANCE = 5;
// A part set off is judged with more allowance than one beside its icon, for the difference between its reckoned
// size and its painted letters or pictures: where its leader's end alone tells whose it is, the eye must see it so.
constexpr double LED_ALLOWANCE = 3;

double Allowance(bool name) {
    return name ? NAME_ALLOWANCE : COUNTERS_ALLOWANCE;
}

double RimGap(QPointF point, const Icon& icon) {
    return std::max(0.0, DistanceBetween(point, icon.Centre) - icon.Radius);
}

QPointF NearestIn(const QRectF& box, QPointF point) {
    return {std::clamp(point.x(), box.left(), box.right()), std::clamp(point.y(), box.top(), box.bottom())};
}

// How far apart two points lie along the farther axis: never more than their distance, and told without a root.
double AlongFartherAxis(QPointF a, QPointF b) {
    return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
}

// More than the rounding of a gap's square root may take off it.
constexpr double ROUNDING = 1e-6;

// Whether `test`, which holds for a gap whenever it holds for a wider one, holds for the gap between the point and the
// icon's rim. It is asked first of a gap that the point surely keeps, how far it lies off the icon's middle along
// the farther axis, which settles it for most icons without a square root: few of those around a part come near it.
// Of those that do, most stand so near that a gap wider than the point can keep, the way along both axes, settles it.
template <class Test>
bool RimGapIs(QPointF point, const Icon& icon, const Test& test) {
    const double across = std::abs(point.x() - icon.Centre.x());
    const double down = std::abs(point.y() - icon.Centre.y());
    return test(std::max(across, down) - icon.Radius - ROUNDING) &&
           (test(across + down - icon.Radius + ROUNDING) || test(RimGap(point, icon)));
}
template <class Test>
bool RimGapIs(const QRectF& box, const Icon& icon, const Test& test) {
    return RimGapIs(NearestIn(box, icon.Centre), icon, test);
}

// Whether the icon's rim stays farther than `gap` from all of the box along either axis, and so from every point in
// it: told without a square root, or finding the nearest point of a line that runs within the box.
bool FartherAlong(const QRectF& box, const Icon& icon, double gap) {
    const QPointF nearest = NearestIn(box, icon.Centre);
    const double along = AlongFartherAxis(nearest, icon.Centre);
    return along - icon.Radius > gap + 2 * ROUNDING;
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

// What of the part may be painted toward an icon: a name's descenders reach below its letters, and an icon below it
// seems nearer than the letters tell. Beside its icon a name is judged so against its own icon as against the others,
// as the eye sees it; set off, its own icon's gap is judged on the letters, as the leader's end meets them.
QRectF Descending(const QRectF& ink, const Reading& reading) {
    return ink.adjusted(0, -reading.Descent, 0, 0);
}

QPointF NearestOnLine(const QLineF& line, QPointF point) {
    const QPointF along = line.p2() - line.p1();
    const double length = QPointF::dotProduct(along, along);
    return line.pointAt(std::clamp(QPointF::dotProduct(point - line.p1(), along) / std::max(length, 1e-9), 0.0, 1.0));
}

// Whether the icon stays farther than `gap` from what is painted of a part all through the step, as the places draw
// apart by up to `stretchShare` of their distance and the part moves with its `middle`: judged on the gap along the
// farther axis, which the drawing apart narrows by at most that share of the icon's distance from the part's middle
// along either axis. It settles most of the icons around a part at once, where each of its gaps would be asked at
// either end of the step.
bool BeyondThroughStep(const QRectF& painted, QPointF middle, const Icon& icon, double stretchShare, double gap) {
    const QPointF nearest = NearestIn(painted, icon.Centre);
    const double along = AlongFartherAxis(nearest, icon.Centre);
    const double nearer = stretchShare * AlongFartherAxis(icon.Centre, middle);
    return along - icon.Radius - nearer > gap + 2 * ROUNDING;
}

// Where the middles lie of all the icons that `BeyondThroughStep` may not pass over, the largest of them
// `largestRadius`: the farther an icon, the more the drawing apart brings it nearer, but never by more than that share
// of its distance, and so never one beyond this. Everywhere, where the places would draw apart by their whole
// distance.
QRectF NotBeyondThroughStep(const QRectF& painted, QPointF middle, double stretchShare, double gap,
                            double largestRadius) {
    if (stretchShare >= 1) return QRectF{-1e12, -1e12, 2e12, 2e12};
    // How far the part's middle lies from its farthest edge along either axis.
    const double edge = std::max({middle.x() - painted.left(), painted.right() - middle.x(), middle.y() - painted.top(),
                                  painted.bottom() - middle.y()});
    const double beyond = (gap + largestRadius + stretchShare * edge + 2 * ROUNDING) / (1 - stretchShare);
    // A unit more, for the rounding of the sums above.
    return Padded(painted, beyond + 1);
}

// Where the middles lie, before the places draw apart, of all the icons that may come within `gap` of a leader whose
// boxes at either end of the step are `spans`: none whose rim, the largest `largestRadius`, keeps farther off along
// either axis (see `FartherAlong`). A unit more, for the rounding of the sums.
QRectF NearLeaders(const std::array<QRectF, 2>& spans, const std::array<Stretch, 2>& stretches, double gap,
                   double largestRadius) {
    QPointF least{INFINITY, INFINITY};
    QPointF most{-INFINITY, -INFINITY};
    for (size_t i = 0; i < spans.size(); ++i) {
        const QRectF reach = Padded(spans[i], gap + largestRadius + 1);
        // An icon drawn apart by the stretch stood nearer its own place before by as much.
        const QPointF own = stretches[i].Own;
        for (const QPointF corner : {reach.topLeft(), reach.bottomRight()}) {
            const QPointF before = own + (corner - own) / stretches[i].By;
            least = {std::min(least.x(), before.x()), std::min(least.y(), before.y())};
            most = {std::max(most.x(), before.x()), std::max(most.y(), before.y())};
        }
    }
    return {least, most};
}

// What two boxes share, edge by edge: where they share nothing, its edges cross, and a search of the icons' squares
// under it meets only those squares that lie under both.
QRectF Shared(const QRectF& a, const QRectF& b) {
    return {QPointF{std::max(a.left(), b.left()), std::max(a.top(), b.top())},
            QPointF{std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())}};
}

// Whether `test` holds for another place's icon, among those filed within `reach` of `around`, that may come within
// `gap` of what is `painted` of the part at either end of the step: none farther off can pass a test of that gap.
template <class Test>
bool AnyOtherWithin(const TakenRoom& room, const Icon& own, const QRectF& around, double reach, const QRectF& painted,
                    QPointF middle, double stretchShare, double gap, const Test& test, int* passed = nullptr) {
    const QRectF near = NotBeyondThroughStep(painted, middle, stretchShare, gap, room.LargestRadius());
    return room.AnyIconNear(
        around, reach, near,
        [&](const Icon& other) {
            return other.Owner != own.Owner && !BeyondThroughStep(painted, middle, other, stretchShare, gap) &&
                   test(other);
        },
        passed);
}

// Where the part's search remembers the icon that last passed it, or null.
int* Remembering(const Reading& reading, SearchMemory::Search search) {
    return reading.Memory ? (*reading.Memory)[search] : nullptr;
}

}  // namespace

double RimGap(const QRectF& box, const Icon& icon) {
    return RimGap(NearestIn(box, icon.Centre), icon);
}

double RimGapWithin(const QRectF& box, const Icon& icon, double within) {
    const QPointF nearest = NearestIn(box, icon.Centre);
    // The gap along the farther axis is never wider than the gap itself.
    const double along = AlongFartherAxis(nearest, icon.Centre);
    return along - icon.Radius >= within ? within : std::min(within, RimGap(nearest, icon));
}

bool ReadsAsOwn(const TakenRoom& room, const Icon& own, const QRectF& ink, bool name, const Reading& reading) {
    const double allowance = Allowance(name);
    // Only an icon this near to the part can fail it.
    const double reach = std::max((RimGap(ink, own) + allowance) / OWN_GAP_SHARE,
                                  name ? RimGap(Descending(ink, reading).center(), own) + allowance : 0.0);
    // The part as it stands at either end of the step, and its gaps to its own icon there.
    struct Judged {
        Stretch Step;
        QRectF Painted;
        QPointF Middle;
        double Edge = 0;
        double MiddleGap = 0;
    };
    const std::array<Stretch, 2> stretches = StretchesOf(own, reading);
    std::array<Judged, 2> judged;
    for (size_t i = 0; i < judged.size(); ++i) {
        const Stretch& stretch = stretches[i];
        const QRectF part = stretch(ink);
        // The eye takes a name's edge and middle from all that is painted of it, its descenders with its letters.
        const QRectF painted = Descending(part, reading);
        judged[i] = {stretch, painted, painted.center(), RimGap(painted, own) + allowance,
                     RimGap(painted.center(), own) + allowance};
    }
    // An icon farther off than every gap below fails none of them: the middle lies within what is painted, and so is
    // no nearer an icon than it is.
    double widest = 0;
    for (const Judged& at : judged) widest = std::max({widest, at.Edge / OWN_GAP_SHARE, name ? at.MiddleGap : 0.0});
    return !AnyOtherWithin(
        room, own, ink, reach + reading.Descent, judged[0].Painted, ink.center(), reading.StretchShare, widest,
        [&](const Icon& other) {
            return std::ranges::any_of(judged, [&](const Judged& at) {
                const Icon icon = at.Step(other);
                return RimGapIs(at.Painted, icon, [&](double gap) { return at.Edge > OWN_GAP_SHARE * gap; }) ||
                       (name && RimGapIs(at.Middle, icon, [&](double gap) { return at.MiddleGap >= gap; }));
            });
        },
        Remembering(reading, SearchMemory::NEARER_BESIDE));
}

bool LeaderPassesWithin(const TakenRoom& room, const Icon& own, const QRectF& box, const QLineF& leader,
                        const Reading& reading, double gap) {
    // As the places draw apart, the leader's end moves out with the part, and its start turns on its own icon's rim
    // to face it: an icon that it passes close to its start comes the nearer for it.
    const std::array<Stretch, 2> stretches = StretchesOf(own, reading);
    const double start = DistanceBetween(own.Centre, leader.p1());
    std::array<QLineF, 2> leaders;
    // And the box that each spans, asked of every icon about it.
    std::array<QRectF, 2> spans;
    for (size_t i = 0; i < stretches.size(); ++i) {
        const QPointF end = leader.p2() + (box.center() - own.Centre) * (stretches[i].By - 1);
        const QPointF out = end - own.Centre;
        leaders[i] = {own.Centre + out * (start / std::max(DistanceBetween({}, out), start)), end};
        spans[i] = QRectF{leaders[i].p1(), leaders[i].p2()}.normalized();
    }
    // An icon that comes near the leader at the step's end stands, before, about as near the part or the leader; of
    // those, only the ones about the leader are asked, as most about a name set off lie beyond its leader's end.
    const QRectF around = QRectF{leader.p1(), leader.p2()}.normalized() | box;
    const QRectF near = Shared(Padded(around, gap + 1 + room.LargestRadius()),
                               NearLeaders(spans, stretches, gap, room.LargestRadius()));
    const auto passes = [&](const Icon& icon) {
        if (icon.Owner == own.Owner) return false;
        for (size_t i = 0; i < stretches.size(); ++i) {
            const Icon moved = stretches[i](icon);
            if (!FartherAlong(spans[i], moved, gap) &&
                RimGapIs(NearestOnLine(leaders[i], moved.Centre), moved, [&](double rim) { return rim < gap; }))
                return true;
        }
        return false;
    };
    return room.AnyIconNear(around, gap, near, passes, Remembering(reading, SearchMemory::NEAR_LEADER));
}

bool ReadsAsOwnLed(const TakenRoom& room, const Icon& own, const QRectF& box, const QRectF& ink, const QLineF& leader,
                   bool name, const Reading& reading) {
    const double clearance = name ? LED_NAME_CLEARANCE : LED_ROW_CLEARANCE;
    const double allowance = LED_ALLOWANCE;
    const double ownGap = RimGap(ink, own) + allowance;
    const QRectF alongLeader = QRectF{leader.p1(), leader.p2()}.normalized();
    const QRectF around = box.united(alongLeader);
    const double share = reading.Crowded ? 1 : OWN_GAP_SHARE;
    const double standOff = reading.StandOff + allowance;
    const double reach = std::max({clearance, ownGap / share, std::isfinite(standOff) ? standOff : 0.0});
    // Only an icon about as near as the clearances can stand in the way of the part or its leader: those are asked
    // first, as most spots set off where the places crowd fail so. Those about the part first, in its own squares,
    // which are few to ask; then those along its leader, where most fail, though each of them is asked at either end
    // of the step, and a long leader's corner to corner takes in many icons near neither.
    const auto nearPart = [&](const Icon& icon) {
        return icon.Owner != own.Owner && RimGapIs(box, icon, [&](double gap) { return gap < clearance; });
    };
    if (room.AnyIconNear(box, reach + reading.Descent, nearPart, clearance + 1,
                         Remembering(reading, SearchMemory::NEAR_PART_SET_OFF)) ||
        LeaderPassesWithin(room, own, box, leader, reading, reading.LeaderFloor))
        return false;
    // All through the step, even where the rest is judged at this zoom, the part stands nearer its own icon than any
    // other, so that its leader's end shows whose it is; and unless its place crowds, where no spot might, it reads as
    // its own by the share of rim gaps too. Or it stands by no place at all.
    struct Judged {
        Stretch Step;
        QRectF Painted;
        double Gap = 0;
        double Share = 1;
    };
    QVarLengthArray<Judged, 4> judged;
    const auto judge = [&](const Stretch& stretch, double share) {
        const QRectF part = stretch(ink);
        judged.push_back({stretch, Descending(part, reading), RimGap(part, own) + allowance, share});
    };
    for (const Stretch& stretch : StretchesOf(own, {.StretchShare = reading.StretchShare})) judge(stretch, 1);
    // Where the share is judged of the part as it stands at one end of the step, it is asked there in place of
    // whether the part stands nearer its own icon: a part nearer another icon than its own fails the share too.
    if (!reading.Crowded) {
        for (const Stretch& stretch : StretchesOf(own, reading)) {
            const auto alike = std::ranges::find_if(judged, [&](const Judged& at) { return at.Step.By == stretch.By; });
            if (alike != judged.end())
                alike->Share = OWN_GAP_SHARE;
            else
                judge(stretch, OWN_GAP_SHARE);
        }
    }
    // The first two judged stand as the part does all through the step.
    const auto throughStep = std::span{judged}.first(2);
    // An icon farther off than a test's gaps passes none of them. Those about the part are asked first whether one
    // stands nearer than its own, and only where one does whether one stands by it, out to its stand-off: a part that
    // reads as its own is told so without a look at every icon that far off.
    const auto anyOtherWithin = [&](double gap, const auto& test, SearchMemory::Search search) {
        return AnyOtherWithin(room, own, around, reach + reading.Descent, judged[0].Painted, ink.center(),
                              reading.StretchShare, gap, test, Remembering(reading, search));
    };
    double nearer = 0;
    for (const Judged& at : judged) nearer = std::max(nearer, at.Gap / at.Share);
    const bool nearerOther = anyOtherWithin(
        nearer,
        [&](const Icon& other) {
            return std::ranges::any_of(judged, [&](const Judged& at) {
                return RimGapIs(at.Painted, at.Step(other), [&](double gap) { return at.Gap >= at.Share * gap; });
            });
        },
        SearchMemory::NEARER_SET_OFF);
    return !nearerOther ||
           !anyOtherWithin(
               standOff,
               [&](const Icon& other) {
                   return std::ranges::any_of(throughStep, [&](const Judged& at) {
                       return RimGapIs(at.Painted, at.Step(other), [&](double gap) { return gap <= standOff; });
                   });
               },
               SearchMemory::BY_PART_SET_OFF);
}

}  // namespace varnholt
