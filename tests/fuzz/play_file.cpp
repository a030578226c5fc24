#include "play_file.h"

#include "ai/ai.h"
#include "data/tables.h"
#include "save/save_json.h"
#include "save/validator.h"
#include "turn/saving/load_game.h"
#include "turn/saving/save_game.h"
#include "turn/turn.h"

namespace varnholt {
namespace {

// What a file does not bring back is left out.
std::string Comparable(const GameLogic& game) {
    SaveFile save = MakeSaveFile(game);
    save.DateModified.clear();
    for (TaskforceSave& taskForce : save.Taskforces) taskForce.Type.clear();
    return ToJson(save);
}

}  // namespace

std::string PlayFile(std::string_view text) {
    static const Theatre theatre(VARNHOLT_ASSETS);
    const CheckedSave checked = ValidateSave(text, theatre);
    if (!checked.Save) return {};

    Random random(text.size());
    GameLogic game(BuiltInTables(), random);
    LoadGame(game, theatre, *checked.Save);
    static_cast<void>(OpenGame(game));

    // The computer takes over the player's side as well, so that both sides' units get orders.
    constexpr Nation NOBODY{NATION_COUNT - 1};
    game.start.PlayerNation[0] = NOBODY;
    CalculateAIOrders(game, game.fai);
    static_cast<void>(EndTurn(game));

    const std::string saved = ToJson(MakeSaveFile(game));
    const CheckedSave again = ValidateSave(saved, theatre);
    if (!again.Save) return again.Refusal;
    // The game that the save brings back must be the one that was saved.
    GameLogic restored(BuiltInTables(), random, game.start);
    LoadGame(restored, theatre, *again.Save);
    return Comparable(restored) == Comparable(game) ? "" : "it is loaded as another game";
}

}  // namespace varnholt
