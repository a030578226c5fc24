#pragma once

#include <QLineF>
#include <QRectF>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <vector>

#include "mapview/layout_plan.h"
#include "mapview/layout_priority.h"
#include "mapview/layout_reading.h"
#include "mapview/layout_room.h"
#include "mapview/layout_spots.h"
#include "mapview/map_look.h"

// The planner of one layout of the map's names and rows of counters. The parts take their turns in the order of their
// need (see `ClaimsInOrder`): each keeps its spot of the last layout or takes the cheapest that is free; where a part
// that must be drawn finds none, the parts in its way make room; last, each moves to a better spot that others' moves
// have freed. What it asks of every spot that a part tries is written here, where each of its files sees it.
namespace varnholt::planning {

// A part that must be drawn tries so many of its spots that others stand in, having them make way: from far off,
// where a name may be set off at many lengths, lesser parts stand in dozens of them.
constexpr int MAKE_WAY_SPOTS = 40;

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
inline double RadiusOf(const PlaceToLay& place, double iconScale) {
    return place.IconInk.RadiusAt(place.IconDiameter * iconScale);
}

class Planner {
public:
    // `givenWay`: the places that show nothing, having given way to a greater name.
    // `ahead`: only the parts that come before the armies, to see where the names that must be drawn would stand.
    Planner(const LayoutRequest& request, const std::vector<bool>& givenWay, Judging judging, bool ahead = false);

    LayoutResult Run();

    // The places whose names must be drawn and found no spot.
    std::vector<int> Unnamed() const;

    // The places drawn now that may give way to those names.
    std::vector<bool> MayGiveWay(const std::vector<int>& unnamed) const;

    // Of the places that gave way, those whose icon would stand in the way of a name that must be drawn where it
    // stands now: the others may as well be drawn. Every such name is asked, as each may have taken another spot
    // where the places gave way.
    std::vector<bool> YieldersInTheWay(const std::vector<bool>& gaveWay) const;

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
        // What a clear spot costs for them is told only once the spot is free: most spots that a part looks at, as
        // it makes way, are held by others.
        bool Costed = false;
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
    // place moved to where it had not lately stood, as some of them stand beside that row (see `ChoicesOf`).
    struct Choices {
        // `memory`: where what is told of the spots is kept, as the spots are (see `spotMemory_`).
        Choices(SpotList spots, const QRectF& row, std::pmr::memory_resource* memory)
            : Spots{std::move(spots)}, Row{row}, Footings{memory}, Blockers{memory}, Open{memory} {}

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
        std::pmr::vector<Footing> Footings;  // By the spots' places in the order.
        std::pmr::vector<Blocker> Blockers;  // So too.
        // The spots among the first `Walked` that the icons and the arrows were not seen to refuse, in their order:
        // those that they leave free, and those not yet asked of them, as parts stood there (see `Price`).
        std::pmr::vector<size_t> Open;
        size_t Walked = 0;
    };

    // Asked of every spot that a part tries, from each of the planner's files: written here, where the compiler folds
    // them into their callers, as the map is laid out anew at every step of the zoom.

    static size_t Slot(PartKind kind) { return kind == PartKind::NAME ? 0 : 1; }
    static bool IsLastResort(const Spot& spot) {
        return spot.How == Stand::OVER_COUNTERS || spot.How == Stand::LED_CLOSE_BY;
    }
    static bool IsLed(const Spot& spot) { return spot.How == Stand::LED || spot.How == Stand::LED_CLOSE_BY; }

    static bool SameBox(const QRectF& a, const QRectF& b) {
        return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
    }

    // Whether the part comes after the claim in the table's order, the order in which the claims are held: a lesser
    // part, which makes way for the claim and never takes the room that the claim needed.
    static bool ComesAfter(const Claim& part, const Claim& claim) { return &part > &claim; }
    // The name of the focus or of a place that a side must take, which the map names at every zoom: the greater parts
    // in its way may also move among the lesser ones for it (see `MoveAmongLesser`).
    static bool NamedAtEveryZoom(const Claim& claim) {
        return claim.Kind == PartKind::NAME && claim.Wanted && claim.Rank <= Tier::MANDATORY;
    }

