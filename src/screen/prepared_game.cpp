#include "screen/prepared_game.h"

#include "data/tables.h"
#include "data/theatre/theatre.h"
#include "platform/folders.h"
#include "turn/saving/load_game.h"
#include "turn/setup.h"

namespace varnholt {

PreparedGame PrepareGame(Services& services, StartSettings start) {
    start.DataFolder = services.DataFolder;
    const auto game = std::make_shared<GameLogic>(BuiltInTables(), services.Dice, std::move(start));
    try {
        const Theatre theatre{AssetFolder()};
        if (game->start.NewGame) {
            SetUpNewGame(*game, theatre);
            return {game};
        }
        const LoadResult result = LoadEncodedFile(*game, theatre);
        return {result.Loaded ? game : nullptr, result.Message};
    } catch (const TheatreError& error) {
        return {nullptr, error.what()};
    }
}

}  // namespace varnholt
