// The largest campaign's map in its part of a window of 1920 x 1080.
// usage: xvfb-run -s '-screen 0 1920x1080x24' build/release/map_benchmark

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <ctime>

#include <benchmark/benchmark.h>

#include "../window_benchmark.h"
#include "data/tables.h"
#include "mapview/map_view.h"
#include "mapview/marker_layout.h"
#include "platform/scene/scene_view.h"
#include "turn/setup.h"

namespace varnholt {
namespace {

constexpr QSize WINDOW{1920, 1080};
constexpr int FRAMES = 200;

// The same deal of the campaign's forces at every run, so that two builds lay out and draw the same map: from one deal
// to another, a layout from far off costs up to a third more or less.
constexpr uint64_t DEAL = 1;

struct EastAsia {
    explicit EastAsia(Pacing pacing = Pacing::ByHand) : Shared{Environment{.Dice = Random{DEAL}, .Time = pacing}} {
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
    Scene& MapScene() { return *Map.MapScene(); }
    // Interface units to one map unit, as the map lays its markers out for.
    double Spread() { return MapScene().PixelsPerUnit() / Shared.Layout.Unit(); }

    Services Shared;
    GameLogic Game{BuiltInTables(), Shared.Dice, {.Campaign = "EastAsia1975"}};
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
        asia.Shared.Frames.Step();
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

// The markers are laid out anew at the steps of the zoom, with the icons' size and the parts shown of the step.
double SteppedDown(double spread) {
    return std::exp2(std::floor(std::log2(spread) * LAYOUTS_PER_DOUBLING) / LAYOUTS_PER_DOUBLING);
}

std::vector<LocationMarker*> MarkersOf(Scene& scene) {
    std::vector<LocationMarker*> markers;
    for (Node* node : scene.Root().Children()) {
        if (auto* marker = dynamic_cast<LocationMarker*>(node)) markers.push_back(marker);
    }
    return markers;
}

// One layout of every place from farthest off, where the most of them crowd: again where the last one stood, or,
// as after a notch of the wheel out to there, after a layout a notch nearer.
void LayOutFromFarthest(benchmark::State& state) {
    EastAsia asia;
    emit asia.MapScene().Wheeled(-40, {480, 540});
    asia.Shared.Frames.Step();
    const std::vector<LocationMarker*> markers = MarkersOf(asia.MapScene());
    const double farthest = asia.Spread();
    const double nearer = farthest * std::exp2(1 / LAYOUTS_PER_DOUBLING);
    const bool names = asia.Shared.Settings.ShowLabels;
    const double unit = asia.Shared.Layout.Unit();
    std::vector<MarkerLayout> last = LayOutMarkers(markers, farthest, SteppedDown(farthest), unit, names, {}).Layouts;
    for (auto _ : state) {
        if (state.range() != 0) {
            state.PauseTiming();
            last.clear();
            for (const MarkerLayout& layout :
                 LayOutMarkers(markers, nearer, SteppedDown(nearer), unit, names, {}).Layouts)
                last.push_back(Stretched(layout, farthest / nearer));
            state.ResumeTiming();
        }
        last = LayOutMarkers(markers, farthest, SteppedDown(farthest), unit, names, {}, last).Layouts;
    }
}

void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// From a notch of the wheel over the map to the window's frame that shows it, with the game's own frame loop: out to
// the farthest zoom from a notch nearer, or in from the farthest. Between notches the map comes to rest.
void WheelNotchAtFarthest(benchmark::State& state) {
    EastAsia asia{Pacing::Clock};
    const QPointF pointer{480, 540};
    const auto wheel = [&](double notches) {
        QWheelEvent event{pointer,
                          asia.Window.mapToGlobal(pointer),
                          {},
                          QPoint{0, int(notches * 120)},
                          Qt::NoButton,
                          {},
                          Qt::NoScrollPhase,
                          false};
        QCoreApplication::sendEvent(&asia.Window, &event);
    };
    bool shown = false;
    double before = 0;
    QObject::connect(&asia.Window, &QQuickWindow::frameSwapped,
                     [&] { shown = asia.MapScene().CameraSize() != before; });
    const int notch = int(state.range());
    for (auto _ : state) {
        state.PauseTiming();
        wheel(-40);
        Wait(500);
        if (notch < 0) wheel(1);
        Wait(500);
        before = asia.MapScene().CameraSize();
        shown = false;
        state.ResumeTiming();
        wheel(notch);
        QElapsedTimer waited;
        waited.start();
        while (!shown && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        if (!shown) state.SkipWithError("no frame showed the notch");
    }
}

void RefreshAfterCapture(benchmark::State& state) {
    EastAsia asia;
    EachFrame(state, asia, [&](int frame) {
        asia.Seoul().SetTeam(SIDES[frame % 2]);
        asia.Map.UpdateUnitIcons(asia.Game, ALLIED, 0);
    });
}

void Send(QWindow& window, QEvent::Type type, QPointF pixel) {
    const bool held = type != QEvent::MouseButtonRelease;
    QMouseEvent event{type, pixel, window.mapToGlobal(pixel), Qt::LeftButton, held ? Qt::LeftButton : Qt::NoButton, {}};
    QCoreApplication::sendEvent(&window, &event);
}

// A drag of five seconds in circles, the mouse reporting a move every 5 ms, with the game's own frame loop and
// drawing. The processor time against the clock is the share of a core.
void DragFiveSeconds(benchmark::State& state) {
    EastAsia asia{Pacing::Clock};
    asia.Map.CentreOn(asia.Seoul(), static_cast<double>(state.range()));
    const QPointF centre{480, 540};
    for (auto _ : state) {
        Send(asia.Window, QEvent::MouseButtonPress, centre);
        const std::clock_t processor = std::clock();
        QElapsedTimer clock;
        clock.start();
        for (int move = 1; clock.elapsed() < 5000; ++move) {
            Send(asia.Window, QEvent::MouseMove, centre + QPointF{std::cos(move / 40.0), std::sin(move / 40.0)} * 200);
            QEventLoop loop;
            QTimer::singleShot(5, Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
        }
        const double seconds = static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC;
        state.counters["core %"] = 100 * seconds / (static_cast<double>(clock.elapsed()) / 1000);
        Send(asia.Window, QEvent::MouseButtonRelease, centre);
    }
}

// The processor time of one second of waiting, without and with a selected place.
void WaitASecond(benchmark::State& state) {
    EastAsia asia{Pacing::Clock};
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
BENCHMARK(LayOutFromFarthest)->Arg(0)->Arg(1)->Iterations(20)->Apply(InMilliseconds);
BENCHMARK(WheelNotchAtFarthest)->Arg(-1)->Arg(1)->Iterations(10)->Apply(InMilliseconds);
BENCHMARK(RefreshAfterCapture)->Iterations(10)->Apply(InMilliseconds);
BENCHMARK(DragFiveSeconds)->Arg(2)->Arg(8)->Arg(40)->Iterations(1)->Apply(InMilliseconds);
BENCHMARK(WaitASecond)->Arg(0)->Arg(1)->Iterations(2)->Apply(InMilliseconds);

}  // namespace
}  // namespace varnholt

int main(int argc, char* argv[]) {
    return varnholt::RunWindowBenchmarks(argc, argv);
}
