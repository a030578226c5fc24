#include "mapview/layout_planner.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "base/numbers.h"
#include "mapview/marker_layout.h"
#include "mapview/spot_memory.h"

// The planner's turns. It makes ready the claims, the icons at their scales and each part's spots; what stood well in
// the last layout stays, and every other part, the most needed first, takes the cheapest of its spots that is free or
// has the parts in its way make room. Last, how long the layout holds as the view zooms in.
namespace varnholt::planning {

namespace {

// From this spread on, every row of counters is wanted, and none is set off with a leader.
constexpr double ALL_FORCES_SPREAD = 36;
// Seen from farther off than this, question marks and village names would only bury the map.
constexpr double MINOR_DETAIL_SPREAD = 22;

// Between two steps of the zoom the places draw apart by up to this factor.
const double STEP_STRETCH = std::exp2(1 / LAYOUTS_PER_DOUBLING);
// And they are painted to the whole pixel, so that on the screen two neighbours' rims may stand a little farther apart
// than the layout reckons, by about this much at the sizes that the map draws.
constexpr double PAINTED_RIMS_SPREAD = 1;
// The threads that judge the parts' spots, a pool of the layouts' own, so that the painting of the map's ground never
// waits for them, nor they for it.
QThreadPool& Judges() {
    struct Pool : QThreadPool {
        Pool() { setMaxThreadCount(std::max(QThread::idealThreadCount() - 1, 1)); }
    };
    static Pool pool;
    return pool;
}

// Asks `judge(i, thread)` of every `i` below `count`, on this thread and on as many of the judges as are free: each
// takes the next that no other has, so that one slow to judge holds up none of the rest. `thread`: which of them asks,
// from 0 up to the judges' number, each its own.
template <class Judge>
void OnFreeThreads(size_t count, const Judge& judge) {
    std::atomic<size_t> next{0};
    std::atomic<size_t> threads{0};
    std::mutex lock;
    std::condition_variable done;
    int running = 0;
    const auto work = [&] {
        const size_t thread = threads++;
        for (size_t i = next++; i < count; i = next++) judge(i, thread);
    };
    QThreadPool& judges = Judges();
    for (int helper = 0; helper < judges.maxThreadCount() && size_t(helper + 1) < count; ++helper) {
        // Each judge is started under the lock, which it takes first: so the planner is plainly made before a judge
        // reads it, even to a checker of threads that cannot see into the pool's own locks.
        const std::lock_guard counting{lock};
        if (!judges.tryStart([&] {
                { const std::lock_guard begun{lock}; }
                work();
                const std::lock_guard finished{lock};
                --running;
                done.notify_all();
            }))
            break;
        ++running;
    }
    work();
    std::unique_lock waiting{lock};
    done.wait(waiting, [&] { return running == 0; });
}

Distance DistanceAt(double detailSpread) {
    return {.CloseBy = detailSpread >= ALL_FORCES_SPREAD, .MinorDetail = detailSpread >= MINOR_DETAIL_SPREAD};
}

}  // namespace

Planner::Planner(const LayoutRequest& request, const std::vector<bool>& givenWay, Judging judging, bool ahead)
    : request_{request},
      judging_{judging},
      detail_{DetailScale(request.DetailSpread)},
      distance_{DistanceAt(request.DetailSpread)},
      stretchShare_{std::max(request.DetailSpread * STEP_STRETCH / request.Spread - 1, 0.0)},
      claims_{ClaimsOf(request, distance_, givenWay, ahead)},
      iconScales_{ScalesOf(detail_, IconShares(request, detail_, distance_, claims_, givenWay))},
      icons_{IconsOf(request, iconScales_)},
      room_{Drawn(icons_), 1 + stretchShare_},
      layouts_(request.Places.size(), MarkerLayout{.IconScale = detail_}),
      held_(request.Places.size()),
      memories_(request.Places.size()) {
    // One for the layout's own thread, and one for each judge.
    const int makers = 1 + (judging == Judging::ON_FREE_THREADS ? Judges().maxThreadCount() : 0);
    for (int i = 0; i < makers; ++i) spotMemory_.push_back(std::make_unique<SpotMemory>());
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
    for (int i = 0; i < Count(request.Places); ++i) {
        if (!givenWay[size_t(i)]) continue;
        for (const NameRoom& room : NameRoomsBeside(i)) withheld_.push_back({i, room.Kept});
    }
    if (!withheld_.empty()) WithholdInTurn();
}

LayoutResult Planner::Run() {
    if (judging_ == Judging::ON_FREE_THREADS) JudgeFirstSpots();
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

// What the icons and the arrows say of a part's spots hangs on no other part, and so is asked of all the parts at once,
// before they take their turns: from far off, it is most of a layout's work. Each part's spots are made and judged
// down to as many that the icons leave clear as a part that makes way tries; the turns go on from there as they would
// have, asking the rest as they come to them. A part that must be drawn and cannot keep its spot of the last layout
// among the icons, or had none, also has the rest of its spots made here, though not judged: it is the one that goes
// down them to its last resorts as it finds no room or makes way, and from far off its spots set off farthest, each
// tried against the icons as it is made, would else be much of its turn on the layout's own thread.
void Planner::JudgeFirstSpots() {
    OnFreeThreads(claims_.size(), [&](size_t i, size_t thread) {
        const Claim& claim = claims_[i];
        const std::shared_ptr<Choices> choices = ChoicesOf(claim, thread);
        int clear = 0;
        size_t at = 0;
        for (; clear < MAKE_WAY_SPOTS && choices->Spots.At(at); ++at)
            clear += FootingOf(claim, *choices, at, true).Clear;
        if (!claim.Wanted) return;
        const std::optional<size_t> last = choices->Spots.Last();
        if (last && FootingOf(claim, *choices, *last).Clear) return;
        while (choices->Spots.At(at)) ++at;
    });
}

std::vector<int> Planner::Unnamed() const {
    std::vector<int> unnamed;
    for (const Claim& claim : claims_)
        if (claim.Kind == PartKind::NAME && claim.Wanted && !IsPlaced(claim)) unnamed.push_back(claim.Place);
    return unnamed;
}

std::vector<bool> Planner::MayGiveWay(const std::vector<int>& unnamed) const {
    std::vector<bool> yielding(request_.Places.size(), false);
    for (const int place : unnamed) {
        for (const int other : MayGiveWayTo(request_, distance_, place))
            yielding[size_t(other)] = yielding[size_t(other)] || icons_[size_t(other)].Radius > 0;
    }
    return yielding;
}

std::vector<bool> Planner::YieldersInTheWay(const std::vector<bool>& gaveWay) const {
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

std::vector<Claim> Planner::ClaimsOf(const LayoutRequest& request, const Distance& distance,
                                     const std::vector<bool>& givenWay, bool ahead) {
    std::vector<Claim> claims = ClaimsInOrder(request, distance, givenWay);
    if (ahead) std::erase_if(claims, [](const Claim& claim) { return claim.Rank > Tier::NOTABLE; });
    return claims;
}

// Each place's icon is drawn at its share of its size at this zoom, and not at all at none.
std::vector<double> Planner::ScalesOf(double detail, std::vector<double> shares) {
    for (double& share : shares) share *= detail;
    return shares;
}

// Each place's icon at its scale, to its rim as painted, and of no size where it is not drawn.
std::vector<Icon> Planner::IconsOf(const LayoutRequest& request, const std::vector<double>& scales) {
    std::vector<Icon> icons;
    for (int i = 0; i < Count(request.Places); ++i) {
        const PlaceToLay& place = request.Places[size_t(i)];
        icons.push_back({place.Position * request.Spread, RadiusOf(place, scales[size_t(i)]), i});
    }
    return icons;
}

// An icon that is not drawn takes no room.
std::vector<Icon> Planner::Drawn(const std::vector<Icon>& icons) {
    std::vector<Icon> drawn;
    std::ranges::copy_if(icons, std::back_inserter(drawn), [](const Icon& icon) { return icon.Radius > 0; });
    return drawn;
}

Seeking Planner::SeekingOf(const Claim& claim) const {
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
bool Planner::IconsLeave(const Claim& claim, const Spot& spot) const {
    const bool mayStand =
        spot.How != Stand::OVER_COUNTERS || IsCrowded(icons_[size_t(claim.Place)], false, spot.Box.width());
    return mayStand && !room_.CoversIcons(Ink(claim, spot, OnMap(claim, spot)), claim.Kind, claim.Place,
                                          (*MemoryOf(claim))[SearchMemory::UNDER_PART]);
}

SpotList Planner::SpotsOf(const Claim& claim, std::pmr::memory_resource* memory) const {
    if (claim.Kind == PartKind::ROW) return RowSpots(PlaceOf(claim).Row, SeekingOf(claim), memory);
    return NameSpots(PlaceOf(claim).Name, SeekingOf(claim), layouts_[size_t(claim.Place)].Forces, memory);
}

// Shared with whoever asks, so that a part going down its spots keeps to those it began with though its row
// moves meanwhile. A row that moves to make way mostly comes back to where it stood, and its name to the spots that
// it had beside it there, as they were asked.
std::shared_ptr<Planner::Choices> Planner::ChoicesOf(const Claim& claim, size_t thread) {
    ChoicesByRow& made = choices_[size_t(&claim - claims_.data())];
    const QRectF row = claim.Kind == PartKind::NAME ? RowOnPlace(claim.Place) : QRectF{};
    const auto there =
        std::ranges::find_if(made, [&](const auto& choices) { return choices && SameBox(choices->Row, row); });
    if (there != made.end()) {
        std::rotate(made.begin(), there, there + 1);
        return made.front();
    }
    std::pmr::memory_resource* memory = spotMemory_.at(thread).get();
    auto fresh = std::allocate_shared<Choices>(std::pmr::polymorphic_allocator<Choices>{memory}, SpotsOf(claim, memory),
                                               row, memory);
    if (made.front()) fresh->TakeUnmoved(*made.front());
    std::rotate(made.begin(), made.end() - 1, made.end());
    made.front() = std::move(fresh);
    return made.front();
}

// The place's row where it stands over its icon, which its name may stand beside.
QRectF Planner::RowOnPlace(int place) const {
    const QRectF& row = layouts_[size_t(place)].Forces;
    return !row.isNull() && row.contains(QPointF{0, 0}) ? row : QRectF{};
}

// A part keeps its spot of the last layout where that is still free; whether a better one has come free is
// asked once every part that stood well stands again (see `Improve`).
// A row that must be drawn smaller, as the icons shrink farther off, changes all the same: it does not keep its
// spot ahead of the greater parts, but takes it in its turn, or goes back to it once all have their spots where a
// part that stood there at its turn has since made way (see `Improve`).
void Planner::Keep(const Claim& claim) {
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
std::optional<size_t> Planner::FocusSetOff(const Claim& claim, Choices& choices) const {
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
bool Planner::Shrinks(const Claim& claim, const Spot& spot) const {
    const MarkerLayout& last = PlaceOf(claim).Last;
    return spot.Scale < (claim.Kind == PartKind::NAME ? last.NameScale : last.ForcesScale);
}

// Takes the cheapest spot that is free among those that the search may take.
bool Planner::Place(const Claim& claim, Choices& choices, const Search& search) {
    const std::optional<size_t> best = Cheapest(claim, choices, search);
    if (best) Take(claim, *choices.Spots.At(*best));
    return best.has_value();
}

// Where down the order of its spots the part stands cheapest.
std::optional<size_t> Planner::Cheapest(const Claim& claim, Choices& choices, const Search& search) const {
    std::optional<std::pair<double, size_t>> best;
    // The spots of last resort come after all others; and what a spot costs beyond its own price is never below 0.
    const auto past = [&](const Spot& spot) {
        return spot.Cost >= search.Below || (IsLastResort(spot) && !search.LastResort) ||
               (best && spot.Cost >= best->first);
    };
    ForOpenSpots(claim, choices, false, past, [&](size_t at, const Spot& spot) {
        if (!search.Turns && !KeepsSide(spot)) return true;
        const std::optional<double> cost = PriceOpen(claim, choices, at, spot, search.Anew);
        if (cost && (!best || *cost < best->first)) best = {*cost, at};
        return true;
    });
    if (!best) return std::nullopt;
    return best->second;
}

// A name in its turn takes the cheapest of its spots that is free or that only lesser parts hold, which make way
// for it, unless the cheapest free one keeps its side of its icon. The lesser parts keep their spots of the last
// layout ahead of their turn only so that the map keeps still: a name sent round its icon or far off for their
// sake reads worse, and takes the room of its neighbours' names in turn. Where none is free, it so tries the spots
// that only lesser parts hold before any greater part is asked to move (see `MakeWay`). A row turns about its
// icon as it grows, and takes what is free.
bool Planner::TakesItsSpot(const Claim& claim, Choices& choices) {
    const std::optional<size_t> free = Cheapest(claim, choices, {});
    const Spot* freeSpot = free ? choices.Spots.At(*free) : nullptr;
    if (!freeSpot || !KeepsSide(*freeSpot)) {
        if (LesserMakeWay(claim, choices, free ? *Price(claim, choices, *free) : INFINITY)) return true;
    }
    if (freeSpot) Take(claim, *freeSpot);
    return freeSpot != nullptr;
}

// A row that must be drawn is left out only while its place crowds, and a part set off where its place crowds,
// which may stand nearer a neighbour, only until a little before the screen, which paints the rims to the pixel,
// shows them a counter's width apart.
double Planner::HoldsUntil() const {
    double holds = INFINITY;
    for (const Claim& claim : claims_) {
        const Icon& own = icons_[size_t(claim.Place)];
        if (!IsPlaced(claim) && claim.Wanted && claim.Kind == PartKind::ROW) holds = std::min(holds, CrowdedUntil(own));
        if (IsPlaced(claim) && HeldAt(claim).How == Stand::LED_CLOSE_BY && !IsCrowded(own, true))
            holds = std::min(holds, DrawsClearAt(own, request_.CounterWidth - PAINTED_RIMS_SPREAD));
    }
    return holds;
}

// Whether a neighbour's rim stands within a counter's width of the icon's at this layout's zoom. A part that
// reads as its own only so holds until the places draw apart that far on the screen (see `Run`).
// `throughStep`, also as far as the places draw apart before the next layout; within `width`, where that is wider.
bool Planner::IsCrowded(const Icon& own, bool throughStep, double width) const {
    const double room = std::max(request_.CounterWidth, width);
    return room_.AnyIconNear({own.Centre, own.Centre}, own.Radius + room, [&](const Icon& icon) {
        const double apart = DistanceBetween(icon.Centre, own.Centre) * (throughStep ? 1 + stretchShare_ : 1);
        return icon.Owner != own.Owner && apart - icon.Radius - own.Radius + CROWDING_MARGIN < room;
    });
}

// How far the view may zoom in, as a factor of this layout's spread, before the place crowds less: first where the
// layout no longer reckons it crowded, then where no neighbour's rim stands within a counter's width of its own.
double Planner::CrowdedUntil(const Icon& own) const {
    const double width = request_.CounterWidth;
    return std::min(DrawsClearAt(own, width - CROWDING_MARGIN), DrawsClearAt(own, width));
}

double Planner::DrawsClearAt(const Icon& own, double room) const {
    double stretch = 0;
    room_.ForIconsNear({own.Centre, own.Centre}, own.Radius + room, [&](const Icon& icon) {
        const double distance = DistanceBetween(icon.Centre, own.Centre);
        if (icon.Owner != own.Owner && distance > 0)
            stretch = std::max(stretch, (room + icon.Radius + own.Radius) / distance);
    });
    return stretch > 1 + 1e-6 ? stretch : INFINITY;
}

}  // namespace varnholt::planning
