// How long a player with six saves of the largest campaign waits for the menu and for its panels.
// usage: xvfb-run -s '-screen 0 1920x1080x24' build/release/menu_benchmark

#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "app/application.h"
#include "autoplay/unattended_game.h"
#include "frontend/menu_manager.h"
#include "save/save_texts.h"
#include "turn/saving/save_game.h"

namespace varnholt {
namespace {

class FullSlots : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override {
        environment.DataFolder = folder_.path().toStdString();
        const Theatre theatre{AssetFolder()};
        UnattendedGame game{theatre, 1, environment.DataFolder};
        game.Start("EastAsia1975");
        for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) {
            game.Game().start.SaveSlot = slot;
            if (!SaveGame(game.Game())) return state.SkipWithError("The slots cannot be written.");
        }
        state.counters["BytesPerSave"] = static_cast<double>(file_size(SaveSlotFile(environment.DataFolder, 0)));
    }

    static void AwaitFrame(Application& application) {
        QEventLoop loop;
        QObject::connect(&application.Window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void TimePanel(benchmark::State& state, void (MenuManager::*show)()) const {
        Application application{environment};
        AwaitFrame(application);
        for ([[maybe_unused]] auto once : state) {
            (static_cast<MenuManager*>(application.Window().CurrentController())->*show)();
            AwaitFrame(application);
        }
    }

    Environment environment;

private:
    QTemporaryDir folder_;
};

// Only the first time in a process is what a player sees.
void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}

BENCHMARK_DEFINE_F(FullSlots, MainMenu)(benchmark::State& state) {
    std::optional<Application> application;
    for ([[maybe_unused]] auto once : state) AwaitFrame(application.emplace(environment));
}

BENCHMARK_DEFINE_F(FullSlots, LoadGamePanel)(benchmark::State& state) {
    TimePanel(state, &MenuManager::ContinueGame);
}

BENCHMARK_DEFINE_F(FullSlots, CampaignPanel)(benchmark::State& state) {
    TimePanel(state, &MenuManager::ShowCampaignSelect);
}

BENCHMARK_REGISTER_F(FullSlots, MainMenu)->Apply(Once);
BENCHMARK_REGISTER_F(FullSlots, LoadGamePanel)->Apply(Once);
BENCHMARK_REGISTER_F(FullSlots, CampaignPanel)->Apply(Once);

}  // namespace
}  // namespace varnholt

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    const QGuiApplication qt{argc, argv};
    varnholt::SetUpGraphics();
    benchmark::RunSpecifiedBenchmarks();
}
