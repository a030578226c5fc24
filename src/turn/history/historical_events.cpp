/*
 * Runs the turn's scripted history in a fixed order: crises, world news, the archipelago, then the
 * allies' withdrawal from Vietnam.
 */
#include "turn/history/historical_events.h"

#include "turn/history/archipelago.h"
#include "turn/history/crises.h"
#include "turn/history/vietnamisation.h"
#include "turn/history/world_news.h"

namespace varnholt {

void RunHistoricalEvents(GameLogic& game) {
    RunCrises(game);
    PostWorldNews(game);
    RunArchipelagoEvents(game);
    WithdrawAlliesFromVietnam(game);
}

}  // namespace varnholt
