#include "mapview/marker_layout.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <span>

#include "base/numbers.h"
#include "mapview/layout_priority.h"
#include "mapview/layout_reading.h"
#include "mapview/layout_spots.h"
#include "mapview/map_look.h"

namespace varnholt {
namespace {

constexpr double FULL_DETAIL_SPREAD = 75;
constexpr double DETAIL_EXPONENT = 0.42;
constexpr double GREATEST_DETAIL = 1.35;
constexpr double LEAST_DETAIL = 0.3;
// From this spread on, every row of counters is wanted, and none is set off with a leader.
constexpr double ALL_FORCES_SPREAD = 36;
// Seen from farther off than this, question marks and village names would only bury the map.
constexpr double MINOR_DETAIL_SPREAD = 22;
constexpr double FINGER_REACH = 26;
// Between two steps of the zoom the places draw apart by up to this factor.
const double STEP_STRETCH = std::exp2(1 / LAYOUTS_PER_DOUBLING);
// And they are painted to the whole pixel, so that on the screen two neighbours' rims may stand a little farther apart
// than the layout reckons, by about this much at the sizes that the map draws.
constexpr double PAINTED_RIMS_SPREAD = 1;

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
// A part that must be drawn tries so many of its spots that others stand in, having them make way: from far off,
// where a name may be set off at many lengths, lesser parts stand in dozens of them.
constexpr int MAKE_WAY_SPOTS = 40;
// Parts whose better spots others' moves freed take another turn for them up to so many times round: fewer move each
// time, and beyond the second round hardly any.
constexpr int IMPROVING_ROUNDS = 4;
// How far from its icon's rim a name beside it stands, at most.
constexpr double NAME_ROOM_GAP = 3;

Distance DistanceAt(double detailSpread) {
    return {.CloseBy = detailSpread >= ALL_FORCES_SPREAD, .MinorDetail = detailSpread >= MINOR_DETAIL_SPREAD};
}

// Which of its free spots a part may take.
struct Search {
    // Also the spots of last resort, where a row lies over others and a name stands close by with only its leader to
    // tie it to its place: once no part in the way could make room.
    bool LastResort = false;
    double Below = INFINITY;  // Only those that cost less.
    bool Anew = false;        // Judged as coming to them anew, though one be the part's spot of the last layout.
    bool Turns = true;        // Also on another side of its icon than the one where it stood in the last layout.
};

// How far a place's icon reaches from its middle, as painted at the scale.
double RadiusOf(const PlaceToLay& place, double iconScale) {
    return place.IconInk.RadiusAt(place.IconDiameter * iconScale);
}

// The place's last layout with its name where it stands in `laid`, and its row where the eye saw it, carried along to
// its icon there.
MarkerLayout NameFrom(const PlaceToLay& place, const MarkerLayout& laid) {
    MarkerLayout from = place.Last;
    const auto radius = [&](const MarkerLayout& layout) { return RadiusOf(place, layout.IconScale); };
    if (!from.Forces.isNull()) from.Forces = Carried(from.Forces, radius(place.Last), radius(laid), from.Forces.size());
    from.IconScale = laid.IconScale;
    from.Name = laid.Name;
    from.NameScale = laid.NameScale;
    from.NameLed = laid.NameLed;
    return from;
}

// The request laid out again where the names that found no spot in the first layout stand as they do in `laid`, so
// that the places that gave way to them stay given way. Every other part starts from where the eye saw it: one that
// moved in the first layout moved for a place that has since given way, or for a part that finds its spot anew, as its
// own row may.
LayoutRequest WithNamesFound(const LayoutRequest& request, const std::vector<int>& unnamed, const LayoutResult& laid) {
    LayoutRequest again = request;
    for (const int place : unnamed) {
        PlaceToLay& to = again.Places[size_t(place)];
        if (!laid.Layouts[size_t(place)].Name.isNull()) to.Last = NameFrom(to, laid.Layouts[size_t(place)]);
    }
    return again;
}

class Planner {
public:
    // `givenWay`: the places that show nothing, having given way to a greater name.
    // `ahead`: only the parts that come before the armies, to see where the names that must be drawn would stand.
    Planner(const LayoutRequest& request, const std::vector<bool>& givenWay, bool ahead = false)
        : request_{request},
          detail_{DetailScale(request.DetailSpread)},
          distance_{DistanceAt(request.DetailSpread)},
          stretchShare_{std::max(request.DetailSpread * STEP_STRETCH / request.Spread - 1, 0.0)},
          claims_{ClaimsOf(request, distance_, givenWay, ahead)},
          iconScales_{ScalesOf(detail_, IconShares(request, detail_, distance_, claims_, givenWay))},
          icons_{IconsOf(request, iconScales_)},
          room_{Drawn(icons_), 1 + stretchShare_},
          layouts_(request.Places.size(), MarkerLayout{.IconScale = detail_}),
          held_(request.Places.size()) {
        for (const QLineF& arrow : request.Arrows)
            room_.AddArrow({arrow.p1() * request.Spread, arrow.p2() * request.Spread});
        for (int i = 0; i < Count(request.Places); ++i) layouts_[size_t(i)].IconScale = iconScales_[size_t(i)];
        // Only a name that must be drawn is set off; whether its place crowds is asked of each spot set off.
        crowded_.resize(request.Places.size());
        for (const Claim& claim : claims_) {
            const Icon& own = icons_[size_t(claim.Place)];
            if (claim.Kind == PartKind::NAME && claim.Wanted)
                crowded_[size_t(claim.Place)] = {IsCrowded(own), IsCrowded(own, true)};
        }
        for (int i = 0; i < Count(claims_); ++i)
            held_[size_t(claims_[size_t(i)].Place)].Claim[Slot(claims_[size_t(i)].Kind)] = i;
        choices_.resize(claims_.size());
        for (int i = 0; i < Count(request.Places); ++i)
            if (givenWay[size_t(i)]) withheld_.push_back({i, NameRoom(i)});
        // A place whose name room reaches into one withheld is kept out of some of its own spots for a greater
        // name that is not drawn: a lesser name keeps out of its room in turn, lest it stand where the greater one
        // could not.
        for (const Claim& claim : claims_) {
            if (claim.Kind != PartKind::NAME || claim.Wanted) continue;
            const QRectF room = NameRoom(claim.Place);
            if (IsWithheld(claim, room)) withheld_.push_back({claim.Place, room});
        }
    }

    LayoutResult Run() {
        // What stood well in the last layout stays, so that the map keeps still as the player looks at a place and
        // as the view zooms; then every part that has no spot yet takes one, the most needed first.
        for (const Claim& claim : claims_) Keep(claim);
        for (const Claim& claim : claims_) {
            if (IsPlaced(claim)) continue;
            const std::shared_ptr<Choices> choices = ChoicesOf(claim);
            const bool placed = claim.Kind == PartKind::NAME ? TakesItsSpot(claim, *choices) : Place(claim, *choices);
            if (!placed && !MakeWay(claim, *choices)) Place(claim, *choices, {.LastResort = true});
        }
        // Parts that made way, or were placed before others made way, may now find a better spot free; so that
        // the layout holds as it is laid out again, each takes it.
        ImproveAll();
        return {std::move(layouts_), HoldsUntil()};
    }

