#include "mapview/layouts_ahead.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "mapview/marker_layout.h"

namespace varnholt {

// One layout asked for ahead. Its request never changes, and both threads read it; the rest is guarded by the lock.
struct LayoutsAhead::Ahead {
    enum State { WAITING, MAKING, MADE, DROPPED };

    explicit Ahead(LayoutRequest request) : Request{std::move(request)} {}

    const LayoutRequest Request;
    std::mutex Lock;
    std::condition_variable Done;
    State Now = WAITING;
    LayoutResult Result;
};

LayoutsAhead::LayoutsAhead() {
    // Two layouts are asked for at a time, a step nearer and a step farther off; the two asked for before, no longer
    // wanted, may still be being made.
    pool_.setMaxThreadCount(4);
}

LayoutsAhead::~LayoutsAhead() {
    DropWaiting();
    pool_.waitForDone();
}

void LayoutsAhead::Begin(std::vector<LayoutRequest> requests) {
    DropWaiting();
    for (LayoutRequest& request : requests) {
        auto ahead = std::make_shared<Ahead>(std::move(request));
        ahead_.push_back(ahead);
        // Handed over under its lock, which the thread takes first: so it is plainly made before it is read, even to
        // a checker of threads that cannot see into the pool's own locks.
        const std::lock_guard handing{ahead->Lock};
        pool_.start([ahead] {
            {
                const std::lock_guard lock{ahead->Lock};
                if (ahead->Now == Ahead::DROPPED) return;
                ahead->Now = Ahead::MAKING;
            }
            LayoutResult result = LayOut(ahead->Request, Judging::ON_ITS_THREAD);
            const std::lock_guard lock{ahead->Lock};
            ahead->Result = std::move(result);
            ahead->Now = Ahead::MADE;
            ahead->Done.notify_all();
        });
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
