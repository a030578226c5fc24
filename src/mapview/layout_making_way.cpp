#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "mapview/layout_planner.h"

// Where a part finds no free spot, the parts in its way make room: each goes down a ladder of the spots that it may
// take instead, and where one finds none, all stands as it was.
namespace varnholt::planning {

// Where a part found no free spot, the parts that stand in one of its spots make way: a lesser part finds another
// spot, or is left out where it may be; a greater part must find another spot; the focus never moves but for its
// own place's row. Else all stays as it was.
bool Planner::MakeWay(const Claim& claim, Choices& choices) {
    const auto mayMove = [&](const Claim* mover) { return mover->Rank != Tier::FOCUS || mover->Place == claim.Place; };
    return MadeWayAtASpot(claim, choices, mayMove,
                          [&](size_t at, const Movers& movers) { return MoveFor(claim, choices, at, movers); });
}

// The same where only parts that come after it stand in the way of a spot, and cost less than `below`: the lesser
// parts make way for it, and no greater part moves.
bool Planner::LesserMakeWay(const Claim& claim, Choices& choices, double below) {
    const auto lesser = [&](const Claim* mover) { return ComesAfter(*mover, claim) && mover->Rank != Tier::FOCUS; };
    const auto made = [&](size_t at, const Movers& movers) { return MoveFor(claim, choices, at, movers); };
    return MadeWayAtASpot(claim, choices, lesser, made, below);
}

// The parts that stand in the way of the part at the spot, which would make way for it there: those that keep it
// from the spot as it is priced, and no others, lest a part that leaves room enough be moved, and fail to move.
Planner::Movers Planner::InTheWayOf(const Claim& claim, const Spot& spot) const {
    const QRectF held = Ink(claim, spot, OnMap(claim, spot));
    const QLineF leader = IsLed(spot) ? LeaderTo(claim, spot) : QLineF{};
    Movers parts;
    for (const int number : room_.PartsInTheWay(PartAt(claim, KeptFromLeaders(claim, spot, held, false)),
                                                KeptApart(claim, spot, held, false), leader, OwnRow(claim.Place))) {
        const HeldPart& part = room_.Part(number);
        parts.push_back(&claims_[size_t(held_[size_t(part.Owner)].Claim[Slot(part.Kind)])]);
    }
    return parts;
}

void Planner::LiftInto(Lifted& lifted, const Claim& part) {
    lifted.push_back({&part, HeldAt(part), RoomHeld(part)});
    Lift(part);
}

// The parts lifted from the `from`th on stand again where they stood, and are no longer of the `lifted`.
void Planner::PutBack(Lifted& lifted, qsizetype from) {
    for (qsizetype i = from; i < lifted.size(); ++i) Lift(*lifted[i].Part);
    for (qsizetype i = from; i < lifted.size(); ++i) Take(*lifted[i].Part, lifted[i].Before, lifted[i].Room);
    lifted.resize(from);
}

// The rungs that the `mover`, lifted to make way for the `claim`, may go down.
// - A greater part moves to a spot as good as its own (see `AsGoodAs`). Only where the lesser part must be drawn
//   does it go farther, to any other spot, as a part that may be left out is not worth turning a greater one about
//   its icon; and where the lesser part is the name of the focus or of a place that a side must take, to a spot
//   that only parts coming after it hold (see `MoveAmongLesser`).
// - A place's own name, moving for its row, may go anywhere, and take its last resort; but its row, which came
//   first, never shrinks for its name. Where it need not be drawn and came after its row, it may be left out, as the
//   armies come before the names of lesser places.
// - A lesser part finds another spot, or is left out.
std::span<const Planner::Rung> Planner::LadderOf(const Claim& mover, const Claim& claim) {
    static constexpr Rung OWN_NAME[] = {Rung::ANY, Rung::LAST_RESORT, Rung::LEFT_OUT};
    static constexpr Rung LESSER[] = {Rung::ANY, Rung::LEFT_OUT};
    static constexpr Rung GREATER[] = {Rung::AS_GOOD, Rung::ANY, Rung::AMONG_LESSER};
    const bool before = ComesAfter(claim, mover);
    if (mover.Place == claim.Place && mover.Kind == PartKind::NAME)
        return std::span{OWN_NAME}.first(!before && !mover.Wanted ? 3 : 2);
    if (!before) return LESSER;
    if (!claim.Wanted || mover.Place == claim.Place) return std::span{GREATER}.first(1);
    return std::span{GREATER}.first(NamedAtEveryZoom(claim) ? 3 : 2);
}

// Whether the `mover`, lifted from the spot where it `was` to make way for the `claim`, finds one of its `spots`
// on the rung, or may be left out there.
bool Planner::GoesDown(const Claim& claim, const Claim& mover, Choices& spots, const Spot& was, Rung rung,
                       Lifted& lifted) {
    switch (rung) {
        case Rung::AS_GOOD: return Place(mover, spots, {.Below = AsGoodAs(was)});
        case Rung::ANY: return Place(mover, spots);
        case Rung::AMONG_LESSER: return MoveAmongLesser(claim, mover, spots, lifted);
        case Rung::LAST_RESORT: return Place(mover, spots, {.LastResort = true});
        case Rung::LEFT_OUT: return true;
    }
    return false;
}

// `at`: the spot that the part takes, down the order of its `choices`. The parts in its way are lifted, and each goes
// down its ladder (see `LadderOf`) until it finds a spot; where one finds none, all stands as it was.
bool Planner::MoveFor(const Claim& claim, Choices& choices, size_t at, Movers movers) {
    std::ranges::sort(movers);
    Lifted lifted;
    for (const Claim* mover : movers) LiftInto(lifted, *mover);
    const auto goes = [&](const Claim& mover, const Spot& was) {
        const std::shared_ptr<Choices> spots = ChoicesOf(mover);
        return std::ranges::any_of(LadderOf(mover, claim),
                                   [&](Rung rung) { return GoesDown(claim, mover, *spots, was, rung, lifted); });
    };
    if (PriceCleared(claim, choices, at)) {
        Take(claim, *choices.Spots.At(at));
        bool moved = true;
        // Those that make way for a greater part join the lifted as it moves, and move in their turn.
        for (qsizetype i = 0; i < lifted.size() && moved; ++i) moved = goes(*lifted[i].Part, Spot{lifted[i].Before});
        if (moved) return true;
        Lift(claim);
    }
    PutBack(lifted, 0);
    return false;
}

// Takes a spot of the greater part, moving for the `claim`, where only parts that come after the claim stand:
// they make way for it as they would for the claim, which could not otherwise be drawn while a lesser part kept
// the greater one's room. They join the `lifted`, to move in their turn or come back with the rest.
bool Planner::MoveAmongLesser(const Claim& claim, const Claim& greater, Choices& spots, Lifted& lifted) {
    const auto after = [&](const Claim* part) { return ComesAfter(*part, claim); };
    return MadeWayAtASpot(greater, spots, after, [&](size_t at, const Movers& lesser) {
        const qsizetype from = lifted.size();
        for (const Claim* part : lesser) LiftInto(lifted, *part);
        if (PriceCleared(greater, spots, at)) {
            Take(greater, *spots.Spots.At(at));
            return true;
        }
        PutBack(lifted, from);
        return false;
    });
}

}  // namespace varnholt::planning
