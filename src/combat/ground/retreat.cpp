/*
 * Finds where a beaten division may go. Neighbouring places of its own side come first, and
 * guerrillas with none of these may look two roads away. One of the candidates is then drawn at
 * random, with null for an empty list.
 */
#include "combat/ground/battle.h"

namespace varnholt::combat {
namespace {

constexpr int CHANGE_OF_MIND_CHANCE = 50;

// Relies on the men counted at the start of the phase. The place being fought over had enemies in
// that count, so it is never offered as a refuge, even when a route of two roads leads back to it.
bool IsSafe(const GameLogic& game, const Location& place, Side side) {
    return game.ForcesPresent[place][OtherTeam(side)] <= 0 && game.DiplomaticStatus.InWar(place.Nationality);
}

std::vector<Location*> FriendlyNeighbours(const GameLogic& game, const Division& division) {
    std::vector<Location*> places;
    for (Location* neighbour : division.Location->LandRoute) {
        if (neighbour->Team == division.Team && IsSafe(game, *neighbour, division.Team)) places.push_back(neighbour);
    }
    return places;
}

// Guerrillas slip through the enemy's lines to a place two roads away, whoever holds it.
std::vector<Location*> Hideouts(const GameLogic& game, const Division& guerrillas) {
    std::vector<Location*> places;
    for (const Location* neighbour : guerrillas.Location->LandRoute) {
        for (Location* beyond : neighbour->LandRoute) {
            const bool offLimits =
                game.victory.VietnamWarDiplomacy && IsOneOf(beyond->Nationality, THAILAND, COMMUNIST_CHINA);
            if (!offLimits && IsSafe(game, *beyond, guerrillas.Team)) places.push_back(beyond);
        }
    }
    return places;
}

}  // namespace

// The first place is the fallback, and each place in turn has an even chance to replace the choice
// so far. Later ones are therefore favoured: of three, the last is chosen half the time and the
// others a quarter each. A hideout reached by two roads is listed twice and gets two chances.
Location* FindRetreat(GameLogic& game, const Division& division) {
    std::vector<Location*> places = FriendlyNeighbours(game, division);
    if (places.empty() && division.Type->Guerilla) places = Hideouts(game, division);

    Location* choice = places.empty() ? nullptr : places.front();
    for (Location* place : places) {
        if (game.random.Chance(CHANGE_OF_MIND_CHANCE)) choice = place;
    }
    return choice;
}

}  // namespace varnholt::combat
