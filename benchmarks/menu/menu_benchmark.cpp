// How long a player with six saves of the largest campaign waits for the menu, its panels and a game; and how long a
// folder that others have filled with hostile mission files, or a library of a thousand missions, holds the menu up.
// usage: xvfb-run -s '-screen 0 1920x1080x24' build/release/menu_benchmark

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <time.h>

#include "../../tests/frontend/small_saves.h"
#include "../window_benchmark.h"
#include "app/application.h"
#include "autoplay/unattended_game.h"
#include "frontend/menu_manager.h"
#include "save/save_json.h"
#include "save/save_limits.h"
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

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Opens a panel of a new menu, and waits until its mission lists hold every valid mission of the folder: how long the
// opening held the window's thread, the longest that it was held at all, how long until the lists were full, and the
// processor time that the window's thread spent until then.
void TimeListFilling(benchmark::State& state, const Environment& environment, void (MenuManager::*show)(),
                     int missions) {
    // A tick of the frame loop at 30 frames a second would come every 33 ms; this samples finer.
    constexpr int TICK_MILLISECONDS = 5;
    Application application{environment};
    FullSlots::AwaitFrame(application);
    auto* menu = static_cast<MenuManager*>(application.Window().CurrentController());
    const MissionList& list =
        *menu->property("library").value<MissionLibrary*>()->property("playList").value<MissionList*>();
    for ([[maybe_unused]] auto once : state) {
        QElapsedTimer sinceTick;
        qint64 longestHold = 0;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks, &QTimer::timeout, [&] { longestHold = std::max(longestHold, sinceTick.restart()); });
        ticks.start(TICK_MILLISECONDS);
        sinceTick.start();
        QElapsedTimer filling;
        filling.start();
        const double processor = ThreadSeconds();
        (menu->*show)();
        const qint64 opening = sinceTick.restart();
        while (list.Entries().size() < missions + 1) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.counters["opening ms"] = static_cast<double>(opening);
        state.counters["longest hold ms"] = static_cast<double>(std::max(longestHold, opening));
        state.counters["filled s"] = static_cast<double>(filling.elapsed()) / 1000;
        state.counters["window thread s"] = ThreadSeconds() - processor;
    }
    ReportPeakMemory(state);
}

// Two hundred mission files, as a shared folder may gather them: three valid missions padded to just under the size
// limit, the rest torn, nested without end, followed by garbage, too large, or a pipe, and one good mission.
class HostileMissions : public benchmark::Fixture {
public:
    static constexpr int FILES = 200;
    static constexpr int PADDED = 3;
    static constexpr int VALID = PADDED + 1;

    void SetUp(benchmark::State& state) override {
        environment.DataFolder = folder_.path().toStdString();
        const auto write = [this](const std::string& name, const std::string& text) {
            return ReplaceFile(environment.DataFolder / name, text);
        };
        const std::string good = ToJson(SmallMission("Good"));
        bool written = write("good.vhm", good) && mkfifo((environment.DataFolder / "pipe.vhm").c_str(), 0600) == 0;
        for (int i = 0; i < PADDED; ++i) written = written && write(Named("padded", i), Padded(i));
        written = written && write("oversized.vhm", std::string(MAX_SAVE_BYTES + 1, ' '));
        for (int i = 0; written && i < FILES - PADDED - 3; ++i) {
            const std::array<std::string, 4> hostile{good.substr(0, good.size() / 2), std::string(100000, '['),
                                                     good + std::string{"\0garbage", 8}, ""};
            if (i % 4 == 3) {
                create_hard_link(environment.DataFolder / "oversized.vhm", environment.DataFolder / Named("big", i));
            } else {
                written = write(Named("hostile", i), hostile[i % 4]);
            }
        }
        if (!written) state.SkipWithError("The folder cannot be filled.");
    }

    void TimeFirstOpening(benchmark::State& state, void (MenuManager::*show)()) const {
        TimeListFilling(state, environment, show, VALID);
    }

    Environment environment;

private:
    static std::string Named(const std::string& kind, int i) { return kind + std::to_string(i) + ".vhm"; }