    bool IsPlaced(const Claim& claim) const { return held_[size_t(claim.Place)].Room[Slot(claim.Kind)] >= 0; }

    static bool IconsRefused(const Choices& choices, size_t at) {
        return at < choices.Footings.size() && choices.Footings[at].Asked && !choices.Footings[at].Clear;
    }

    // What the spot `at` down the order of the part's `choices` costs the reader, or nothing where the part may not
    // stand there (see `PriceInFull`). Most spots that a part tries again were refused by the icons, or by a part that
    // still stands where it stood: those are told here, where the searches that go down the spots see it.
    // `cleared`: the parts that `InTheWayOf` found in the way of the spot have been lifted, as they make way for the
    // part. The room kept about the spot, and the leaders that cross it, are not searched again: it found every part
    // held there, each the one part that its claim holds. What the spot's own leader meets is, as it is asked there
    // of the letters alone.
    std::optional<double> Price(const Claim& claim, Choices& choices, size_t at, bool anew = false,
                                bool cleared = false) const {
        if (IconsRefused(choices, at)) return {};
        return PriceOpen(claim, choices, at, *choices.Spots.At(at), anew, cleared);
    }
    // The same of an open spot, `spot`, which the icons were not seen to refuse (see `ForOpenSpots`).
    std::optional<double> PriceOpen(const Claim& claim, Choices& choices, size_t at, const Spot& spot, bool anew,
                                    bool cleared = false) const {
        if (at < choices.Blockers.size() && StillInTheWay(claim, spot, choices.Blockers[at], anew)) return {};
        return PriceInFull(claim, choices, at, anew, cleared);
    }
    std::optional<double> PriceCleared(const Claim& claim, Choices& choices, size_t at) const {
        return Price(claim, choices, at, false, true);
    }

    // Whether the part that stood in the way of the spot when it was last priced still does: it is held still, the
    // spot is asked for the same room, and where the spot's leader met it, it is not the place's own row now.
    bool StillInTheWay(const Claim& claim, const Spot& spot, const Blocker& blocker, bool anew) const {
        return blocker.Part >= 0 && room_.IsHeld(blocker.Part) && (blocker.Anew == anew || !spot.Kept) &&
               (!blocker.ByLeader || !OwnRow(claim.Place).contains(room_.Part(blocker.Part).Box));
    }

    // How far below its letters a name is painted at the spot's scale.
    double DescentOf(const Claim& claim, const Spot& spot) const {
        return claim.Kind == PartKind::NAME ? PlaceOf(claim).Name.DescentAt(spot.Scale) : 0;
    }

    int RoomHeld(const Claim& claim) const { return held_[size_t(claim.Place)].Room[Slot(claim.Kind)]; }

    const Spot& HeldAt(const Claim& claim) const { return held_[size_t(claim.Place)].At[Slot(claim.Kind)]; }

    const PlaceToLay& PlaceOf(const Claim& claim) const { return request_.Places[size_t(claim.Place)]; }

    SearchMemory* MemoryOf(const Claim& claim) const { return &memories_[size_t(claim.Place)][Slot(claim.Kind)]; }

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

    // Made once a layout: the claims in their order, the icons at their scales, and each part's spots.

    static std::vector<Claim> ClaimsOf(const LayoutRequest& request, const Distance& distance,
                                       const std::vector<bool>& givenWay, bool ahead);
    static std::vector<double> ScalesOf(double detail, std::vector<double> shares);
    static std::vector<Icon> IconsOf(const LayoutRequest& request, const std::vector<double>& scales);
    static std::vector<Icon> Drawn(const std::vector<Icon>& icons);
    Seeking SeekingOf(const Claim& claim) const;
    bool IconsLeave(const Claim& claim, const Spot& spot) const;
    SpotList SpotsOf(const Claim& claim, std::pmr::memory_resource* memory) const;
    // `thread`: which of the threads that make spots asks (see `spotMemory_`).
    std::shared_ptr<Choices> ChoicesOf(const Claim& claim, size_t thread = 0);
    QRectF RowOnPlace(int place) const;

    // The parts' turns: what stood well in the last layout stays, and every other part takes the cheapest of its spots
    // that is free.

    void JudgeFirstSpots();

