#include "mapview/forces.h"

#include <algorithm>

#include "base/numbers.h"

namespace varnholt {
namespace {

struct SizeMark {
    int Above;
    const char* Mark;
};

constexpr SizeMark SIZE_MARKS[] = {{100'000, "XXXXX"}, {50'000, "XXXX"}, {20'000, "XXX"}, {5'000, "XX"}, {0, "X"}};

SupplyLevel SupplyOf(const Division& division) {
    if (division.Supply == 0) return SUPPLYLEVEL_NONE;
    return division.Supply < MAX_SUPPLY ? SUPPLYLEVEL_LOW : SUPPLYLEVEL_OK;
}

void CountUnits(const UnitManager& units, PerLocation<MarkerState>& states) {
    const auto presenceOf = [&](const Unit& unit) -> Presence& { return states[*unit.Location].Forces[unit.Team]; };
    for (const Division& division : units.dvn) {
        Presence& presence = presenceOf(division);
        presence.Men = SaturatingAdd(presence.Men, division.Strength);
        presence.Supply = std::max(presence.Supply, SupplyOf(division));
    }
    for (const Squadron& squadron : units.sqn) {
        ++presenceOf(squadron).Squadrons;
        if (squadron.Type->Class == HELICOPTER) ++presenceOf(squadron).HelicopterSquadrons;
    }
    for (const TaskForce& taskForce : units.tf) ++presenceOf(taskForce).TaskForces;
}

// The player's side is the allies' colour wherever the player has no unit of the kind.
void MarkAllies(const GameLogic& game, int player, PerLocation<MarkerState>& states) {
    const Side side = game.start.PlayerTeam.at(player);
    const auto mark = [&](const auto& units, bool Presence::*friendlyAI) {
        for (MarkerState& state : states) state.Forces[side].*friendlyAI = true;
        for (const Unit& unit : units) {
            if (game.IsPlayerControlled(unit.Nationality, player)) {
                states[*unit.Location].Forces[side].*friendlyAI = false;
            }
        }
    };
    mark(game.uman.dvn, &Presence::LandFriendlyAI);
    mark(game.uman.sqn, &Presence::AirFriendlyAI);
    mark(game.uman.tf, &Presence::SeaFriendlyAI);
}

bool MustBeTaken(const GameLogic& game, const Location& location) {
    return std::ranges::any_of(SIDES,
                               [&](Side side) { return Contains(game.victory.AimsOf(side).Mandatory, location.Name); });
}

// The places that a side may choose among ("plus at least two of ...") are aims as much as those it must take.
bool MayBeChosen(const GameLogic& game, const Location& location) {
    return std::ranges::any_of(SIDES, [&](Side side) {
        const WarAims aims = game.victory.AimsOf(side);
        return aims.OptionalsRequired > 0 && Contains(aims.Optional, location.Name);
    });
}

bool IsAtFront(const Location& location) {
    return std::ranges::any_of(location.LandRoute, [&](const Location* next) { return next->Team != location.Team; });
}

void HideEnemy(MarkerState& state, Side viewer) {
    state.Forces[OtherTeam(viewer)] = {.Unknown = true};
    state.Forces[viewer].Supply = SUPPLYLEVEL_OK;
}

}  // namespace

// Large type singles out a handful of places. A side that must take more, as the Allies must take every town of the
// South from 1965, lists first those that matter most: only the first of its list are written large and named before
// the other objectives, and the rest by their size, as the places that a side may choose among are, so that the
// villages' names do not crowd out the great cities'.
constexpr size_t MOST_SET_APART = 6;

bool IsSetApart(const VictoryCondition& rules, std::string_view place) {
    return std::ranges::any_of(SIDES, [&](Side side) {
        const std::span<const std::string> mandatory = rules.AimsOf(side).Mandatory;
        return Contains(mandatory.first(std::min(mandatory.size(), MOST_SET_APART)), place);
    });
}

bool IsInWar(const World& world, const Location& location) {
    return location.IsOccupied() || world.DiplomaticStatus.InWar(location.Nationality);
}

PerLocation<MarkerState> TallyForces(const GameLogic& game, Side viewer, int activePlayer) {
    PerLocation<MarkerState> states(game.lman);
    CountUnits(game.uman, states);
    // Between two turns nobody is active, and the first player is next.
    const int player = std::max(activePlayer, 0);
    if (game.start.PlayerNation.at(player) != WHOLE_SIDE) MarkAllies(game, player, states);
    for (const Location& location : game.lman) {
        states[location].InWar = IsInWar(game, location);
        states[location].MustTake = MustBeTaken(game, location);
        states[location].SetApart = IsSetApart(game.victory, location.Name);
        states[location].Objective = states[location].MustTake || MayBeChosen(game, location);
        states[location].AtFront = IsAtFront(location);
        if (location.IntelLevel[viewer] == 0) HideEnemy(states[location], viewer);
    }
    return states;
}

std::string NatoStrengthMarkings(int men) {
    for (const SizeMark& row : SIZE_MARKS) {
        if (men > row.Above) return row.Mark;
    }
    return {};
}

}  // namespace varnholt