    static std::string Padded(int i) {
        std::string text = ToJson(SmallMission("Padded " + std::to_string(i)));
        const std::string end = "{}]";
        const std::string start = R"(,"Padding": [)";
        std::string padding;
        while (text.size() + start.size() + padding.size() + end.size() + 3 < MAX_SAVE_BYTES) padding += "{},";
        text.insert(text.size() - 1, start + padding + end);
        return text;
    }

    QTemporaryDir folder_;
};

BENCHMARK_DEFINE_F(HostileMissions, MissionListFirstOpening)(benchmark::State& state) {
    TimeFirstOpening(state, &MenuManager::ShowCustomMissions);
}

BENCHMARK_DEFINE_F(HostileMissions, EditorListFirstOpening)(benchmark::State& state) {
    TimeFirstOpening(state, &MenuManager::ShowMissionEditorPanel);
}

// A player who has gathered a thousand missions: small ones, the same with a fifth of them broken, or missions of a
// whole campaign's forces. Every file is new to the game, so that each is read.
class MissionLibraryOfAThousand : public benchmark::Fixture {
public:
    static constexpr int FILES = 1000;
    enum Kind { SMALL, SMALL_AND_BROKEN, LARGE };

    void SetUp(benchmark::State& state) override {
        environment.DataFolder = folder_.path().toStdString();
        const auto kind = static_cast<Kind>(state.range(0));
        const std::string small = ToJson(SmallMission("Small"));
        const std::string valid = kind == LARGE ? CampaignMission() : small;
        const int broken = kind == SMALL_AND_BROKEN ? FILES / 5 : 0;
        valid_ = FILES - broken;
        bool written = true;
        for (int i = 0; written && i < FILES; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "mission%04d.vhm", i);
            // Every fifth file of the broken kind is torn off in its middle.
            const bool torn = broken > 0 && i % 5 == 4;
            written = ReplaceFile(environment.DataFolder / name, torn ? small.substr(0, small.size() / 2) : valid);
        }
        if (!written) state.SkipWithError("The folder cannot be filled.");
        state.counters["KB a mission"] = static_cast<double>(valid.size()) / 1000;
    }

    void TimeFilling(benchmark::State& state) const {
        TimeListFilling(state, environment, &MenuManager::ShowCustomMissions, valid_);
    }

    Environment environment;

private:
    // The opening forces of a campaign of the Korean war, as a mission.
    static std::string CampaignMission() {
        const Theatre theatre{AssetFolder()};
        UnattendedGame game{theatre, 1};
        game.Start("Korea1950");
        SaveFile mission = MakeSaveFile(game.Game());
        mission.CustomMission = true;
        mission.CustomMissionName = "Korea in full";
        mission.DateModified = "03/04/2021 17:45:00";
        return ToJson(mission);
    }

    int valid_ = FILES;
    QTemporaryDir folder_;
};

BENCHMARK_DEFINE_F(MissionLibraryOfAThousand, MissionListFilling)(benchmark::State& state) {
    TimeFilling(state);
}

BENCHMARK_REGISTER_F(FullSlots, MainMenu)->Apply(Once);
BENCHMARK_REGISTER_F(FullSlots, LoadGamePanel)->Apply(Once);
BENCHMARK_REGISTER_F(FullSlots, CampaignPanel)->Apply(Once);
BENCHMARK_REGISTER_F(FullSlots, NewLargestCampaign)->Apply(Once);
BENCHMARK_REGISTER_F(FullSlots, SavedLargestCampaign)->Apply(Once);
BENCHMARK_REGISTER_F(HostileMissions, MissionListFirstOpening)->Apply(Once);
BENCHMARK_REGISTER_F(HostileMissions, EditorListFirstOpening)->Apply(Once);
BENCHMARK_REGISTER_F(MissionLibraryOfAThousand, MissionListFilling)
    ->Apply(Once)
    ->ArgName("small0_broken1_large2")
    ->DenseRange(MissionLibraryOfAThousand::SMALL, MissionLibraryOfAThousand::LARGE);

}  // namespace
}  // namespace varnholt

int main(int argc, char* argv[]) {
    return varnholt::RunWindowBenchmarks(argc, argv);
}
