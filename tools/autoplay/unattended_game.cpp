#include "autoplay/unattended_game.h"

#include "data/tables.h"
#include "save/validator.h"
#include "turn/saving/load_game.h"
#include "turn/setup.h"

namespace varnholt {
namespace {

constexpr Nation NOBODY{57};
// The first that the sandbox panel offers.
constexpr int SANDBOX_YEAR = 1950;

}  // namespace

UnattendedGame::UnattendedGame(const Theatre& theatre, std::uint64_t seed, std::filesystem::path dataFolder)
    : theatre_(theatre),
      random_(seed),
      game_(BuiltInTables(), random_, {.PlayerNation = {NOBODY, WHOLE_SIDE}, .DataFolder = std::move(dataFolder)}) {}

void UnattendedGame::Start(std::string_view campaign) {
    game_.start.Campaign = campaign;
    game_.start.Sandbox.SandboxEnabled = campaign.ends_with("Sandbox");
    game_.start.Sandbox.StartYear = SANDBOX_YEAR;
    SetUpNewGame(game_, theatre_);
}

void UnattendedGame::Load(const std::filesystem::path& file) {
    CheckedSave checked = ValidateSaveFile(file, theatre_);
    if (!checked.Save) throw RefusedFile(checked.Refusal);
    checked.Save->PlayerNation = NOBODY;
    checked.Save->PlayerTeam2 = NO_SIDE;
    LoadGame(game_, theatre_, *checked.Save);
    // A player's allies make no mistakes otherwise, which would tilt the game.
    game_.fai.SetDifficulty(game_.ai.Difficulty);
}

SaveOutcome UnattendedGame::PlayTurn() {
    if (opened_) {
        StartTurn(game_);
    } else {
        // Whoever strikes first, there is no player to wait for.
        static_cast<void>(OpenGame(game_));
        opened_ = true;
    }
    return EndTurn(game_);
}

}  // namespace varnholt
