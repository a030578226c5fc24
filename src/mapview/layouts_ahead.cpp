#include "mapview/layouts_ahead.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "mapview/marker_layout.h"

namespace varnholt {

// One layout asked for ahead. Its request never changes, and both threads read it; the rest is guarded by the lock.
struct LayoutsAhead::Ahead {
    enum State { WAITING, MAKING, MADE, DROPPED };

    Ahead(LayoutRequest request, State now) : Request{std::move(request)}, Now{now} {}

    const LayoutRequest Request;
    std::mutex Lock;
    std::condition_variable Done;
    State Now;
    LayoutResult Result;
    // The step beyond this one, to be laid out from it once it is made; and that layout, once begun.
    std::optional<ZoomStep> Beyond;
    std::shared_ptr<Ahead> Next;
};

LayoutRequest StepOn(LayoutRequest laidOut, std::span<const MarkerLayout> layouts, ZoomStep step) {
    laidOut.Spread = step.Spread;
    laidOut.DetailSpread = step.DetailSpread;
    for (size_t i = 0; i < laidOut.Places.size(); ++i) laidOut.Places[i].Last = layouts[i];
    return laidOut;
}

LayoutsAhead::LayoutsAhead() {
    // Two layouts are asked for at a time, a step nearer and a step farther off, and the one beyond; those asked for
    // before, no longer wanted, may still be being made.
    pool_.setMaxThreadCount(4);
}

LayoutsAhead::~LayoutsAhead() {
    DropWaiting();
    pool_.waitForDone();
}

void LayoutsAhead::Begin(std::vector<LayoutRequest> requests, std::optional<ZoomStep> beyond) {
    DropWaiting();
    for (size_t i = 0; i < requests.size(); ++i) {
        const bool first = i == 0;
        if (first && beyond_ && beyond_->Request == requests[i]) {
            ahead_.push_back(std::move(beyond_));
            if (beyond) GoBeyond(ahead_.back(), *beyond);
            continue;
        }
        auto ahead = std::make_shared<Ahead>(std::move(requests[i]), Ahead::WAITING);
        if (first) ahead->Beyond = beyond;
        ahead_.push_back(ahead);
        // Handed over under its lock, which the thread takes first: so it is plainly made before it is read, even to
        // a checker of threads that cannot see into the pool's own locks.
        const std::lock_guard handing{ahead->Lock};
        pool_.start([this, ahead] {
            {
                const std::lock_guard lock{ahead->Lock};
                if (ahead->Now == Ahead::DROPPED) return;
                ahead->Now = Ahead::MAKING;
                ++begun_;
            }
            Make(ahead);
        });
    }
    beyond_.reset();
}

// The step beyond a layout begun before: laid out once that one is made, or at once where it already is.
void LayoutsAhead::GoBeyond(const std::shared_ptr<Ahead>& ahead, ZoomStep step) {
    std::shared_ptr<Ahead> next;
    {
        const std::lock_guard lock{ahead->Lock};
        if (ahead->Now != Ahead::MADE) {
            ahead->Beyond = step;
            return;
        }
        next = BeginBeyond(*ahead, ahead->Result, step);
    }
    const std::lock_guard handing{next->Lock};
    pool_.start([this, next] { Make(next); });
}

// The step beyond the layout, from its `result`: begun at once, and never dropped. Under the layout's lock.
std::shared_ptr<LayoutsAhead::Ahead> LayoutsAhead::BeginBeyond(Ahead& ahead, const LayoutResult& result,
                                                               ZoomStep step) {
    ahead.Next = std::make_shared<Ahead>(StepOn(ahead.Request, result.Layouts, step), Ahead::MAKING);
    ++begun_;
    return ahead.Next;
}

// The layout begun, and then each step beyond asked for meanwhile, which is never dropped once begun.
void LayoutsAhead::Make(std::shared_ptr<Ahead> ahead) {
    // Handed over under its lock, as in `Begin`.
    { const std::lock_guard begun{ahead->Lock}; }
    while (ahead) {
        LayoutResult result = LayOut(ahead->Request, Judging::ON_ITS_THREAD);
        std::shared_ptr<Ahead> next;
        {
            const std::lock_guard lock{ahead->Lock};
            if (ahead->Beyond) next = BeginBeyond(*ahead, result, *ahead->Beyond);
            ahead->Result = std::move(result);
            ahead->Now = Ahead::MADE;
            ahead->Done.notify_all();
        }
        ahead = std::move(next);
    }
}

std::optional<LayoutResult> LayoutsAhead::Take(const LayoutRequest& request) {
    // Those asked for ahead differ most often in their zoom alone, which is told at a glance.
    const auto asked = std::ranges::find_if(ahead_, [&](const std::shared_ptr<Ahead>& ahead) {
        const std::lock_guard lock{ahead->Lock};
        return ahead->Now != Ahead::DROPPED && ahead->Request.Spread == request.Spread &&
               ahead->Request.DetailSpread == request.DetailSpread && ahead->Request == request;
    });
    if (asked == ahead_.end()) {
        DropWaiting();
        return std::nullopt;
    }
    const std::shared_ptr<Ahead> ahead = *asked;
    DropWaiting();
    std::unique_lock lock{ahead->Lock};
    // Not yet begun, as the threads beside are still making layouts no longer wanted: laid out here at once, rather
    // than after them.
    if (ahead->Now == Ahead::DROPPED) {
        lock.unlock();
        return LayOut(request);
    }
    ahead->Done.wait(lock, [&] { return ahead->Now == Ahead::MADE; });
    beyond_ = ahead->Next;
    return std::move(ahead->Result);
}

// Those being made go on to the end, and are let go of; those not yet begun never are.
void LayoutsAhead::DropWaiting() {
    for (const std::shared_ptr<Ahead>& ahead : ahead_) {
        const std::lock_guard lock{ahead->Lock};
        if (ahead->Now == Ahead::WAITING) ahead->Now = Ahead::DROPPED;
    }
    ahead_.clear();
}

}  // namespace varnholt
