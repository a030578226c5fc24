#include "support/marker_faults.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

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
        return &other != &place && IsSeen(other) &&
               QLineF{other.Centre, place.Centre}.length() / stretch - other.Radius - place.Radius < room;
    });
}

// A bound that the gap between a box and a place's rim never falls below, cheap to reckon: the gap along the farther
// axis alone, less a hair, lest a rounding of the exact gap put it below. Places far from a part are passed over by it
// before their exact gap is measured.
double RimGapAtMost(const QRectF& box, const DrawnMarker& place) {
    const QPointF centre = place.Centre;
    const double across = std::max({box.left() - centre.x(), centre.x() - box.right(), 0.0});
    const double along = std::max({box.top() - centre.y(), centre.y() - box.bottom(), 0.0});
    return std::max(across, along) * (1 - 1e-9) - place.Radius - 1e-9;
}

// The first other place that a part would read as belonging to, and whether by its middle alone.
struct Misread {
    size_t Other;
    bool ByMiddle;
};

// A counter or a name reads as its own place's: its gap to its own icon's rim is at most two thirds of its gap to
// any other icon's rim, and it touches no other icon. A name's middle lies nearer its own rim than any other too.
// `margin`: judged as if the part stood so much farther from its own icon, for a spot that must read as its own
// plainly rather than just.
std::optional<Misread> MisreadAs(const std::vector<DrawnMarker>& drawn, size_t own, const QRectF& box, bool name,
                                 double margin = 0) {
    const double ownGap = RimGap(box, drawn[own]) + margin;
    const QRectF middle{box.center(), QSizeF{0, 0}};
    const double ownMiddleGap = name ? RimGap(middle, drawn[own]) + margin : 0;
    for (size_t other = 0; other < drawn.size(); ++other) {
        if (other == own || !IsSeen(drawn[other])) continue;
        // Most places stand too far off to be read as the part's owner, by a margin that needs no exact measure.
        const double least = RimGapAtMost(box, drawn[other]);
        if (least > 0 && ownGap < least * 2 / 3 && (!name || ownMiddleGap < RimGapAtMost(middle, drawn[other])))
            continue;
        const double gap = RimGap(box, drawn[other]);
        if (gap == 0 || ownGap > gap * 2 / 3) return Misread{other, false};
        if (name && ownMiddleGap >= RimGap(middle, drawn[other])) return Misread{other, true};
    }
    return std::nullopt;
}

// A part set off with a leader that stands farther than a counter's width from every other icon's rim stands by no
// place, out on open ground or at sea: its leader alone shows whose it is.
bool StandsOff(const std::vector<DrawnMarker>& drawn, size_t own, const QRectF& part, double counter) {
    for (size_t other = 0; other < drawn.size(); ++other) {
        if (other != own && IsSeen(drawn[other]) && RimGapAtMost(part, drawn[other]) <= counter &&
            RimGap(part, drawn[other]) <= counter)
            return false;
    }
    return true;
}

void ExpectOwn(const std::vector<DrawnMarker>& drawn, size_t own, const QRectF& box, const char* part,
               std::vector<std::string>& faults) {
    const std::optional<Misread> misread = MisreadAs(drawn, own, box, part == std::string{"name"});
    if (!misread) return;
    const DrawnMarker& other = drawn[misread->Other];
    if (misread->ByMiddle)
        faults.push_back(fmt::format("{}'s name is centred nearer to {}", drawn[own].Name, other.Name));
    else
        faults.push_back(fmt::format("{}'s {} stand {:.1f} px from its icon and {:.1f} px from {}'s", drawn[own].Name,
                                     part, RimGap(box, drawn[own]), RimGap(box, other), other.Name));
}

// How near a leader passes by a place's rim.
double LeaderGap(const QLineF& leader, const DrawnMarker& place) {
    const QPointF step = leader.p2() - leader.p1();
    const double along =
        QPointF::dotProduct(place.Centre - leader.p1(), step) / std::max(1e-9, QPointF::dotProduct(step, step));
    return RimGap(QRectF{leader.pointAt(std::clamp(along, 0.0, 1.0)), QSizeF{0, 0}}, place);
}

