#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "mapview/layout_planner.h"

// Once every part has had its turn, each takes a better spot that others' moves have freed, trying first its own spot
// grown to a larger size, so that the layout holds as it is laid out again.
namespace varnholt::planning {
namespace {

// Parts whose better spots others' moves freed take another turn for them up to so many times round: fewer move each
// time, and beyond the second round hardly any.
constexpr int IMPROVING_ROUNDS = 4;
// A row grown from one of its edges comes a hair after the one grown from its middle, and before any other spot.
constexpr double GROWN_FROM_EDGE = 0.1;

}  // namespace

// Every part in its turn takes a better spot that has come free (see `Improve`). A part that moves may free a
// better spot of one that had its turn before, as a row going back to its own side of its icon frees the spot
// that it had taken from a greater row's: each such part takes another turn, a few rounds at most.
void Planner::ImproveAll() {
    for (const Claim& claim : claims_) Improve(claim);
    for (int round = 1; round < IMPROVING_ROUNDS; ++round) {
        bool moved = false;
        for (const Claim& claim : claims_) moved = (IsFreed(claim) && Improve(claim)) || moved;
        if (!moved) return;
    }
}

// Whether a spot that the part would move to (see `Improve`) has come free since the part last asked for it: the
// part that stood in its way then has moved, and none stands there now but the part itself. Most parts that move
// go but a little way, or leave another part standing in the spot: a turn for those would move the part nowhere.
bool Planner::IsFreed(const Claim& claim) {
    const std::shared_ptr<Choices> choices = choices_[size_t(&claim - claims_.data())].front();
    if (!choices) return false;
    std::vector<size_t> freed;
    for (size_t at = 0; at < choices->Blockers.size(); ++at) {
        const int part = choices->Blockers[at].Part;
        if (part >= 0 && !room_.IsHeld(part) && WouldMoveTo(claim, *choices, at)) freed.push_back(at);
    }
    if (freed.empty()) return false;
    const bool placed = IsPlaced(claim);
    const Spot now = HeldAt(claim);
    const int room = RoomHeld(claim);
    Lift(claim);
    // Asked as the part would ask of it in its turn: its last spot as its own, any other as coming to it anew.
    const std::optional<size_t> last = choices->Spots.Last();
    const bool free = std::ranges::any_of(
        freed, [&](size_t at) { return Price(claim, *choices, at, placed && at != last).has_value(); });
    if (placed) Take(claim, now, room);
    return free;
}

// Whether the part would move from where it stands to the spot `at` down the order of its `choices`, were that
// free (see `Improve`); a part left out, to any but its last resorts.
bool Planner::WouldMoveTo(const Claim& claim, Choices& choices, size_t at) const {
    if (IsLastResort(*choices.Spots.At(at))) return false;
    if (!IsPlaced(claim)) return true;
    // Asked before the spot is looked at: finding the spot of the last layout may make its band anew.
    const bool last = at == choices.Spots.Last();
    const Spot& spot = *choices.Spots.At(at);
    const Spot& now = HeldAt(claim);
    const bool better = spot.Cost < BetterBelow(now) && (TurnsAsItGrows(claim, now) || KeepsSide(spot));
    return better || (last && GoesBackTo(spot, now));
}

// A row grows on any side, as its counters must be read at their full size; a name only on the side where it
// stands.
bool Planner::TurnsAsItGrows(const Claim& claim, const Spot& now) {
    return claim.Kind == PartKind::ROW || !KeepsSide(now);
}

// Within its band, a part stands best where it stood: so it goes back to its spot of the last layout, `last`,
// once that is free.
bool Planner::GoesBackTo(const Spot& last, const Spot& now) {
    return !now.Last && BandOf(last) <= BandOf(now);
}

// Below what cost a part standing at the spot would move: to a spot of a better band, or one that stays set off
// on its side of its icon also back beside the icon there; and one that made way to another side of its icon,
// also back to its own side within its band, once the part that it made way for has moved on.
double Planner::BetterBelow(const Spot& now) {
    if (IsLed(now) && now.Kept) return now.Cost;
    return KeepsSide(now) ? BandOf(now) * SPOT_BAND : OnItsSideBelow(now);
}

// Moves a part to a spot of a better band that is free, or back to its kept spot where a part that held it at
// its turn has since made way; or places a part left out where there is now room, or where only lesser parts
// that came after it have taken the room that it needed. Tells whether the part moved.
bool Planner::Improve(const Claim& claim) {
    const std::shared_ptr<Choices> choices = ChoicesOf(claim);
    if (!IsPlaced(claim)) return Place(claim, *choices) || MakeWayOnceSettled(claim, *choices);
    const Spot now = HeldAt(claim);
    const double better = BetterBelow(now);
    if (better == 0 && now.Last) return false;
    const int room = RoomHeld(claim);
    const std::vector<Spot> grown = better > 0 ? GrownFrom(claim, now) : std::vector<Spot>{};
    Lift(claim);
    // A part that grows to a larger scale comes to its spot anew, and is judged so, though the spot be its own
    // carried along: the eye never saw it there at that size. Else, laid out again, it would grow into room that
    // it was not given the first time, and a click on a place far off would move it.
    const Search growing{.Below = better, .Anew = true, .Turns = TurnsAsItGrows(claim, now)};
    if (better > 0 && Grow(claim, *choices, grown, growing)) return !IsAt(claim, now);
    const std::optional<size_t> last = choices->Spots.Last();
    const bool back = last && GoesBackTo(*choices->Spots.At(*last), now) && Price(claim, *choices, *last);
    if (back)
        Take(claim, *choices->Spots.At(*last));
    else
        Take(claim, now, room);
    return back;
}

// Once all have their spots, a part left out asks only the lesser parts that came after it to make way: it was left
// out in its turn, where the greater parts in its way could not move for it, or made way then for a greater part. A
// greater part that moved for it now would turn about its icon for a lesser part, and the room that it left would
// come too late for the greater parts refused it in their turns. A name that the map names at every zoom asks the
// greater parts too, as they may find other spots now that all stand.
bool Planner::MakeWayOnceSettled(const Claim& claim, Choices& choices) {
    return NamedAtEveryZoom(claim) ? MakeWay(claim, choices) : LesserMakeWay(claim, choices);
}

// Whether the part stands at the spot, at its scale.
bool Planner::IsAt(const Claim& claim, const Spot& spot) const {
    const Spot& held = HeldAt(claim);
    return SameBox(held.Box, spot.Box) && held.Scale == spot.Scale;
}

// The part's spot carried along at the larger scales of the bands before its own, cheapest first: what it would
// be offered first were the map laid out again from where it stands, as when the player selects a place. Tried
// first as it grows, so that the layout holds when laid out again.
std::vector<Spot> Planner::GrownFrom(const Claim& claim, const Spot& now) const {
    // At its largest size a part has nowhere to grow: from far off most parts set off stand so.
    if (now.Scale >= (claim.Kind == PartKind::ROW ? LargestRowScale(detail_) : 1)) return {};
    const MarkerLayout from = layouts_[size_t(claim.Place)];
    Seeking seeking = SeekingOf(claim);
    seeking.Last = &from;
    seeking.LastRadius = seeking.Radius;
    const SpotList spots = claim.Kind == PartKind::ROW
                               ? RowSpots(PlaceOf(claim).Row, seeking)
                               : NameSpots(PlaceOf(claim).Name, seeking, RowOnPlace(claim.Place));
    std::vector<Spot> grown = spots.KeptBefore(std::min(BandOf(now), KEPT_BANDS));
    std::erase_if(grown, [&](const Spot& spot) { return spot.Scale <= now.Scale; });
    if (claim.Kind == PartKind::ROW) grown = GrownFromEitherEdge(claim, now, grown);
    return grown;
}

// A row that stood across its icon's middle grows from the middle of where it stood, and after that from either of its
// edges across the middle, away from the other: where a part stands a hair beyond one edge, the row grows toward the
// other and stays on its side of its icon at its full size, where else it would turn about its icon.
std::vector<Spot> Planner::GrownFromEitherEdge(const Claim& claim, const Spot& now,
                                               const std::vector<Spot>& grown) const {
    std::vector<Spot> spots;
    for (const Spot& spot : grown) {
        spots.push_back(spot);
        double after = 0;
        const auto add = [&](QPointF by) {
            const Spot from{spot.Box.translated(by), spot.Scale, spot.How, spot.Cost + (after += GROWN_FROM_EDGE)};
            if (IconsLeave(claim, from)) spots.push_back(from);
        };
        const QRectF& was = now.Box;
        if (was.left() < 0 && was.right() > 0) {
            add({was.left() - spot.Box.left(), 0});
            add({was.right() - spot.Box.right(), 0});
        }
        if (was.top() < 0 && was.bottom() > 0) {
            add({0, was.top() - spot.Box.top()});
            add({0, was.bottom() - spot.Box.bottom()});
        }
    }
    return spots;
}

// Takes the cheapest free spot that the search may take among the part's spots and those `grown` from where it
// stood, judged as coming to them anew.
bool Planner::Grow(const Claim& claim, Choices& choices, const std::vector<Spot>& grown, const Search& search) {
    const std::optional<size_t> best = Cheapest(claim, choices, search);
    double below = best ? *Price(claim, choices, *best, true) : search.Below;
    const Spot* cheapest = best ? choices.Spots.At(*best) : nullptr;
    for (const Spot& spot : grown) {
        if (spot.Cost >= below) break;
        const std::optional<double> cost = PriceOf(claim, spot, FootingAt(claim, spot), true);
        if (cost && *cost < below) {
            below = *cost;
            cheapest = &spot;
        }
    }
    if (cheapest) Take(claim, *cheapest);
    return cheapest != nullptr;
}

}  // namespace varnholt::planning