    // The places whose names must be drawn and found no spot.
    std::vector<int> Unnamed() const {
        std::vector<int> unnamed;
        for (const Claim& claim : claims_)
            if (claim.Kind == PartKind::NAME && claim.Wanted && !IsPlaced(claim)) unnamed.push_back(claim.Place);
        return unnamed;
    }

    // The places drawn now that may give way to those names.
    std::vector<bool> MayGiveWay(const std::vector<int>& unnamed) const {
        std::vector<bool> yielding(request_.Places.size(), false);
        for (const int place : unnamed) {
            for (const int other : MayGiveWayTo(request_, distance_, place))
                yielding[size_t(other)] = yielding[size_t(other)] || icons_[size_t(other)].Radius > 0;
        }
        return yielding;
    }

    // Of the places that gave way, those whose icon would stand in the way of a name that must be drawn where it
    // stands now: the others may as well be drawn. Every such name is asked, as each may have taken another spot
    // where the places gave way.
    std::vector<bool> YieldersInTheWay(const std::vector<bool>& gaveWay) const {
        std::vector<bool> inTheWay(request_.Places.size(), false);
        const std::vector<Icon> full = IconsOf(request_, std::vector<double>(request_.Places.size(), detail_));
        for (const Claim& claim : claims_) {
            if (claim.Kind != PartKind::NAME || !claim.Wanted || !IsPlaced(claim)) continue;
            for (const int other : MayGiveWayTo(request_, distance_, claim.Place)) {
                if (!gaveWay[size_t(other)] || inTheWay[size_t(other)]) continue;
                const TakenRoom alone{{icons_[size_t(claim.Place)], full[size_t(other)]}, 1 + stretchShare_};
                inTheWay[size_t(other)] = !StandsIn(alone, claim, HeldAt(claim));
            }
        }
        return inTheWay;
    }

private:
    struct Held {
        std::array<int, 2> Claim{-1, -1};  // Of each part, in `claims_`.
        std::array<int, 2> Room{-1, -1};   // Where each part holds its room.
        std::array<Spot, 2> At;
    };

    // What the icons and the order arrows, which stand still all through a layout, say of a part at a spot.
    struct Footing {
        bool Asked = false;
        bool Clear = false;  // No other place's icon lies under it, and it reads as its own there.
        bool OverArrow = false;
        double Nearness = 0;  // What coming near other icons costs.
    };

    // A part held in the way of a spot when it was last priced. While it is held, it stands in the way as it did,
    // and the spot is refused again without a search of the room: a part that finds no room prices its spots again
    // and again while only a few of the parts about them move.
    struct Blocker {
        int Part = -1;
        bool Anew = false;  // Priced as coming to the spot anew, for which a kept spot needs more room.
        // Met by the spot's leader, which may pass under its own place's row wherever that stands now.
        bool ByLeader = false;
    };

    // A part's spots, and what the icons and the arrows say of each, so that each is asked once: most parts that
    // find no room try their spots again and again as others move. A name's spots are made anew where its row on its
    // place moved, as some of them stand beside that row.
    struct Choices {
        Choices(SpotList spots, const QRectF& row) : Spots{std::move(spots)}, Row{row} {}

        // Where the name's row on its place moved since `before` was made: its spots that do not stand beside the row
        // are the same, and so is what the icons and the arrows said of each.
        void TakeUnmoved(const Choices& before) {
            const auto taken = Spots.TakeBandsFrom(before.Spots, NAME_BANDS_BY_ROW);
            if (!taken || taken->first >= before.Footings.size()) return;
            const auto [there, here] = *taken;
            Footings.resize(Spots.Made());
            std::copy(before.Footings.begin() + ptrdiff_t(there), before.Footings.end(),
                      Footings.begin() + ptrdiff_t(here));
        }

        SpotList Spots;
        QRectF Row;
        std::vector<Footing> Footings;  // By the spots' places in the order.
        std::vector<Blocker> Blockers;  // So too.
        // The spots among the first `Walked` that the icons and the arrows were not seen to refuse, in their order:
        // those that they leave free, and those not yet asked of them, as parts stood there (see `Price`).
        std::vector<size_t> Open;
        size_t Walked = 0;
    };

    static std::vector<Claim> ClaimsOf(const LayoutRequest& request, const Distance& distance,
                                       const std::vector<bool>& givenWay, bool ahead) {
        std::vector<Claim> claims = ClaimsInOrder(request, distance, givenWay);
        if (ahead) std::erase_if(claims, [](const Claim& claim) { return claim.Rank > Tier::NOTABLE; });
        return claims;
    }

    // Each place's icon is drawn at its share of its size at this zoom, and not at all at none.
    static std::vector<double> ScalesOf(double detail, std::vector<double> shares) {
        for (double& share : shares) share *= detail;
        return shares;
    }

    // Each place's icon at its scale, to its rim as painted, and of no size where it is not drawn.
    static std::vector<Icon> IconsOf(const LayoutRequest& request, const std::vector<double>& scales) {
        std::vector<Icon> icons;
        for (int i = 0; i < Count(request.Places); ++i) {
            const PlaceToLay& place = request.Places[size_t(i)];
            icons.push_back({place.Position * request.Spread, RadiusOf(place, scales[size_t(i)]), i});
        }
        return icons;
    }

    // An icon that is not drawn takes no room.
    static std::vector<Icon> Drawn(const std::vector<Icon>& icons) {
        std::vector<Icon> drawn;
        std::ranges::copy_if(icons, std::back_inserter(drawn), [](const Icon& icon) { return icon.Radius > 0; });
        return drawn;
    }

    static size_t Slot(PartKind kind) { return kind == PartKind::NAME ? 0 : 1; }
    static bool IsLastResort(const Spot& spot) {
        return spot.How == Stand::OVER_COUNTERS || spot.How == Stand::LED_CLOSE_BY;
    }
    static bool IsLed(const Spot& spot) { return spot.How == Stand::LED || spot.How == Stand::LED_CLOSE_BY; }

    Seeking SeekingOf(const Claim& claim) const {
        return {.Radius = icons_[size_t(claim.Place)].Radius,
                .Detail = detail_,
                .Wanted = claim.Wanted,
                .SetOff = !distance_.CloseBy && claim.Rank <= Tier::AT_FRONT,
                .Leaders = LeaderReachOf(claim, PlaceOf(claim).Rank, distance_),
                .Last = &PlaceOf(claim).Last,
                .LastRadius = RadiusOf(PlaceOf(claim), PlaceOf(claim).Last.IconScale),
                .StretchShare = stretchShare_,
                .IconsLeave = [this, &claim](const Spot& spot) { return IconsLeave(claim, spot); }};
    }

