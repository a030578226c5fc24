#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "data/theatre/theatre.h"
#include "game/game_logic.h"
#include "turn/turn.h"

namespace varnholt {

// Its message is the one that a player would be shown.
class RefusedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A game in which the computer plays both sides, under the usual rules: the player commands a nation that does not
// exist, and so leaves every unit to the allies' computer player.
class UnattendedGame {
public:
    // Every turn is saved to slot 0 of the folder; without a folder none is. `Start` or `Load` comes next, once.
    UnattendedGame(const Theatre& theatre, std::uint64_t seed, std::filesystem::path dataFolder = {});

    // A campaign, or a sandbox with the default settings. An unknown key throws a `TheatreError`.
    void Start(std::string_view campaign);
    // A saved game or a mission, whoever played it. Throws `RefusedFile`.
    void Load(const std::filesystem::path& file);

    // Both plans, the resolution and the save. Its orders and reports stay until the next.
    [[nodiscard]] SaveOutcome PlayTurn();
    // Goes on after a victory, as a player may.
    void PlayOn() { game_.victor = PLAYING_ON; }

    GameLogic& Game() { return game_; }

private:
    const Theatre& theatre_;
    Random random_;
    GameLogic game_;
    bool opened_ = false;
};

}  // namespace varnholt
