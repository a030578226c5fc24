/*
 * Prepares a new or loaded game for its opening: scenario, settings, computer players and, where
 * wanted, the first units. `SetUpNewGame` runs the whole chain, while the `SetCampaign` overloads
 * stop before the forces are put into play. The settings are read from `game.victory`, so the
 * scenario has to be in the game before anything else is applied.
 */
#include "turn/setup.h"

#include "base/log.h"
#include "data/oob/order_of_battle.h"
#include "turn/sandbox.h"
#include "world/population.h"

namespace varnholt {
namespace {

void ApplyCampaignSettings(GameLogic& game) {
    const VictoryCondition& settings = game.victory;
    game.IndustryScore = settings.BaseIndustry();
    game.TimeIncrement = settings.TimeIncrement;
    game.DisplayTimeIncrement = settings.DisplayTimeIncrement;
    game.DynamicIndustry = settings.DynamicIndustry;
    if (game.start.PlayerCount == 1) {
        // The enemy's aggression is looked up by the side opposite the player's, and with two
        // players it is left alone.
        game.ai.ScenarioAggression = settings.AIAggression[OtherTeam(game.start.PlayerTeam[0])];
    }
}

void SetUpComputerPlayers(GameLogic& game) {
    const StartSettings& start = game.start;
    game.ai.SetDifficulty(start.Difficulty);
    game.AIEnabled = start.PlayerCount == 1;
    // A friendly computer player exists only when the single player commands one nation rather
    // than the `WHOLE_SIDE`.
    game.FriendlyAI = game.AIEnabled && start.PlayerNation[0] != WHOLE_SIDE;
    if (game.FriendlyAI) game.fai.ScenarioAggression = game.victory.AIAggression[start.PlayerTeam[0]];
    if (game.AIEnabled) game.ai.SetTeam(OtherTeam(start.PlayerTeam[0]));
    // This reads what `ai.SetTeam` has just set, so it must come after it.
    game.fai.SetTeam(game.ai.OtherTeam);
}

}  // namespace

void SetUpNewGame(GameLogic& game, const Theatre& theatre) {
    SetCampaign(game, theatre, game.start.Campaign);
    if (game.start.Sandbox.SandboxEnabled) {
        PopulateSandbox(game, game.start.Sandbox);
    } else {
        PopulateCampaign(game);
    }
}

void SetCampaign(GameLogic& game, const Theatre& theatre, std::string_view key,
                 std::optional<std::span<const std::string>> locationsInCampaign) {
    Scenario scenario = theatre.LoadScenario(key);
    LOG_INFO("SetCampaign() {} locations available", scenario.Locations.size());
    if (locationsInCampaign) {
        LOG_INFO("SetCampaign() {} locations in campaign", locationsInCampaign->size());
        std::erase_if(scenario.Locations,
                      [&](const Location& location) { return !Contains(*locationsInCampaign, location.Name); });
    }
    SetCampaign(game, std::move(scenario));
}

void SetCampaign(GameLogic& game, Scenario scenario) {
    game.SetScenario(std::move(scenario));
    // From here on the settings carry the scenario's own campaign name, not the key that was asked
    // for.
    game.start.Campaign = game.Campaign;
    if (game.start.Sandbox.SandboxEnabled) {
        ApplySandboxSettings(game);
    } else {
        ApplyCampaignSettings(game);
        // A loaded game skips this step, since its units come from the file.
        if (game.start.NewGame) SetupCampaignUnits(game, false);
    }
    SetUpComputerPlayers(game);
    game.OldDiplomaticStatus = game.DiplomaticStatus;
}

int GetLocationIndex(const World& world, const Location& location) {
    const int index = location.LocationManagerIndex;
    // The index alone proves nothing, as a location of another map may have the same one. The
    // address must match too, so even a copy of a location gives -1.
    return index < world.lman.size() && &world.lman[index] == &location ? index : -1;
}

}  // namespace varnholt
