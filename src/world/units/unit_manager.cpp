/*
 * Stores units and ships, hands out their slots and counts the ships of each class. Storage is in
 * deques that grow at the end, so pointers from tables, fleets and orders stay good as units are
 * added. Making and registering are separate steps: `New...` stores an object, `Add...` puts a
 * unit in play, and `Remove` takes back only the slot. A ship counts towards its class from
 * `NewShip` on, but enters `Ships` only through `AddShip`.
 */
#include "world/units/unit_manager.h"

namespace varnholt {
namespace {

// The share of a tanker's own range that it passes on.
constexpr float TANKER_RANGE_SHARE = 0.4f;

template <typename T, int Capacity>
T* AddAndCount(SlotTable<T, Capacity>& table, T& unit, int& highestSlot) {
    T* added = table.Add(unit);
    if (added != nullptr) highestSlot = std::max(highestSlot, unit.Index);
    return added;
}

// A save tells a unit's side by its nation, so a ship of an enemy's class keeps its fleet's flag, or it would defect.
Nation FlagOf(const Ship& ship, const TaskForce& taskForce) {
    const Nation builder = ship.Type->Nationality;
    return Nations::GetTeam(builder) == taskForce.Team ? builder : taskForce.Nationality;
}

}  // namespace

// Destroys the stored units and ships as well, so no pointer to one may be used after this call.
void UnitManager::InitialiseUnits() {
    *this = {};
}

Division& UnitManager::NewDivision(Location& location, Nation nation, const DivisionType& type) {
    return divisions_.emplace_back(location, nation, type);
}

Squadron& UnitManager::NewSquadron(Location& location, Nation nation, const AircraftType& type) {
    return squadrons_.emplace_back(location, nation, type);
}

TaskForce& UnitManager::NewTaskForce(Location& location, Nation nation) {
    return taskForces_.emplace_back(location, nation);
}

Ship& UnitManager::NewShip(const WarshipType& type, TaskForce* taskForce) {
    ++existingShips_[type.DictionaryIndex];
    return ships_.emplace_back(type, taskForce);
}

Division* UnitManager::AddDivision(Division& division) {
    return AddAndCount(dvn, division, DvnCount);
}

Squadron* UnitManager::AddSquadron(Squadron& squadron) {
    if (squadron.Type->IsPlaceholder() && squadron.Carrier == nullptr) return nullptr;
    return AddAndCount(sqn, squadron, SqnCount);
}

TaskForce* UnitManager::AddTaskForce(TaskForce& taskForce) {
    return AddAndCount(tf, taskForce, TfCount);
}

bool UnitManager::SplitTaskForce(TaskForce& taskForce) {
    // The old fleet gives up its slot only at the end, so four ships need four free slots, not
    // three.
    if (tf.FreeSlots() < taskForce.TotalShipCount()) return false;
    for (Ship* ship : taskForce.Ships) {
        TaskForce& single = NewTaskForce(*taskForce.Location, FlagOf(*ship, taskForce));
        single.Name = ship->Name;
        // The constructor takes the team from the nation; the fleet's own team must prevail.
        single.Team = taskForce.Team;
        single.Adopt(*ship);
        tf.Add(single);
    }
    // The ships already point to their new task forces; without this the old one would still list
    // them too.
    taskForce.Ships.clear();
    tf.Remove(taskForce);
    return true;
}

// Compares the unit itself, because the same index exists in each of the three tables and a slot
// may have passed to another unit.
bool UnitManager::InPlay(const Unit& unit) const {
    return dvn.At(unit.Index) == &unit || sqn.At(unit.Index) == &unit || tf.At(unit.Index) == &unit;
}

void UnitManager::Remove(const Unit& unit) {
    if (const auto* division = As<Division>(unit)) dvn.Remove(*division);
    if (const auto* squadron = As<Squadron>(unit)) sqn.Remove(*squadron);
    if (const auto* taskForce = As<TaskForce>(unit)) tf.Remove(*taskForce);
}

void UnitManager::AddShip(Ship& ship) {
    if (ship.Type->IsPlaceholder()) return;
    ship.Index = static_cast<int>(Ships.size());
    Ships.push_back(&ship);
}

int UnitManager::ExistingShips(const WarshipType& type) const {
    const auto found = existingShips_.find(type.DictionaryIndex);
    return found == existingShips_.end() ? 0 : found->second;
}

// The ships stay in storage, so task forces that hold them keep valid pointers.
void UnitManager::ResetWarships() {
    existingShips_.clear();
    Ships.clear();
}

void UnitManager::ForgetShipsWithoutTaskForce() {
    std::erase_if(Ships, [](const Ship* ship) { return ship->TaskForce == nullptr; });
    // Erasing shifts the later ships, so each `Index` has to be brought back in line with its
    // place.
    RecountShips();
}

void UnitManager::RecountShips() {
    existingShips_.clear();
    for (int index = 0; Ship * ship : Ships) {
        ship->Index = index++;
        ++existingShips_[ship->Type->DictionaryIndex];
    }
}

std::vector<Squadron*> UnitManager::SquadronsAboard(const Ship& ship) const {
    std::vector<Squadron*> aboard;
    for (Squadron& squadron : sqn) {
        if (squadron.Carrier == &ship) aboard.push_back(&squadron);
    }
    return aboard;
}

// The best tanker counts, not their number: ranges of 5000 and 3000 give 2000. Without a tanker
// the boost is 0.
float UnitManager::TankerRangeBoost(const Location& location, Side side) const {
    float longest = 0;
    for (const Squadron& squadron : sqn) {
        if (squadron.Location == &location && squadron.Team == side && squadron.Type->Class == TANKER) {
            longest = std::max(longest, squadron.Type->Range);
        }
    }
    return TANKER_RANGE_SHARE * longest;
}

}  // namespace varnholt
