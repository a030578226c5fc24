/*
 * Gives orders on a player's behalf: it moves divisions towards the front, sets patrols over
 * troops and cities, and brings fighters to forward airfields. It picks units that the player
 * controls and that have no order yet, so existing orders stand and whichever function is called
 * first has first choice of the fighters. The three fighter functions share one path: collect idle
 * fighters, turn places into claims, and let Serve send the nearest fighters to the heaviest
 * claims until they run out.
 */
#include "ai/assistant.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

#include "ai/front.h"
#include "base/log.h"
#include "base/numbers.h"
#include "game/orders.h"

namespace varnholt {
namespace {

// A squadron this small is not worth sending up.
constexpr int REMNANT_AIRCRAFT = 3;
// Kilometres from enemy land.
constexpr float BOMBER_THREAT_RANGE = 2000;
constexpr float FIGHTER_THREAT_RANGE = 1000;
// A base of another nation counts as so many kilometres farther away.
constexpr float FOREIGN_BASE_DETOUR = 500;
// Spreads divisions along the front instead of piling them on its first place.
constexpr int SWITCH_DESTINATION_CHANCE = 30;
// Infinity sorts behind every real distance, so the nearest squadron is out of reach only if all
// of them are.
constexpr float OUT_OF_REACH = std::numeric_limits<float>::infinity();

// The squadrons that a place asks for. The heaviest claims are served first.
struct Claim {
    Location* Place;
    float Weight;
    // An upper limit: light claims may get fewer or none.
    int Squadrons;
};

Location* StepTowardsFront(GameLogic& game, const Division& division, const PerLocation<int>& front) {
    Location* choice = nullptr;
    for (Location& place : game.lman) {
        const float distance = game.lman.BaseAccessible(*division.Location, place);
        // A distance of zero or less means that the division cannot go there.
        const bool inReach = distance > 0 && distance < division.Type->MovementRadius;
        // Lower numbers are nearer the front. Only a strictly lower one will do, so a division
        // already as far forward as it can get stays put.
        if (place.Team != division.Team || !inReach || front[place] >= front[*division.Location]) continue;
        // A nearer place always wins, an equal one replaces the choice in 30% of cases. Of three
        // equal places the first is kept in 49%, the second in 21% and the third in 30%.
        if (choice == nullptr || front[place] < front[*choice] ||
            (front[place] == front[*choice] && game.random.Chance(SWITCH_DESTINATION_CHANCE))) {
            choice = &place;
        }
    }
    return choice;
}

std::vector<Squadron*> IdleFighters(const GameLogic& game, int player) {
    std::vector<Squadron*> fighters;
    // Fighters on carriers are included, so they can patrol; rebasing takes them out itself.
    for (Squadron& squadron : game.uman.sqn) {
        if (squadron.Order == nullptr && squadron.Type->IsFighter() &&
            game.IsPlayerControlled(squadron.Nationality, player)) {
            fighters.push_back(&squadron);
        }
    }
    return fighters;
}

std::vector<Squadron*> FightersFitToPatrol(const GameLogic& game, int player) {
    std::vector<Squadron*> fighters = IdleFighters(game, player);
    // Applies to patrols alone: remnants may still be rebased.
    std::erase_if(fighters, [](const Squadron* squadron) { return squadron->Strength <= REMNANT_AIRCRAFT; });
    return fighters;
}

// What it takes to send the squadron on that errand, in kilometres.
float Effort(const GameLogic& game, const Squadron& squadron, const Location& place, OrderType errand) {
    const float distance = game.lman.DistanceBetween(*squadron.Location, place);
    // Beyond the type's range a patrol is ruled out here, but a transfer never is; AddOrder has
    // the last word on it.
    if (errand == ORDER_CAP) return distance <= squadron.Type->Range ? distance : OUT_OF_REACH;
    // For a given base, a squadron of its own nation 700 km away is preferred to a foreign one 300
    // km away, which counts as 800.
    return squadron.Nationality == place.Nationality ? distance : distance + FOREIGN_BASE_DETOUR;
}

// A squadron that is refused stays the nearest, so after one failure there is no point in asking again.
bool SendNearest(GameLogic& game, std::vector<Squadron*>& fighters, Location& place, OrderType errand) {
    const auto effort = [&](const Squadron* squadron) { return Effort(game, *squadron, place, errand); };
    const auto nearest = std::ranges::min_element(fighters, {}, effort);
    // The check for the end must come first, as the list may be empty and there would be nothing
    // to dereference.
    if (nearest == fighters.end() || effort(*nearest) == OUT_OF_REACH) return false;

    const std::string refusal = AddOrder(game, **nearest, place, errand);
    if (refusal.empty()) {
        // Taking the squadron off the shared list keeps it from being sent twice and lets the next
        // nearest come forward.
        fighters.erase(nearest);
    } else if (errand == ORDER_REBASE) {
        LOG_INFO("Failed to rebase from {} to {}: {}", (*nearest)->Location->Name, place.Name, refusal);
    }
    return refusal.empty();
}

void Serve(GameLogic& game, std::vector<Claim> claims, std::vector<Squadron*> fighters, OrderType errand) {
    // Claims of equal weight keep the sequence in which they were made.
    std::ranges::stable_sort(claims, std::greater{}, &Claim::Weight);
    for (const Claim& claim : claims) {
        if (errand == ORDER_REBASE) LOG_INFO("{} requires {} sqns", claim.Place->Name, claim.Squadrons);
        // With four fighters and claims for three and two, the heavier gets three and the other
        // one. A failure ends this claim only, and the next one starts afresh.
        int sent = 0;
        while (sent < claim.Squadrons && SendNearest(game, fighters, *claim.Place, errand)) ++sent;
    }
}

// Whatever is worth covering gets one patrol, and a larger share of the whole gets more.
int PatrolsFor(int share, int total, int fighters) {
    // Needs at least one fighter, which the callers make sure of. With a total of 1000 and 10
    // fighters, a share of 250 gets 250 / 100 + 1 = 3 patrols. A total smaller than the number of
    // fighters gives 0, and the place gets one patrol.
    const int perPatrol = total / fighters;
    return perPatrol > 0 ? SaturatingAdd(share / perPatrol, 1) : 1;
}

float PatrolWeight(int worth, int frontDistance) {
    // A place right on the front ranks like one of twice its worth behind it.
    return static_cast<float>(worth) * (frontDistance == 0 ? 2.0f : 1.0f);
}

PerLocation<int> TroopsOf(const GameLogic& game, int player) {
    PerLocation<int> troops(game.lman);
    for (const Division& division : game.uman.dvn) {
        if (!game.IsPlayerControlled(division.Nationality, player)) continue;
        // Saturating, so that huge strengths cannot wrap to a negative number and lose the place
        // its cover.
        troops[*division.Location] = SaturatingAdd(troops[*division.Location], division.Strength);
    }
    return troops;
}

std::vector<Claim> ForwardAirfields(GameLogic& game, Side side, const PerLocation<bool>& threatened, int fighters) {
    const PerLocation<int> front = CalculateLocationDistancesFromFrontlines(game, true);
    std::vector<Claim> claims;
    float total = 0;
    for (Location& place : game.lman) {
        if (place.Team != side || front[place] > 1 || !threatened[place]) continue;
        // The 50 gives small bases a voice: size 0 weighs 25, size 100 weighs 75. The number of
        // squadrons waits until the total is known.
        claims.push_back({&place, static_cast<float>(place.EffectiveBaseSize() + 50) * 0.5f, 0});
        total += claims.back().Weight;
    }
    const int perSquadron = Truncate(total / static_cast<float>(fighters));
    // Also covers the case of no suitable airfield, where the total is 0, and keeps zero out of
    // the division below.
    if (perSquadron <= 0) return {};
    // With a total of 300 and 10 fighters, perSquadron is 30, and a weight of 75 asks for 2 + 1 =
    // 3 squadrons.
    for (Claim& claim : claims) claim.Squadrons = Truncate(claim.Weight / static_cast<float>(perSquadron)) + 1;
    return claims;
}

}  // namespace

void MoveDivisionsToFront(GameLogic& game, int player) {
    const PerLocation<int> front = CalculateLocationDistancesFromFrontlines(game, true);
    for (Division& division : game.uman.dvn) {
        if (division.Order != nullptr || !game.IsPlayerControlled(division.Nationality, player)) continue;
        if (Location* destination = StepTowardsFront(game, division, front)) {
            LOG_WARNING("{} automoving to {}", division.Name, destination->Name);
            AddOrder(game, division, *destination, ORDER_MOVE_GROUND);
        }
    }
}

void SetupCAPOverLandUnits(GameLogic& game, int player) {
    const std::vector<Squadron*> fighters = FightersFitToPatrol(game, player);
    if (fighters.empty()) return;
    const PerLocation<int> front = CalculateLocationDistancesFromFrontlines(game, true);
    const PerLocation<bool> threatened = CalculateBomberRange(game.lman, BOMBER_THREAT_RANGE);
    const PerLocation<int> troops = TroopsOf(game, player);
    // Troops at places without a threat count too, which lowers the share of the threatened ones.
    const int total = std::accumulate(troops.begin(), troops.end(), 0, SaturatingAdd);

    std::vector<Claim> claims;
    for (Location& place : game.lman) {
        if (troops[place] <= 0 || !threatened[place]) continue;
        // Troops on enemy ground are covered too, but last.
        const bool held = place.Team == game.start.PlayerTeam.at(player);
        // Weight 0 sorts behind any held place, since those have at least one soldier and so a
        // positive weight.
        claims.push_back({&place, held ? PatrolWeight(troops[place], front[place]) : 0,
                          PatrolsFor(troops[place], total, Count(fighters))});
    }
    Serve(game, std::move(claims), fighters, ORDER_CAP);
}

void SetupCAPOverCities(GameLogic& game, int player) {
    const std::vector<Squadron*> fighters = FightersFitToPatrol(game, player);
    if (fighters.empty()) return;
    const PerLocation<int> front = CalculateLocationDistancesFromFrontlines(game, true);
    const PerLocation<bool> threatened = CalculateBomberRange(game.lman, BOMBER_THREAT_RANGE);
    int total = 0;
    // The sum runs over the whole map, whoever holds the place, so a city's share is measured
    // against that.
    for (const Location& place : game.lman) total += place.EffectiveBaseSize();

    std::vector<Claim> claims;
    for (Location& place : game.lman) {
        const int size = place.EffectiveBaseSize();
        if (place.Team != game.start.PlayerTeam.at(player) || size <= 0 || !threatened[place]) continue;
        claims.push_back({&place, PatrolWeight(size, front[place]), PatrolsFor(size, total, Count(fighters))});
    }
    Serve(game, std::move(claims), fighters, ORDER_CAP);
}

void RebaseFightersToFrontlines(GameLogic& game, int player) {
    std::vector<Squadron*> fighters = IdleFighters(game, player);
    std::erase_if(fighters, [](const Squadron* squadron) { return squadron->Carrier != nullptr; });
    if (fighters.empty()) return;
    // Used twice: to select the airfields worth reinforcing and to tell which fighters are forward
    // already.
    const PerLocation<bool> threatened = CalculateBomberRange(game.lman, FIGHTER_THREAT_RANGE);
    std::vector<Claim> claims = ForwardAirfields(game, game.start.PlayerTeam.at(player), threatened, Count(fighters));

    // Those that are forward already count in the shares, but stay where they are.
    std::erase_if(fighters, [&](const Squadron* squadron) { return threatened[*squadron->Location]; });
    Serve(game, std::move(claims), std::move(fighters), ORDER_REBASE);
}

}  // namespace varnholt
