/*
 * Converts between live world objects and the entries of a save, in both directions. The ToEntry
 * overloads each write one entry, with numbers that the caller supplies. Going back,
 * RestoreLocations overwrites places that already exist in the world, while RestoreUnits creates
 * units through UnitRestorer: divisions and task forces first, then ships, which look up their
 * task forces, then squadrons, which look up their ships. Numbers from the file index tables and
 * lists directly, which is why the record has to be validated beforehand.
 */
#include "save/unit_entries.h"

#include "base/log.h"
#include "base/numbers.h"
#include "save/save_texts.h"

namespace varnholt {
namespace {

// Nothing reads it, but the format has the key.
constexpr float USUAL_INFRASTRUCTURE = 50;

UnitSave UnitEntry(const Unit& unit, const Filing& filing) {
    return {filing.ID, unit.Name, filing.LocationIndex, unit.Nationality, filing.ArrivalDate};
}

void RestoreLocation(Location& location, const LocationSave& entry) {
    // The entry holds a single team, so the current and the original holder both take it.
    location.Team = location.OriginalTeam = entry.Team;
    location.IntelLevel = {entry.IntelLevel0, entry.IntelLevel1};
    location.Nationality = entry.Nationality;
    location.Damage = entry.Damage;
    // A list of another length is logged and skipped: the location keeps the rates it had, and the
    // rest of the entry still applies.
    if (entry.GuerillaSpawnRate.size() == SIDES.size()) {
        location.GuerrillaSpawnRate = {entry.GuerillaSpawnRate[0], entry.GuerillaSpawnRate[1]};
    } else {
        LOG_ERROR("{} has GuerrillaSpawnRate array of length {}", entry.Name, entry.GuerillaSpawnRate.size());
    }
    if (entry.SupplyType != LocationSave::SUPPLY_AS_ON_THE_MAP) location.SupplyType = SupplyRole{entry.SupplyType};
}

// Creates the division from its place, nationality and type, then overwrites what the entry
// carries. TypeIndex is used as a table row without a check here; the validator refuses numbers
// past the table's end.
Division& Restore(World& world, Location& location, const DivisionSave& entry) {
    Division& division = world.uman.NewDivision(location, entry.Nationality, world.tables.Divisions[entry.TypeIndex]);
    division.Name = entry.Name;
    division.Strength = entry.Strength;
    division.Armour = entry.Armour;
    division.Guns = entry.Guns;
    division.Experience = entry.Experience;
    division.Entrenchment = entry.Entrenchment;
    division.TotalCasualties = entry.TotalCasualties;
    division.AIStatic = entry.AIStatic;
    division.Morale = entry.Morale;
    division.Supply = entry.Supply;
    return division;
}

Squadron& Restore(World& world, Location& location, const SquadronSave& entry) {
    Squadron& squadron = world.uman.NewSquadron(location, entry.Nationality, world.tables.Aircraft[entry.TypeIndex]);
    squadron.Name = entry.Name;
    squadron.Strength = entry.Strength;
    squadron.Experience = entry.Experience;
    squadron.TotalKills = entry.TotalKills;
    squadron.TotalShipKills = entry.TotalShipKills;
    squadron.BombTonnage = entry.BombTonnage;
    squadron.MerchantKills = entry.MerchantKills;
    squadron.MerchantTonnage = entry.MerchantTonnage;
    // The results are ignored because the validator has already refused squadrons whose kill lists
    // do not parse.
    ParseKillList(entry.TypeKills, squadron.TypeKills.Values);
    ParseKillList(entry.ShipKills, squadron.ShipKills.Values);
    return squadron;
}

TaskForce& Restore(World& world, Location& location, const TaskforceSave& entry) {
    TaskForce& taskForce = MakeTaskForce(world, location, entry.Nationality);
    taskForce.Name = entry.Name;
    return taskForce;
}

// The task force may be null; the ship is then made without one.
Ship& Restore(World& world, TaskForce* taskForce, const ShipSave& entry) {
    Ship& ship = world.uman.NewShip(world.tables.Warships[entry.TypeIndex], taskForce);
    ship.Name = entry.Name;
    ship.Damage = entry.Damage;
    ship.Experience = entry.Experience;
    ship.FlakKills = entry.FlakKills;
    ship.MerchantKills = entry.MerchantKills;
    ship.MerchantTonnage = entry.MerchantTonnage;
    ParseKillList(entry.ShipKills, ship.ShipKills.Values);
    world.uman.AddShip(ship);

    // A sunk ship or one without a fleet has been added to the world by now, but joins no task
    // force. Damage is set above, before the ship is asked whether it is sunk.
    if (taskForce == nullptr || ship.IsSunk()) return ship;
    taskForce->Adopt(ship);
    LOG_INFO("Added {} to {}", ship.Name, taskForce->Name);
    // A mismatch is only logged; the ship stays in the fleet.
    if (Nations::GetTeam(ship.Type->Nationality) != taskForce->Team) {
        LOG_ERROR("{} is on the wrong team ({} at {})", ship.Name, taskForce->Name, taskForce->Location->Name);
    }
    return ship;
}

class UnitRestorer {
public:
    UnitRestorer(World& world, const SaveFile& save) : world_(world), save_(save) {
        // Places that the map lacks are kept as nulls, so that a LocationIndex can index this list
        // directly. Dropping them would shift the places after them.
        for (const LocationSave& entry : save.Locations) places_.push_back(world.lman.GetLocation(entry.Name));
    }

