/*
 * Takes spent divisions, squadrons and task forces out of play after combat, and finds new decks
 * for squadrons whose carrier has sunk. Free deck places are counted once and then kept up to date
 * as squadrons move, so that no ship takes in more than it can hold.
 */
#include "game/removal.h"

#include <fmt/core.h>

#include "game/casualties.h"

namespace varnholt {
namespace {

// The places that are free aboard each ship of the game-wide list.
std::vector<int> FreePlaces(const UnitManager& registry) {
    std::vector<int> places;
    for (const Ship* ship : registry.Ships) {
        // Ships out of play get 0 rather than being skipped, because the list is read by `Index`.
        const bool inPlay = !ship->IsSunk() && ship->TaskForce != nullptr && registry.tf.Holds(*ship->TaskForce);
        places.push_back(inPlay ? ship->Type->SquadronCapacity : 0);
    }
    for (const Squadron& squadron : registry.sqn) {
        const Ship* carrier = squadron.Carrier;
        // Squadrons still booked on a sunk carrier push its count below zero: with two aboard it
        // stands at -2, which `FindRefuge` treats as full.
        if (carrier != nullptr && !carrier->Type->IsPlaceholder() && squadron.Strength > 0) --places[carrier->Index];
    }
    return places;
}

Ship* FindRefuge(const UnitManager& registry, const Squadron& squadron, const std::vector<int>& freePlaces) {
    for (Ship* ship : registry.Ships) {
        // This test also guards the next line, as a ship without a task force never has a free
        // place.
        if (freePlaces[ship->Index] < 1) continue;
        if (ship->TaskForce->Location == squadron.Location && ship->TaskForce->Team == squadron.Team) return ship;
    }
    return nullptr;
}

void AbandonCarrier(GameLogic& game, Squadron& squadron, std::vector<int>& freePlaces) {
    AAR& report = game.LocationAAR[*squadron.Location];
    if (Ship* refuge = FindRefuge(game.uman, squadron, freePlaces)) {
        // Written before `Carrier` changes, since the line names the sunk ship.
        report.AddLogLine(
            fmt::format("{} rebases to {} after sinking of {}", squadron.Name, refuge->Name, squadron.Carrier->Name),
            CATEGORY_ENDTURN);
        squadron.Carrier = refuge;
        --freePlaces[refuge->Index];
    } else {
        report.AddLoss(squadron.Team, *squadron.Type, AddAirLosses(game, squadron, squadron.Strength));
        DestroyUnit(game, squadron);
    }
}

}  // namespace

void RemoveEmptyUnits(GameLogic& game) {
    for (const Division& division : game.uman.dvn) {
        // At 20 men a division goes, at 21 it stays.
        if (division.Strength <= REMNANT_STRENGTH) DestroyUnit(game, division);
    }
    std::vector<int> freePlaces = FreePlaces(game.uman);
    for (Squadron& squadron : game.uman.sqn) {
        if (squadron.Strength <= 0) {
            DestroyUnit(game, squadron);
        } else if (squadron.Carrier != nullptr && squadron.Carrier->IsSunk()) {
            AbandonCarrier(game, squadron, freePlaces);
        }
    }
    for (const TaskForce& taskForce : game.uman.tf) {
        if (taskForce.Ships.empty()) DestroyUnit(game, taskForce);
    }
}

void DestroyUnit(GameLogic& game, const Unit& unit) {
    game.LocationAAR[*unit.Location].AddDestroyedUnit(unit.Name, unit.Team);
    game.uman.Remove(unit);
}

}  // namespace varnholt
