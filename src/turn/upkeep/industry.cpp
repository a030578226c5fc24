/*
 * Works out what each side's industry yields, adds it to the saved points, and offers the means to
 * spend them or to draw whether something gets built. Scores are recalculated from the map only
 * under `DynamicIndustry`; otherwise the present ones stand.
 */
#include "turn/upkeep/industry.h"

namespace varnholt {
namespace {

constexpr float INDUSTRY_PER_BASE_SIZE = 0.25f;
constexpr int PEACETIME_SANDBOX_INDUSTRY = 500;
// Of its chosen industry a sandbox side has the first share even with no land, and the second on top with all of it.
constexpr float LANDLESS_SHARE = 0.25f;
constexpr float WHOLE_MAP_SHARE = 2;

// Ruling out `NO_SIDE` also keeps the callers' indexing by team valid.
bool Produces(const World& world, const Location& location) {
    return location.Team != NO_SIDE && world.DiplomaticStatus.InWar(location.Nationality);
}

PerSide<int> CampaignIndustry(const World& world) {
    PerSide<int> industry = world.victory.BaseIndustry();
    for (const Location& location : world.lman) {
        if (!Produces(world, location)) continue;
        // Fractions are dropped for each location, not for the sum: a base size of 7 yields 1, and
        // one below 4 yields nothing.
        const int output = Truncate(location.EffectiveBaseSize() * INDUSTRY_PER_BASE_SIZE);
        industry[location.Team] = SaturatingAdd(industry[location.Team], output);
    }
    return industry;
}

PerSide<int> SandboxIndustry(const World& world, const SandboxSettings& sandbox) {
    PerSide<float> held;
    float total = 0;
    for (const Location& location : world.lman) {
        if (!Produces(world, location)) continue;
        held[location.Team] += location.EffectiveBaseSize();
        total += location.Size;
    }
    // Without a producing location there is nothing to divide by, so both sides get the fixed
    // figure.
    if (total <= 0) return {PEACETIME_SANDBOX_INDUSTRY, PEACETIME_SANDBOX_INDUSTRY};
    // A side holding half of the total gets 0.5 * 2 + 0.25 = 1.25 times its chosen industry, so
    // 400 becomes 500.
    const auto share = [&](Side side) { return held[side] / total * WHOLE_MAP_SHARE + LANDLESS_SHARE; };
    return {Truncate(share(AXIS) * sandbox.AxisIndustry), Truncate(share(ALLIED) * sandbox.AlliedIndustry)};
}

}  // namespace

void CalculateIndustryScores(GameLogic& game) {
    if (game.DynamicIndustry) {
        const SandboxSettings& sandbox = game.start.Sandbox;
        game.IndustryScore = sandbox.SandboxEnabled ? SandboxIndustry(game, sandbox) : CampaignIndustry(game);
    }
    for (const Side side : SIDES) {
        // Multiplying as `double` keeps a large product from overflowing before it is truncated.
        const int produced = Truncate(static_cast<double>(game.TimeIncrement) * AvailableIndustry(game, side));
        game.SavedIndustryPoints[side] = SaturatingAdd(game.SavedIndustryPoints[side], produced);
    }
}

int AvailableIndustry(const GameLogic& game, Side side) {
    // Damage beyond the score counts as zero output, so it never eats into saved points.
    return std::max(0, SaturatingAdd(game.IndustryScore[side], -game.IndustryDamage[side]));
}

void SpendIndustry(GameLogic& game, Side side, int points) {
    game.SavedIndustryPoints[side] = SaturatingAdd(game.SavedIndustryPoints[side], -points);
}

bool IsBuiltThisTurn(GameLogic& game, float monthlyEffort, int certainEffort) {
    const auto needed = static_cast<float>(game.random.Int(0, certainEffort));
    // The shorter the turn, the harder the draw: over half a month, a draw of 30 counts as 60 and
    // succeeds only if `monthlyEffort` is above 60.
    return needed / (game.TimeIncrement * MONTHS_PER_DAY) < monthlyEffort;
}

}  // namespace varnholt
