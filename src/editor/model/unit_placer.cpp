/*
 * Turns editor requests into units in the mission. Most additions follow one path: check the place
 * or the free slots, have a Make function build the unit, then hand it to the unit manager, which
 * may still refuse with null. Overloads that take a chosen type or class serve direct requests,
 * while those with only a base and a nation draw at random and also feed the three map-wide
 * fillers. Removing ships takes two steps: Scrap detaches a ship from its task force, and the
 * manager then forgets the ships left without one.
 */
#include "editor/model/unit_placer.h"

#include "base/log.h"
#include "base/numbers.h"
#include "world/units/raising.h"

namespace varnholt {
namespace {

constexpr int MAX_CLASS_DRAWS = 100;
constexpr int COASTAL_DIVISION_CHANCE = 10;

std::string LogText(const Division& division) {
    return fmt::format("{} at {} type: {} {}", division.Name, division.Location->Name,
                       Nations::GetNationality(division.Type->Nationality), division.Type->Name);
}

}  // namespace

// Posts the alert itself, so callers need only give up on false. Divisions are admitted
// everywhere.
bool UnitPlacer::Admits(const Location& base, UnitKind kind) const {
    if (kind == UnitKind::Squadron && base.Ocean) {
        postAlert_("Cannot create squadron in ocean");
        return false;
    }
    if (kind == UnitKind::TaskForce && base.LandLocked) {
        postAlert_("Cannot create taskforce at landlocked base");
        return false;
    }
    return true;
}

Division* UnitPlacer::AddDivision(Location& base, Nation nation, const DivisionType& type) {
    Division* division = mission_.uman.AddDivision(MakeDivision(mission_, base, nation, type));
    if (division != nullptr) LOG_INFO("Added {}", LogText(*division));
    return division;
}

Squadron* UnitPlacer::AddSquadron(Squadron& squadron) {
    if (squadron.Type->IsPlaceholder()) {
        postAlert_("No valid aircraft types available");
        return nullptr;
    }
    return Admits(*squadron.Location, UnitKind::Squadron) ? mission_.uman.AddSquadron(squadron) : nullptr;
}

Squadron* UnitPlacer::AddSquadron(Location& base, Nation nation, std::optional<AircraftClass> wanted) {
    Squadron* squadron = AddSquadron(MakeSquadron(mission_, base, nation, mission_.DateStatic));
    if (squadron != nullptr && wanted) RedrawUntil(*squadron, *wanted);
    return squadron;
}

void UnitPlacer::RedrawUntil(Squadron& squadron, AircraftClass wanted) {
    // Each new type would bring raw pilots.
    const float experience = squadron.Experience;
    // The class is tested before each draw, so a squadron that already fits keeps its type. After
    // 100 draws the last type stays, whatever its class.
    for (int draw = 0; draw < MAX_CLASS_DRAWS; ++draw) {
        if (squadron.Type->Class == wanted && !squadron.Type->IsPlaceholder()) break;
        squadron.SetRandomType(mission_, mission_.DateStatic, false, ANY_SQUADRON, false);
    }
    squadron.Experience = experience;
}

TaskForce* UnitPlacer::AddTaskForce(Location& base, const TaskForceType& type, Nation nation) {
    if (!Admits(base, UnitKind::TaskForce) || mission_.uman.tf.FreeSlots() == 0) return nullptr;
    TaskForce& taskForce = MakeTaskForce(mission_, base, nation, mission_.DateStatic, type);
    if (taskForce.Ships.empty()) LOG_INFO("Aborting creating task force at {} - not enough ships", base.Name);
    // The qualifier is needed: inside the class the member functions of the same name hide the
    // free one.
    return varnholt::AddTaskForce(mission_, taskForce);
}

Nation UnitPlacer::HolderNation(const Location& base, Nation occupier) const {
    return base.IsOccupied() && occupier != GENERIC ? occupier : base.EffectiveNationality(mission_.DateStatic);
}

Division* UnitPlacer::AddDivision(Location& base, Nation nation) {
    Division& division = MakeDivision(mission_, base, HolderNation(base, nation));
    // Set before adding, so that the unit joins the mission on the base's side, whatever its
    // nation's team is.
    division.Team = base.Team;
    return mission_.uman.AddDivision(division);
}

Squadron* UnitPlacer::AddSquadron(Location& base, Nation nation) {
    if (!Admits(base, UnitKind::Squadron)) return nullptr;
    Squadron& squadron = MakeSquadron(mission_, base, HolderNation(base, nation), mission_.DateStatic);
    squadron.Team = base.Team;
    return AddSquadron(squadron);
}

// Refuses in silence, testing LandLocked itself instead of calling Admits, which would alert. A
// negative nation is replaced first, so that the test for the two Chinese nations sees the one
// really used.
TaskForce* UnitPlacer::AddTaskForce(Location& base, Nation nation) {
    if (ToInt(nation) < 0) nation = base.Nationality;
    const bool chinese = IsOneOf(nation, COMMUNIST_CHINA, REPUBLIC_OF_CHINA);
    if (base.LandLocked || chinese || base.IsOccupied() || mission_.uman.tf.FreeSlots() == 0) return nullptr;
    return varnholt::AddTaskForce(mission_, MakeTaskForce(mission_, base, nation, mission_.DateStatic));
}

std::vector<Location*> UnitPlacer::IncludedLand() const {
    std::vector<Location*> land;
    for (Location& location : mission_.lman) {
        if (mission_.Includes(location) && !location.Ocean) land.push_back(&location);
    }
    return land;
}

bool UnitPlacer::DrawsBySize(const Location& base) const {
    return mission_.random.Chance(base.Size);
}

void UnitPlacer::AddRandomLandUnits() {
    for (Location* base : IncludedLand()) {
        if (DrawsBySize(*base)) AddDivision(*base, GENERIC);
        // A second, separate draw, so a base with access to the sea may get two divisions. The
        // draw comes before the LandLocked test and is made for every base.
        if (mission_.random.Chance(COASTAL_DIVISION_CHANCE) && !base->LandLocked) AddDivision(*base, GENERIC);
    }
}

void UnitPlacer::AddRandomAirUnits() {
    for (Location* base : IncludedLand()) {
        if (DrawsBySize(*base)) AddSquadron(*base, GENERIC);
    }
}

void UnitPlacer::AddRandomNavalUnits() {
    for (Location* base : IncludedLand()) {
        if (!base->LandLocked && DrawsBySize(*base)) AddTaskForce(*base, GENERIC);
    }
}

Unit* UnitPlacer::Duplicate(Unit& source) {
    if (const auto* division = As<Division>(source)) return Copy(*division);
    if (const auto* squadron = As<Squadron>(source)) return Copy(*squadron);
    // Whatever is neither of the above is taken for a task force, so a new kind of unit needs its
    // own branch before this cast.
    return Copy(static_cast<const TaskForce&>(source));
}

Division* UnitPlacer::Copy(const Division& source) {
    Division* copy =
        mission_.uman.AddDivision(MakeDivision(mission_, *source.Location, source.Nationality, *source.Type));
    if (copy == nullptr) return nullptr;
    LOG_INFO("Added duplicate {}", LogText(*copy));
    copy->Experience = source.Experience;
    copy->Strength = source.Strength;
    copy->Armour = source.Armour;
    copy->Guns = source.Guns;
    copy->Entrenchment = source.Entrenchment;
    copy->Morale = source.Morale;
    copy->AIStatic = source.AIStatic;
    return copy;
}

Squadron* UnitPlacer::Copy(const Squadron& source) {
    // Goes through the usual checks, so the copy of a squadron whose location is ocean is refused
    // with an alert. The type drawn here is then replaced, and the name is drawn last, for the
    // source's type.
    Squadron* copy = AddSquadron(*source.Location, source.Nationality, std::nullopt);
    if (copy == nullptr) return nullptr;
    copy->Type = source.Type;
    copy->SetRandomName(mission_, *source.Type, source.Carrier != nullptr);
    return copy;
}

TaskForce* UnitPlacer::Copy(const TaskForce& source) {
    if (mission_.uman.tf.FreeSlots() == 0) return nullptr;
    TaskForce& copy = MakeTaskForce(mission_, *source.Location, source.Nationality);
    copy.Team = source.Team;
    for (const Ship* ship : source.Ships) copy.AddShips(mission_, *ship->Type, 1);
    copy.GenerateNameFromShips(mission_.random);
    return copy.Ships.empty() ? mission_.uman.AddTaskForce(copy) : varnholt::AddTaskForce(mission_, copy);
}

void UnitPlacer::Move(Unit& unit, Location& destination) {
    const auto* squadron = As<Squadron>(unit);
    if ((squadron != nullptr && squadron->Carrier != nullptr) || !Admits(destination, unit.Kind)) return;
    unit.Location = &destination;
    if (const auto* taskForce = As<TaskForce>(unit)) {
        // The air groups have a location of their own, which must follow or they would stay behind
        // at the old place.
        for (Squadron& airGroup : mission_.uman.sqn) {
            if (airGroup.InTaskForce(*taskForce)) airGroup.Location = &destination;
        }
    }
}

void UnitPlacer::Remove(Unit& unit) {
    // Ships go first, while they can still be matched by their pointer to the task force.
    if (auto* taskForce = As<TaskForce>(unit)) RemoveShipsOf(*taskForce);
    mission_.uman.Remove(unit);
}

void UnitPlacer::RemoveShipsOf(TaskForce& taskForce) {
    PrintShipList();
    // Walks the manager's list because Scrap erases from the task force's own, which would upset a
    // loop over that one.
    for (Ship* ship : mission_.uman.Ships) {
        if (ship->TaskForce != &taskForce) continue;
        LOG_INFO("Removing ship {}", ship->Name);
        Scrap(*ship);
    }
    mission_.uman.ForgetShipsWithoutTaskForce();
    PrintShipList();
}

// The ship must still have a task force. Clearing the pointer comes last, as the line before reads
// it, and the caller must then have the manager forget the ship.
void UnitPlacer::Scrap(Ship& ship) {
    for (const Squadron* airGroup : mission_.uman.SquadronsAboard(ship)) mission_.uman.Remove(*airGroup);
    std::erase(ship.TaskForce->Ships, &ship);
    ship.TaskForce = nullptr;
}

Ship* UnitPlacer::AddShipToTaskforce(TaskForce& taskForce) {
    const auto classes = mission_.tables.Warships.subspan(1);
    const auto first = std::ranges::find(classes, taskForce.Nationality, &WarshipType::Nationality);
    // Past this point `first` is read only when the task force is empty, and then it is known to
    // be valid.
    if (taskForce.Ships.empty() && first == classes.end()) return nullptr;
    taskForce.AddShips(mission_, taskForce.Ships.empty() ? *first : *taskForce.Ships.back()->Type, 1);
    return taskForce.Ships.back();
}

void UnitPlacer::RemoveShipFromTaskforce(Ship& ship) {
    if (ship.TaskForce == nullptr) return;
    LOG_INFO("Deleting {}", ship.FullName());
    Scrap(ship);
    mission_.uman.ForgetShipsWithoutTaskForce();
}

void UnitPlacer::SetShipType(Ship& ship, const WarshipType& type) {
    ship.Type = &type;
    LOG_INFO("New type: {}", type.Name);
    // The type was changed without the manager's knowledge, so it must count anew.
    mission_.uman.RecountShips();
}

void UnitPlacer::PrintShipList() const {
    if (!LogEnabled()) return;
    std::string line = "SHIPLIST: ";
    for (const Ship* ship : mission_.uman.Ships) line += ship->Name + ", ";
    Log(line);
}

}  // namespace varnholt
