// How the menu's frames keep their pace while a hostile sharing service answers a download, how long each download
// lasts, and how soon closing the download box ends it.
// usage: xvfb-run -s '-screen 0 1920x1080x24' build/release/sharing_benchmark

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "../window_benchmark.h"
#include "app/application.h"
#include "base/files.h"
#include "frontend/menu_manager.h"
#include "play/https_server.h"

namespace varnholt {
namespace {

using namespace std::chrono_literals;

// Runs a local HTTPS server, has it answer a mission download with oversized, endless or trickled
// chunked replies, and records how the menu copes. SetUp starts the server and writes its address
// into the settings of a temporary data folder, which the Application made later in Download takes
// as its environment. Each benchmark first tells the server what to answer and then calls
// Download, which keeps frames ticking while it waits for the result. The server outlives the
// Application, because TearDown comes after the benchmark's body.
QByteArray Chunked(const QByteArray& chunks) {
    return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks;
}

class HostileService : public benchmark::Fixture {
public:
    // Benchmarks are made before Qt runs, so the server is made only when one starts.
    void SetUp(benchmark::State& state) override {
        // The server must stand before the settings are written, since its address goes into them.
        server.emplace();
        environment.DataFolder = folder_.path().toStdString();
        // SkipWithError keeps the timed loop from running, though the benchmark's body is still
        // entered.
        if (!ReplaceFile(environment.DataFolder / "sharing.ini",
                         "address=" + server->Address().toString().toStdString()))
            state.SkipWithError("The settings cannot be written.");
    }

    // The fixture object stays registered after its run, so the server is ended here and not left
    // to the destructor.
    void TearDown(benchmark::State& /*state*/) override { server.reset(); }

    // Downloads while the server answers as it was told, with the menu drawing a frame at every tick of its loop;
    // closes the download box after the given time.
    void Download(benchmark::State& state, std::optional<std::chrono::milliseconds> closeAfter = {}) {
        Application application{environment};
        // The client has to know the server's own certificate before the first connection is made.
        application.Shared().Https.TrustCertificate(server->Certificate());
        // The cast is unchecked: it relies on the menu being the current controller as soon as the
        // application is made.
        auto* menu = static_cast<MenuManager*>(application.Window().CurrentController());
        MissionSharing& sharing = *menu->property("sharing").value<MissionSharing*>();

        QElapsedTimer sinceTick;
        double latest = 0;
        int ticks = 0;
        // The first tick only starts the timer, as there is no earlier tick to measure from. Ticks
        // at 0, 33 and 120 ms would leave 87 as the latest value.
        Ticker frames{application.Shared().Frames, [&](float) {
                          if (ticks++ > 0) latest = std::max(latest, sinceTick.nsecsElapsed() / 1e6);
                          sinceTick.start();
                          application.Window().update();
                      }};
        for ([[maybe_unused]] auto once : state) {
            frames.Start();
            QElapsedTimer clock;
            clock.start();
            sharing.ShowDownloadPopup();
            sharing.DownloadMission("AAAAA");
            // Any text other than this one counts as the end, be it success or failure. The
            // comparison is exact, so a change of the wording would end the wait at once.
            const auto ended = [&] { return sharing.property("downloadResult").toString() != "Downloading..."; };
            // Without a closing time only a changed result ends the wait; with one, whichever
            // comes first does.
            while (!ended() && (!closeAfter || clock.elapsed() < closeAfter->count()))
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            // Taken before the box is closed, so a download still running at a closing time of 3 s
            // reads about 3.
            state.counters["s to the end"] = clock.elapsed() / 1000.0;
            if (closeAfter) {
                QElapsedTimer closing;
                closing.start();
                sharing.HideDownloadPopup();
                while (server->OpenConnections() > 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                state.counters["ms from closing the box to the end"] = closing.nsecsElapsed() / 1e6;
            }
            frames.Stop();
        }
        state.counters["longest ms between ticks"] = latest;
        state.counters["ticks"] = ticks;
        // The label shows how the download ended, cut to 60 characters to keep the report's line
        // short.
        state.SetLabel(sharing.property("downloadResult").toString().left(60).toStdString());
    }

    Environment environment;
    std::optional<HttpsServer> server;

private:
    QTemporaryDir folder_;
};

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}

// The size line carries 20 << 20, or 20,971,520, bytes of chunk extension, yet the chunk holds
// just the five bytes ABCDE, and the reply is complete.
BENCHMARK_DEFINE_F(HostileService, ChunkSizeLineOf20MB)(benchmark::State& state) {
    server->AnswerExactly(Chunked("5;" + QByteArray(20 << 20, 'e') + "\r\nABCDE\r\n0\r\n\r\n"));
    Download(state);
}

// The repeated block of 65,536 bytes holds no line break, so the size line never ends. With no
// closing time, the run lasts until the client gives up.
BENCHMARK_DEFINE_F(HostileService, EndlessChunkSizeLine)(benchmark::State& state) {
    server->AnswerEndlessly(Chunked("5;"), QByteArray(64 << 10, 'e'));
    Download(state);
}

// The reply has 47 bytes of header and 15 of body, so at one byte a second it would take about 62
// s in full.
BENCHMARK_DEFINE_F(HostileService, AByteASecond)(benchmark::State& state) {
    server->Trickle(Chunked("5\r\nABCDE\r\n0\r\n\r\n"), 1s);
    Download(state);
}

BENCHMARK_DEFINE_F(HostileService, EndlessChunkSizeLineClosed)(benchmark::State& state) {
    server->AnswerEndlessly(Chunked("5;"), QByteArray(64 << 10, 'e'));
    Download(state, 3s);
}

// Three seconds are far less than the reply needs, so the box closes in the middle of it.
BENCHMARK_DEFINE_F(HostileService, AByteASecondClosed)(benchmark::State& state) {
    server->Trickle(Chunked("5\r\nABCDE\r\n0\r\n\r\n"), 1s);
    Download(state, 3s);
}

BENCHMARK_REGISTER_F(HostileService, ChunkSizeLineOf20MB)->Apply(Once);
BENCHMARK_REGISTER_F(HostileService, EndlessChunkSizeLine)->Apply(Once);
BENCHMARK_REGISTER_F(HostileService, AByteASecond)->Apply(Once);
BENCHMARK_REGISTER_F(HostileService, EndlessChunkSizeLineClosed)->Apply(Once);
BENCHMARK_REGISTER_F(HostileService, AByteASecondClosed)->Apply(Once);

}  // namespace
}  // namespace varnholt

int main(int argc, char* argv[]) {
    return varnholt::RunWindowBenchmarks(argc, argv);
}
