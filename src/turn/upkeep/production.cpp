/*
 * Turns industry into new units for both sides. Divisions and squadrons are bought with banked
 * points at randomly drawn bases, and a division bought first leaves less for the squadron tried
 * next at the same base. Task forces are tried once at each working shipyard and draw on no bank.
 * An attempt that yields no unit is neither reported nor charged.
 */
#include "turn/upkeep/production.h"

#include <fmt/core.h>

#include "turn/upkeep/arrivals.h"
#include "turn/upkeep/industry.h"
#include "world/units/raising.h"

namespace varnholt {
namespace {

// Production stops once neither side has this many points left.
constexpr int PRODUCTION_RESERVE = 1500;
constexpr float DIVISION_COST = 3000;
constexpr int SQUADRON_COST = 3000;
constexpr int SMALLEST_AIRCRAFT_WORKS = 30;
constexpr int SMALLEST_SHIPYARD = 11;

// A base of size 50 wins on draws 0 to 49, so about one time in four; one above 200 wins on every
// draw.
bool GetsContract(Random& random, const Location& base) {
    constexpr int CERTAIN_SIZE = 200;
    return random.Int(0, CERTAIN_SIZE) < base.EffectiveBaseSize();
}

// False when no unit came of the attempt.
template <typename UnitType>
bool Announce(GameLogic& game, const UnitType* unit) {
    if (unit == nullptr) return false;
    const Location& base = *unit->Location;
    ReportArrival(game, *unit);
    AddUpkeepLine(game, base, fmt::format("Reinforcements: {} arrives in {}", unit->Name, base.Name));
    return true;
}

void TryDivision(GameLogic& game, Location& base) {
    // A reinforcement rate of 1.5 brings the price down to 2000 points.
    const float cost = DIVISION_COST / Nations::ReinforcementRate(base.Nationality);
    if (cost > static_cast<float>(game.SavedIndustryPoints[base.Team]) || !GetsContract(game.random, base)) return;
    if (Announce(game, AddDivision(game, base))) SpendIndustry(game, base.Team, Truncate(cost));
}

void TrySquadron(GameLogic& game, Location& base) {
    const bool affordable = game.SavedIndustryPoints[base.Team] >= SQUADRON_COST;
    if (!affordable || base.EffectiveBaseSize() < SMALLEST_AIRCRAFT_WORKS || !GetsContract(game.random, base)) return;
    if (Announce(game, AddSquadron(game, base))) SpendIndustry(game, base.Team, SQUADRON_COST);
}

bool IsWorkingShipyard(const Location& base, const PerSide<int>& troops) {
    // The test for NO_SIDE comes first because the team is used as an index below.
    if (base.Team == NO_SIDE || base.LandLocked || base.EffectiveBaseSize() < SMALLEST_SHIPYARD) return false;
    return troops[OtherTeam(base.Team)] == 0 || troops[base.Team] > 0;
}

}  // namespace

void ProduceLandAndAirUnits(GameLogic& game) {
    for (int pass = 0; pass < game.lman.size(); ++pass) {
        // Drawing goes on for both sides while either has the reserve. At 1500 points a division
        // is within reach only where the nation's rate is at least 2.
        if (std::ranges::max(game.SavedIndustryPoints) < PRODUCTION_RESERVE) return;
        Location& base = game.random.Pick(game.lman);
        if (base.Team == NO_SIDE || !game.DiplomaticStatus.InWar(base.Nationality)) continue;
        TryDivision(game, base);
        TrySquadron(game, base);
    }
}

void LaunchTaskForces(GameLogic& game, const PerLocation<PerSide<int>>& troops) {
    constexpr int EFFORT_FOR_A_FLEET = 60000;
    for (Location& base : game.lman) {
        if (!IsWorkingShipyard(base, troops[base])) continue;
        const auto size = static_cast<float>(base.EffectiveBaseSize());
        // Size counts twice over: size 20 with 3000 points of industry gives 12000, a fifth of the
        // certain effort, and size 40 gives 48000.
        const float monthlyEffort = size * size * static_cast<float>(AvailableIndustry(game, base.Team)) / 100;
        if (IsBuiltThisTurn(game, monthlyEffort, EFFORT_FOR_A_FLEET)) Announce(game, AddTaskForce(game, base));
    }
}

}  // namespace varnholt