    void Keep(const Claim& claim);
    std::optional<size_t> FocusSetOff(const Claim& claim, Choices& choices) const;
    bool Shrinks(const Claim& claim, const Spot& spot) const;
    bool Place(const Claim& claim, Choices& choices, const Search& search = {});
    std::optional<size_t> Cheapest(const Claim& claim, Choices& choices, const Search& search) const;

    // Goes down the part's spots that the icons and the arrows were not seen to refuse, in their order, while
    // `visit(at, spot)` asks for more, and up to the first spot that the search wants no spot from on (`past(spot)`),
    // which is told before the icons are asked of it: as the spots come cheapest first and the spots of last resort
    // last, that one stands past all that the search may take. `askIcons`: only those that the icons leave free, else
    // also those not yet asked of them, which the visit asks in its turn (see `Price`). As neither the icons nor the
    // arrows move within a layout, a spot that they refuse is asked of them once: a part that finds no room tries its
    // spots again and again as others move. Passing over the refused changes no search, for the same reason; and so
    // those found refused since they were walked leave the open spots as the walk passes them, and those refused
    // before, as most are that the judges asked of the icons (see `JudgeFirstSpots`), never join them.
    template <class Past, class Visit>
    void ForOpenSpots(const Claim& claim, Choices& choices, bool askIcons, const Past& past, const Visit& visit) const {
        auto& open = choices.Open;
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
            if (IconsRefused(choices, at) || (askIcons && !FootingOf(claim, choices, at).Clear)) continue;
            choices.Open.push_back(at);
            if (!visit(at, *spot)) return;
        }
    }

    bool TakesItsSpot(const Claim& claim, Choices& choices);

    // Once all have had their turns, each part moves to a better spot that others' moves have freed.

    void ImproveAll();
    bool IsFreed(const Claim& claim);
    bool WouldMoveTo(const Claim& claim, Choices& choices, size_t at) const;
    static bool TurnsAsItGrows(const Claim& claim, const Spot& now);
    static bool GoesBackTo(const Spot& last, const Spot& now);
    static double BetterBelow(const Spot& now);
    bool Improve(const Claim& claim);
    bool MakeWayOnceSettled(const Claim& claim, Choices& choices);
    bool IsAt(const Claim& claim, const Spot& spot) const;
    std::vector<Spot> GrownFrom(const Claim& claim, const Spot& now) const;
    std::vector<Spot> GrownFromEitherEdge(const Claim& claim, const Spot& now, const std::vector<Spot>& grown) const;
    bool Grow(const Claim& claim, Choices& choices, const std::vector<Spot>& grown, const Search& search);

    // Where a part finds no free spot, the parts in its way make room for it, or all stays as it was.

