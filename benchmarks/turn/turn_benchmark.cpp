// What the rules cost without a screen. The computer plays both sides, and a turn includes its save.
// Each repetition is another seed, so the figure to read is the median.

#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "autoplay/unattended_game.h"
#include "save/save_texts.h"
#include "support/temporary_folder.h"
#include "world/units/raising.h"

namespace varnholt {
namespace {

constexpr const char* LARGEST_CAMPAIGN = "EastAsia1975";
constexpr int REPETITIONS = 21;
constexpr int LONG_WAR_TURNS = 200;

// A game with files of its own.
struct Table {
    explicit Table(std::uint64_t seed) : War(theatre, seed, Folder.Path()) {}

    const Theatre theatre{VARNHOLT_ASSETS};
    const TemporaryFolder Folder;
    UnattendedGame War;
};

void PlayTurn(benchmark::State& state, UnattendedGame& war) {
    if (war.Game().HasVictor()) war.PlayOn();
    if (war.PlayTurn() == SaveOutcome::Failed) state.SkipWithError("The game could not be saved.");
}

int UnitCount(const GameLogic& game) {
    return game.uman.dvn.size() + game.uman.sqn.size() + game.uman.tf.size();
}

// Raises two divisions for each squadron, all over the map, in place of the campaign's own forces.
void ReplaceForces(GameLogic& game, int units) {
    game.uman.InitialiseUnits();
    while (UnitCount(game) < units) {
        Location& base = game.random.Pick(game.lman);
        if (base.Ocean) continue;
        if (UnitCount(game) % 3 == 0 && AddSquadron(game, base) != nullptr) continue;
        AddDivision(game, base);
    }
}

// The most that this process has had in memory; 0 where the system does not say.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// It runs first, so that the peak is its own.
void LongWar(benchmark::State& state) {
    Table table(1);
    table.War.Start(LARGEST_CAMPAIGN);
    for ([[maybe_unused]] auto turn : state) PlayTurn(state, table.War);
    state.counters["peak_MB"] = PeakMegabytes();
}

// The argument is the turn's number. The first also opens the game, for which both sides plan twice.
void Turn(benchmark::State& state, std::uint64_t seed) {
    Table table(seed);
    table.War.Start(LARGEST_CAMPAIGN);
    for (int turn = 1; turn < state.range(); ++turn) PlayTurn(state, table.War);
    state.counters["units"] = UnitCount(table.War.Game());
    for ([[maybe_unused]] auto turn : state) PlayTurn(state, table.War);
}

void TurnWithUnits(benchmark::State& state, std::uint64_t seed) {
    Table table(seed);
    table.War.Start(LARGEST_CAMPAIGN);
    ReplaceForces(table.War.Game(), static_cast<int>(state.range()));
    for ([[maybe_unused]] auto turn : state) PlayTurn(state, table.War);
}

void SetUp(benchmark::State& state, std::uint64_t seed) {
    for ([[maybe_unused]] auto game : state) Table(seed).War.Start(LARGEST_CAMPAIGN);
}

void Load(benchmark::State& state, std::uint64_t seed) {
    Table saved(seed);
    saved.War.Start(LARGEST_CAMPAIGN);
    PlayTurn(state, saved.War);
    for ([[maybe_unused]] auto game : state) Table(seed).War.Load(SaveSlotFile(saved.Folder.Path(), 0));
}

benchmark::internal::Benchmark* OverSeeds(const char* name, void (*measure)(benchmark::State&, std::uint64_t)) {
    const auto withNextSeed = [measure, seed = std::make_shared<std::uint64_t>()](benchmark::State& state) {
        measure(state, (*seed)++ % REPETITIONS);
    };
    return benchmark::RegisterBenchmark(name, withNextSeed)
        ->Iterations(1)
        ->Repetitions(REPETITIONS)
        ->ReportAggregatesOnly()
        ->Unit(benchmark::kMillisecond);
}

void RegisterBenchmarks() {
    benchmark::RegisterBenchmark("LongWar", LongWar)->Iterations(LONG_WAR_TURNS)->Unit(benchmark::kMillisecond);
    OverSeeds("Turn", Turn)->Arg(1)->Arg(2)->Arg(10)->Arg(30);
    OverSeeds("TurnWithUnits", TurnWithUnits)->Arg(1000)->Arg(4000);
    OverSeeds("SetUp", SetUp);
    OverSeeds("Load", Load);
}

}  // namespace
}  // namespace varnholt

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    varnholt::RegisterBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
