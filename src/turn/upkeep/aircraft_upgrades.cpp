#include "turn/upkeep/aircraft_upgrades.h"

#include <fmt/core.h>

#include "turn/upkeep/arrivals.h"

namespace varnholt {
namespace {

constexpr int SMALLEST_CONVERSION_BASE = 20;
// In hundredths of a percent, for each day and each point of base size.
constexpr float CONVERSION_RATE = 2.4f;
// A bomber squadron gives up no more of its bomb load than this leaves.
constexpr float LEAST_BOMB_LOAD_SHARE = 0.6f;

// The torpedo bomber is a dying breed, so ashore its crews retrain for anything but a fighter.
bool SuitsTheCrews(const Squadron& squadron, const AircraftType& candidate) {
    const AircraftType& current = *squadron.Type;
    const bool retrains = current.Class == TORPEDO_BOMBER && squadron.Carrier == nullptr && candidate.Class != FIGHTER;
    return (candidate.Class == current.Class || retrains) && candidate.Naval == current.Naval &&
           candidate.Seaplane == current.Seaplane;
}

bool IsImprovement(const AircraftType& current, const AircraftType& candidate) {
    if (candidate.Class == LEVEL_BOMBER && candidate.BombLoad <= LEAST_BOMB_LOAD_SHARE * current.BombLoad) return false;
    if (candidate.Class == FIGHTER && candidate.Armament <= 0) return false;
    return candidate.IntroDate > current.IntroDate && candidate.OutroDate > current.OutroDate;
}

bool IsIssuedTo(const Squadron& squadron, const AircraftType& candidate, int date) {
    const Deployment here = squadron.Location->HomeTerritory ? DEPLOYMENT_HOME : DEPLOYMENT_ABROAD;
    return candidate.Nationality == squadron.Nationality && candidate.Team == squadron.Team &&
           candidate.InService(date) && IsOneOf(candidate.DeploymentType, DEPLOYMENT_ANY, here);
}

bool IsNextInLine(GameLogic& game, const Squadron& squadron) {
    const int baseSize = squadron.Location->EffectiveBaseSize();
    if (!squadron.Upgradeable || squadron.Location->Team != squadron.Team) return false;
    if (baseSize < SMALLEST_CONVERSION_BASE) return false;
    return game.random.Real(0, 100) * 100 / (game.TimeIncrement * baseSize) < CONVERSION_RATE;
}

// Null when there is none, or when the one that was drawn is too rare to be had.
const AircraftType* DrawUpgrade(World& world, const Squadron& squadron) {
    std::vector<const AircraftType*> candidates;
    for (const AircraftType& type : world.tables.Aircraft) {
        if (IsUpgradeFor(squadron, type, world.DateStatic)) candidates.push_back(&type);
    }
    if (candidates.empty()) return nullptr;
    const AircraftType* pick = world.random.Pick(candidates);
    return pick->Rarity < static_cast<float>(world.random.Int(0, 100)) ? pick : nullptr;
}

void Convert(GameLogic& game, Squadron& squadron, const AircraftType& type) {
    const std::string change = fmt::format("upgrades from {} to {}", squadron.Type->Name, type.Name);
    AddUpkeepLine(game, *squadron.Location, squadron.Name + " " + change);
    if (squadron.Team == game.start.PlayerTeam[0] || game.start.PlayerCount > 1) {
        game.UpgradeString += fmt::format("{} ({}) {}.\n", squadron.Name, squadron.Location->Name, change);
    }
    squadron.Type = &type;
}

}  // namespace

void UpgradeAircraft(GameLogic& game) {
    for (Squadron& squadron : game.uman.sqn) {
        if (!IsNextInLine(game, squadron)) continue;
        if (const AircraftType* type = DrawUpgrade(game, squadron)) Convert(game, squadron, *type);
    }
}

bool IsUpgradeFor(const Squadron& squadron, const AircraftType& candidate, int date) {
    return IsIssuedTo(squadron, candidate, date) && SuitsTheCrews(squadron, candidate) &&
           IsImprovement(*squadron.Type, candidate);
}

}  // namespace varnholt
