// How long a player with six saves of the largest campaign waits for the menu, its panels and a game.
// usage: xvfb-run -s '-screen 0 1920x1080x24' build/release/menu_benchmark

#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "../window_benchmark.h"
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

    // From the click on a slot to the first picture of the game.
    void TimeOpening(benchmark::State& state, const std::function<void(MenuManager&)>& goToSlots) const {
        Application application{environment};
        const QPointer menu{static_cast<MenuManager*>(application.Window().CurrentController())};
        goToSlots(*menu);
        AwaitFrame(application);
        for ([[maybe_unused]] auto once : state) {
            menu->StartGame(0);
            while (menu) AwaitFrame(application);
        }
        ReportPeakMemory(state);
    }

    Environment environment;

private:
    QTemporaryDir folder_;
};

// Only the first time in a process is what a player sees.
void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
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

BENCHMARK_DEFINE_F(FullSlots, NewLargestCampaign)(benchmark::State& state) {
    TimeOpening(state, [](MenuManager& menu) {
        menu.ShowCampaignSelect();
        auto* campaigns = menu.property("campaign").value<CampaignSetup*>()->property("campaigns").value<Choice*>();
        campaigns->Choose(static_cast<int>(campaigns->Entries().indexOf("Varnholt 1975")));
        menu.StartCampaign();
    });
}

BENCHMARK_DEFINE_F(FullSlots, SavedLargestCampaign)(benchmark::State& state) {
    TimeOpening(state, &MenuManager::ContinueGame);
}

BENCHMARK_REGISTER_F(FullSlots, MainMenu)->Apply(Once);
BENCHMARK_REGISTER_F(FullSlots, LoadGamePanel)->Apply(Once);
BENCHMARK_REGISTER_F(FullSlots, CampaignPanel)->Apply(Once);
BENCHMARK_REGISTER_F(FullSlots, NewLargestCampaign)->Apply(Once);
BENCHMARK_REGISTER_F(FullSlots, SavedLargestCampaign)->Apply(Once);

}  // namespace
}  // namespace varnholt

int main(int argc, char* argv[]) {
    return varnholt::RunWindowBenchmarks(argc, argv);
}
