#include <algorithm>
#include <optional>
#include <utility>

#include "mapview/layout_planner.h"
#include "mapview/map_look.h"

// What a spot costs the reader, and whether a part may stand there at all: the icons, the arrows, the other parts and
// their leaders in its way, and whether it reads as its own place's there. Also a part taking its room, and giving it
// back.
namespace varnholt::planning {

namespace {

// What a free spot costs beyond its own price: lying over an order's arrow costs more than a smaller scale; coming
// near another icon, less than the next spot in the order of preference.
constexpr double OVER_ARROW_COST = 1.5 * SPOT_BAND;
constexpr double NEAR_ICON_COST = 0.9;
constexpr double NEAR_ICON_REACH = 20;
// A leader that passes close by another icon may seem to come from it, which reads about as ill as a leader a length
// longer.
constexpr double NEAR_LEADER_COST = SPOT_BAND;
// A part that keeps its spot of the last layout keeps this much less from the other parts than one that comes to a
// spot anew, so that it does not leave its side of its icon for a hair as its neighbours draw near.
constexpr double KEPT_SLACK = 1.5;
// And from another place's leader, half of the unit that a leader keeps from a part coming to a spot anew: a leader
// that a neighbour's name is set off on, passing a hair nearer, leaves the part its side of its icon all the same.
constexpr double KEPT_LEADER_SLACK = 0.5;

}  // namespace

// Whether the part would read as its own at the spot, whatever other parts stand around it.
bool Planner::ReadsAsOwnAt(const Claim& claim, const Spot& spot, const QRectF& onMap) const {
    return ReadsAsOwnAt(room_, claim, spot, onMap);
}

bool Planner::ReadsAsOwnAt(const TakenRoom& room, const Claim& claim, const Spot& spot, const QRectF& onMap) const {
    const QRectF ink = Ink(claim, spot, onMap);
    const Icon& own = icons_[size_t(claim.Place)];
    const bool name = claim.Kind == PartKind::NAME;
    if (!IsLed(spot)) return ReadsAsOwn(room, claim, spot, ink);
    return ReadsAsOwnLed(room, own, name ? onMap : ink, ink, LeaderTo(claim, spot), name, LedReading(claim, spot));
}

// Whether the part could stand at the spot among the icons of `room` alone.
bool Planner::StandsIn(const TakenRoom& room, const Claim& claim, const Spot& spot) const {
    const QRectF onMap = OnMap(claim, spot);
    return !room.CoversIcons(Ink(claim, spot, onMap), claim.Kind, claim.Place) &&
           ReadsAsOwnAt(room, claim, spot, onMap);
}

// The same of a spot that neither the icons nor a part still held were seen to refuse (see `Price`).
// `anew`: judged as a part coming to the spot, though it be the part's kept spot.
// A part standing over the spot is asked of before the icons, which take far longer to tell of a spot set off:
// most spots that a part tries are held by others, and of those the icons need never be asked. A leader crossing
// a part, which takes about as long to tell, is asked of last.
// `cleared`, as for `Price`. A row among or over other rows is asked only for its ink, which `InTheWayOf` does not ask
// of, and so is asked again.
std::optional<double> Planner::PriceInFull(const Claim& claim, Choices& choices, size_t at, bool anew,
                                           bool cleared) const {
    const Spot& spot = *choices.Spots.At(at);
    if (choices.Blockers.size() <= at) choices.Blockers.resize(choices.Spots.Made());
    Blocker& blocker = choices.Blockers[at];
    const QRectF ink = Ink(claim, spot, OnMap(claim, spot));
    const bool amongCounters = spot.How == Stand::AMONG_COUNTERS || spot.How == Stand::OVER_COUNTERS;
    if (const int part = cleared && !amongCounters ? -1 : PartInTheWay(claim, spot, ink, anew); part >= 0) {
        blocker = {part, anew};
        return {};
    }
    if (!FootingOf(claim, choices, at).Clear) return {};
    blocker = LeaderInTheWay(claim, spot, ink, anew, cleared);
    if (blocker.Part >= 0) return {};
    return CostOf(claim, spot, ink, FootingOf(claim, choices, at, true));
}

// The same of a spot that is none of the part's choices.
std::optional<double> Planner::PriceOf(const Claim& claim, const Spot& spot, const Footing& footing, bool anew) const {
    if (!footing.Clear) return {};
    const QRectF ink = Ink(claim, spot, OnMap(claim, spot));
    if (InTheWay(claim, spot, ink, anew).Part >= 0) return {};
    return CostOf(claim, spot, ink, footing);
}

// What a free spot costs.
std::optional<double> Planner::CostOf(const Claim& claim, const Spot& spot, const QRectF& ink,
                                      const Footing& footing) const {
    double cost = spot.Cost;
    if (spot.How == Stand::OVER_COUNTERS) cost += room_.CoveredRows(ink, true) * SPOT_BAND / 100;
    // The counters of a place looked at or ordered never lie over an order's arrow, which the player reads by them.
    if (footing.OverArrow && claim.Kind == PartKind::ROW && claim.Rank == Tier::FOCUS) return {};
    if (footing.OverArrow) cost += OVER_ARROW_COST;
    return cost + footing.Nearness;
}

// A part that stands in the way of the part at the spot, or none.
Planner::Blocker Planner::InTheWay(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const {
    const int part = PartInTheWay(claim, spot, ink, anew);
    if (part >= 0) return {part, anew};
    return LeaderInTheWay(claim, spot, ink, anew);
}

// A part whose leader crosses the part at the spot, or that the spot's own leader meets, or none.
// `cleared`, as for `Price`: no leader crosses the part now.
Planner::Blocker Planner::LeaderInTheWay(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew,
                                         bool cleared) const {
    // A leader may pass under a name's letters no more than through them: what holds room below them is its
    // descenders.
    if (const int leader = cleared ? -1 : room_.LeaderCovered(PartAt(claim, KeptFromLeaders(claim, spot, ink, anew)));
        leader >= 0)
        return {leader, anew};
    if (!IsLed(spot)) return {};
    return {room_.PartMetByLeader(LeaderTo(claim, spot), PartAt(claim, ink), OwnRow(claim.Place),
                                  (*MemoryOf(claim))[SearchMemory::MET_BY_LEADER]),
            anew, true};
}

// What of the part at the spot keeps apart from the other parts (see `RoomOf`): at its kept spot, a little less.
QRectF Planner::KeptApart(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const {
    const QRectF room = RoomOf(claim, spot, ink);
    return spot.Kept && !anew ? Padded(room, -KEPT_SLACK) : room;
}

// What of the part at the spot keeps clear of the other places' leaders (see `RoomOf`): at its kept spot, a little
// less, as it keeps a little less from the other parts, though never so little that a leader would cross it.
QRectF Planner::KeptFromLeaders(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const {
    const QRectF room = RoomOf(claim, spot, ink);
    return spot.Kept && !anew ? Padded(room, -KEPT_LEADER_SLACK) : room;
}

// A part that the part at the spot would meet, or -1.
int Planner::PartInTheWay(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const {
    int* const passed = (*MemoryOf(claim))[SearchMemory::MEETING_PART];
    switch (spot.How) {
        case Stand::BESIDE:
        case Stand::ON_PLACE:
        case Stand::LED:
        case Stand::LED_CLOSE_BY:
            return room_.PartMeeting(KeptApart(claim, spot, ink, anew), claim.Kind, true, true, passed);
        case Stand::AMONG_COUNTERS: {
            const int part = room_.PartMeeting(ink, claim.Kind, true, false, passed);
            return part >= 0 ? part : room_.RowCovered(ink);
        }
        case Stand::OVER_COUNTERS: return room_.PartMeeting(ink, claim.Kind, true, false, passed);
    }
    return -1;
}

// `costed`: with what the spot costs where it is clear.
Planner::Footing Planner::FootingOf(const Claim& claim, Choices& choices, size_t at, bool costed) const {
    const Spot& spot = *choices.Spots.At(at);
    // Room for the footings of all the spots made so far, as they are asked one after another.
    if (choices.Footings.size() <= at) choices.Footings.resize(choices.Spots.Made());
    Footing& footing = choices.Footings[at];
    if (!footing.Asked) footing = FootingAt(claim, spot, false);
    if (costed && footing.Clear && !footing.Costed) Cost(claim, spot, footing);
    return footing;
}

Planner::Footing Planner::FootingAt(const Claim& claim, const Spot& spot, bool costed) const {
    const QRectF onMap = OnMap(claim, spot);
    // Even where it stood before: the greater place's name would have stood there now.
    if (claim.Kind == PartKind::NAME && IsWithheld(claim, Ink(claim, spot, onMap))) return {.Asked = true};
    // No spot that the icons refuse is made (see `IconsLeave`).
    if (!ReadsAsOwnAt(claim, spot, onMap)) return {.Asked = true};
    Footing footing{.Asked = true, .Clear = true};
    if (costed) Cost(claim, spot, footing);
    return footing;
}

void Planner::Cost(const Claim& claim, const Spot& spot, Footing& footing) const {
    const QRectF onMap = OnMap(claim, spot);
    const QRectF ink = Ink(claim, spot, onMap);
    footing.Costed = true;
    footing.OverArrow = room_.CoversArrows(ink);
    footing.Nearness = NearnessCost(claim, ink) + LeaderNearnessCost(claim, spot, onMap, ink);
}

// Of a part set off, as it is judged to read (see `ReadsAsOwnAt`).
double Planner::LeaderNearnessCost(const Claim& claim, const Spot& spot, const QRectF& onMap, const QRectF& ink) const {
    if (!IsLed(spot)) return 0;
    const QRectF& box = claim.Kind == PartKind::NAME ? onMap : ink;
    return LeaderPassesWithin(room_, icons_[size_t(claim.Place)], box, LeaderTo(claim, spot), LedReading(claim, spot),
                              LEADER_CLEARANCE)
               ? NEAR_LEADER_COST
               : 0;
}

// Where the name of a place that gave way would have stood: beside its icon at its full size, wherever it would read
// as its own among the icons drawn; and the room about it that other names keep out of.
std::vector<Planner::NameRoom> Planner::NameRoomsBeside(int place) const {
    const Claim claim{.Place = place, .Kind = PartKind::NAME};
    Seeking seeking = SeekingOf(claim);
    seeking.Last = nullptr;
    SpotList spots = NameSpots(PlaceOf(claim).Name, seeking, {});
    std::vector<NameRoom> rooms;
    for (size_t at = 0; const Spot* spot = spots.At(at); ++at) {
        if (BandOf(*spot) > 0) break;
        if (spot->How != Stand::BESIDE) continue;
        const QRectF ink = Ink(claim, *spot, OnMap(claim, *spot));
        if (ReadsAsOwn(room_, claim, *spot, ink)) rooms.push_back({ink, KeptFromNames(RoomOf(claim, *spot, ink))});
    }
    return rooms;
}

// A name kept out of a room beside its icon by a greater place that gave way keeps the lesser names out of that room
// in turn, greatest first, as though it had given way there too: else a lesser name could stand where a greater one
// would have, while that one goes unnamed. Only the places about a room kept so are asked.
void Planner::WithholdInTurn() {
    for (const Claim& claim : claims_) {
        if (claim.Kind != PartKind::NAME) continue;
        const Icon& icon = icons_[size_t(claim.Place)];
        const QSizeF name = PlaceOf(claim).Name.Size;
        const double reach = icon.Radius + name.width() + name.height();
        const QRectF about{icon.Centre - QPointF{reach, reach}, QSizeF{2 * reach, 2 * reach}};
        if (std::ranges::none_of(withheld_, [&](const Withheld& room) { return room.Box.intersects(about); })) continue;
        for (const NameRoom& room : NameRoomsBeside(claim.Place)) {
            if (IsWithheld(claim, room.Ink)) withheld_.push_back({claim.Place, room.Kept});
        }
    }
}

// A lesser name keeps out of the room that a greater place's name would have stood in, had that place not given
// way to one that must be drawn: a lesser place is never named where a greater one is not.
bool Planner::IsWithheld(const Claim& claim, const QRectF& ink) const {
    return std::ranges::any_of(withheld_, [&](const Withheld& room) {
        return NameBelow(PlaceOf(claim).Rank, request_.Places[size_t(room.Place)].Rank) && room.Box.intersects(ink);
    });
}

// Where the place crowds all through this step of the zoom, a name set off from it need only stand nearer its own
// icon than a neighbour's; a row never, as it would seem the neighbour's. As a last resort a name that must be
// drawn is judged so as the places stand at this layout's zoom, which holds only until they draw apart (see
// `HoldsUntil`). Out on open ground or at sea, a counter's width from every other icon, any part set off reads as
// its own by its leader alone.
Reading Planner::LedReading(const Claim& claim, const Spot& spot) const {
    const bool now = spot.How == Stand::LED_CLOSE_BY;
    return {.StretchShare = stretchShare_,
            .Crowded = claim.Kind == PartKind::NAME && crowded_[size_t(claim.Place)][!now],
            .AtThisZoom = now,
            .Descent = DescentOf(claim, spot),
            .StandOff = request_.CounterWidth,
            .LeaderFloor = LeaderFloorAt(request_.PixelsPerUnit),
            .Memory = MemoryOf(claim)};
}

bool Planner::ReadsAsOwn(const TakenRoom& room, const Claim& claim, const Spot& spot, const QRectF& ink) const {
    return varnholt::ReadsAsOwn(
        room, icons_[size_t(claim.Place)], ink, claim.Kind == PartKind::NAME,
        {.StretchShare = stretchShare_, .Descent = DescentOf(claim, spot), .Memory = MemoryOf(claim)});
}

// The nearer another icon, the costlier.
double Planner::NearnessCost(const Claim& claim, const QRectF& ink) const {
    double nearest = NEAR_ICON_REACH;
    room_.ForIconsNear(ink, NEAR_ICON_REACH, [&](const Icon& icon) {
        if (icon.Owner != claim.Place) nearest = RimGapWithin(ink, icon, nearest);
    });
    return NEAR_ICON_COST * (1 - nearest / NEAR_ICON_REACH);
}

// `again`: the room that the part held at the spot before it was lifted, which it holds again as it stood, so
// that what it stood in the way of it still stands in the way of (see `Blocker`).
void Planner::Take(const Claim& claim, const Spot& spot, int again) {
    MarkerLayout& layout = layouts_[size_t(claim.Place)];
    const bool led = IsLed(spot);
    if (claim.Kind == PartKind::NAME) {
        layout.Name = spot.Box;
        layout.NameScale = spot.Scale;
        layout.NameLed = led;
    } else {
        layout.Forces = spot.Box;
        layout.ForcesScale = spot.Scale;
        layout.ForcesLed = led;
        layout.ForcesAmongCounters = spot.How == Stand::AMONG_COUNTERS || spot.How == Stand::OVER_COUNTERS;
    }
    Held& held = held_[size_t(claim.Place)];
    held.At[Slot(claim.Kind)] = spot;
    held.Room[Slot(claim.Kind)] =
        again >= 0 ? room_.TakeBack(again)
                   : room_.Take(PartAt(claim, RoomOf(claim, spot, Ink(claim, spot, OnMap(claim, spot)))),
                                led ? LeaderTo(claim, spot) : QLineF{});
}

void Planner::Lift(const Claim& claim) {
    int& number = held_[size_t(claim.Place)].Room[Slot(claim.Kind)];
    if (number < 0) return;
    room_.Give(std::exchange(number, -1));
    MarkerLayout& layout = layouts_[size_t(claim.Place)];
    if (claim.Kind == PartKind::NAME) {
        layout.Name = {};
        layout.NameLed = false;
    } else {
        layout.Forces = {};
        layout.ForcesLed = layout.ForcesAmongCounters = false;
    }
}

// From the icon's rim to the letters of a name, or to the counters of a row.
QLineF Planner::LeaderTo(const Claim& claim, const Spot& spot) const {
    const QRectF to = claim.Kind == PartKind::NAME ? PlaceOf(claim).Name.Letters(spot.Box, spot.Scale)
                                                   : PlaceOf(claim).Row.Counters(spot.Box, spot.Scale);
    const Icon& own = icons_[size_t(claim.Place)];
    const QPointF end{std::clamp(0.0, to.left(), to.right()), std::clamp(0.0, to.top(), to.bottom())};
    return {own.Centre + end * (own.Radius / std::max(DistanceBetween({}, end), own.Radius)), own.Centre + end};
}

}  // namespace varnholt::planning