    // A part never lies over another place's icon; and a row lies over other rows only where a neighbour stands
    // closer than the row is wide, as only there might it find no other spot.
    bool IconsLeave(const Claim& claim, const Spot& spot) const {
        const bool mayStand =
            spot.How != Stand::OVER_COUNTERS || IsCrowded(icons_[size_t(claim.Place)], false, spot.Box.width());
        return mayStand && !room_.CoversIcons(Ink(claim, spot, OnMap(claim, spot)), claim.Kind, claim.Place);
    }

    SpotList SpotsOf(const Claim& claim) const {
        if (claim.Kind == PartKind::ROW) return RowSpots(PlaceOf(claim).Row, SeekingOf(claim));
        return NameSpots(PlaceOf(claim).Name, SeekingOf(claim), layouts_[size_t(claim.Place)].Forces);
    }

    // Shared with whoever asks, so that a part going down its spots keeps to those it began with though its row
    // moves meanwhile.
    std::shared_ptr<Choices> ChoicesOf(const Claim& claim) {
        std::shared_ptr<Choices>& made = choices_[size_t(&claim - claims_.data())];
        const QRectF row = claim.Kind == PartKind::NAME ? RowOnPlace(claim.Place) : QRectF{};
        if (made && SameBox(made->Row, row)) return made;
        auto fresh = std::make_shared<Choices>(SpotsOf(claim), row);
        if (made) fresh->TakeUnmoved(*made);
        made = fresh;
        return made;
    }

    // The place's row where it stands over its icon, which its name may stand beside.
    QRectF RowOnPlace(int place) const {
        const QRectF& row = layouts_[size_t(place)].Forces;
        return !row.isNull() && row.contains(QPointF{0, 0}) ? row : QRectF{};
    }

    static bool SameBox(const QRectF& a, const QRectF& b) {
        return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
    }

    // A part keeps its spot of the last layout where that is still free; whether a better one has come free is
    // asked once every part that stood well stands again (see `Improve`).
    // A row that must be drawn smaller, as the icons shrink farther off, changes all the same: it does not keep its
    // spot ahead of the greater parts, but takes it in its turn, or goes back to it once all have their spots where a
    // part that stood there at its turn has since made way (see `Improve`).
    void Keep(const Claim& claim) {
        const std::shared_ptr<Choices> choices = ChoicesOf(claim);
        const std::optional<size_t> last = choices->Spots.Last();
        if (last && !Shrinks(claim, *choices->Spots.At(*last)) && Price(claim, *choices, *last))
            Take(claim, *choices->Spots.At(*last));
        else if (const std::optional<size_t> setOff = FocusSetOff(claim, *choices))
            Take(claim, *choices->Spots.At(*setOff));
    }

    // The focus comes first and moves for no other part: were it, newly selected, to leave its spot set off for a
    // cheaper one, it could take the spot of a part that stood clear there and leave that part no room. A spot set
    // off that still reads as its own through the step comes first in its turn (see `Spot::Kept`); but one where it
    // stood close by, as its last resort, comes after every other. So where it stood set off in the last layout, it
    // keeps that spot while it is free, in whichever way of standing set off the spot still allows; a better spot
    // that is free it takes once all stand again (see `Improve`).
    std::optional<size_t> FocusSetOff(const Claim& claim, Choices& choices) const {
        const MarkerLayout& last = PlaceOf(claim).Last;
        const bool name = claim.Kind == PartKind::NAME;
        if (claim.Rank != Tier::FOCUS || !(name ? last.NameLed : last.ForcesLed)) return std::nullopt;
        const QRectF& box = name ? last.Name : last.Forces;
        const double scale = name ? last.NameScale : last.ForcesScale;
        for (size_t at = 0; const Spot* spot = choices.Spots.At(at); ++at) {
            if (IsLed(*spot) && spot->Scale == scale && SameBox(spot->Box, box) && Price(claim, choices, at)) return at;
        }
        return std::nullopt;
    }

    // Whether the part at the spot is drawn smaller than in the last layout.
    bool Shrinks(const Claim& claim, const Spot& spot) const {
        const MarkerLayout& last = PlaceOf(claim).Last;
        return spot.Scale < (claim.Kind == PartKind::NAME ? last.NameScale : last.ForcesScale);
    }

