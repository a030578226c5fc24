// Whole replays in a window of 1920 x 1080, every frame stepped and drawn. At 30 frames a second a frame has 33 ms.
// The counters are processor time, which other work on the machine disturbs less than it does the clock.
// usage: xvfb-run -s '-screen 0 1920x1080x24' build/release/replay_benchmark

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

void Watch(benchmark::State& state, void (*stage)(StagedBattle&)) {
    Services services{{.Time = Pacing::ByHand, .Output = AudioOutput::None}};
    GameWindow window{services.Layout};
    auto& display = window.ShowScreen<ActionDisplay>(QmlFile("MapView", "BattleReplay"), services);
    window.resize(1920, 1080);
    window.show();
    while (!window.isExposed()) QCoreApplication::processEvents();

    StagedBattle battle;
    stage(battle);
    std::vector<double> frames;
    for (auto _ : state) {
        // In the game the first frame comes a frame after the start, and the pool of threads works in the meantime.
        const std::clock_t starting = std::clock();
        display.Play(battle.Report, battle.Place, battle.Game.DateStatic);
        QThread::msleep(static_cast<unsigned long>(1000 * FrameLoop::FRAME_SECONDS));
        state.counters["start ms"] = MillisecondsSince(starting);
        while (display.IsPlaying()) {
            const std::clock_t start = std::clock();
            services.Frames.Step();
            DrawNow(window);
            frames.push_back(MillisecondsSince(start));
        }
    }
    Report(state, std::move(frames));
}

void StageNuclearStrike(StagedBattle& battle) {
    battle.Troops(AXIS, ROLE_DEFENDING, 40000, 100, 200, 70);
    battle.Aircraft(ALLIED, "B-52D Stratofortress", ROLE_NUCLEARSTRIKE);
}

BENCHMARK_CAPTURE(Watch, HugeBattle, StageHugeBattle)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Watch, NuclearStrike, StageNuclearStrike)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace varnholt

int main(int argc, char* argv[]) {
    return varnholt::RunWindowBenchmarks(argc, argv);
}
