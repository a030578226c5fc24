// The 2D scene under a load heavier than any map, filling a window of 1920 x 1080.
// usage: xvfb-run -s '-screen 0 1920x1080x24' build/release/scene_benchmark

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cmath>

#include <benchmark/benchmark.h>

#include "../window_benchmark.h"
#include "base/random.h"
#include "platform/folders.h"
#include "platform/scene/line.h"
#include "platform/scene/particles.h"
#include "platform/scene/scene_view.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"

namespace varnholt {
namespace {

// Draws a synthetic map of tiles, a translucent overlay and 400 crowded markers, and times each
// redraw as one thing changes. Stage builds the whole scene and shows the window before any timing
// starts. A benchmark then hands Measure a callback, which gets the frame's number and alters the
// camera, a node or the particles just before that frame is drawn. Motion follows the frame's
// number or a fixed step rather than the clock, so a slow machine draws the same frames as a fast
// one.
constexpr int MARKER_COLUMNS = 25;
constexpr int MARKER_ROWS = 16;
constexpr int TILES_A_SIDE = 12;
constexpr double TILE_UNITS = 5;
constexpr double FARTHEST_ZOOM = 8;

class Stage {
public:
    Stage() {
        window_.resize(1920, 1080);
        view_.setSize(window_.size());
        view_.SetScene(&scene_);
        scene_.SetCamera({}, FARTHEST_ZOOM);
        AddBaseMap();
        for (int i = 0; i < MARKER_COLUMNS * MARKER_ROWS; ++i) AddMarker(i);
        // Qt Quick draws only an exposed window, and the event that exposes it arrives through the
        // event loop, hence the wait.
        window_.show();
        while (!window_.isExposed()) QCoreApplication::processEvents();
    }

    Scene& World() { return scene_; }

    void Measure(benchmark::State& state, const std::function<void(int)>& change) {
        int frame = 0;
        for (auto _ : state) {
            change(frame++);
            // Sending the update request directly draws the frame within the timed iteration,
            // instead of leaving it to a later turn of the event loop.
            QEvent draw{QEvent::UpdateRequest};
            QCoreApplication::sendEvent(&window_, &draw);
            QCoreApplication::processEvents();
        }
        ReportPeakMemory(state);
    }

private:
    void AddBaseMap() {
        QImage picture{512, 512, QImage::Format_RGB32};
        picture.fill(Qt::darkGreen);
        // Each tile is saved under a name of its own, so the sprites refer to 144 files although
        // the picture is the same.
        for (int i = 0; i < TILES_A_SIDE * TILES_A_SIDE; ++i) {
            const QString file = tiles_.filePath(QString::number(i) + ".jpg");
            picture.save(file);
            // Centres the grid on the origin: tile 0 is cell (-6, -6) at (-30, -30), and tile 143
            // is cell (5, 5) at (25, 25).
            const QPoint cell(i % TILES_A_SIDE - TILES_A_SIDE / 2, i / TILES_A_SIDE - TILES_A_SIDE / 2);
            scene_.Root().Add<Sprite>(file, QSizeF{TILE_UNITS, TILE_UNITS}).SetPosition(QPointF{cell} * TILE_UNITS);
        }
        QImage shading{256, 256, QImage::Format_ARGB32};
        shading.fill(QColor{200, 0, 0, 50});
        auto& frontline = scene_.Root().Add<Texture>();
        frontline.SetImage(shading);
        // Twelve tiles of 5 units make 60, so the overlay is as large as the base map and is
        // blended over it.
        frontline.SetSize({60, 60});
    }