    // Task forces must be complete before the ships, which keep pointers into their list, and the
    // ships before the squadrons, which look up berths by position. The result is moved out at the
    // end, so this runs once for each restorer.
    RestoredUnits RestoreAll() {
        RestoreEach(save_.Divisions, units_.Divisions);
        RestoreEach(save_.Taskforces, units_.TaskForces);
        RestoreShips();
        RestoreSquadrons();
        return std::move(units_);
    }

private:
    // Where a squadron can be put aboard. Fleet is null for a ship without a task force; otherwise
    // it points into units_.TaskForces, which must not grow while berths are in use.
    struct Berth {
        Ship* Hull;
        const RestoredUnit<TaskForce>* Fleet;
    };

    template <typename Entry, typename T>
    void RestoreEach(const std::vector<Entry>& entries, std::vector<RestoredUnit<T>>& restored) {
        for (const Entry& entry : entries) {
            // The type of the entry picks the Restore overload.
            if (Location* place = places_[entry.LocationIndex])
                restored.push_back({&Restore(world_, *place, entry), entry.ID, entry.ArrivalDate});
        }
    }

    void RestoreShips() {
        std::map<int, const RestoredUnit<TaskForce>*> fleetsById;
        for (const auto& fleet : units_.TaskForces) {
            // Several late task forces may share NO_INDEX, so that number cannot identify a fleet
            // and is not entered.
            if (fleet.ID != NO_INDEX) fleetsById[fleet.ID] = &fleet;
        }
        for (const ShipSave& entry : save_.Ships) {
            // Looking up an unknown number yields null, because the map adds an empty pointer for
            // it.
            const auto* fleet = fleetsById[entry.TaskforceIndex];
            if (fleet == nullptr) LOG_INFO("{} has no taskforce", entry.Name);
            // The validator allows a negative ID only for a unit that is yet to arrive, so a fleet
            // found by one is a reinforcement.
            if (fleet != nullptr && entry.TaskforceIndex < 0)
                LOG_INFO("{} is in reinforcement taskforce {}", entry.Name, fleet->Unit->Name);
            // Sunk and fleetless ships get a berth too, which keeps berths_ in step with the
            // file's ships.
            berths_.push_back({&Restore(world_, fleet ? fleet->Unit : nullptr, entry), fleet});
        }
    }

    void RestoreSquadrons() {
        const CarrierFinder carriers(save_);
        for (const SquadronSave& entry : save_.Squadrons) {
            if (entry.CarrierIndex != NO_INDEX) {
                LOG_INFO("Squadron {} is aboard carrier {}", entry.Name, entry.CarrierIndex);
                Embark(entry, berths_[carriers.PositionOf(entry.CarrierIndex)]);
            } else if (Location* place = places_[entry.LocationIndex]) {
                units_.Squadrons.push_back({&Restore(world_, *place, entry), entry.ID, entry.ArrivalDate});
            }
        }
    }

    void Embark(const SquadronSave& entry, const Berth& berth) {
        if (berth.Fleet == nullptr) return;
        // The squadron is placed where its fleet is and arrives on the fleet's date; the entry's
        // own LocationIndex and ArrivalDate are not used.
        Squadron& squadron = Restore(world_, *berth.Fleet->Unit->Location, entry);
        // The link is a pointer, since the ship's number in the file is not copied into the new
        // ship.
        squadron.Carrier = berth.Hull;
        LOG_INFO("Squadron {} is now aboard carrier {}", squadron.Name, berth.Hull->Index);
        units_.Squadrons.push_back({&squadron, entry.ID, berth.Fleet->ArrivalDate});
    }

