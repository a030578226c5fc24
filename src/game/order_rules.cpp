/*
 * Decides whether a unit may be given an order, and if not, says why in a text for the player. A
 * request passes through three stages: the rules for the unit's own kind, the borders of the
 * Vietnam war, then the connection between sea regions. An empty text lets the request go on and
 * the first refusal ends the search, so later checks can rely on what earlier ones have ruled out.
 * Nothing in the game is changed.
 */
#include "game/order_rules.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "game/orders.h"

namespace varnholt {
namespace {

// An order that is asked for. Each check returns its refusal, or the empty text.
struct Request {
    float Distance() const { return game.lman.DistanceBetween(*unit.Location, target); }
    bool TargetIsOwn() const { return target.Team == unit.Team; }

    const GameLogic& game;
    const Unit& unit;
    const Location& target;
    OrderType type;
};

std::string OutOfRange(std::string_view typeName, float range) {
    return fmt::format("Out of range!\n{} has a maximum range of {}km", typeName, Grouped(range));
}

// Own territory is open to any division here. Elsewhere two traits count: without Breakthrough it
// cannot attack by ground from one enemy-held place into another, and with DefendOnly it cannot
// enter at all, whichever order brought it to this check.
std::string CheckAdvance(const Request& request, const Division& division) {
    if (request.TargetIsOwn()) return {};
    const bool fromEnemyGround = division.Location->Team != division.Team;
    if (request.type == ORDER_MOVE_GROUND && fromEnemyGround && !division.Type->Breakthrough) {
        return division.Name + " cannot conduct breakthrough attacks";
    }
    return division.Type->DefendOnly ? division.Name + " cannot move into enemy territory" : "";
}

// Serves paratroops and helicopters, which differ only in the radius passed in. Range is tested
// first, so a distant ocean target is refused for its distance.
std::string CheckAirlift(const Request& request, const Division& division, float radius) {
    if (request.Distance() > radius) return OutOfRange(division.Type->Name, radius);
    return request.target.Ocean ? "That is a bad idea!" : "";
}

std::string CheckSeaRaid(const Request& request, const Division& division) {
    if (request.Distance() > division.Type->SeaMovementRadius) return "Out of range!\n";
    return request.target.LandLocked ? "Cannot raid inland base!\n" : "";
}

// Three cases fit: the same nation, a recruiter that is the occupied nationality of the locals on
// that date, and North Vietnam in places that are French.
bool FindsRecruits(Nation recruiter, Nation locals, int date) {
    return recruiter == locals || recruiter == Nations::GetOccupiedNationality(locals, date) ||
           (recruiter == NORTH_VIETNAM && locals == FRANCE);
}

std::string CheckRecruiting(const Request& request, const Division& division) {
    const int date = request.game.DateStatic;
    if (!division.Type->GuerillaRecruiter) return division.Name + " cannot recruit additional forces";
    // The division's own location is let through before LandRouteExists is asked, so recruiting
    // where it stands does not depend on a route from a place to itself.
    if (&request.target != division.Location && !LandRouteExists(*division.Location, request.target)) {
        return division.Name + " can only recruit at adjacent bases";
    }
    if (!FindsRecruits(division.Nationality, request.target.Nationality, date)) {
        std::string refusal = division.Name + " can only recruit in " + Nations::GetName(division.Nationality);
        // A nation that nobody could occupy has only its own ground to recruit on.
        const Nation occupier = Nations::GetOccupiedNationality(division.Nationality, date);
        return IsNation(occupier) ? refusal + " or " + Nations::GetName(occupier) : refusal;
    }
    return request.TargetIsOwn() ? division.Name + " can only recruit at enemy-controlled bases" : "";
}

std::string CheckGroundOrder(const Request& request, const Division& division) {
    switch (request.type) {
        case ORDER_PARADROP: return CheckAirlift(request, division, division.Type->AirborneMovementRadius);
        case ORDER_AIRASSAULT:
        case ORDER_HELI_RAID: return CheckAirlift(request, division, division.Type->HeliMovementRadius);
        case ORDER_SEA_RAID: return CheckSeaRaid(request, division);
        case ORDER_RECRUIT: return CheckRecruiting(request, division);
        default: return CheckAdvance(request, division);
    }
}

// Distance plays no part in a rebase: CheckAirOrder returns from here before its range test.
std::string CheckRebase(const Request& request, const Squadron& squadron) {
    if (squadron.Carrier != nullptr) return "Cannot rebase carrier squadron!";
    if (request.target.Ocean) return "Cannot rebase to ocean!";
    if (!request.TargetIsOwn()) return "Cannot rebase to hostile territory!";
    if (request.target.LandLocked && squadron.Type->Seaplane) {
        return fmt::format("{} cannot operate from a landlocked airbase", squadron.Type->Name);
    }
    return {};
}

bool InMissionRange(const Request& request, const Squadron& squadron) {
    // Most missions need no help, which spares the search for a tanker.
    const float distance = request.Distance();
    return distance <= UnrefuelledRadius(squadron) || distance <= MissionRadius(request.game, squadron);
}

std::string CheckAirOrder(const Request& request, const Squadron& squadron) {
    if (request.type == ORDER_REBASE) return CheckRebase(request, squadron);
    if (!InMissionRange(request, squadron)) return OutOfRange(squadron.Type->Name, squadron.Type->Range);
    if (request.type == ORDER_STRATEGICBOMBING) {
        if (request.TargetIsOwn()) return "Cannot order strategic bombing of own territory!";
        if (request.target.Ocean) return "Cannot order strategic bombing in ocean!";
    }
    if (request.type == ORDER_NAVALSTRIKE && request.target.LandLocked)
        return "Cannot order naval strike at landlocked base!";
    return {};
}

std::string CheckNavalOrder(const Request& request, const TaskForce& taskForce) {
    // The landlocked test must come before the range test, which accepts a target within range at
    // once.
    if (request.type == ORDER_CONVOYATTACK && request.target.LandLocked) return "Submarine cannot move over land!";
    if (request.Distance() <= taskForce.Range()) return {};
    if (request.type == ORDER_MOVE_SEA) return "Out of range!";

    // Any order that gets this far and is neither a bombardment nor a convoy attack is worded as a
    // nuclear strike, so a new naval order type needs its own case here.
    const char* missions = request.type == ORDER_BOMBARD        ? "Naval bombardment"
                           : request.type == ORDER_CONVOYATTACK ? "Convoy attack"
                                                                : "Naval nuclear strike";
    return fmt::format("Out of range!\n{} missions have a maximum range of {}km", missions, Grouped(taskForce.Range()));
}

// The kind of unit and the kind of order must both match. A squadron given a ground order fits no
// branch and falls through to the last line.
std::string CheckUnit(const Request& request) {
    const Unit& unit = request.unit;
    if (const auto* division = As<Division>(unit); division && IsGroundOrder(request.type))
        return CheckGroundOrder(request, *division);
    if (const auto* squadron = As<Squadron>(unit); squadron && IsAirOrder(request.type))
        return CheckAirOrder(request, *squadron);
    if (const auto* taskForce = As<TaskForce>(unit); taskForce && IsNavalOrder(request.type))
        return CheckNavalOrder(request, *taskForce);
    return "INVALID ORDER CODE";
}

bool IsCambodia(Nation nation) {
    return IsOneOf(nation, KINGDOM_OF_CAMBODIA, KHMER_ROUGE);
}

bool IsLaos(Nation nation) {
    return IsOneOf(nation, KINGDOM_OF_LAOS, PATHET_LAO);
}

// The first test answers alone for the nations it lists, so US troops may enter Thailand. Nations
// in none of the tests, South Vietnam among them, find every border open.
bool BorderIsClosed(Nation forces, Nation territory) {
    if (IsOneOf(forces, US, AUSTRALIA, NEW_ZEALAND, SOUTH_KOREA, PHILIPPINES))
        return IsLaos(territory) || IsCambodia(territory);
    if (forces == THAILAND) return IsCambodia(territory);
    return territory == THAILAND && IsOneOf(forces, NORTH_VIETNAM, PATHET_LAO, KHMER_ROUGE);
}

// Both sides in Vietnam kept up the pretence that the war stopped at certain borders.
std::string CheckIndochinaBorders(const Request& request) {
    if (!request.game.victory.VietnamWarDiplomacy) return {};
    const Nation forces = request.unit.Nationality;
    const Nation territory = request.target.Nationality;

    if (IsOneOf(request.type, ORDER_MOVE_GROUND, ORDER_REBASE) && BorderIsClosed(forces, territory)) {
        return fmt::format("{} forces cannot enter {} territory", Nations::GetNationality(forces),
                           Nations::GetNationality(territory));
    }
    if (request.type == ORDER_MOVE_GROUND && forces == NORTH_VIETNAM && territory != NORTH_VIETNAM) {
        // CheckUnit has already refused a ground move by anything but a division, so the cast
        // finds one here. This relies on RefuseOrder keeping its order of checks.
        const DivisionType& type = *As<Division>(request.unit)->Type;
        if (type.DefendOnly) return fmt::format("{} can only be based within {}", type.Name, Nations::GetName(forces));
    }
    // The allies may bomb only these: a strategic raid on South Vietnam is refused here, while one
    // on Laos goes on to the next check.
    const bool mayBeBombed = territory == NORTH_VIETNAM || IsLaos(territory) || IsCambodia(territory);
    if (request.type == ORDER_STRATEGICBOMBING && request.unit.Team == ALLIED && !mayBeBombed) {
        return fmt::format("{} cannot conduct strategic bombing of {}", request.game.teams.GetDescriptor(ALLIED),
                           Nations::GetName(territory));
    }
    return {};
}

// Looks for single stops: a place is named when it can be reached from the origin and the target
// can be reached from it. With no such place the text names the origin's first sea region, or
// REGION_ANY where the list is empty, since front() needs an element.
std::string SeaRouteAdvice(const LocationManager& map, const Location& origin, const Location& target) {
    std::vector<std::string> passages;
    for (const Location& location : map) {
        if (CanMoveBetweenSeaRegions(origin, location) && CanMoveBetweenSeaRegions(location, target))
            passages.push_back(location.Name);
    }
    if (!passages.empty()) return fmt::format("(must move via {})", Join(passages, " or "));
    return fmt::format("(unable to leave {})",
                       GetName(origin.SeaRegion.empty() ? REGION_ANY : origin.SeaRegion.front()));
}

std::string CheckSeaRoute(const Request& request) {
    // A division going by sea transport is held to the same sea routes as a task force; other
    // ground orders and air orders pass.
    if (request.type != ORDER_MOVE_SEATRANSPORT && !IsNavalOrder(request.type)) return {};
    const Location& origin = *request.unit.Location;
    // With landlocked ends refused here, the advice below is sought only for two places that have
    // a coast or are sea.
    if (origin.LandLocked || request.target.LandLocked) return "Unable to move to landlocked location";
    if (CanMoveBetweenSeaRegions(origin, request.target)) return {};
    return fmt::format("Cannot move from {} to {}.\n{}", origin.Name, request.target.Name,
                       SeaRouteAdvice(request.game.lman, origin, request.target));
}

}  // namespace

std::string RefuseOrder(const GameLogic& game, const Unit& unit, const Location& target, OrderType type) {
    const Request request{game, unit, target, type};
    for (const auto check : {CheckUnit, CheckIndochinaBorders, CheckSeaRoute}) {
        if (std::string refusal = check(request); !refusal.empty()) return refusal;
    }
    return {};
}

}  // namespace varnholt
