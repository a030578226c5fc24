// The largest campaign's map in its part of a window of 1920 x 1080.
// usage: xvfb-run -s '-screen 0 1920x1080x24' build/release/map_benchmark

#include <QEventLoop>
#include <cmath>

#include <benchmark/benchmark.h>

#include "../window_benchmark.h"
#include "data/tables.h"
#include "mapview/map_view.h"
#include "platform/scene/scene_view.h"
#include "turn/setup.h"

namespace varnholt {
namespace {

constexpr QSize WINDOW{1920, 1080};
constexpr int FRAMES = 200;

struct EastAsia {
    EastAsia() {
        Shared.Layout.SetScreen(WINDOW);
        SetUpNewGame(Game, Theatre{AssetFolder()});
        Map.Rebuild();
        Map.UpdateUnitIcons(Game, ALLIED, 0);
        Window.resize(WINDOW);
        View.setSize(Shared.Layout.MapViewport().size());
        View.SetScene(Map.MapScene());
        Window.show();
        while (!Window.isExposed()) QCoreApplication::processEvents();
    }

    void Draw() { DrawNow(Window); }
    Location& Seoul() { return *Game.lman.GetLocation("Seoul"); }

    Services Shared{Environment{}};
    GameLogic Game{BuiltInTables(), Shared.Dice, {.Campaign = "EastAsia1950"}};
    MapView Map{Shared, Game};
    QQuickWindow Window;
    SceneView View{Window.contentItem()};
};

void EachFrame(benchmark::State& state, EastAsia& asia, const std::function<void(int)>& act) {
    asia.Draw();
    asia.Map.MapScene()->Sharpen();
    int frame = 0;
    for (auto _ : state) {
        act(frame++);
        asia.Draw();
    }
    ReportPeakMemory(state);
}

void OpenMap(benchmark::State& state) {
    for (auto _ : state) EastAsia{}.Draw();
}

// A wide circle, so that new tiles keep coming into view.
void PanMap(benchmark::State& state) {
    EastAsia asia;
    asia.Map.CentreOn(asia.Seoul(), static_cast<double>(state.range()));
    EachFrame(state, asia, [&](int frame) {
        emit asia.Map.MapScene()->Dragged({}, QPointF{std::cos(frame / 30.0), -std::sin(frame / 30.0)} * 25);
    });
}

void ZoomMap(benchmark::State& state) {
    EastAsia asia;
    asia.Map.CentreOn(asia.Seoul());
    EachFrame(state, asia, [&](int frame) {
        emit asia.Map.MapScene()->Wheeled(frame / 50 % 2 == 0 ? -0.3 : 0.3, {480, 540});
    });
}

void RefreshAfterCapture(benchmark::State& state) {
    EastAsia asia;
    EachFrame(state, asia, [&](int frame) {
        asia.Seoul().SetTeam(SIDES[frame % 2]);
        asia.Map.UpdateUnitIcons(asia.Game, ALLIED, 0);
    });
}

// The processor time of one second of waiting, without and with a selected place.
void WaitASecond(benchmark::State& state) {
    EastAsia asia;
    asia.Map.CentreOn(asia.Seoul(), 8);
    if (state.range() != 0) asia.Map.SetHighlight(&asia.Seoul());
    const auto wait = [] {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::seconds{1}, &loop, &QEventLoop::quit);
        loop.exec();
    };
    wait();
    for (auto _ : state) wait();
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK(OpenMap)->Iterations(3)->Apply(InMilliseconds);
BENCHMARK(PanMap)->Arg(2)->Arg(8)->Arg(16)->Arg(40)->Iterations(FRAMES)->Apply(InMilliseconds);
BENCHMARK(ZoomMap)->Iterations(FRAMES)->Apply(InMilliseconds);
BENCHMARK(RefreshAfterCapture)->Iterations(10)->Apply(InMilliseconds);
BENCHMARK(WaitASecond)->Arg(0)->Arg(1)->Iterations(2)->Apply(InMilliseconds);

}  // namespace
}  // namespace varnholt

int main(int argc, char* argv[]) {
    return varnholt::RunWindowBenchmarks(argc, argv);
}
