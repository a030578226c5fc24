/*
 * Decides whether a division, a task force or a naval unit may go to a location, and for divisions
 * gives the reason when it may not. The computer player's check for divisions applies its own
 * limits first and then passes to the general check, which tries land and, if allowed, sea.
 * Nothing here moves a unit; the one thing written is the road left in a `PathFinder`.
 */
#include "world/movement.h"

namespace varnholt {
namespace {

// Clears the old road first, so a refused move leaves none behind. A direct neighbour is accepted
// before the distance test, whatever the radius; for other places a distance equal to the radius
// is already too far.
Movement SearchForRoad(const LocationManager& map, const Division& division, const Location& destination,
                       PathFinder& finder) {
    Location& origin = *division.Location;
    finder.LastCalculatedPath.clear();
    if (LandRouteExists(origin, destination)) return MOVEMENT_LAND;
    if (map.DistanceBetween(origin, destination) >= division.Type->GetMovementRadius()) return ERROR_OUT_OF_RANGE_LAND;
    finder.LastCalculatedPath = map.GetPath(origin, destination, division.Team);
    return finder.LastCalculatedPath.empty() ? ERROR_NO_ROUTE : MOVEMENT_LAND;
}

bool CanSail(const World& world, const Location& origin, const Location& destination, float range) {
    return !destination.LandLocked && world.lman.DistanceBetween(origin, destination) < range &&
           CanMoveBetweenSeaRegions(origin, destination);
}

}  // namespace

Movement DivisionCanMoveByLand(const World& world, const Division& division, const Location& destination,
                               PathFinder* finder) {
    if (finder != nullptr) return SearchForRoad(world.lman, division, destination, *finder);

    // The table's answer comes before the neighbour test, so a neighbour marked `INACCESSIBLE`
    // (-1) is refused.
    const float distance = world.lman.BaseAccessible(*division.Location, destination);
    if (distance < 0) return ERROR_OTHER;
    const bool inReach = distance < division.Type->MovementRadius || LandRouteExists(*division.Location, destination);
    return inReach ? MOVEMENT_LAND : ERROR_OUT_OF_RANGE_LAND;
}

Movement DivisionCanMoveBySea(const World& world, const Division& division, const Location& destination) {
    const Location& origin = *division.Location;
    if (origin.LandLocked) return ERROR_SOURCE_LANDLOCKED;
    if (destination.LandLocked) return ERROR_DESTINATION_LANDLOCKED;
    // A distance equal to the radius is still in reach here, unlike on land.
    if (world.lman.DistanceBetween(origin, destination) > division.Type->SeaMovementRadius)
        return ERROR_OUT_OF_RANGE_SEA;
    if (!world.victory.AllowNavalMoves[division.Team]) return ERROR_NAVAL_MOVEMENT_BANNED;
    return CanMoveBetweenSeaRegions(origin, destination) ? MOVEMENT_SEA : ERROR_OTHER_SEA_REGION;
}

Movement DivisionCanMove(const World& world, const Division& division, const Location& destination, bool seaAllowed,
                         PathFinder* finder) {
    const Movement byLand = DivisionCanMoveByLand(world, division, destination, finder);
    if (byLand == MOVEMENT_LAND || !seaAllowed) return byLand;
    return DivisionCanMoveBySea(world, division, destination) == MOVEMENT_SEA ? MOVEMENT_SEA : byLand;
}

Movement AIDivisionCanMove(const World& world, const Division& division, const Location& destination, bool seaAllowed,
                           PathFinder* finder) {
    if (division.AIStatic) return ERROR_OTHER;

    const bool attack = destination.Team != division.Team;
    const bool fullyAtWar = world.DiplomaticStatus.GetDiplomaticStatus(division.Nationality) >= DIPLOMACY_FULL_TACTICAL;
    if (attack && (division.Type->DefendOnly || !fullyAtWar)) return ERROR_NATION_BANNED;

    // Guerillas never sail, and an attack by sea needs `victory.Naval`; a move to a place of the
    // division's own side does not.
    const bool maySail = seaAllowed && !division.Type->Guerilla && (world.victory.Naval || !attack);
    return DivisionCanMove(world, division, destination, maySail, finder);
}

bool AITaskforceCanMove(const World& world, const TaskForce& taskForce, const Location& destination) {
    return CanSail(world, *taskForce.Location, destination, taskForce.Range());
}

bool NavalUnitCanMove(const World& world, const Location& origin, const Location& destination) {
    // The first entry's range serves for whichever unit is asked about, so the table must not be
    // empty.
    return CanSail(world, origin, destination, world.tables.Warships.front().Range);
}

}  // namespace varnholt
