#include "support/marker_faults.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "mapview/forces.h"
#include "mapview/map_look.h"
#include "mapview/marker.h"
#include "mapview/marker_layout.h"
#include "platform/scene/text.h"

namespace varnholt {
namespace {

// In pixels, a little less than the layout keeps, for rounding.
constexpr double LEADER_CLEARANCE = 2;

std::string Box(const QRectF& box) {
    return fmt::format("({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", box.left(), box.top(), box.right(), box.bottom());
}

// Between two layouts the view zooms in by up to one layout's step, and the places draw apart.
const double STRETCH_SINCE_LAID_OUT = std::exp2(1 / LAYOUTS_PER_DOUBLING);

// Whether another place's rim comes nearer to this one's than `room`; `laidOut`, or did when the map was last laid
// out, as far as the view may have zoomed in since.
bool IsCrowded(const std::vector<DrawnMarker>& drawn, const DrawnMarker& place, double room, bool laidOut = false) {
    const double stretch = laidOut ? STRETCH_SINCE_LAID_OUT : 1;
    return std::ranges::any_of(drawn, [&](const DrawnMarker& other) {
        return &other != &place &&
               QLineF{other.Centre, place.Centre}.length() / stretch - other.Radius - place.Radius < room;
    });
}

// A counter or a name reads as its own place's: its gap to its own icon's rim is at most two thirds of its gap to
// any other icon's rim, and it touches no other icon. A name's middle lies nearer its own rim than any other too.
void ExpectOwn(const std::vector<DrawnMarker>& drawn, size_t own, const QRectF& box, const char* part,
               std::vector<std::string>& faults) {
    const double ownGap = RimGap(box, drawn[own]);
    const QRectF middle{box.center(), QSizeF{0, 0}};
    const bool name = part == std::string{"name"};
    for (size_t other = 0; other < drawn.size(); ++other) {
        if (other == own) continue;
        const double gap = RimGap(box, drawn[other]);
        if (gap == 0 || ownGap > gap * 2 / 3) {
            faults.push_back(fmt::format("{}'s {} stand {:.1f} px from its icon and {:.1f} px from {}'s",
                                         drawn[own].Name, part, ownGap, gap, drawn[other].Name));
            return;
        }
        if (name && RimGap(middle, drawn[own]) >= RimGap(middle, drawn[other])) {
            faults.push_back(fmt::format("{}'s name is centred nearer to {}", drawn[own].Name, drawn[other].Name));
            return;
        }
    }
}

// A name or a row of counters set off from its place shows a line from its own icon's rim to it, which passes by
// no other icon; the part stands clear of every other icon and reads as its own as a part beside its icon does, by
// the two-thirds share, unless a neighbour stands closer than a counter is wide: there it may find no such spot, and
// stands nearer its own icon than any other, or, where the leader alone ties it, close by, within two counters' width.
void ExpectLed(const std::vector<DrawnMarker>& drawn, size_t own, const QRectF& part, const QLineF& leader,
               const char* what, double counter, std::vector<std::string>& faults) {
    const DrawnMarker& place = drawn[own];
    const bool crowded = IsCrowded(drawn, place, counter);
    const double fromRim = std::abs(QLineF{place.Centre, leader.p1()}.length() - place.Radius);
    if (fromRim > 2 || !Padded(part, 5).contains(leader.p2()))
        faults.push_back(
            fmt::format("{}'s leader from {},{} to {},{} does not join its icon at {},{} r {} to its "
                        "{} at {}",
                        place.Name, leader.x1(), leader.y1(), leader.x2(), leader.y2(), place.Centre.x(),
                        place.Centre.y(), place.Radius, what, Box(part)));
    for (size_t other = 0; other < drawn.size(); ++other) {
        if (other == own) continue;
        const QPointF near = leader.pointAt(
            std::clamp(QPointF::dotProduct(drawn[other].Centre - leader.p1(), leader.p2() - leader.p1()) /
                           std::max(1e-9, QPointF::dotProduct(leader.p2() - leader.p1(), leader.p2() - leader.p1())),
                       0.0, 1.0));
        const double gap = RimGap(part, drawn[other]);
        if (gap < LEADER_CLEARANCE || RimGap(QRectF{near, QSizeF{0, 0}}, drawn[other]) < LEADER_CLEARANCE) {
            faults.push_back(fmt::format("{}'s {} or leader passes by {}'s icon: {:.1f} and {:.1f} px from its rim",
                                         place.Name, what, drawn[other].Name, gap,
                                         RimGap(QRectF{near, QSizeF{0, 0}}, drawn[other])));
            return;
        }
        const double ownGap = RimGap(part, place);
        const double reach = 2 * counter;
        if (crowded ? gap <= ownGap && ownGap > reach : ownGap > gap * 2 / 3) {
            faults.push_back(fmt::format("{}'s led {} stands {:.1f} px from its icon and {:.1f} px from {}'s",
                                         place.Name, what, ownGap, gap, drawn[other].Name));
            return;
        }
    }
}

// Whether any point of the line lies in the box: the part of the line between the box's edges is not empty.
bool Crosses(const QLineF& line, const QRectF& box) {
    double from = 0;
    double to = 1;
    const QPointF step = line.p2() - line.p1();
    const std::pair<double, double> sides[] = {{-step.x(), line.x1() - box.left()},
                                               {step.x(), box.right() - line.x1()},
                                               {-step.y(), line.y1() - box.top()},
                                               {step.y(), box.bottom() - line.y1()}};
    for (const auto& [towards, room] : sides) {
        if (towards == 0 && room < 0) return false;
        if (towards < 0) from = std::max(from, room / towards);
        if (towards > 0) to = std::min(to, room / towards);
    }
    return from <= to;
}

// A leader crosses no other leader, and no name or row of counters but the one that it leads to. A name's leader
// may pass under its own place's counters.
void ExpectLeadersCrossNothing(const std::vector<DrawnMarker>& drawn, std::vector<std::string>& faults) {
    struct Led {
        const DrawnMarker* Place;
        QLineF Leader;
        const QRectF* To;
    };
    std::vector<Led> leaders;
    for (const DrawnMarker& place : drawn) {
        if (!place.NameLeader.isNull()) leaders.push_back({&place, place.NameLeader, &place.NameInk});
        if (!place.CountersLeader.isNull()) leaders.push_back({&place, place.CountersLeader, &place.Counters});
    }
    for (size_t i = 0; i < leaders.size(); ++i) {
        const auto& [place, leader, to] = leaders[i];
        for (size_t j = i + 1; j < leaders.size(); ++j) {
            if (leader.intersects(leaders[j].Leader, nullptr) == QLineF::BoundedIntersection)
                faults.push_back(fmt::format("{}'s leader crosses {}'s", place->Name, leaders[j].Place->Name));
        }
        for (const DrawnMarker& other : drawn) {
            for (const QRectF* part : {&other.NameInk, &other.Counters}) {
                if (part == to || part == &place->Counters || part->isNull() || !Crosses(leader, Padded(*part, -1)))
                    continue;
                faults.push_back(fmt::format("{}'s leader crosses {}'s {}", place->Name, other.Name,
                                             part == &other.NameInk ? "name" : "counters"));
            }
        }
    }
}

// A drawn army counter shows its size mark.
void ExpectMarked(const Node& node, const LocationMarker& marker, std::vector<std::string>& faults) {
    for (const Node* child : node.Children()) {
        const auto* text = dynamic_cast<const Text*>(child);
        if (text && &node != &marker && (!text->IsActive() || text->Content().isEmpty()))
            faults.push_back(NameOf(marker) + " has a counter without its size mark");
        if (child->IsActive()) ExpectMarked(*child, marker, faults);
    }
}

}  // namespace

std::string NameOf(const LocationMarker& marker) {
    for (const Node* node : marker.Children()) {
        if (const auto* text = dynamic_cast<const Text*>(node)) return text->Content().toStdString();
    }
    return "?";
}

std::vector<const LocationMarker*> Markers(Scene& scene) {
    std::vector<const LocationMarker*> markers;
    for (Node* node : scene.Root().Children()) {
        if (const auto* marker = dynamic_cast<const LocationMarker*>(node)) markers.push_back(marker);
    }
    return markers;
}

std::vector<std::string> MarkerFaults(Scene& scene, const GameLogic& game, const MarkerLook& look) {
    std::vector<std::string> faults;
    const std::vector<const LocationMarker*> markers = Markers(scene);
    const std::vector<DrawnMarker> drawn = DrawnMarkers(scene);
    const PerLocation<MarkerState> states = TallyForces(game, game.start.PlayerTeam[0], 0);
    const QRectF inSight{{}, scene.ViewSize()};
    const double counter = DrawnCounterWidth(scene);
    for (size_t i = 0; i < drawn.size(); ++i) {
        const DrawnMarker& place = drawn[i];
        if (!place.Counters.isNull() && place.CountersLeader.isNull())
            ExpectOwn(drawn, i, place.Counters, "counters", faults);
        if (!place.Counters.isNull() && !place.CountersLeader.isNull())
            ExpectLed(drawn, i, place.Counters, place.CountersLeader, "counters", counter, faults);
        // Under or over the counters, not beside them, where a long size mark reaches out.
        const double end = place.CountersLeader.x2();
        if (!place.CountersLeader.isNull() && (end < place.Pictures.left() - 2 || end > place.Pictures.right() + 2))
            faults.push_back(fmt::format("{}'s leader ends at {:.1f},{:.1f}, beside its counters at {}", place.Name,
                                         end, place.CountersLeader.y2(), Box(place.Pictures)));
        if (!place.NameInk.isNull() && place.NameLeader.isNull()) ExpectOwn(drawn, i, place.NameInk, "name", faults);
        if (!place.NameInk.isNull() && !place.NameLeader.isNull())
            ExpectLed(drawn, i, place.NameInk, place.NameLeader, "name", counter, faults);
        if (!look.Close || !inSight.contains(place.Centre)) continue;
        if (look.Labels && states[game.lman[int(i)]].Objective && place.NameInk.isNull())
            faults.push_back("the objective " + place.Name + " is not named");
        else if (look.Labels && markers[i]->IsMajor() && place.NameInk.isNull())
            faults.push_back("the great city " + place.Name + " is not named");
        // Where the places crowded closer than a counter is wide when the map was last laid out, the counters may have
        // found no spot plainly their own.
        if (place.UnshownWidth > 0 && place.Counters.isNull() && !IsCrowded(drawn, place, counter, !look.CrowdOnScreen))
            faults.push_back(place.Name + "'s counters are left out");
    }
    // The soft edge of antialiased letters and pictures may touch a neighbour's by a pixel.
    const auto covers = [](const QRectF& a, const QRectF& b) { return Padded(a, -1).intersects(b); };
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].NameInk.isNull()) continue;
        for (size_t j = 0; j < drawn.size(); ++j) {
            if (j > i && !drawn[j].NameInk.isNull() && covers(drawn[i].NameInk, drawn[j].NameInk))
                faults.push_back(drawn[i].Name + "'s name covers " + drawn[j].Name + "'s");
            if (!drawn[j].Counters.isNull() && covers(drawn[i].NameInk, drawn[j].Counters))
                faults.push_back(fmt::format("{}'s name covers {}'s counters: {} on {}", drawn[i].Name, drawn[j].Name,
                                             Box(drawn[i].NameInk), Box(drawn[j].Counters)));
        }
    }
    // A row laid over another hides its size mark, and so only where the places crowd, as a row is left out only
    // there.
    const auto crowded = [&](const DrawnMarker& place) {
        return IsCrowded(drawn, place, std::max(counter, place.Counters.width()), true);
    };
    for (size_t i = 0; i < drawn.size(); ++i) {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const DrawnMarker& one = drawn[i];
            const DrawnMarker& other = drawn[j];
            if (one.Counters.isNull() || other.Counters.isNull() || !covers(one.Counters, other.Counters) ||
                crowded(one) || crowded(other))
                continue;
            faults.push_back(fmt::format("{}'s counters and {}'s lie over one another: {} and {}", one.Name, other.Name,
                                         Box(one.Counters), Box(other.Counters)));
        }
    }
    ExpectLeadersCrossNothing(drawn, faults);
    for (const LocationMarker* marker : markers) ExpectMarked(*marker, *marker, faults);
    return faults;
}

std::string Listed(const std::vector<std::string>& faults) {
    std::string listed;
    for (size_t i = 0; i < std::min<size_t>(faults.size(), 8); ++i) listed += "\n  " + faults[i];
    return listed;
}

}  // namespace varnholt
