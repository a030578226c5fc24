#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "autoplay/unattended_game.h"
#include "support/scenario_keys.h"
#include "turn/saving/save_game.h"

namespace varnholt {

// The map is looked at as a campaign opens and again after a few turns in which the computer played both sides, as
// places change hands in ways that no opening shows. One seed, so that a fault seen once is seen again.
inline constexpr std::array PLAYED_TURNS{0, 4, 8};
inline constexpr std::uint64_t PLAYED_SEED = 7;

// Every campaign and sandbox, the editor's map left out.
inline std::vector<std::string> CampaignsAndSandboxes() {
    std::vector<std::string> keys = ScenarioKeys();
    std::erase(keys, "EditorMap");
    return keys;
}

// A game state to look at: the scenario after so many turns of unattended play.
struct PlayedOpening {
    std::string Scenario;
    int Turns = 0;
    std::uint64_t Seed = PLAYED_SEED;
};

// Each scenario at each of `PLAYED_TURNS`, for a parameterised test.
inline std::vector<PlayedOpening> PlayedOpenings() {
    std::vector<PlayedOpening> openings;
    for (const std::string& scenario : CampaignsAndSandboxes()) {
        for (const int turns : PLAYED_TURNS) openings.push_back({scenario, turns});
    }
    return openings;
}

// A test's name for it, such as "Korea1950_After4", or "Korea1950_After4_Seed1" for another seed than the usual.
inline std::string NameOf(const PlayedOpening& opening) {
    const std::string seed = opening.Seed == PLAYED_SEED ? "" : "_Seed" + std::to_string(opening.Seed);
    return opening.Scenario + "_After" + std::to_string(opening.Turns) + seed;
}

inline void PrintTo(const PlayedOpening& opening, std::ostream* out) {
    *out << NameOf(opening);
}

// The game as it stands after the turns, or sooner if somebody won. Made the first time it is asked for and kept for
// the rest of the test program, which shares it: a test that changes it changes it for the tests after it.
inline GameLogic& PlayedGame(const PlayedOpening& opening) {
    static const Theatre theatre{VARNHOLT_ASSETS};
    static std::map<std::tuple<std::string, int, std::uint64_t>, std::unique_ptr<UnattendedGame>> played;
    std::unique_ptr<UnattendedGame>& war = played[{opening.Scenario, opening.Turns, opening.Seed}];
    if (war == nullptr) {
        war = std::make_unique<UnattendedGame>(theatre, opening.Seed);
        war->Start(opening.Scenario);
        for (int turn = 0; turn < opening.Turns && !war->Game().HasVictor(); ++turn) static_cast<void>(war->PlayTurn());
    }
    return war->Game();
}

// What a save slot would hold of it, to load as a player would.
inline SaveFile PlayedSave(const PlayedOpening& opening) {
    return MakeSaveFile(PlayedGame(opening));
}

}  // namespace varnholt