    // A marker has 15 children: two lines, ten sprites and three texts. All 400 together add 6000
    // nodes below the root's own children.
    void AddMarker(int index) {
        Node& marker = scene_.Root().Add();
        // Index 0 lands at (-12, -7.5) and index 399 at (12, 7.5), so the markers lie evenly about
        // the origin.
        const int column = index % MARKER_COLUMNS - MARKER_COLUMNS / 2;
        const int row = index / MARKER_COLUMNS;
        marker.SetPosition(QPointF(column, row - 7.5));
        marker.SetOrder(2);
        for (int road = 0; road < 2; ++road) {
            const QPolygonF points{{QPointF{}, QPointF{dice_.Real(-1, 1), dice_.Real(-1, 1)}}};
            marker.Add<Line>(points, Stroke{Qt::gray, 0.04}).SetOrder(-1);
        }
        for (int i = 0; i < 10; ++i) {
            auto& symbol = marker.Add<Sprite>(dice_.Pick(symbols_).filePath(), QSizeF{0.35, 0.35});
            symbol.SetPosition({dice_.Real(-0.3f, 0.3f), dice_.Real(-0.3f, 0.3f)});
            symbol.SetTint(i % 2 == 0 ? Qt::red : Qt::cyan);
        }
        // The town's label differs at every marker, while the two small texts below are the same
        // everywhere.
        marker.Add<Text>(QString{"Town %1"}.arg(index), TextStyle{.MinPixels = 14}).SetPosition({0, -0.4});
        for (const double x : {-0.3, 0.3}) marker.Add<Text>("XXX", TextStyle{.Height = 0.14}).SetPosition({x, 0.3});
    }

    QTemporaryDir tiles_;
    QFileInfoList symbols_ = QDir{AssetPath("art/markers")}.entryInfoList({"*.svg"});
    // The fixed seed gives every run the same roads, symbols and offsets, so that results can be
    // compared.
    Random dice_{1};
    Scene scene_;
    QQuickWindow window_;
    // Declared last and so destroyed first, before the window that holds its parent item and the
    // scene it shows.
    SceneView view_{window_.contentItem()};
};

void Pan(benchmark::State& state) {
    Stage stage;
    const double zoom = static_cast<double>(state.range());
    // The camera swings 3 units to either side, and a full swing takes about 126 frames.
    stage.Measure(state, [&](int frame) { stage.World().SetCamera({3 * std::sin(frame / 20.0), 0}, zoom); });
}

void Zoom(benchmark::State& state) {
    Stage stage;
    // The zoom starts at 8, the farthest, and runs down to 2 and back in about 63 frames.
    stage.Measure(state, [&](int frame) { stage.World().SetCamera({}, 5 + 3 * std::cos(frame / 10.0)); });
}

void PulseOneMarker(benchmark::State& state) {
    Stage stage;
    // The constructor adds the markers after the tiles and the overlay, so the last child is a
    // marker.
    Node& marker = *stage.World().Root().Children().back();
    // The opacity stays between 0.2 and 1 and changes at every frame.
    stage.Measure(state, [&](int frame) { marker.SetOpacity(0.6 + 0.4 * std::sin(frame)); });
}

void TwoThousandParticles(benchmark::State& state) {
    Stage stage;
    // Removes the map and the markers, so that the particles are the only load.
    stage.World().Root().DestroyChildren();
    stage.World().Root().Add<Particles>(
        ParticleStyle{.Rate = 2000, .Loops = true, .Speed{1, 8}, .Size{0.2, 0.5}, .Growth = 2, .EndColour = Qt::red});
    // The scene's time moves on by a thirtieth of a second a frame, about 6.7 s over 200 frames.
    stage.Measure(state, [&](int) { stage.World().Advance(1.0f / 30); });
}

// A fixed count of 200 makes every benchmark go through frames 0 to 199. The processor time is
// that of the whole process, other threads included.
void CountFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(200)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK(Pan)->Arg(FARTHEST_ZOOM)->Arg(2)->Apply(CountFrames);
BENCHMARK(Zoom)->Apply(CountFrames);
BENCHMARK(PulseOneMarker)->Apply(CountFrames);
BENCHMARK(TwoThousandParticles)->Apply(CountFrames);

}  // namespace
}  // namespace varnholt

int main(int argc, char* argv[]) {
    return varnholt::RunWindowBenchmarks(argc, argv);
}
