// Whole replays in a window of 1920 x 1080, every frame stepped and drawn. At 30 frames a second a frame has 33 ms.
// The counters are processor time, which other work on the machine disturbs less than it does the clock.
// usage: xvfb-run -s '-screen 0 1920x1080x24' build/release/replay_benchmark

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <ctime>
#include <numeric>

#include <benchmark/benchmark.h>

#include "../window_benchmark.h"
#include "mapview/replay/action_display.h"
#include "mapview/replay/staged_battle.h"
#include "platform/game_window.h"
#include "platform/services.h"

namespace varnholt {
namespace {

double MillisecondsSince(std::clock_t start) {
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void Report(benchmark::State& state, std::vector<double> frames) {
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["first ms"] = frames.front();
    frames.erase(frames.begin());
    std::ranges::sort(frames);
    state.counters["mean ms"] = std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size());
    state.counters["95% ms"] = frames[frames.size() * 95 / 100];
    state.counters["worst ms"] = frames.back();
}

// The replay alone in the game's window, with a battle staged.
struct ReplayWindow {
    ReplayWindow(Pacing pacing, void (*stage)(StagedBattle&))
        : services{{.Time = pacing, .Output = AudioOutput::None}} {
        window.resize(1920, 1080);
        window.show();
        while (!window.isExposed()) QCoreApplication::processEvents();
        stage(battle);
    }

    void Play() { display.Play(battle.Report, battle.Place, battle.Game.DateStatic); }

    Services services;
    GameWindow window{services.Layout};
    ActionDisplay& display = window.ShowScreen<ActionDisplay>(QmlFile("MapView", "BattleReplay"), services);
    StagedBattle battle;
};

void Watch(benchmark::State& state, void (*stage)(StagedBattle&)) {
    ReplayWindow replay{Pacing::ByHand, stage};
    ActionDisplay& display = replay.display;
    std::vector<double> frames;
    for (auto _ : state) {
        // The first frame waits for the pictures that the pool of threads makes meanwhile, as it does in the game.
        const std::clock_t starting = std::clock();
        replay.Play();
        QThread::msleep(static_cast<unsigned long>(1000 * FrameLoop::FRAME_SECONDS));
        state.counters["start ms"] = MillisecondsSince(starting);
        while (display.IsPlaying()) {
            const std::clock_t start = std::clock();
            replay.services.Frames.Step();
            DrawNow(replay.window);
            frames.push_back(MillisecondsSince(start));
        }
    }
    Report(state, std::move(frames));
}

// As the game starts a replay on a click: the window draws its frames when it likes, the frame loop runs by the clock,
// and the time runs until the window has shown the battle. The processor time counts every thread.
void FromTheClick(benchmark::State& state, void (*stage)(StagedBattle&)) {
    ReplayWindow replay{Pacing::Clock, stage};
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const std::clock_t starting = std::clock();
        QElapsedTimer clock;
        clock.start();
        replay.Play();
        QEventLoop loop;
        const auto* view = replay.window.contentItem()->findChild<QQuickItem*>("battle");
        QObject::connect(&replay.window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (view->isVisible()) loop.quit();
        });
        loop.exec();
        state.counters["to frame ms"] = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        state.counters["processor ms"] = MillisecondsSince(starting);
        replay.display.SkipActionDisplay();
        QCoreApplication::processEvents();
    }
}

void StageNuclearStrike(StagedBattle& battle) {
    battle.Troops(AXIS, ROLE_DEFENDING, 40000, 100, 200, 70);
    battle.Aircraft(ALLIED, "B-52D Stratofortress", ROLE_NUCLEARSTRIKE);
}

BENCHMARK_CAPTURE(Watch, HugeBattle, StageHugeBattle)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Watch, NuclearStrike, StageNuclearStrike)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FromTheClick, HugeBattle, StageHugeBattle)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace varnholt

int main(int argc, char* argv[]) {
    return varnholt::RunWindowBenchmarks(argc, argv);
}
