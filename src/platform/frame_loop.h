#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

namespace varnholt {

class Ticker;

enum class Pacing { Clock, ByHand };

// The game's heartbeat: 30 frames a second while a Ticker runs, and no work at all otherwise.
class FrameLoop {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 30;

    explicit FrameLoop(Pacing pacing = Pacing::Clock);

    // The call is dropped if its owner is destroyed first.
    void After(float seconds, const QObject* owner, std::function<void()> call);
    // Waits long enough for what has just been changed on the screen to be drawn.
    void NextFrame(const QObject* owner, std::function<void()> call) { After(FRAME_SECONDS, owner, std::move(call)); }

    // One frame of a loop that is paced by hand.
    void Step(float seconds = FRAME_SECONDS);

    bool IsTicking() const;
    bool IsIdle() const { return !IsTicking() && calls_.empty(); }

private:
    friend class Ticker;

    struct Call {
        QPointer<const QObject> Owner;
        std::function<void()> Run;
    };

    void Add(Ticker& ticker);
    void Remove(Ticker& ticker);
    double Now() const;
    void Wake();
    void Tick(float seconds);
    void RunDueCalls();
    void SetAlarm();

    Pacing pacing_;
    QElapsedTimer clock_;
    QTimer alarm_;
    double steppedTime_ = 0;
    double lastFrame_ = 0;
    std::vector<Ticker*> tickers_;       // one that stops leaves a null until the frame is over
    std::multimap<double, Call> calls_;  // by the time they fall due
};

// Per-frame work: while it runs, it is called every frame with the seconds since the last one.
// Stop it whenever nothing moves, so that the loop can sleep.
class Ticker {
public:
    Ticker(FrameLoop& loop, std::function<void(float)> work) : loop_{loop}, work_{std::move(work)} {}
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;
    ~Ticker() { Stop(); }

    void Start();
    void Stop();
    bool IsRunning() const { return running_; }

private:
    friend class FrameLoop;

    FrameLoop& loop_;
    std::function<void(float)> work_;
    bool running_ = false;
};

}  // namespace varnholt
