/*
 * Takes losses off units and adds them to the running totals of the side that suffered them.
 * Ground losses arrive ready made, while the dead of aircraft and surface ships are drawn here,
 * which advances the game's random sequence.
 */
#include "game/casualties.h"

#include "base/numbers.h"

namespace varnholt {
namespace {

constexpr int MEN_PER_VEHICLE = 3;
constexpr int NO_SURVIVORS_CHANCE = 40;

void Book(int& counter, int amount) {
    counter = SaturatingAdd(counter, amount);
}

}  // namespace

void AddGroundLosses(GameLogic& game, Division& division, const GroundLosses& losses) {
    division.Strength -= losses.Men;
    division.Armour -= losses.Armour;
    division.Guns -= losses.Guns;

    // Prisoners are already among the men and are not added again. With 100 men, 10 armour and 2
    // guns lost, 100 + 30 + 2 = 132 go into both totals.
    const int casualties = losses.Men + MEN_PER_VEHICLE * losses.Armour + losses.Guns;
    Book(game.TotalCasualties[division.Team], casualties);
    Book(game.GroundCasualties[division.Team], casualties);
    Book(game.TankCasualties[division.Team], losses.Armour);
    Book(game.PoWCasualties[division.Team], losses.Prisoners);
}

int AddAirLosses(GameLogic& game, Squadron& squadron, int aircraft) {
    // A negative request counts as zero, and one beyond the strength is cut down to it.
    const int lost = std::max(0, std::min(aircraft, squadron.Strength));
    squadron.Strength -= lost;

    const int crew = squadron.Type->Crew;
    int aircrew = 0;
    for (int i = 0; i < lost; ++i)
        aircrew += game.random.Chance(NO_SURVIVORS_CHANCE) ? crew : game.random.IntInclusive(0, crew);
    Book(game.TotalCasualties[squadron.Team], aircrew);
    Book(game.AircrewCasualties[squadron.Team], aircrew);
    Book(game.AircraftCasualties[squadron.Team], lost);
    return lost;
}

void AddSeaLoss(GameLogic& game, const TaskForce& taskForce, const Ship& ship) {
    // A submarine takes its whole crew down; a surface ship's dead are drawn.
    const int sailors = ship.Type->Submarine ? ship.Type->Crew : game.random.Int(0, ship.Type->Crew);
    Book(game.TotalCasualties[taskForce.Team], sailors);
    Book(game.SailorCasualties[taskForce.Team], sailors);
    Book(game.ShipCasualties[taskForce.Team], 1);
}

}  // namespace varnholt
