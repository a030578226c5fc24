#pragma once

#include "game/game_logic.h"

// What a location's marker tells of the forces there.
namespace varnholt {

// One side's forces at one location.
struct Presence {
    int Men = 0;
    int Squadrons = 0;
    int HelicopterSquadrons = 0;  // Counted among the squadrons too.
    int TaskForces = 0;
    SupplyLevel Supply = SUPPLYLEVEL_OK;  // Of the worst supplied division.

    // Drawn in the paler colour of the player's computer-controlled allies.
    bool LandFriendlyAI = false;
    bool AirFriendlyAI = false;
    bool SeaFriendlyAI = false;

    // A question mark stands in for whatever is there.
    bool Unknown = false;

    bool operator==(const Presence&) const = default;
};

struct MarkerState {
    PerSide<Presence> Forces;
    bool InWar = true;
    bool Objective = false;  // The player will look for it by name.
    bool MustTake = false;   // An objective that its side must take, not one of several to choose among.
    bool SetApart = false;   // Among the first few that its side must take: written large, whatever its size.
    bool AtFront = false;    // Next to a place that the enemy holds.
    bool Included = true;  // A place left out of a mission is dimmed and loses its side icon, but can still be clicked.
};

// Whether the place is among the first few that a side must take: the map writes those large, and the menu's picture of
// a campaign marks them.
bool IsSetApart(const VictoryCondition& rules, std::string_view place);

// Occupied ground is at war whatever its nation thinks of it.
bool IsInWar(const World& world, const Location& location);

// What the side `viewer` may see while the human player `activePlayer` (0 or 1) is at the screen.
PerLocation<MarkerState> TallyForces(const GameLogic& game, Side viewer, int activePlayer);

// "X" for a brigade up to "XXXXX" for an army group.
std::string NatoStrengthMarkings(int men);

}  // namespace varnholt