    World& world_;
    const SaveFile& save_;
    std::vector<Location*> places_;  // By the file's numbers; null where the map lacks the name.
    std::vector<Berth> berths_;      // By position in the file's ships.
    RestoredUnits units_;
};

}  // namespace

LocationSave ToEntry(const Location& location, int index) {
    return {.Name = location.Name,
            .Team = location.Team,
            .Index = index,
            .IntelLevel0 = location.IntelLevel[AXIS],
            .IntelLevel1 = location.IntelLevel[ALLIED],
            .GuerillaSpawnRate = {location.GuerrillaSpawnRate[AXIS], location.GuerrillaSpawnRate[ALLIED]},
            .Nationality = location.Nationality,
            .Damage = location.Damage,
            .Infrastructure = USUAL_INFRASTRUCTURE,
            .SupplyType = ToInt(location.SupplyType)};
}

DivisionSave ToEntry(const Division& division, const Filing& filing) {
    DivisionSave entry{UnitEntry(division, filing)};
    entry.TypeIndex = division.Type->Index;
    entry.Strength = division.Strength;
    entry.Armour = division.Armour;
    entry.Guns = division.Guns;
    entry.Experience = division.Experience;
    entry.Entrenchment = division.Entrenchment;
    entry.TotalCasualties = division.TotalCasualties;
    entry.AIStatic = division.AIStatic;
    entry.Morale = division.Morale;
    entry.Supply = division.Supply;
    return entry;
}

SquadronSave ToEntry(const Squadron& squadron, const Filing& filing) {
    SquadronSave entry{UnitEntry(squadron, filing)};
    entry.TypeIndex = squadron.Type->DictionaryIndex;
    entry.Strength = squadron.Strength;
    // This is the same Index that a ship's entry stores as ShipIndex, and CarrierFinder pairs the
    // two on loading.
    entry.CarrierIndex = squadron.Carrier ? squadron.Carrier->Index : NO_INDEX;
    entry.Experience = squadron.Experience;
    entry.TotalKills = squadron.TotalKills;
    entry.TypeKills = KillListText(squadron.TypeKills.Values);
    entry.TotalShipKills = squadron.TotalShipKills;
    entry.ShipKills = KillListText(squadron.ShipKills.Values);
    entry.MerchantKills = squadron.MerchantKills;
    entry.MerchantTonnage = squadron.MerchantTonnage;
    entry.BombTonnage = squadron.BombTonnage;
    return entry;
}

TaskforceSave ToEntry(const TaskForce& taskForce, const Filing& filing) {
    // The type's name is written but not read back by Restore; a task force without a type gets
    // the text NULL.
    return {UnitEntry(taskForce, filing), std::string(taskForce.Type ? taskForce.Type->Name : "NULL")};
}

ShipSave ToEntry(const Ship& ship, int taskForceId) {
    return {.TypeIndex = ship.Type->DictionaryIndex,
            .Name = ship.Name,
            .TaskforceIndex = taskForceId,
            .Damage = ship.Damage,
            .Experience = ship.Experience,
            .ShipKills = KillListText(ship.ShipKills.Values),
            .FlakKills = ship.FlakKills,
            .MerchantKills = ship.MerchantKills,
            .MerchantTonnage = ship.MerchantTonnage,
            .ShipIndex = ship.Index};
}

CarrierFinder::CarrierFinder(const SaveFile& save) {
    // If two ships bear the same number, emplace keeps the first.
    for (int i = 0; i < Count(save.Ships); ++i) positions_.emplace(save.Ships[i].ShipIndex, i);
}

// With ships numbered 7 and 9 in the file, 9 gives position 1, while 0, which neither bears, gives
// 0. The result may lie past the end of the list, so the validator checks it against the number of
// ships.
int CarrierFinder::PositionOf(int carrierIndex) const {
    const auto found = positions_.find(carrierIndex);
    return found == positions_.end() ? carrierIndex : found->second;
}

void RestoreLocations(World& world, const SaveFile& save) {
    for (const LocationSave& entry : save.Locations) {
        if (Location* location = world.lman.GetLocation(entry.Name)) RestoreLocation(*location, entry);
    }
}

RestoredUnits RestoreUnits(World& world, const SaveFile& save) {
    return UnitRestorer(world, save).RestoreAll();
}

}  // namespace varnholt
