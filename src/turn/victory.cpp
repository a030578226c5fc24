/*
 * Decides whether the turn has ended the game and for whom. A sandbox game is lost by running out
 * of land. A campaign is tested for objectives, then industry damage, then casualties, then the
 * time limit, and the first test that names a side settles it. Nuclear strikes are weighed last
 * and can replace that result.
 */
#include "turn/victory.h"

#include "turn/intelligence.h"

namespace varnholt {
namespace {

// The chance that a side surrenders when one of its great cities is destroyed by a nuclear strike.
constexpr int NUCLEAR_SURRENDER_CHANCE = 50;

bool HoldsLand(const World& world, Side side) {
    return std::ranges::any_of(world.lman,
                               [side](const Location& location) { return !location.Ocean && location.Team == side; });
}

Side SandboxVictor(const World& world) {
    // If neither side holds land, the side that comes first in SIDES counts as the loser.
    for (const Side side : SIDES) {
        if (!HoldsLand(world, side)) return OtherTeam(side);
    }
    return NO_SIDE;
}

bool HoldsObjectives(const World& world, Side side) {
    const auto held = [&](const std::string& name) {
        const Location* objective = world.lman.GetLocation(name);
        // A name that is not on the map counts as not held, so among the mandatory objectives it
        // rules out this victory.
        return objective != nullptr && objective->Team == side;
    };
    const WarAims aims = world.victory.AimsOf(side);
    // An empty mandatory list passes, so without the TerritoryVictory flag a side with no
    // objectives and no optionals required would win at once.
    return aims.TerritoryVictory && std::ranges::all_of(aims.Mandatory, held) &&
           std::ranges::count_if(aims.Optional, held) >= aims.OptionalsRequired;
}

// The side whose enemy has suffered as much as it set out to inflict.
Side VictorByAttrition(const VictoryCondition& rules, const PerSide<int>& suffered, int WarAims::*aim) {
    for (const Side loser : SIDES) {
        const int target = rules.AimsOf(OtherTeam(loser)).*aim;
        // A target of zero or less switches the aim off; otherwise reaching it exactly is enough.
        if (target > 0 && suffered[loser] >= target) return OtherTeam(loser);
    }
    return NO_SIDE;
}

Side CampaignVictor(const GameLogic& game) {
    const VictoryCondition& rules = game.victory;
    for (const Side side : SIDES) {
        if (HoldsObjectives(game, side)) return side;
    }
    for (const Side side : {VictorByAttrition(rules, game.IndustryDamageTotal, &WarAims::IndustryTarget),
                            VictorByAttrition(rules, game.TotalCasualties, &WarAims::CasualtyTarget)}) {
        if (side != NO_SIDE) return side;
    }
    const bool timeIsUp = rules.VictoryTimeout != NO_TIMEOUT && game.DateStatic >= rules.VictoryTimeout;
    return timeIsUp ? rules.TimeoutTeam : NO_SIDE;
}

// This can undo a victory that the same turn has won.
void RiskSurrenderToNuclearAttack(GameLogic& game) {
    for (const Side side : SIDES) {
        for (int strike = 0; strike < game.NuclearWeaponsUsed[side]; ++strike) {
            // Every strike has its own draw and a success does not end the loop, so the last one
            // to succeed names the victor.
            if (game.random.Chance(NUCLEAR_SURRENDER_CHANCE)) game.victor = OtherTeam(side);
        }
    }
}

}  // namespace

void CheckVictoryConditions(GameLogic& game) {
    if (game.victor != NO_SIDE) return;
    for (const Side side : SIDES) {
        // Booked before the tests, since the industry aim is measured against the total including
        // this turn.
        game.IndustryDamageTotal[side] = SaturatingAdd(game.IndustryDamageTotal[side], game.IndustryDamage[side]);
    }
    if (game.start.Sandbox.SandboxEnabled) {
        game.victor = SandboxVictor(game);
    } else {
        game.victor = CampaignVictor(game);
        if (game.victory.NuclearWeapons) RiskSurrenderToNuclearAttack(game);
    }
    if (game.HasVictor()) SetFullIntel(game);
}

}  // namespace varnholt
