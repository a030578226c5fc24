#pragma once

#include <functional>
#include <optional>

#include "editor/model/mission_draft.h"

namespace varnholt {

// Makes, copies, moves and removes a mission's units. Whatever adds one gives null when none came of it, and then
// leaves nothing behind.
class UnitPlacer {
public:
    using Alert = std::function<void(std::string_view)>;

    // `postAlert` hears the refusals that the player is told of.
    UnitPlacer(MissionDraft& mission, Alert postAlert) : mission_(mission), postAlert_(std::move(postAlert)) {}

    Division* AddDivision(Location& base, Nation nation, const DivisionType& type);
    // A class that the nation's air force hardly has may not be found; the squadron then flies something else.
    Squadron* AddSquadron(Location& base, Nation nation, std::optional<AircraftClass> wanted);
    // With air groups aboard its carriers.
    TaskForce* AddTaskForce(Location& base, const TaskForceType& type, Nation nation);

    // Random units for the base's holder. In occupied territory they are of `nation`, `GENERIC` being the occupier.
    Division* AddDivision(Location& base, Nation nation);
    Squadron* AddSquadron(Location& base, Nation nation);
    TaskForce* AddTaskForce(Location& base, Nation nation);

    // All over the included map, the more likely the larger a base is.
    void AddRandomLandUnits();
    void AddRandomAirUnits();
    void AddRandomNavalUnits();

    Unit* Duplicate(Unit& source);
    // An air group goes only where its task force goes.
    void Move(Unit& unit, Location& destination);
    // A task force takes its ships and air groups with it.
    void Remove(Unit& unit);

    // A sister of the last ship, without air groups.
    Ship* AddShipToTaskforce(TaskForce& taskForce);
    void RemoveShipFromTaskforce(Ship& ship);
    void SetShipType(Ship& ship, const WarshipType& type);
    void PrintShipList() const;

private:
    bool Admits(const Location& base, UnitKind kind) const;
    bool DrawsBySize(const Location& base) const;
    std::vector<Location*> IncludedLand() const;
    Nation HolderNation(const Location& base, Nation occupier) const;

    Squadron* AddSquadron(Squadron& squadron);
    void RedrawUntil(Squadron& squadron, AircraftClass wanted);

    Division* Copy(const Division& source);
    Squadron* Copy(const Squadron& source);
    TaskForce* Copy(const TaskForce& source);

    void Scrap(Ship& ship);
    void RemoveShipsOf(TaskForce& taskForce);

    MissionDraft& mission_;
    Alert postAlert_;
};

}  // namespace varnholt
