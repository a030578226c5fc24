#include "turn/turn.h"

#include "ai/ai.h"
#include "base/log.h"
#include "combat/combat.h"
#include "game/orders.h"
#include "game/removal.h"
#include "game/territory.h"
#include "turn/calendar.h"
#include "turn/escalation.h"
#include "turn/history/historical_events.h"
#include "turn/intelligence.h"
#include "turn/saving/save_game.h"
#include "turn/upkeep/reinforcements.h"
#include "turn/upkeep/supply.h"
#include "turn/upkeep/weather.h"
#include "turn/victory.h"
#include "world/population.h"

namespace varnholt {
namespace {

// Only a fresh historical campaign against the computer opens with a surprise.
Side SurpriseAttacker(const GameLogic& game) {
    const StartSettings& start = game.start;
    const bool possible = start.NewGame && start.PlayerCount == 1 && !start.Sandbox.SandboxEnabled;
    return possible ? game.victory.SurpriseAttack : NO_SIDE;
}

// The phases compare their results with how things stood before any order was carried out.
void RecordStartingPositions(GameLogic& game) {
    const auto troops = CountTroops(game);
    for (Location& location : game.lman) {
        location.OriginalTeam = location.Team;
        location.TroopsAtBaseThisTurn = troops[location];
    }
}

void ForgetLastTurn(GameLogic& game) {
    OpenReports(game);
    SetTerritoryIntel(game.lman);
    game.UpgradeString.clear();
    game.NuclearWeaponsUsed = {};
    game.IndustryDamage = {};
}

SaveOutcome SaveUnlessOver(GameLogic& game) {
    if (game.HasVictor() || game.start.DataFolder.empty()) return SaveOutcome::NotWanted;
    return SaveGame(game) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

}  // namespace

Opening OpenGame(GameLogic& game) {
    const Side attacker = SurpriseAttacker(game);
    const Side player = game.start.PlayerTeam[0];
    const bool enemyStrikesFirst = attacker == OtherTeam(player);
    // No file holds the weather, so the opening turn, whether new or loaded, needs its own to have its season.
    UpdateWeather(game);
    StartTurn(game);
    // A new game's first turn starts again, which takes back the plans of an enemy who is to be surprised.
    if (game.start.NewGame && !enemyStrikesFirst) StartTurn(game, attacker == player);
    UpdateSupplyLines(game, false);
    return enemyStrikesFirst ? Opening::EnemyStrikesFirst : Opening::PlayerGivesOrders;
}

void StartTurn(GameLogic& game, bool skipAI, bool skipFAI) {
    ClearOrders(game);
    game.lman.CalculateAccessibility();
    if (game.AIEnabled && !skipAI) CalculateAIOrders(game, game.ai);
    if (game.FriendlyAI && !game.HasVictor() && !skipFAI) CalculateAIOrders(game, game.fai);
    if (game.FullIntel) SetFullIntel(game);
    for (Location& location : game.lman) location.CapturedThisTurn = false;
}

bool AnswerPlanRequest(GameLogic& game) {
    if (!game.AIGo) return false;
    game.AIGo = false;
    CalculateAIOrders(game, game.ai);
    return true;
}

SaveOutcome EndTurn(GameLogic& game) {
    LOG_INFO("======== End turn ===========");
    RecordStartingPositions(game);
    AdvanceTime(game);
    ForgetLastTurn(game);

    ResolveAir(game);
    ResolveSea(game);
    ResolveLand(game);
    RemoveEmptyUnits(game);

    AddReinforcements(game);
    UpdateDiplomacy(game);
    if (game.victory.HistoricalWarDeclarations) RunHistoricalEvents(game);
    CheckVictoryConditions(game);
    GenerateIntelligence(game);
    return SaveUnlessOver(game);
}

}  // namespace varnholt
