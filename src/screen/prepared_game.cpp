/*
 * Creates a game and either sets it up anew or loads it, turning a theatre error or failed load
 * into a null game with a message.
 */
#include "screen/prepared_game.h"

#include "data/tables.h"
#include "turn/saving/load_game.h"
#include "turn/setup.h"

namespace varnholt {

PreparedGame PrepareGame(Services& services, const Theatre& theatre, StartSettings start) {
    // This must precede the move of the settings into the game.
    start.DataFolder = services.DataFolder;
    const auto game = std::make_shared<GameLogic>(BuiltInTables(), services.Dice, std::move(start));
    try {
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
