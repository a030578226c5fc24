#include "play_file.h"

#include "ai/ai.h"
#include "data/tables.h"
#include "save/save_json.h"
#include "save/validator.h"
#include "turn/saving/load_game.h"
#include "turn/saving/save_game.h"
#include "turn/turn.h"

namespace varnholt {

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
    return ValidateSave(ToJson(MakeSaveFile(game)), theatre).Refusal;
}

}  // namespace varnholt