    // Every part in its turn takes a better spot that has come free (see `Improve`). A part that moves may free a
    // better spot of one that had its turn before, as a row going back to its own side of its icon frees the spot
    // that it had taken from a greater row's: each such part takes another turn, a few rounds at most.
    void ImproveAll() {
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
    bool IsFreed(const Claim& claim) {
        const std::shared_ptr<Choices> choices = choices_[size_t(&claim - claims_.data())];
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
    bool WouldMoveTo(const Claim& claim, Choices& choices, size_t at) const {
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
    static bool TurnsAsItGrows(const Claim& claim, const Spot& now) {
        return claim.Kind == PartKind::ROW || !KeepsSide(now);
    }

    // Whether the part comes after the claim in the table's order, the order in which the claims are held: a lesser
    // part, which makes way for the claim and never takes the room that the claim needed.
    static bool ComesAfter(const Claim& part, const Claim& claim) { return &part > &claim; }

    // Within its band, a part stands best where it stood: so it goes back to its spot of the last layout, `last`,
    // once that is free.
    static bool GoesBackTo(const Spot& last, const Spot& now) { return !now.Last && BandOf(last) <= BandOf(now); }

    // Below what cost a part standing at the spot would move: to a spot of a better band, or one that stays set off
    // on its side of its icon also back beside the icon there; and one that made way to another side of its icon,
    // also back to its own side within its band, once the part that it made way for has moved on.
    static double BetterBelow(const Spot& now) {
        if (IsLed(now) && now.Kept) return now.Cost;
        return KeepsSide(now) ? BandOf(now) * SPOT_BAND : OnItsSideBelow(now);
    }

    // Moves a part to a spot of a better band that is free, or back to its kept spot where a part that held it at
    // its turn has since made way; or places a part left out where there is now room, or where only lesser parts
    // that came after it have taken the room that it needed. Tells whether the part moved.
    bool Improve(const Claim& claim) {
        const std::shared_ptr<Choices> choices = ChoicesOf(claim);
        if (!IsPlaced(claim)) return Place(claim, *choices) || MakeWay(claim, *choices, true);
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

    // Whether the part stands at the spot, at its scale.
    bool IsAt(const Claim& claim, const Spot& spot) const {
        const Spot& held = HeldAt(claim);
        return SameBox(held.Box, spot.Box) && held.Scale == spot.Scale;
    }

    // The part's spot carried along at the larger scales of the bands before its own, cheapest first: what it would
    // be offered first were the map laid out again from where it stands, as when the player selects a place. Tried
    // first as it grows, so that the layout holds when laid out again.
    std::vector<Spot> GrownFrom(const Claim& claim, const Spot& now) const {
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
        return grown;
    }

    // Takes the cheapest free spot that the search may take among the part's spots and those `grown` from where it
    // stood, judged as coming to them anew.
    bool Grow(const Claim& claim, Choices& choices, const std::vector<Spot>& grown, const Search& search) {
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

    bool IsPlaced(const Claim& claim) const { return held_[size_t(claim.Place)].Room[Slot(claim.Kind)] >= 0; }

    // Takes the cheapest spot that is free among those that the search may take.
    bool Place(const Claim& claim, Choices& choices, const Search& search = {}) {
        const std::optional<size_t> best = Cheapest(claim, choices, search);
        if (best) Take(claim, *choices.Spots.At(*best));
        return best.has_value();
    }

    // Where down the order of its spots the part stands cheapest.
    std::optional<size_t> Cheapest(const Claim& claim, Choices& choices, const Search& search) const {
        std::optional<std::pair<double, size_t>> best;
        // The spots of last resort come after all others; and what a spot costs beyond its own price is never below 0.
        const auto past = [&](const Spot& spot) {
            return spot.Cost >= search.Below || (IsLastResort(spot) && !search.LastResort) ||
                   (best && spot.Cost >= best->first);
        };
        ForOpenSpots(claim, choices, false, past, [&](size_t at, const Spot& spot) {
            if (!search.Turns && !KeepsSide(spot)) return true;
            const std::optional<double> cost = Price(claim, choices, at, search.Anew);
            if (cost && (!best || *cost < best->first)) best = {*cost, at};
            return true;
        });
        if (!best) return std::nullopt;
        return best->second;
    }

    // Goes down the part's spots that the icons and the arrows were not seen to refuse, in their order, while
    // `visit(at, spot)` asks for more, and up to the first spot that the search wants no spot from on (`past(spot)`),
    // which is told before the icons are asked of it: as the spots come cheapest first and the spots of last resort
    // last, that one stands past all that the search may take. `askIcons`: only those that the icons leave free, else
    // also those not yet asked of them, which the visit asks in its turn (see `Price`). As neither the icons nor the
    // arrows move within a layout, a spot that they refuse is asked of them once: a part that finds no room tries its
    // spots again and again as others move. Passing over the refused changes no search, for the same reason; and so
    // those found refused since they were walked leave the open spots as the walk passes them.
    template <class Past, class Visit>
    void ForOpenSpots(const Claim& claim, Choices& choices, bool askIcons, const Past& past, const Visit& visit) const {
        std::vector<size_t>& open = choices.Open;
        size_t kept = 0;
        // Those passed lie before `kept`, less the refused; those not yet passed, from `next` on.
        const auto stopAt = [&](size_t next) {
            open.erase(open.begin() + ptrdiff_t(kept), open.begin() + ptrdiff_t(next));
        };
        for (size_t i = 0; i < open.size(); ++i) {
            const size_t at = open[i];
            if (IconsRefused(choices, at)) continue;
            const Spot& spot = *choices.Spots.At(at);
            const bool beyond = past(spot);
            if (!beyond && askIcons && !FootingOf(claim, choices, at).Clear) continue;
            open[kept++] = at;
            if (beyond || !visit(at, spot)) return stopAt(i + 1);
        }
        open.resize(kept);
        while (const Spot* spot = choices.Spots.At(choices.Walked)) {
            if (past(*spot)) return;
            const size_t at = choices.Walked++;
            if (askIcons && !FootingOf(claim, choices, at).Clear) continue;
            choices.Open.push_back(at);
            if (!visit(at, *spot)) return;
        }
    }

    static bool IconsRefused(const Choices& choices, size_t at) {
        return at < choices.Footings.size() && choices.Footings[at].Asked && !choices.Footings[at].Clear;
    }

    // A name in its turn takes the cheapest of its spots that is free or that only lesser parts hold, which make way
    // for it, unless the cheapest free one keeps its side of its icon. The lesser parts keep their spots of the last
    // layout ahead of their turn only so that the map keeps still: a name sent round its icon or far off for their
    // sake reads worse, and takes the room of its neighbours' names in turn. Where none is free, it so tries the spots
    // that only lesser parts hold before any greater part is asked to move (see `MakeWay`). A row turns about its
    // icon as it grows, and takes what is free.
    bool TakesItsSpot(const Claim& claim, Choices& choices) {
        const std::optional<size_t> free = Cheapest(claim, choices, {});
        const Spot* freeSpot = free ? choices.Spots.At(*free) : nullptr;
        if (!freeSpot || !KeepsSide(*freeSpot)) {
            const double below = free ? *Price(claim, choices, *free) : INFINITY;
            const auto lesser = [&](const Claim* mover) {
                return ComesAfter(*mover, claim) && mover->Rank != Tier::FOCUS;
            };
            const auto made = [&](size_t at, const std::vector<const Claim*>& movers) {
                return MoveFor(claim, choices, at, movers);
            };
            if (MadeWayAtASpot(claim, choices, lesser, made, below)) return true;
        }
        if (freeSpot) Take(claim, *freeSpot);
        return freeSpot != nullptr;
    }

    // Where a part found no free spot, the parts that stand in one of its spots make way: a lesser part finds another
    // spot, or is left out where it may be; a greater part must find another spot; the focus never moves but for its
    // own place's row. Else all stays as it was.
    // `settled`: the parts before it have had their last turn to come back to their spots (see `Improve`).
    bool MakeWay(const Claim& claim, Choices& choices, bool settled = false) {
        const auto mayMove = [&](const Claim* mover) {
            return mover->Rank != Tier::FOCUS || mover->Place == claim.Place;
        };
        return MadeWayAtASpot(claim, choices, mayMove, [&](size_t at, const std::vector<const Claim*>& movers) {
            return MoveFor(claim, choices, at, movers, settled);
        });
    }

    // Walks the part's spots short of its last resorts, and of those costing `below` or more, that the icons leave
    // free, where parts stand that may all move, and asks `made` of each with those parts, until it makes way at one:
    // only the first `MAKE_WAY_SPOTS` such spots are tried, as each try lifts and places many parts; past them, as many
    // again of those that only parts coming after it hold, wherever they stand down its order, lest a lesser part keep
    // the room that a greater one needs while the greater parts in its cheaper spots could not move for it.
    template <class MayMove, class Made>
    bool MadeWayAtASpot(const Claim& claim, Choices& choices, const MayMove& mayMove, const Made& made,
                        double below = INFINITY) {
        int tried = 0;
        bool done = false;
        const auto past = [&](const Spot& spot) {
            return tried == 2 * MAKE_WAY_SPOTS || IsLastResort(spot) || spot.Cost >= below;
        };
        const auto lesser = [&](const Claim* mover) { return ComesAfter(*mover, claim); };
        ForOpenSpots(claim, choices, true, past, [&](size_t at, const Spot& spot) {
            const std::vector<const Claim*> movers = InTheWayOf(claim, spot);
            if (movers.empty() || !std::ranges::all_of(movers, mayMove)) return true;
            if (tried >= MAKE_WAY_SPOTS && !std::ranges::all_of(movers, lesser)) return true;
            ++tried;
            done = made(at, movers);
            return !done;
        });
        return done;
    }

    // The parts that stand in the way of the part at the spot, which would make way for it there: those that keep it
    // from the spot as it is priced, and no others, lest a part that leaves room enough be moved, and fail to move.
    std::vector<const Claim*> InTheWayOf(const Claim& claim, const Spot& spot) const {
        const QRectF held = Ink(claim, spot, OnMap(claim, spot));
        const QLineF leader = IsLed(spot) ? LeaderTo(claim, spot) : QLineF{};
        std::vector<const Claim*> parts;
        for (const int number : room_.PartsInTheWay(PartAt(claim, KeptFromLeaders(claim, spot, held, false)),
                                                    KeptApart(claim, spot, held, false), leader, OwnRow(claim.Place))) {
            const HeldPart& part = room_.Part(number);
            parts.push_back(&claims_[size_t(held_[size_t(part.Owner)].Claim[Slot(part.Kind)])]);
        }
        return parts;
    }

    // The parts lifted to make way, and where each stood, so that all can come back as it was.
    struct Lifted {
        std::vector<const Claim*> Parts;
        std::vector<Spot> Before;
        std::vector<int> Rooms;
    };

    void LiftInto(Lifted& lifted, const Claim& part) {
        lifted.Parts.push_back(&part);
        lifted.Before.push_back(HeldAt(part));
        lifted.Rooms.push_back(RoomHeld(part));
        Lift(part);
    }

    // The parts lifted from the `from`th on stand again where they stood, and are no longer of the `lifted`.
    void PutBack(Lifted& lifted, size_t from) {
        for (size_t i = from; i < lifted.Parts.size(); ++i) Lift(*lifted.Parts[i]);
        for (size_t i = from; i < lifted.Parts.size(); ++i) Take(*lifted.Parts[i], lifted.Before[i], lifted.Rooms[i]);
        lifted.Parts.resize(from);
        lifted.Before.resize(from);
        lifted.Rooms.resize(from);
    }

    // How far a part lifted to make way for another may go, each rung tried in turn where the one before finds no
    // spot.
    enum class Rung {
        AS_GOOD,       // A spot as good as its own (see `AsGoodAs`).
        ANY,           // Any other spot but its last resort.
        AMONG_LESSER,  // A spot that only parts coming after the claim hold, which make way for it as for the claim.
        LAST_RESORT,   // Its spot of last resort.
        LEFT_OUT,      // None: it is left out, and tries again in its own turn.
    };

    // The rungs that the `mover`, lifted to make way for the `claim`, may go down; `settled`, as in `MakeWay`.
    // - A greater part moves to a spot as good as its own (see `AsGoodAs`). Only where the lesser part must be drawn
    //   does it go farther, to any other spot, as a part that may be left out is not worth turning a greater one about
    //   its icon; and where the lesser part is the name of the focus or of a place that a side must take, to a spot
    //   that only parts coming after it hold (see `MoveAmongLesser`).
    // - A place's own name, moving for its row, may go anywhere, and take its last resort; but its row, which came
    //   first, never shrinks for its name. Once the parts before a row have settled, though, a name that came before
    //   its row moves for it only as any greater part does: the room that it would leave could no longer go to the
    //   greater parts that were refused it there, and would stand empty while they stand turned about their icons.
    //   Where it need not be drawn and came after its row, it may be left out, as the armies come before the names of
    //   lesser places.
    // - A lesser part finds another spot, or is left out.
    static std::span<const Rung> LadderOf(const Claim& mover, const Claim& claim, bool settled) {
        static constexpr Rung OWN_NAME[] = {Rung::ANY, Rung::LAST_RESORT, Rung::LEFT_OUT};
        static constexpr Rung LESSER[] = {Rung::ANY, Rung::LEFT_OUT};
        static constexpr Rung GREATER[] = {Rung::AS_GOOD, Rung::ANY, Rung::AMONG_LESSER};
        const bool before = ComesAfter(claim, mover);
        if (mover.Place == claim.Place && mover.Kind == PartKind::NAME && !(settled && before))
            return std::span{OWN_NAME}.first(!before && !mover.Wanted ? 3 : 2);
        if (!before) return LESSER;
        if (!claim.Wanted || mover.Place == claim.Place) return std::span{GREATER}.first(1);
        return std::span{GREATER}.first(claim.Kind == PartKind::NAME && claim.Rank <= Tier::MANDATORY ? 3 : 2);
    }

    // Whether the `mover`, lifted from the spot where it `was` to make way for the `claim`, finds one of its `spots`
    // on the rung, or may be left out there.
    bool GoesDown(const Claim& claim, const Claim& mover, Choices& spots, const Spot& was, Rung rung, Lifted& lifted) {
        switch (rung) {
            case Rung::AS_GOOD: return Place(mover, spots, {.Below = AsGoodAs(was)});
            case Rung::ANY: return Place(mover, spots);
            case Rung::AMONG_LESSER: return MoveAmongLesser(claim, mover, spots, lifted);
            case Rung::LAST_RESORT: return Place(mover, spots, {.LastResort = true});
            case Rung::LEFT_OUT: return true;
        }
        return false;
    }

    // `at`: the spot that the part takes, down the order of its `choices`; `settled`, as in `MakeWay`. The parts in
    // its way are lifted, and each goes down its ladder (see `LadderOf`) until it finds a spot; where one finds none,
    // all stands as it was.
    bool MoveFor(const Claim& claim, Choices& choices, size_t at, std::vector<const Claim*> movers,
                 bool settled = false) {
        std::ranges::sort(movers);
        Lifted lifted;
        for (const Claim* mover : movers) LiftInto(lifted, *mover);
        const auto goes = [&](const Claim& mover, const Spot& was) {
            const std::shared_ptr<Choices> spots = ChoicesOf(mover);
            return std::ranges::any_of(LadderOf(mover, claim, settled),
                                       [&](Rung rung) { return GoesDown(claim, mover, *spots, was, rung, lifted); });
        };
        if (Price(claim, choices, at)) {
            Take(claim, *choices.Spots.At(at));
            bool moved = true;
            // Those that make way for a greater part join the lifted as it moves, and move in their turn.
            for (size_t i = 0; i < lifted.Parts.size() && moved; ++i)
                moved = goes(*lifted.Parts[i], Spot{lifted.Before[i]});
            if (moved) return true;
            Lift(claim);
        }
        PutBack(lifted, 0);
        return false;
    }

    // Takes a spot of the greater part, moving for the `claim`, where only parts that come after the claim stand:
    // they make way for it as they would for the claim, which could not otherwise be drawn while a lesser part kept
    // the greater one's room. They join the `lifted`, to move in their turn or come back with the rest.
    bool MoveAmongLesser(const Claim& claim, const Claim& greater, Choices& spots, Lifted& lifted) {
        const auto after = [&](const Claim* part) { return ComesAfter(*part, claim); };
        return MadeWayAtASpot(greater, spots, after, [&](size_t at, const std::vector<const Claim*>& lesser) {
            const size_t from = lifted.Parts.size();
            for (const Claim* part : lesser) LiftInto(lifted, *part);
            if (Price(greater, spots, at)) {
                Take(greater, *spots.Spots.At(at));
                return true;
            }
            PutBack(lifted, from);
            return false;
        });
    }

    // Whether the part would read as its own at the spot, whatever other parts stand around it.
    bool ReadsAsOwnAt(const Claim& claim, const Spot& spot, const QRectF& onMap) const {
        return ReadsAsOwnAt(room_, claim, spot, onMap);
    }
    bool ReadsAsOwnAt(const TakenRoom& room, const Claim& claim, const Spot& spot, const QRectF& onMap) const {
        const QRectF ink = Ink(claim, spot, onMap);
        const Icon& own = icons_[size_t(claim.Place)];
        const bool name = claim.Kind == PartKind::NAME;
        if (!IsLed(spot)) return ReadsAsOwn(room, claim, spot, ink);
        return ReadsAsOwnLed(room, own, name ? onMap : ink, ink, LeaderTo(claim, spot), name, LedReading(claim, spot));
    }

    // Whether the part could stand at the spot among the icons of `room` alone.
    bool StandsIn(const TakenRoom& room, const Claim& claim, const Spot& spot) const {
        const QRectF onMap = OnMap(claim, spot);
        return !room.CoversIcons(Ink(claim, spot, onMap), claim.Kind, claim.Place) &&
               ReadsAsOwnAt(room, claim, spot, onMap);
    }

    // What the spot `at` down the order of the part's `choices` costs the reader, or nothing where the part may not
    // stand there.
    // `anew`: judged as a part coming to the spot, though it be the part's kept spot.
    // A part standing over the spot is asked of before the icons, which take far longer to tell of a spot set off:
    // most spots that a part tries are held by others, and of those the icons need never be asked. A leader crossing
    // a part, which takes about as long to tell, is asked of last.
    std::optional<double> Price(const Claim& claim, Choices& choices, size_t at, bool anew = false) const {
        if (IconsRefused(choices, at)) return {};
        const Spot& spot = *choices.Spots.At(at);
        if (choices.Blockers.size() <= at) choices.Blockers.resize(choices.Spots.Made());
        Blocker& blocker = choices.Blockers[at];
        if (StillInTheWay(claim, spot, blocker, anew)) return {};
        const QRectF ink = Ink(claim, spot, OnMap(claim, spot));
        if (const int part = PartInTheWay(claim, spot, ink, anew); part >= 0) {
            blocker = {part, anew};
            return {};
        }
        const Footing footing = FootingOf(claim, choices, at);
        if (!footing.Clear) return {};
        blocker = LeaderInTheWay(claim, spot, ink, anew);
        if (blocker.Part >= 0) return {};
        return CostOf(claim, spot, ink, footing);
    }

    // The same of a spot that is none of the part's choices.
    std::optional<double> PriceOf(const Claim& claim, const Spot& spot, const Footing& footing, bool anew) const {
        if (!footing.Clear) return {};
        const QRectF ink = Ink(claim, spot, OnMap(claim, spot));
        if (InTheWay(claim, spot, ink, anew).Part >= 0) return {};
        return CostOf(claim, spot, ink, footing);
    }

    // What a free spot costs.
    std::optional<double> CostOf(const Claim& claim, const Spot& spot, const QRectF& ink,
                                 const Footing& footing) const {
        double cost = spot.Cost;
        if (spot.How == Stand::OVER_COUNTERS) cost += room_.CoveredRows(ink, true) * SPOT_BAND / 100;
        // The counters of a place looked at or ordered never lie over an order's arrow, which the player reads by them.
        if (footing.OverArrow && claim.Kind == PartKind::ROW && claim.Rank == Tier::FOCUS) return {};
        if (footing.OverArrow) cost += OVER_ARROW_COST;
        return cost + footing.Nearness;
    }

    // A part that stands in the way of the part at the spot, or none.
    Blocker InTheWay(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const {
        const int part = PartInTheWay(claim, spot, ink, anew);
        if (part >= 0) return {part, anew};
        return LeaderInTheWay(claim, spot, ink, anew);
    }

    // A part whose leader crosses the part at the spot, or that the spot's own leader meets, or none.
    Blocker LeaderInTheWay(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const {
        // A leader may pass under a name's letters no more than through them: what holds room below them is its
        // descenders.
        if (const int leader = room_.LeaderCovered(PartAt(claim, KeptFromLeaders(claim, spot, ink, anew))); leader >= 0)
            return {leader, anew};
        if (!IsLed(spot)) return {};
        return {room_.PartMetByLeader(LeaderTo(claim, spot), PartAt(claim, ink), OwnRow(claim.Place)), anew, true};
    }

    // What of the part at the spot keeps apart from the other parts (see `RoomOf`): at its kept spot, a little less.
    QRectF KeptApart(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const {
        const QRectF room = RoomOf(claim, spot, ink);
        return spot.Kept && !anew ? Padded(room, -KEPT_SLACK) : room;
    }

    // What of the part at the spot keeps clear of the other places' leaders (see `RoomOf`): at its kept spot, a little
    // less, as it keeps a little less from the other parts, though never so little that a leader would cross it.
    QRectF KeptFromLeaders(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const {
        const QRectF room = RoomOf(claim, spot, ink);
        return spot.Kept && !anew ? Padded(room, -KEPT_LEADER_SLACK) : room;
    }

    // A part that the part at the spot would meet, or -1.
    int PartInTheWay(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const {
        switch (spot.How) {
            case Stand::BESIDE:
            case Stand::ON_PLACE:
            case Stand::LED:
            case Stand::LED_CLOSE_BY:
                return room_.PartMeeting(KeptApart(claim, spot, ink, anew), claim.Kind, true, true);
            case Stand::AMONG_COUNTERS: {
                const int part = room_.PartMeeting(ink, claim.Kind, true, false);
                return part >= 0 ? part : room_.RowCovered(ink);
            }
            case Stand::OVER_COUNTERS: return room_.PartMeeting(ink, claim.Kind, true, false);
        }
        return -1;
    }

    // Whether the part that stood in the way of the spot when it was last priced still does: it is held still, the
    // spot is asked for the same room, and where the spot's leader met it, it is not the place's own row now.
    bool StillInTheWay(const Claim& claim, const Spot& spot, const Blocker& blocker, bool anew) const {
        return blocker.Part >= 0 && room_.IsHeld(blocker.Part) && (blocker.Anew == anew || !spot.Kept) &&
               (!blocker.ByLeader || !OwnRow(claim.Place).contains(room_.Part(blocker.Part).Box));
    }

    Footing FootingOf(const Claim& claim, Choices& choices, size_t at) const {
        const Spot& spot = *choices.Spots.At(at);
        // Room for the footings of all the spots made so far, as they are asked one after another.
        if (choices.Footings.size() <= at) choices.Footings.resize(choices.Spots.Made());
        Footing& footing = choices.Footings[at];
        if (!footing.Asked) footing = FootingAt(claim, spot);
        return footing;
    }

    Footing FootingAt(const Claim& claim, const Spot& spot) const {
        const QRectF onMap = OnMap(claim, spot);
        const QRectF ink = Ink(claim, spot, onMap);
        // Even where it stood before: the greater place's name would have stood there now.
        if (claim.Kind == PartKind::NAME && IsWithheld(claim, ink)) return {.Asked = true};
        // No spot that the icons refuse is made (see `IconsLeave`).
        if (!ReadsAsOwnAt(claim, spot, onMap)) return {.Asked = true};
        return {.Asked = true,
                .Clear = true,
                .OverArrow = room_.CoversArrows(ink),
                .Nearness = NearnessCost(claim, ink) + LeaderNearnessCost(claim, spot, onMap, ink)};
    }

    // Of a part set off, as it is judged to read (see `ReadsAsOwnAt`).
    double LeaderNearnessCost(const Claim& claim, const Spot& spot, const QRectF& onMap, const QRectF& ink) const {
        if (!IsLed(spot)) return 0;
        const QRectF& box = claim.Kind == PartKind::NAME ? onMap : ink;
        return LeaderPassesWithin(room_, icons_[size_t(claim.Place)], box, LeaderTo(claim, spot),
                                  LedReading(claim, spot), LEADER_CLEARANCE)
                   ? NEAR_LEADER_COST
                   : 0;
    }

    // All about a place's icon, where its name would stand on any side of it: beside its icon as it is drawn, which
    // for a place that gave way is none at all.
    QRectF NameRoom(int place) const {
        const PlaceToLay& of = request_.Places[size_t(place)];
        const QSizeF around = of.Name.Size + QSizeF{1, 1} * (icons_[size_t(place)].Radius + NAME_ROOM_GAP);
        return {of.Position * request_.Spread - QPointF{around.width(), around.height()}, 2 * around};
    }

    // A lesser name keeps out of the room that a greater place's name would have stood in, had that place not given
    // way to one that must be drawn: a lesser place is never named where a greater one is not.
    bool IsWithheld(const Claim& claim, const QRectF& ink) const {
        return std::ranges::any_of(withheld_, [&](const Withheld& room) {
            return NameBelow(PlaceOf(claim).Rank, request_.Places[size_t(room.Place)].Rank) && room.Box.intersects(ink);
        });
    }

    // Where the place crowds all through this step of the zoom, a name set off from it need only stand nearer its own
    // icon than a neighbour's; a row never, as it would seem the neighbour's. As a last resort a name that must be
    // drawn is judged so as the places stand at this layout's zoom, which holds only until they draw apart (see
    // `HoldsUntil`). Out on open ground or at sea, a counter's width from every other icon, any part set off reads as
    // its own by its leader alone.
    Reading LedReading(const Claim& claim, const Spot& spot) const {
        const bool now = spot.How == Stand::LED_CLOSE_BY;
        return {.StretchShare = stretchShare_,
                .Crowded = claim.Kind == PartKind::NAME && crowded_[size_t(claim.Place)][!now],
                .AtThisZoom = now,
                .Descent = DescentOf(claim, spot),
                .StandOff = request_.CounterWidth,
                .LeaderFloor = LeaderFloorAt(request_.PixelsPerUnit)};
    }

    bool ReadsAsOwn(const TakenRoom& room, const Claim& claim, const Spot& spot, const QRectF& ink) const {
        return varnholt::ReadsAsOwn(room, icons_[size_t(claim.Place)], ink, claim.Kind == PartKind::NAME,
                                    {.StretchShare = stretchShare_, .Descent = DescentOf(claim, spot)});
    }

    // How far below its letters a name is painted at the spot's scale.
    double DescentOf(const Claim& claim, const Spot& spot) const {
        return claim.Kind == PartKind::NAME ? PlaceOf(claim).Name.DescentAt(spot.Scale) : 0;
    }

    // The nearer another icon, the costlier.
    double NearnessCost(const Claim& claim, const QRectF& ink) const {
        double nearest = NEAR_ICON_REACH;
        room_.ForIconsNear(ink, NEAR_ICON_REACH, [&](const Icon& icon) {
            if (icon.Owner != claim.Place) nearest = RimGapWithin(ink, icon, nearest);
        });
        return NEAR_ICON_COST * (1 - nearest / NEAR_ICON_REACH);
    }

    // `again`: the room that the part held at the spot before it was lifted, which it holds again as it stood, so
    // that what it stood in the way of it still stands in the way of (see `Blocker`).
    void Take(const Claim& claim, const Spot& spot, int again = -1) {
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

    int RoomHeld(const Claim& claim) const { return held_[size_t(claim.Place)].Room[Slot(claim.Kind)]; }

    void Lift(const Claim& claim) {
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

    const Spot& HeldAt(const Claim& claim) const { return held_[size_t(claim.Place)].At[Slot(claim.Kind)]; }

    const PlaceToLay& PlaceOf(const Claim& claim) const { return request_.Places[size_t(claim.Place)]; }

    // The part, standing at the box on the map, as the room holds it.
    HeldPart PartAt(const Claim& claim, const QRectF& box) const {
        return {box, claim.Kind, claim.Place, icons_[size_t(claim.Place)].Centre};
    }

    QRectF OnMap(const Claim& claim, const Spot& spot) const {
        return spot.Box.translated(icons_[size_t(claim.Place)].Centre);
    }

    // What of the part is painted, which is what holds room: a name's letters, a row's pictures and marks.
    QRectF Ink(const Claim& claim, const Spot& spot, const QRectF& onMap) const {
        if (claim.Kind == PartKind::NAME) return PlaceOf(claim).Name.Letters(onMap, spot.Scale);
        return PlaceOf(claim).Row.Ink(onMap, spot.Scale);
    }

    // What a part holds against the others, and keeps apart from them: all that is painted of it, its ink and below
    // a name's letters its descenders, so that whether two parts may stand together does not hang on which of them
    // stood first.
    QRectF RoomOf(const Claim& claim, const Spot& spot, const QRectF& ink) const {
        return ink.adjusted(0, -DescentOf(claim, spot), 0, 0);
    }

    // A name's leader may pass under its own place's counters.
    QRectF OwnRow(int place) const {
        const QRectF& row = layouts_[size_t(place)].Forces;
        return row.isNull() ? QRectF{} : Padded(row.translated(icons_[size_t(place)].Centre), 2);
    }

    // From the icon's rim to the letters of a name, or to the counters of a row.
    QLineF LeaderTo(const Claim& claim, const Spot& spot) const {
        const QRectF to = claim.Kind == PartKind::NAME ? PlaceOf(claim).Name.Letters(spot.Box, spot.Scale)
                                                       : PlaceOf(claim).Row.Counters(spot.Box, spot.Scale);
        const Icon& own = icons_[size_t(claim.Place)];
        const QPointF end{std::clamp(0.0, to.left(), to.right()), std::clamp(0.0, to.top(), to.bottom())};
        return {own.Centre + end * (own.Radius / std::max(DistanceBetween({}, end), own.Radius)), own.Centre + end};
    }

    // A row that must be drawn is left out only while its place crowds, and a part set off where its place crowds,
    // which may stand nearer a neighbour, only until a little before the screen, which paints the rims to the pixel,
    // shows them a counter's width apart.
    double HoldsUntil() const {
        double holds = INFINITY;
        for (const Claim& claim : claims_) {
            const Icon& own = icons_[size_t(claim.Place)];
            if (!IsPlaced(claim) && claim.Wanted && claim.Kind == PartKind::ROW)
                holds = std::min(holds, CrowdedUntil(own));
            if (IsPlaced(claim) && HeldAt(claim).How == Stand::LED_CLOSE_BY && !IsCrowded(own, true))
                holds = std::min(holds, DrawsClearAt(own, request_.CounterWidth - PAINTED_RIMS_SPREAD));
        }
        return holds;
    }

    // Whether a neighbour's rim stands within a counter's width of the icon's at this layout's zoom. A part that
    // reads as its own only so holds until the places draw apart that far on the screen (see `Run`).
    // `throughStep`, also as far as the places draw apart before the next layout; within `width`, where that is wider.
    bool IsCrowded(const Icon& own, bool throughStep = false, double width = 0) const {
        const double room = std::max(request_.CounterWidth, width);
        return room_.AnyIconNear({own.Centre, own.Centre}, own.Radius + room, [&](const Icon& icon) {
            const double apart = DistanceBetween(icon.Centre, own.Centre) * (throughStep ? 1 + stretchShare_ : 1);
            return icon.Owner != own.Owner && apart - icon.Radius - own.Radius + CROWDING_MARGIN < room;
        });
    }

    // How far the view may zoom in, as a factor of this layout's spread, before the place crowds less: first where the
    // layout no longer reckons it crowded, then where no neighbour's rim stands within a counter's width of its own.
    double CrowdedUntil(const Icon& own) const {
        const double width = request_.CounterWidth;
        return std::min(DrawsClearAt(own, width - CROWDING_MARGIN), DrawsClearAt(own, width));
    }

    double DrawsClearAt(const Icon& own, double room) const {
        double stretch = 0;
        room_.ForIconsNear({own.Centre, own.Centre}, own.Radius + room, [&](const Icon& icon) {
            const double distance = DistanceBetween(icon.Centre, own.Centre);
            if (icon.Owner != own.Owner && distance > 0)
                stretch = std::max(stretch, (room + icon.Radius + own.Radius) / distance);
        });
        return stretch > 1 + 1e-6 ? stretch : INFINITY;
    }

    const LayoutRequest& request_;
    double detail_;
    Distance distance_;
    double stretchShare_;
    // The rooms of the names of the places that gave way.
    struct Withheld {
        int Place;
        QRectF Box;
    };
    std::vector<Withheld> withheld_;
    std::vector<Claim> claims_;
    std::vector<double> iconScales_;
    std::vector<Icon> icons_;
    TakenRoom room_;
    std::vector<MarkerLayout> layouts_;
    std::vector<Held> held_;
    // Of each place whose name must be drawn: whether it crowds at this layout's zoom, and all through its step.
    std::vector<std::array<bool, 2>> crowded_;
    std::vector<std::shared_ptr<Choices>> choices_;  // Of each claim, made as it is first asked.
};

PlaceRank RankOf(const LocationMarker& marker, const MarkerFocus& focus) {
    return {.Selected = &marker == focus.Selected,
            .Ordered = std::ranges::find(focus.Ordered, &marker) != focus.Ordered.end(),
            .Mandatory = marker.IsMandatory(),
            .Objective = marker.IsObjective(),
            .Major = marker.IsMajor(),
            .Prominence = marker.Prominence(),
            .Men = marker.Men(),
            .AtFront = marker.IsAtFront(),
            .KnownForces = marker.HasKnownForces()};
}

}  // namespace

double DetailScale(double spread) {
    return std::clamp(std::pow(spread / FULL_DETAIL_SPREAD, DETAIL_EXPONENT), LEAST_DETAIL, GREATEST_DETAIL);
}

// Where a name that must be drawn finds no spot among the icons from far off, the places around it that show
// nothing the player needs give way to it, as on an atlas; once it has its spot, those that do not stand in its way
// are drawn after all.
LayoutResult LayOut(const LayoutRequest& request) {
    Planner first{request, std::vector<bool>(request.Places.size(), false)};
    LayoutResult laid = first.Run();
    const std::vector<int> unnamed = first.Unnamed();
    const std::vector<bool> yielding = first.MayGiveWay(unnamed);
    if (std::ranges::none_of(yielding, std::identity{})) return laid;
    Planner second{request, yielding, true};
    const LayoutResult ahead = second.Run();
    const std::vector<bool> inTheWay = second.YieldersInTheWay(yielding);
    if (std::ranges::none_of(inTheWay, std::identity{})) return laid;
    return Planner{WithNamesFound(request, unnamed, ahead), inTheWay}.Run();
}

LayoutResult LayOutMarkers(std::span<LocationMarker* const> markers, double spread, double detailSpread,
                           double pixelsPerUnit, bool showNames, const MarkerFocus& focus,
                           std::span<const MarkerLayout> last) {
    LayoutRequest request{.Arrows = focus.Arrows,
                          .Spread = spread,
                          .DetailSpread = detailSpread,
                          .ShowNames = showNames,
                          .CounterWidth = LocationMarker::CounterWidth(),
                          .PixelsPerUnit = pixelsPerUnit};
    for (int i = 0; i < Count(markers); ++i) {
        const LocationMarker& marker = *markers[size_t(i)];
        request.Places.push_back({.Position = marker.Position(),
                                  .IconDiameter = marker.IconDiameter(),
                                  .IconInk = marker.ShapeOfIcon(pixelsPerUnit),
                                  .Name = marker.ShapeOfName(pixelsPerUnit),
                                  .Row = marker.ShapeOfRow(pixelsPerUnit),
                                  .Rank = RankOf(marker, focus),
                                  .Last = i < Count(last) ? last[size_t(i)] : MarkerLayout{.IconScale = 0}});
    }
    LayoutResult result = LayOut(request);
    for (int i = 0; i < Count(markers); ++i)
        markers[size_t(i)]->SetLayout(result.Layouts[size_t(i)], request.Places[size_t(i)].Name,
                                      request.Places[size_t(i)].Row, request.Places[size_t(i)].IconInk);
    return result;
}

int MarkerAt(std::span<LocationMarker* const> markers, QPointF position, double spread) {
    enum Hit { ON_ICON, ON_PART, NEAR, MISSED };
    std::pair best{MISSED, 0.0};
    int found = -1;
    for (int i = 0; i < Count(markers); ++i) {
        const MarkerLayout layout = markers[i]->Placed();
        const QPointF offset = (position - markers[i]->Position()) * spread;
        const double distance = QLineF{{}, offset}.length();
        Hit hit = distance <= FINGER_REACH ? NEAR : MISSED;
        if (layout.Forces.contains(offset) || layout.Name.contains(offset)) hit = ON_PART;
        if (distance <= markers[i]->IconDiameter() * layout.IconScale / 2) hit = ON_ICON;
        if (std::pair{hit, distance} < best) {
            best = {hit, distance};
            found = i;
        }
    }
    return found;
}

}  // namespace varnholt
