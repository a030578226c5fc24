#pragma once

#include "game/game_logic.h"

// The turn cycle. A game is set up or loaded, then opened, and from there on `EndTurn` and `StartTurn` alternate.
namespace varnholt {

enum class Opening {
    PlayerGivesOrders,
    // The computer attacks by surprise: the first turn is to be ended at once, without the player's orders.
    EnemyStrikesFirst,
};

// Draws the season's weather, starts the first turn and traces the supply lines. An enemy whom the player takes by
// surprise plans nothing for it.
[[nodiscard]] Opening OpenGame(GameLogic& game);

// Clears the last turn's orders and lets the enemy and the friendly computer player plan.
void StartTurn(GameLogic& game, bool skipAI = false, bool skipFAI = false);

// Answers a request, made through `AIGo`, for the enemy computer player to plan once more. Says whether it planned.
bool AnswerPlanRequest(GameLogic& game);

enum class SaveOutcome {
    Saved,
    Failed,     // The slot still holds the turn before.
    NotWanted,  // The game is won, or has no data folder to be saved in.
};

// Resolves the turn and saves the game. The orders stay in the table until the next turn starts, for the review.
[[nodiscard]] SaveOutcome EndTurn(GameLogic& game);

}  // namespace varnholt
