/*
 * Walks the world's unit registry and collects one line of text for every rule that does not hold,
 * changing nothing in the world. Links that are stored at both ends, such as a ship and its task
 * force, are followed from each end, since either side alone could look right. A failed check does
 * not stop the roll, so one broken link may be reported more than once.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/numbers.h"
#include "world/world.h"

namespace varnholt {

// Calls the roll between turns. `Discrepancies()` is empty when the registry, the carriers and the ships agree.
class Muster {
public:
    // Only references are kept, so the world must outlive the muster, and each call sees the world
    // as it then stands.
    explicit Muster(const World& world) : world_(world), registry_(world.uman) {}

    std::vector<std::string> Discrepancies() {
        found_.clear();
        CheckSlots(registry_.dvn);
        CheckSlots(registry_.sqn);
        CheckSlots(registry_.tf);
        ForEachUnit(registry_, [this](const Unit& unit) { Check(unit); });
        for (const TaskForce& taskForce : registry_.tf) CheckShipsOf(taskForce);
        CheckShipList();
        CheckAirGroups();
        return found_;
    }

private:
    void Expect(bool holds, std::string_view name, std::string_view otherwise) {
        if (!holds) found_.push_back(fmt::format("{} {}", name, otherwise));
    }

    template <typename T, int Capacity>
    void CheckSlots(const SlotTable<T, Capacity>& table) {
        int occupied = 0;
        for (const T& unit : table) {
            Expect(table.Holds(unit), unit.Name, "is in a slot that is not its own");
            ++occupied;
        }
        Expect(occupied == table.size(), "The registry", "has lost count");
    }

    void Check(const Unit& unit) {
        Expect(unit.Location == &world_.lman[unit.Location->LocationManagerIndex], unit.Name, "is off the map");
        Expect(unit.Team != NO_SIDE, unit.Name, "is on no side");
    }

    bool IsListed(const Ship& ship) const {
        // The bound is tested first so that an index past the end is never looked up: with three
        // ships, index 3 simply counts as unlisted.
        return ship.Index < Count(registry_.Ships) && registry_.Ships[ship.Index] == &ship;
    }

    void CheckShipsOf(const TaskForce& taskForce) {
        Expect(!taskForce.Ships.empty(), taskForce.Name, "has no ships");
        Expect(!taskForce.Location->LandLocked, taskForce.Name, "is inland");
        for (const Ship* ship : taskForce.Ships) {
            Expect(ship->TaskForce == &taskForce, ship->Name, "sails with a task force that is not its own");
            Expect(IsListed(*ship), ship->Name, "is missing from the ship list");
        }
    }

    void CheckShipList() {
        for (const Ship* ship : registry_.Ships) {
            Expect(IsListed(*ship), ship->Name, "is out of place in the ship list");
            // A sunk ship keeps its place in the list but need not belong to a task force.
            if (ship->IsSunk() || ship->TaskForce == nullptr) continue;
            // Exactly one, so that both a missing ship (0) and one entered twice (2) are reported.
            Expect(std::ranges::count(ship->TaskForce->Ships, ship) == 1, ship->Name, "is not in its task force once");
        }
    }

    void CheckAirGroups() {
        std::map<const Ship*, int> aboard;
        for (const Squadron& squadron : registry_.sqn) {
            const Ship* carrier = squadron.Carrier;
            if (carrier == nullptr) {
                Expect(!squadron.Location->Ocean, squadron.Name, "is at sea without a carrier");
                continue;
            }
            CheckCarrierOf(squadron, *carrier);
            // The tally starts at zero for a new carrier. With a capacity of 2, three squadrons
            // count 1, 2, 3 and only the third adds a line.
            Expect(++aboard[carrier] <= carrier->Type->SquadronCapacity, carrier->Name, "carries too many squadrons");
        }
    }

    void CheckCarrierOf(const Squadron& squadron, const Ship& carrier) {
        const TaskForce* group = carrier.TaskForce;
        const bool inPlay = !carrier.IsSunk() && group != nullptr && registry_.tf.Holds(*group);
        Expect(inPlay, squadron.Name, "is aboard a ship that is not in play");
        // The checks below read through `group`, which may be null here.
        if (!inPlay) return;
        Expect(group->Location == squadron.Location, squadron.Name, "is not where its carrier is");
        Expect(group->Team == squadron.Team, squadron.Name, "is aboard an enemy ship");
    }

    const World& world_;
    const UnitManager& registry_;
    std::vector<std::string> found_;
};

}  // namespace varnholt
