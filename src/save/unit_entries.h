#pragma once

#include <map>
#include <vector>

#include "save/save_file.h"
#include "world/world.h"

// Between a file's entries and the things they stand for, the same for the game and for the editor.
namespace varnholt {

// What a unit's entry says that the unit itself cannot know.
struct Filing {
    int ID;
    int LocationIndex;
    int ArrivalDate = IN_PLAY;
};

LocationSave ToEntry(const Location& location, int index);
DivisionSave ToEntry(const Division& division, const Filing& filing);
SquadronSave ToEntry(const Squadron& squadron, const Filing& filing);
TaskforceSave ToEntry(const TaskForce& taskForce, const Filing& filing);
ShipSave ToEntry(const Ship& ship, int taskForceId);

// From a squadron's `CarrierIndex` to a position in the file's `Ships`.
class CarrierFinder {
public:
    explicit CarrierFinder(const SaveFile& save);
    // A number that no ship bears is taken for a position itself.
    int PositionOf(int carrierIndex) const;

private:
    std::map<int, int> positions_;
};

template <typename T>
struct RestoredUnit {
    T* Unit;
    int ID;
    int ArrivalDate;
};

struct RestoredUnits {
    std::vector<RestoredUnit<Division>> Divisions;
    std::vector<RestoredUnit<Squadron>> Squadrons;
    std::vector<RestoredUnit<TaskForce>> TaskForces;
};

// Both take a record that has passed the validator, and match its locations to the world's map by name.

// Holders, nationalities, damage, intelligence, guerrilla rates and supply roles.
void RestoreLocations(World& world, const SaveFile& save);
// Makes the units in file order without registering them, and lists the ships. Ships are in their task forces, and
// squadrons aboard their carriers, with which they arrive. Whatever stands at a place that the map lacks is left out,
// and so is a squadron whose carrier has no task force.
RestoredUnits RestoreUnits(World& world, const SaveFile& save);

}  // namespace varnholt
