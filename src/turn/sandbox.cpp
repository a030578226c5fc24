/*
 * Rewrites a scenario into a free-form game: date, turn length, industry, rules, diplomacy and, if
 * wished, who holds the map. The sides are dealt before the nations, because a nation is accepted
 * by whether its place would count as occupied by the holder. The scenario's values are
 * overwritten, so this has to run after the scenario is in place.
 */
#include "turn/sandbox.h"

namespace varnholt {
namespace {

constexpr int SANDBOX_TURN_DAYS = 30;
constexpr float SANDBOX_AGGRESSION = 140;
constexpr int STRATEGIC_VALUE_LIMIT = 50;

// Values of `BaseOwnership`.
constexpr int RANDOM_SIDES = 1;
constexpr int RANDOM_SIDES_AND_NATIONS = 2;

// Each draw hands a place, even one that was dealt before, to the side that has less. So the shares stay even.
void DealLocations(World& world) {
    constexpr int MAX_ROUNDS = 2000;
    for (Location& location : world.lman) location.Team = NO_SIDE;

    PerSide<int> share;
    int undealt = world.lman.size();
    // The cap ends the dealing on a map where some places stay undrawn; those get a random side
    // below.
    for (int round = 0; round < MAX_ROUNDS && undealt > 0; ++round) {
        Location& location = world.random.Pick(world.lman);
        // A tie goes to the Allies.
        const Side poorer = share[AXIS] < share[ALLIED] ? AXIS : ALLIED;
        if (location.Team == NO_SIDE) {
            --undealt;
        } else {
            // Taken back before it is dealt again. With Axis 5 and Allied 8, drawing an Allied
            // place of size 4 leaves Axis 9 and Allied 4.
            share[location.Team] -= location.Size;
        }
        location.Team = poorer;
        share[poorer] += location.Size;
    }
    for (Location& location : world.lman) {
        if (location.Team == NO_SIDE) location.Team = world.random.Pick(SIDES);
    }
}

Nation DrawNation(Random& random) {
    constexpr int MAX_FAILED_DRAWS = 100;
    for (int failed = 0; failed <= MAX_FAILED_DRAWS; ++failed) {
        const Nation nation{random.Int(0, NATION_COUNT)};
        if (!Nations::LegacyNation(nation) && !Nations::GetName(nation).empty()) return nation;
    }
    // Reached after 101 draws without a usable nation.
    return US;
}

// A place for which no nation of its holder's side turns up starts the game occupied.
void DrawNationality(Random& random, Location& location) {
    constexpr int MAX_ATTEMPTS = 10;
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        location.Nationality = DrawNation(random);
        if (!location.IsOccupied()) return;
    }
}

void RedrawMap(World& world, int baseOwnership) {
    // RANDOM_SIDES_AND_NATIONS passes this test too; a lower value keeps the scenario's holders.
    if (baseOwnership >= RANDOM_SIDES) DealLocations(world);
    if (baseOwnership == RANDOM_SIDES_AND_NATIONS) {
        for (Location& location : world.lman) DrawNationality(world.random, location);
    }
    // Redrawn for each sandbox, even one that keeps its borders.
    for (Location& location : world.lman) location.StrategicValue = world.random.Int(0, STRATEGIC_VALUE_LIMIT);
}

void LeaveHistoryBehind(VictoryCondition& rules) {
    rules.Naval = true;
    rules.AllowNavalMoves = {true, true};
    rules.NationalDefenceForces = false;
    rules.HistoricalWarDeclarations = false;
}

}  // namespace

void ApplySandboxSettings(GameLogic& game) {
    const SandboxSettings& sandbox = game.start.Sandbox;
    game.SetDate(MakeDate(sandbox.StartYear, sandbox.StartMonth, 1));
    game.TimeIncrement = game.DisplayTimeIncrement = SANDBOX_TURN_DAYS;
    game.IndustryScore = {sandbox.AxisIndustry, sandbox.AlliedIndustry};
    game.DynamicIndustry = true;

    LeaveHistoryBehind(game.victory);
    game.victory.NuclearWeapons = sandbox.AllowNuclearWeapons;
    game.DiplomaticStatus.SetAll(sandbox.DiplomacyLevel);
    RedrawMap(game, sandbox.BaseOwnership);

    game.start.PlayerTeam = sandbox.PlayerTeam;
    game.start.Difficulty = sandbox.Difficulty;
    game.ai.ScenarioAggression = SANDBOX_AGGRESSION;
}

}  // namespace varnholt