    bool MakeWay(const Claim& claim, Choices& choices);
    bool LesserMakeWay(const Claim& claim, Choices& choices, double below = INFINITY);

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
            const Movers movers = InTheWayOf(claim, spot);
            if (movers.empty() || !std::ranges::all_of(movers, mayMove)) return true;
            if (tried >= MAKE_WAY_SPOTS && !std::ranges::all_of(movers, lesser)) return true;
            ++tried;
            done = made(at, movers);
            return !done;
        });
        return done;
    }

    // The parts in the way of a spot, which would make way for a part there: a few, asked hundreds of times a layout.
    using Movers = QVarLengthArray<const Claim*, 8>;
    Movers InTheWayOf(const Claim& claim, const Spot& spot) const;

    // A part lifted to make way, and where it stood, so that all can come back as it was.
    struct LiftedPart {
        const Claim* Part;
        Spot Before;
        int Room;
    };
    // A few parts make way at a time, and are lifted hundreds of times a layout: they stand off the heap.
    using Lifted = QVarLengthArray<LiftedPart, 8>;

    void LiftInto(Lifted& lifted, const Claim& part);
    void PutBack(Lifted& lifted, qsizetype from);

    // How far a part lifted to make way for another may go, each rung tried in turn where the one before finds no
    // spot.
    enum class Rung {
        AS_GOOD,       // A spot as good as its own (see `AsGoodAs`).
        ANY,           // Any other spot but its last resort.
        AMONG_LESSER,  // A spot that only parts coming after the claim hold, which make way for it as for the claim.
        LAST_RESORT,   // Its spot of last resort.
        LEFT_OUT,      // None: it is left out, and tries again in its own turn.
    };

    static std::span<const Rung> LadderOf(const Claim& mover, const Claim& claim);
    bool GoesDown(const Claim& claim, const Claim& mover, Choices& spots, const Spot& was, Rung rung, Lifted& lifted);
    bool MoveFor(const Claim& claim, Choices& choices, size_t at, Movers movers);
    bool MoveAmongLesser(const Claim& claim, const Claim& greater, Choices& spots, Lifted& lifted);

    // Whether a part may stand at a spot, and what the spot costs the reader; a part taking its room and giving it
    // back.

    bool ReadsAsOwnAt(const Claim& claim, const Spot& spot, const QRectF& onMap) const;
    bool ReadsAsOwnAt(const TakenRoom& room, const Claim& claim, const Spot& spot, const QRectF& onMap) const;
    bool StandsIn(const TakenRoom& room, const Claim& claim, const Spot& spot) const;
    std::optional<double> PriceInFull(const Claim& claim, Choices& choices, size_t at, bool anew, bool cleared) const;
    std::optional<double> PriceOf(const Claim& claim, const Spot& spot, const Footing& footing, bool anew) const;
    std::optional<double> CostOf(const Claim& claim, const Spot& spot, const QRectF& ink, const Footing& footing) const;
    Blocker InTheWay(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const;
    Blocker LeaderInTheWay(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew,
                           bool cleared = false) const;
    QRectF KeptApart(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const;
    QRectF KeptFromLeaders(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const;
    int PartInTheWay(const Claim& claim, const Spot& spot, const QRectF& ink, bool anew) const;
    Footing FootingOf(const Claim& claim, Choices& choices, size_t at, bool costed = false) const;
    Footing FootingAt(const Claim& claim, const Spot& spot, bool costed = true) const;
    void Cost(const Claim& claim, const Spot& spot, Footing& footing) const;
    double LeaderNearnessCost(const Claim& claim, const Spot& spot, const QRectF& onMap, const QRectF& ink) const;
    struct NameRoom {
        QRectF Ink;
        QRectF Kept;  // What of the room about its letters other names keep out of.
    };
    std::vector<NameRoom> NameRoomsBeside(int place) const;
    void WithholdInTurn();
    bool IsWithheld(const Claim& claim, const QRectF& ink) const;
    Reading LedReading(const Claim& claim, const Spot& spot) const;
    bool ReadsAsOwn(const TakenRoom& room, const Claim& claim, const Spot& spot, const QRectF& ink) const;
    double NearnessCost(const Claim& claim, const QRectF& ink) const;
    void Take(const Claim& claim, const Spot& spot, int again = -1);
    void Lift(const Claim& claim);
    QLineF LeaderTo(const Claim& claim, const Spot& spot) const;

    // How long the layout holds as the view zooms in, and where a place crowds its neighbours.

    double HoldsUntil() const;
    bool IsCrowded(const Icon& own, bool throughStep = false, double width = 0) const;
    double CrowdedUntil(const Icon& own) const;
    double DrawsClearAt(const Icon& own, double room) const;

    const LayoutRequest& request_;
    Judging judging_;
    double detail_;
    Distance distance_;
    double stretchShare_;
    // Where the names of the places that gave way would have stood, and the rooms of greater names that these keep
    // out (see `WithholdInTurn`).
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
    // Where the parts' spots are made, and what is told of them kept, by the thread that makes them: the layout's own
    // first, then each judge's. From far off the parts' spots are made and judged on many threads at once, which would
    // else take turns at the one heap. Nothing in it is given back before the layout is done.
    std::vector<std::unique_ptr<std::pmr::memory_resource>> spotMemory_;
    // Of each claim, made as it is first asked: for where its place's row stands now, first, and for where it stood
    // last before (see `ChoicesOf`).
    using ChoicesByRow = std::array<std::shared_ptr<Choices>, 3>;
    std::vector<ChoicesByRow> choices_;
    // Of each place's name and row, as the searches of the room write it: it changes no answer.
    mutable std::vector<std::array<SearchMemory, 2>> memories_;
};

}  // namespace varnholt::planning