// A name or a row of counters set off from its place shows a line from its own icon's rim to it, which passes by
// no other icon; the part stands clear of every other icon and either stands off from them all, or reads as its own
// as a part beside its icon does, by the two-thirds share, unless a neighbour stands closer than a counter is wide:
// there it may find no such spot, and stands nearer its own icon than any other.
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
    const bool standsOff = StandsOff(drawn, own, part, counter);
    for (size_t other = 0; other < drawn.size(); ++other) {
        if (other == own || !IsSeen(drawn[other])) continue;
        const double gap = RimGap(part, drawn[other]);
        const double passing = LeaderGap(leader, drawn[other]);
        if (gap < LEADER_CLEARANCE || passing < LEADER_CLEARANCE) {
            faults.push_back(fmt::format("{}'s {} or leader passes by {}'s icon: {:.1f} and {:.1f} px from its rim",
                                         place.Name, what, drawn[other].Name, gap, passing));
            return;
        }
        const double ownGap = RimGap(part, place);
        if (!standsOff && (crowded ? gap <= ownGap : ownGap > gap * 2 / 3)) {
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

// Each of the `places`, unnamed, whose name would stand in a spot beside its icon that holds nothing but lesser names.
void ExpectNamedWhereThereIsRoom(Scene& scene, const GameLogic& game, const std::vector<size_t>& places, double unit,
                                 std::vector<std::string>& faults);

std::vector<std::string> MarkerFaults(Scene& scene, const GameLogic& game, const MarkerLook& look) {
    std::vector<std::string> faults;
    const std::vector<const LocationMarker*> markers = Markers(scene);
    const std::vector<DrawnMarker> drawn = DrawnMarkers(scene);
    const PerLocation<MarkerState> states = TallyForces(game, game.start.PlayerTeam[0], 0);
    const QRectF inSight{{}, scene.ViewSize()};
    const double counter = DrawnCounterWidth(scene);
    std::vector<size_t> mayGoUnnamed;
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
        const MarkerState& state = states[game.lman[int(i)]];
        // Where the first few that a side must take and the great cities leave an objective no spot, it goes unnamed
        // as the lesser places do: such a name set off beside another place's icon would read as that place's.
        if (look.Labels && state.Objective && place.NameInk.isNull() && !state.SetApart)
            mayGoUnnamed.push_back(i);
        else if (look.Labels && state.Objective && place.NameInk.isNull())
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
    if (!mayGoUnnamed.empty()) ExpectNamedWhereThereIsRoom(scene, game, mayGoUnnamed, look.Unit, faults);
    return faults;
}

namespace {

// In pixels: the gap between an icon's rim and a part in a spot beside it, and the room that a spot keeps from
// whatever else is painted.
constexpr double SPOT_GAP = 2;
constexpr double SPOT_CLEARANCE = 1;
constexpr double SPOT_SLIVER = 3;
// In pixels: the screen stamps each name, row and icon on the whole pixel nearest where it stands, while the ink is
// read where it stands, so the gap between two of them shows up to a pixel wider or narrower as the view is panned by
// a fraction of one. A spot is told free only where it keeps its room from them by that much more: else it is free at
// some pans and not at others.
constexpr double STAMPING = 1;
// Two names stand apart by so many pixels of their letters, so as to read as two; a name and a row a little less, and
// two rows less again: nearer, a spot is taken.
double Spacing(bool name, bool otherName) {
    return name && otherName ? 4 : name || otherName ? 3 : 2;
}
// A spot that a part would read as its own in only by a hair is no room for it: the layout reckons the boxes of
// letters and pictures, which the painted ink fills to within a pixel or two.
constexpr double SPOT_READING = 3;
// In interface units: how far a part may reach past its icon's middle and still stand on its side of it.
constexpr double SIDE_TOLERANCE = 1;
// A row painted at less than this share of its full size is drawn smaller.
constexpr double FULL_SIZE_SHARE = 0.97;

// Who comes first where room is short: the first few objectives that a side must take, then the other objectives and
// the great cities, then the other places by their size. The sea's names stand among the lesser ones, and no town's
// size outranks theirs.
struct Rank {
    int Tier = 0;  // 0 first
    int Size = 0;
    bool Ocean = false;
    bool Objective = false;

    const char* Title() const { return Tier == 0 ? "mandatory objective" : Objective ? "objective" : "great city"; }

    // Whether this place's part gives way to the other's.
    bool Below(const Rank& other) const {
        if (Tier != other.Tier) return Tier > other.Tier;
        return Tier == 2 && !Ocean && !other.Ocean && Size < other.Size;
    }
};

// A spot, named for where it stands from the icon.
struct Spot {
    const char* Where;
    QRectF Box;
};

// The spots beside an icon for a part of this size: on either side, above, below and at the four corners; and, for
// a row of counters, on the icon itself.
std::vector<Spot> SpotsBeside(const DrawnMarker& place, QSizeF size, bool onIt) {
    const QPointF c = place.Centre;
    const double r = place.Radius + SPOT_GAP;
    const double d = place.Radius * M_SQRT1_2 + SPOT_GAP;
    const double w = size.width();
    const double h = size.height();
    std::vector<Spot> spots{{"right of", {c.x() + r, c.y() - h / 2, w, h}},
                            {"left of", {c.x() - r - w, c.y() - h / 2, w, h}},
                            {"above", {c.x() - w / 2, c.y() - r - h, w, h}},
                            {"below", {c.x() - w / 2, c.y() + r, w, h}},
                            {"above and right of", {c.x() + d, c.y() - d - h, w, h}},
                            {"above and left of", {c.x() - d - w, c.y() - d - h, w, h}},
                            {"below and right of", {c.x() + d, c.y() + d, w, h}},
                            {"below and left of", {c.x() - d - w, c.y() + d, w, h}}};
    if (onIt) spots.push_back({"on", {c.x() - w / 2, c.y() - h / 2, w, h}});
    return spots;
}

// Whether a painted part stands in a spot: by more than a sliver, which a spot a few pixels aside would miss.
bool Overlaps(const QRectF& spot, const QRectF& part) {
    const QRectF common = spot.intersected(part);
    return !part.isNull() && common.width() > SPOT_SLIVER && common.height() > SPOT_SLIVER;
}

// How far the places have drawn apart since the markers were laid out: all by the same stretch.
double StretchSinceLaidOut(Scene& scene) {
    const std::vector<const LocationMarker*> markers = Markers(scene);
    return markers.empty() ? 1 : markers.front()->Stretch();
}

// Until the next layout the places draw apart, by up to a step of the zoom, and every part with its icon, keeping its
// size: about any point, each box's middle and each icon's stand farther off by the stretch.
QRectF DrawnApart(const QRectF& box, double stretch) {
    return box.isNull() ? box : box.translated(box.center() * (stretch - 1));
}

std::vector<DrawnMarker> DrawnApart(std::vector<DrawnMarker> drawn, double stretch) {
    for (DrawnMarker& place : drawn) {
        const QPointF moved = place.Centre * (stretch - 1);
        place.Centre *= stretch;
        for (QLineF* leader : {&place.NameLeader, &place.CountersLeader}) {
            const QRectF& part = leader == &place.NameLeader ? place.NameInk : place.Counters;
            if (!leader->isNull()) *leader = {leader->p1() + moved, leader->p2() + part.center() * (stretch - 1)};
        }
        place.NameInk = DrawnApart(place.NameInk, stretch);
        place.Counters = DrawnApart(place.Counters, stretch);
        place.Pictures = DrawnApart(place.Pictures, stretch);
    }
    return drawn;
}

// What is painted now, with each place's rank, to ask of a spot what stands in it.
class Painted {
public:
    // `unit`: the interface's pixels to a unit, by which the room between parts grows with the letters.
    // `asLaidOut`: as it stood where the markers were laid out (see `DrawnAsLaidOut`), to ask of a spot whether it
    // holds room; else as the player sees it now, to ask whether what is drawn reads right.
    Painted(Scene& scene, const GameLogic& game, double unit, bool asLaidOut)
        : drawn_{asLaidOut ? DrawnAsLaidOut(scene) : DrawnMarkers(scene)},
          apart_{DrawnApart(drawn_, STRETCH_SINCE_LAID_OUT)},
          inSight_{{}, scene.ViewSize() / (asLaidOut ? StretchSinceLaidOut(scene) : 1)},
          unit_{unit},
          counter_{DrawnCounterWidth(scene)} {
        const std::vector<const LocationMarker*> markers = Markers(scene);
        const PerLocation<MarkerState> states = TallyForces(game, game.start.PlayerTeam[0], 0);
        for (size_t i = 0; i < drawn_.size(); ++i) {
            const Location& location = game.lman[int(i)];
            const MarkerState& state = states[location];
            const int tier = state.SetApart ? 0 : state.Objective || markers[i]->IsMajor() ? 1 : 2;
            ranks_.push_back({tier, location.Size, location.Ocean, state.Objective});
            front_.push_back(std::ranges::any_of(location.LandRoute,
                                                 [&](const Location* next) { return next->Team != location.Team; }));
            const Node& counters = *markers[i]->Children().at(1);
            scales_.push_back(counters.Scale().x());
        }
        // A row left out keeps no height: it is taken as tall as the tallest row painted, at full size. The rows'
        // full size at this zoom is that of the largest painted in sight, as from far off the map paints every row
        // smaller, and close by larger, than the marker's own scale.
        for (size_t i = 0; i < drawn_.size(); ++i) {
            if (drawn_[i].Counters.isNull()) continue;
            tallest_ = std::max(tallest_, drawn_[i].Counters.height() / scales_[i]);
            if (InSight(i)) fullScale_ = std::max(fullScale_, scales_[i]);
        }
        if (tallest_ == 0) tallest_ = 1.5 * counter_;
        if (fullScale_ == 0) fullScale_ = 1;
    }

    const std::vector<DrawnMarker>& Drawn() const { return drawn_; }
    double CounterWidth() const { return counter_; }
    const DrawnMarker& operator[](size_t i) const { return drawn_[i]; }
    size_t size() const { return drawn_.size(); }
    const Rank& RankOf(size_t i) const { return ranks_[i]; }
    bool AtTheFront(size_t i) const { return front_[i]; }
    bool InSight(size_t i) const { return inSight_.contains(drawn_[i].Centre); }
    // How large the row is painted against its full size at this zoom.
    double ShareOf(size_t i) const { return scales_[i] / fullScale_; }
    QSizeF FullRow(size_t i) const {
        if (drawn_[i].Counters.isNull()) return QSizeF{drawn_[i].UnshownWidth, tallest_} * fullScale_;
        return drawn_[i].Counters.size() / ShareOf(i);
    }

    // The places whose names and rows stand in a spot beside `own`'s icon for its name or its row, and whether the
    // spot is taken: by the edge of the screen, another icon, or a leader, name or row that may not give way, which
    // `yields` tells from its place and whether it is a name's; or because the part would not read as `own`'s there,
    // where the markers were laid out or as the places draw apart until the next layout.
    struct Standing {
        bool Taken = false;
        std::vector<size_t> Names;
        std::vector<size_t> Rows;
    };
    Standing InSpot(size_t own, const QRectF& box, bool name, const std::function<bool(size_t, bool)>& yields) const {
        Standing standing;
        const QRectF room = Padded(box, SPOT_CLEARANCE * unit_);
        standing.Taken = !inSight_.contains(box) || MisreadAs(drawn_, own, box, name, SPOT_READING * unit_) ||
                         MisreadAs(apart_, own, DrawnApart(box, STRETCH_SINCE_LAID_OUT), name, SPOT_READING * unit_);
        for (size_t i = 0; i < drawn_.size() && !standing.Taken; ++i) {
            const DrawnMarker& other = drawn_[i];
            if (i != own && IsSeen(other) && RimGap(room, other) < STAMPING) standing.Taken = true;
            for (const QLineF* leader : {&other.NameLeader, &other.CountersLeader}) {
                if (!leader->isNull() && Crosses(*leader, room) && !yields(i, leader == &other.NameLeader))
                    standing.Taken = true;
            }
            // A part that may not give way takes the spot where it comes near; one that may, only where it stands
            // in it by more than a sliver.
            for (const bool isName : {true, false}) {
                const QRectF& part = isName ? other.NameInk : other.Counters;
                if (part.isNull() || !Padded(box, Spacing(name, isName) * unit_ + STAMPING).intersects(part)) continue;
                if (!yields(i, isName))
                    standing.Taken = true;
                else if (Overlaps(box, part))
                    (isName ? standing.Names : standing.Rows).push_back(i);
            }
        }
        return standing;
    }

private:
    std::vector<DrawnMarker> drawn_;
    std::vector<DrawnMarker> apart_;  // as the places stand at the next layout
    QRectF inSight_;
    double unit_;
    double counter_;  // an army counter's painted width
    std::vector<Rank> ranks_;
    std::vector<bool> front_;
    std::vector<double> scales_;  // of each row, against the marker's own
    double tallest_ = 0;
    double fullScale_ = 0;
};

std::string NamesOf(const Painted& painted, const std::vector<size_t>& places) {
    std::string names;
    for (const size_t i : places) names += (names.empty() ? "" : ", ") + painted[i].Name;
    return names;
}

// Every mandatory objective in sight is named, beside its icon or set off where its leader passes no other icon and
// the name stands nearer its own icon than any other, or stands off from every other.
void ExpectMandatoryNamed(const Painted& painted, size_t i, std::vector<std::string>& faults) {
    const DrawnMarker& place = painted[i];
    if (painted.RankOf(i).Tier != 0 || !painted.InSight(i)) return;
    if (place.NameInk.isNull()) {
        faults.push_back("the mandatory objective " + place.Name + " is not named");
        return;
    }
    if (place.NameLeader.isNull()) return;
    const double ownGap = RimGap(place.NameInk, place);
    const bool standsOff = StandsOff(painted.Drawn(), i, place.NameInk, painted.CounterWidth());
    for (size_t other = 0; other < painted.size(); ++other) {
        if (other == i || !IsSeen(painted[other])) continue;
        const double gap = RimGap(place.NameInk, painted[other]);
        if (LeaderGap(place.NameLeader, painted[other]) < LEADER_CLEARANCE || (gap <= ownGap && !standsOff)) {
            faults.push_back(fmt::format(
                "the mandatory objective {}'s led name stands {:.1f} px from its icon and {:.1f} px from {}'s, its "
                "leader {:.1f} px from that rim",
                place.Name, ownGap, gap, painted[other].Name, LeaderGap(place.NameLeader, painted[other])));
            return;
        }
    }
}

// An unnamed place whose name would stand in a spot beside its icon, clear of all but lesser names, reads as left
// out for them; and an objective whose name would stand in a spot that nothing holds is left out for nothing.
void ExpectNameRoomForTheGreater(const Painted& painted, size_t i, std::vector<std::string>& faults) {
    const DrawnMarker& place = painted[i];
    if (!place.NameInk.isNull() || place.UnshownName.isEmpty() || !painted.InSight(i)) return;
    const Rank& rank = painted.RankOf(i);
    const auto lesser = [&](size_t other, bool name) { return name && painted.RankOf(other).Below(rank); };
    std::optional<Spot> free;
    for (const Spot& spot : SpotsBeside(place, place.UnshownName, false)) {
        const Painted::Standing standing = painted.InSpot(i, spot.Box, true, lesser);
        if (standing.Taken) continue;
        if (!standing.Names.empty()) {
            const std::string whose = rank.Tier < 2 ? fmt::format("the {} {}", rank.Title(), place.Name)
                                                    : fmt::format("the larger {}", place.Name);
            faults.push_back(fmt::format("{} is named where {}'s name would stand, {} its icon at {}",
                                         NamesOf(painted, standing.Names), whose, spot.Where, Box(spot.Box)));
            return;
        }
        if (!free) free = spot;
    }
    if (free && rank.Objective)
        faults.push_back(fmt::format("the {} {} is not named, though its name has room {} its icon at {}", rank.Title(),
                                     place.Name, free->Where, Box(free->Box)));
}

// A row left out at the front while a spot beside the front place's icon that its row would take at full size holds
// nothing but rows behind the front and lesser names, and one of them: the armies in contact come before those
// behind, and before the names of places that are neither objectives nor great cities.
void ExpectFrontBeforeRear(const Painted& painted, size_t i, std::vector<std::string>& faults) {
    const DrawnMarker& place = painted[i];
    if (!painted.AtTheFront(i) || !place.Counters.isNull() || place.UnshownWidth == 0 || !painted.InSight(i)) return;
    const auto behind = [&](size_t other, bool name) {
        return name ? painted.RankOf(other).Tier == 2 : !painted.AtTheFront(other);
    };
    for (const Spot& spot : SpotsBeside(place, painted.FullRow(i), true)) {
        const Painted::Standing standing = painted.InSpot(i, spot.Box, false, behind);
        if (standing.Taken) continue;
        // Its own name may make way for it, but does not tell that another part took its room.
        const bool byOthers = std::ranges::count(standing.Names, i) == 0 && !standing.Names.empty();
        if (!standing.Rows.empty())
            faults.push_back(
                fmt::format("{}'s counters, behind the front, stand where {}'s at the front would, {} "
                            "its icon at {}",
                            NamesOf(painted, standing.Rows), place.Name, spot.Where, Box(spot.Box)));
        else if (byOthers)
            faults.push_back(fmt::format("{} is named where {}'s counters at the front would stand, {} its icon at {}",
                                         NamesOf(painted, standing.Names), place.Name, spot.Where, Box(spot.Box)));
        else
            continue;
        return;
    }
}

// A row set off from its place reads as its own however close its neighbours stand, or stands off from them all.
void ExpectLedRowOwn(const Painted& painted, size_t i, std::vector<std::string>& faults) {
    const DrawnMarker& place = painted[i];
    if (place.Counters.isNull() || place.CountersLeader.isNull() ||
        StandsOff(painted.Drawn(), i, place.Counters, painted.CounterWidth()))
        return;
    if (const std::optional<Misread> misread = MisreadAs(painted.Drawn(), i, place.Counters, false)) {
        const DrawnMarker& other = painted[misread->Other];
        faults.push_back(fmt::format("{}'s led counters stand {:.1f} px from its icon and {:.1f} px from {}'s",
                                     place.Name, RimGap(place.Counters, place), RimGap(place.Counters, other),
                                     other.Name));
    }
}

// A row painted smaller than its full size while a spot beside or on its icon would hold it whole, clear of every
// other part.
void ExpectFullSizeWhereThereIsRoom(const Painted& painted, size_t i, std::vector<std::string>& faults) {
    const DrawnMarker& place = painted[i];
    if (place.Counters.isNull() || painted.ShareOf(i) >= FULL_SIZE_SHARE || !painted.InSight(i)) return;
    const auto ownRow = [&](size_t other, bool name) { return other == i && !name; };
    for (const Spot& spot : SpotsBeside(place, painted.FullRow(i), true)) {
        if (painted.InSpot(i, spot.Box, false, ownRow).Taken) continue;
        faults.push_back(
            fmt::format("{}'s counters are painted at {:.0f}% of the size of the largest rows, though "
                        "they would stand so {} its icon at {}",
                        place.Name, 100 * painted.ShareOf(i), spot.Where, Box(spot.Box)));
        return;
    }
}

// Which side of its icon a part stands on: left, across or right of its middle, and above, across or below it; a part
// that reaches past the middle by no more than `tolerance` is taken to stand on its side, and, where `tolerance` is
// less than 0, one that falls short of it by no more than that is taken to stand across it.
std::pair<int, int> SideOf(const QRectF& part, QPointF centre, double tolerance = 0) {
    const auto side = [tolerance](double low, double high, double middle) {
        return high <= middle + tolerance ? -1 : low >= middle - tolerance ? 1 : 0;
    };
    return {side(part.left(), part.right(), centre.x()), side(part.top(), part.bottom(), centre.y())};
}

// Whether a part stands on another side of its icon than before: on either axis, read on no side that it may be read
// on before. An edge within `tolerance` of the icon's middle, on either side of it, may be read on either: a descender
// or the rim of a picture a hair across it does not bring a name or a row across to the eye, nor does an end a hair
// short of it, where the same name is painted a pixel narrower at another zoom, take it off the middle.
bool ChangedSide(const QRectF& was, QPointF before, const QRectF& is, QPointF after, double tolerance) {
    const std::pair<int, int> from[] = {SideOf(was, before), SideOf(was, before, tolerance),
                                        SideOf(was, before, -tolerance)};
    const std::pair<int, int> to[] = {SideOf(is, after), SideOf(is, after, tolerance), SideOf(is, after, -tolerance)};
    const auto apart = [&](int std::pair<int, int>::*axis) {
        return std::ranges::none_of(from, [&](const std::pair<int, int>& a) {
            return std::ranges::any_of(to, [&](const std::pair<int, int>& b) { return a.*axis == b.*axis; });
        });
    };
    return apart(&std::pair<int, int>::first) || apart(&std::pair<int, int>::second);
}

std::string SideName(std::pair<int, int> side) {
    static const char* const ACROSS[3][3] = {{"above and left of", "left of", "below and left of"},
                                             {"above", "on", "below"},
                                             {"above and right of", "right of", "below and right of"}};
    return ACROSS[side.first + 1][side.second + 1];
}

// The spot on the same side of an icon as `was` stood by `before`'s, for a part of `size` by `after`'s: its edge
// toward the icon as far from the rim, or, across the icon's middle, as far along its own width. `side` is the side
// that the part is read on, as `SideOf` tells it: an edge a hair across the middle leaves the part beside the icon.
QRectF SameSpot(const QRectF& was, const DrawnMarker& before, std::pair<int, int> side, QSizeF size,
                const DrawnMarker& after) {
    const auto along = [](int on, double low, double high, double centre, double radius, double length,
                          double newCentre, double newRadius) {
        if (on > 0) return newCentre + newRadius + (low - centre - radius);
        if (on < 0) return newCentre - newRadius - (centre - radius - high) - length;
        return newCentre + ((low + high) / 2 - centre) * length / std::max(high - low, 1e-9) - length / 2;
    };
    return {along(side.first, was.left(), was.right(), before.Centre.x(), before.Radius, size.width(), after.Centre.x(),
                  after.Radius),
            along(side.second, was.top(), was.bottom(), before.Centre.y(), before.Radius, size.height(),
                  after.Centre.y(), after.Radius),
            size.width(), size.height()};
}

// The places once the view has zoomed in by as much as it may before the markers are laid out again, seen from `own`'s
// icon: they draw apart, while the icons keep their size.
std::vector<DrawnMarker> DrawnApart(const std::vector<DrawnMarker>& drawn, size_t own) {
    std::vector<DrawnMarker> apart = drawn;
    for (DrawnMarker& place : apart)
        place.Centre = drawn[own].Centre + (place.Centre - drawn[own].Centre) * STRETCH_SINCE_LAID_OUT;
    return apart;
}

// A part of the place at `centre` as it stands once the places have drawn apart so: it moves out with them, by its
// middle's distance from its icon, and keeps its size.
QRectF MovedApart(const QRectF& part, QPointF centre) {
    return part.translated((part.center() - centre) * (STRETCH_SINCE_LAID_OUT - 1));
}

}  // namespace

std::vector<DrawnMarker> DrawnAsLaidOut(Scene& scene) {
    return DrawnApart(DrawnMarkers(scene), 1 / StretchSinceLaidOut(scene));
}

bool ReadsPlainlyAsOwn(const std::vector<DrawnMarker>& drawn, size_t own, const QRectF& box, bool name, double unit) {
    return !MisreadAs(drawn, own, box, name, SPOT_READING * unit).has_value();
}

std::vector<std::string> PriorityFaults(Scene& scene, const GameLogic& game, bool labels) {
    std::vector<std::string> faults;
    const Painted painted{scene, game, 1, false};
    for (size_t i = 0; i < painted.size(); ++i) {
        if (labels) ExpectMandatoryNamed(painted, i, faults);
        ExpectLedRowOwn(painted, i, faults);
    }
    return faults;
}

void ExpectNamedWhereThereIsRoom(Scene& scene, const GameLogic& game, const std::vector<size_t>& places, double unit,
                                 std::vector<std::string>& faults) {
    const Painted painted{scene, game, unit, true};
    for (const size_t i : places) ExpectNameRoomForTheGreater(painted, i, faults);
}

std::vector<std::string> RoomFaults(Scene& scene, const GameLogic& game, bool labels, double unit) {
    std::vector<std::string> faults;
    const Painted painted{scene, game, unit, true};
    for (size_t i = 0; i < painted.size(); ++i) {
        if (labels) ExpectNameRoomForTheGreater(painted, i, faults);
        ExpectFrontBeforeRear(painted, i, faults);
        ExpectFullSizeWhereThereIsRoom(painted, i, faults);
    }
    return faults;
}

std::vector<std::string> SideFaults(const std::vector<DrawnMarker>& before, Scene& scene, double unit) {
    const std::vector<DrawnMarker> after = DrawnAsLaidOut(scene);
    const double stretch = StretchSinceLaidOut(scene);
    const QRectF inSight{{}, scene.ViewSize() / stretch};
    // The markers' letters and pictures grow with the interface, and so does the room that tells two of them apart:
    // here the margins above count in its units.
    const double clearance = SPOT_CLEARANCE * unit;
    const double reading = SPOT_READING * unit;
    std::vector<std::string> faults;
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
        if (!inSight.contains(before[i].Centre) || !inSight.contains(after[i].Centre)) continue;
        for (const bool name : {true, false}) {
            const QRectF& was = name ? before[i].NameInk : before[i].Counters;
            const QRectF& is = name ? after[i].NameInk : after[i].Counters;
            if (was.isNull() || is.isNull()) continue;
            const double tolerance = SIDE_TOLERANCE * unit;
            if (!ChangedSide(was, before[i].Centre, is, after[i].Centre, tolerance)) continue;
            const std::pair<int, int> from = SideOf(was, before[i].Centre, tolerance);
            const std::pair<int, int> to = SideOf(is, after[i].Centre, tolerance);
            // The old spot, carried along with its icon and held at the part's new size as far from the icon's new
            // rim, is taken where it reaches another painted part or icon, or would no longer read as its own: here,
            // or before the markers are laid out again, as the part moves out with the places away from its icon. A
            // name's spot is also taken where its own counters' leader now crosses it; a row may lie over its own
            // name's.
            const QRectF spot = SameSpot(was, before[i], from, is.size(), after[i]);
            const QRectF room = Padded(spot, clearance);
            bool taken =
                MisreadAs(after, i, spot, name, reading).has_value() ||
                MisreadAs(DrawnApart(after, i), i, MovedApart(spot, after[i].Centre), name, reading).has_value();
            for (size_t j = 0; j < after.size() && !taken; ++j) {
                const DrawnMarker& other = after[j];
                taken = (j != i && IsSeen(other) && RimGap(spot, other) < clearance + STAMPING) ||
                        (!other.NameInk.isNull() && &other.NameInk != &is &&
                         Padded(spot, Spacing(name, true) * unit + STAMPING).intersects(other.NameInk)) ||
                        (!other.Counters.isNull() && &other.Counters != &is &&
                         Padded(spot, Spacing(name, false) * unit + STAMPING).intersects(other.Counters)) ||
                        (j != i && !other.NameLeader.isNull() && Crosses(other.NameLeader, room)) ||
                        ((j != i || name) && !other.CountersLeader.isNull() && Crosses(other.CountersLeader, room));
            }
            if (taken) continue;
            faults.push_back(fmt::format("{}'s {} from {} its icon to {} it at {}, though its old spot stands clear",
                                         after[i].Name, name ? "name moves" : "counters move", SideName(from),
                                         SideName(to), Box(is)));
        }
    }
    return faults;
}

std::string Listed(const std::vector<std::string>& faults) {
    std::string listed;
    for (size_t i = 0; i < std::min<size_t>(faults.size(), 8); ++i) listed += "\n  " + faults[i];
    return listed;
}

}  // namespace varnholt
