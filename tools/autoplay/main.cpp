// Lets the computer play both sides of a game, without a window, and prints a line of JSON for each turn.
// Exits with 2 when the arguments, the campaign or the file are refused, and with 1 when the game cannot be saved.

#include <chrono>
#include <cstdio>

#include <fmt/core.h>

#include "autoplay/options.h"
#include "autoplay/unattended_game.h"
#include "base/numbers.h"
#include "turn/saving/save_game.h"

namespace varnholt {
namespace {

constexpr int EXIT_REFUSED = 2;

int Fail(std::string_view message, int status) {
    fmt::print(stderr, "{}\n", message);
    return status;
}

void PrintTurn(int turn, const GameLogic& game, std::chrono::duration<double, std::milli> time) {
    fmt::print(R"({{"turn":{},"date":"{}-{:02}-{:02}","ms":{:.3f},)", turn, YearOf(game.date), MonthOf(game.date),
               DayOf(game.date), time.count());
    fmt::print(R"("divisions":{},"squadrons":{},"taskForces":{},"victor":{}}})"
               "\n",
               game.uman.dvn.size(), game.uman.sqn.size(), game.uman.tf.size(), ToInt(game.victor));
    std::fflush(stdout);
}

// False when a save failed.
bool Play(UnattendedGame& war, int turns) {
    if (turns == 0) return SaveGame(war.Game());
    for (int played = 0; played < turns && !war.Game().HasVictor(); ++played) {
        const auto start = std::chrono::steady_clock::now();
        const SaveOutcome outcome = war.PlayTurn();
        PrintTurn(played + 1, war.Game(), std::chrono::steady_clock::now() - start);
        if (outcome == SaveOutcome::Failed) return false;
    }
    return true;
}

int Run(const AutoplayOptions& options) {
    const Theatre theatre(VARNHOLT_ASSETS);
    UnattendedGame war(theatre, options.Seed, options.Folder);
    if (options.Campaign.empty()) {
        war.Load(options.LoadFile);
    } else {
        war.Start(options.Campaign);
    }
    if (Play(war, options.Turns)) return EXIT_SUCCESS;
    return Fail(fmt::format("The game could not be saved in {}.", options.Folder.string()), EXIT_FAILURE);
}

}  // namespace
}  // namespace varnholt

int main(int argc, char** argv) {
    using namespace varnholt;
    const auto options = ParseOptions({argv + 1, argv + argc});
    if (!options) return Fail(AUTOPLAY_USAGE, EXIT_REFUSED);
    try {
        return Run(*options);
    } catch (const RefusedFile& refusal) {
        return Fail(refusal.what(), EXIT_REFUSED);
    } catch (const TheatreError& fault) {
        return Fail(fault.what(), EXIT_REFUSED);
    }
}
