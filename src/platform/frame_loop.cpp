#include "platform/frame_loop.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/numbers.h"

namespace varnholt {
namespace {

// After a stall, such as the resolving of a turn, animations go on from where they were instead of leaping ahead.
constexpr double LONGEST_FRAME = 0.1;
// Timers count whole milliseconds and may ring that much early.
constexpr double TIMER_TOLERANCE = 0.001;

}  // namespace

FrameLoop::FrameLoop(Pacing pacing) : pacing_{pacing} {
    clock_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { Wake(); });
}

double FrameLoop::Now() const {
    return pacing_ == Pacing::Clock ? clock_.nsecsElapsed() / 1e9 : steppedTime_;
}

bool FrameLoop::IsTicking() const {
    return std::ranges::any_of(tickers_, [](const Ticker* ticker) { return ticker != nullptr; });
}

void FrameLoop::After(float seconds, const QObject* owner, std::function<void()> call) {
    // Never due at once: a call that queues itself again must not hold up the frame for ever.
    calls_.emplace(Now() + std::max<double>(2 * TIMER_TOLERANCE, seconds), Call{owner, std::move(call)});
    SetAlarm();
}

void FrameLoop::Add(Ticker& ticker) {
    if (!IsTicking()) lastFrame_ = Now();
    tickers_.push_back(&ticker);
    SetAlarm();
}

void FrameLoop::Remove(Ticker& ticker) {
    std::ranges::replace(tickers_, &ticker, nullptr);
}

void FrameLoop::Step(float seconds) {
    steppedTime_ += seconds;
    Tick(seconds);
    RunDueCalls();
}

void FrameLoop::Wake() {
    const double now = Now();
    if (now + TIMER_TOLERANCE >= lastFrame_ + FRAME_SECONDS) {
        Tick(static_cast<float>(std::min(now - std::exchange(lastFrame_, now), LONGEST_FRAME)));
    }
    RunDueCalls();
    SetAlarm();
}

void FrameLoop::Tick(float seconds) {
    // A ticker started during this frame begins with the next.
    // NOLINTNEXTLINE(modernize-loop-convert): starting one may move the list.
    for (size_t i = 0, count = tickers_.size(); i < count; ++i) {
        if (tickers_[i]) tickers_[i]->work_(seconds);
    }
    std::erase(tickers_, nullptr);
}

void FrameLoop::RunDueCalls() {
    const double limit = Now() + TIMER_TOLERANCE;
    while (!calls_.empty() && calls_.begin()->first <= limit) {
        const Call call = std::move(calls_.extract(calls_.begin()).mapped());
        if (call.Owner) call.Run();
    }
}

void FrameLoop::SetAlarm() {
    if (pacing_ == Pacing::ByHand || IsIdle()) return alarm_.stop();
    double due = IsTicking() ? lastFrame_ + FRAME_SECONDS : std::numeric_limits<double>::max();
    if (!calls_.empty()) due = std::min(due, calls_.begin()->first);
    alarm_.start(std::max(RoundToInt((due - Now()) * 1000), 0));
}

void Ticker::Start() {
    if (!std::exchange(running_, true)) loop_.Add(*this);
}

void Ticker::Stop() {
    if (std::exchange(running_, false)) loop_.Remove(*this);
}

}  // namespace varnholt
