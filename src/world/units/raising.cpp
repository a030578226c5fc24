/*
 * Raises divisions, squadrons and task forces and registers them with `world.uman`. The functions
 * that start from a location settle the nation first, then refuse what the place or the free slots
 * do not allow, and only then make the unit and give it the location's team. A task force is
 * registered before its ships are filled, one squadron at a time, because the kind of each depends
 * on those already aboard.
 */
#include "world/units/raising.h"

#include "base/log.h"
#include "base/numbers.h"

namespace varnholt {
namespace {

constexpr int LAST_MONTH_OF_FRENCH_INDOCHINA = DateInt(7, 1954);
constexpr int LAST_MONTH_OF_US_AIR_WAR = DateInt(7, 1972);

// Up to and including July 1954 these three nations raise French units. Other nations and later
// dates pass through unchanged.
Nation UnderColonialRule(const World& world, Nation nation) {
    const bool indochinese = IsOneOf(nation, SOUTH_VIETNAM, KINGDOM_OF_CAMBODIA, KINGDOM_OF_LAOS);
    return indochinese && world.DateStatic <= LAST_MONTH_OF_FRENCH_INDOCHINA ? FRANCE : nation;
}

Nation RaisingNation(const World& world, const Location& location, Nation asked) {
    const bool localChoice = !location.IsOccupied() || asked == GENERIC;
    // Colonial rule comes last, so it also applies to a nation that was asked for by name.
    return UnderColonialRule(world, localChoice ? location.EffectiveNationality(world.DateStatic) : asked);
}

// Over Indochina it is mostly the Americans who fly.
Nation WithAmericanAirPower(World& world, Nation nation) {
    // AddSquadron has already turned South Vietnam into France up to July 1954, so this draw
    // counts from August 1954.
    if (nation == SOUTH_VIETNAM && world.DateStatic <= LAST_MONTH_OF_US_AIR_WAR && world.random.Chance(50)) return US;
    if (nation == THAILAND && world.random.Chance(95)) return US;
    return nation;
}

void FillAirWings(World& world, const TaskForce& taskForce) {
    for (Ship* ship : taskForce.Ships) {
        if (ship->Type->SquadronCapacity == 0) continue;
        // Negative for a ship over capacity, and then the loop does not run. Once the squadron
        // slots run out, the remaining calls return null and those places stay empty.
        const int freePlaces = ship->Type->SquadronCapacity - Count(world.uman.SquadronsAboard(*ship));
        for (int i = 0; i < freePlaces; ++i) AddCarrierSquadron(world, *ship);
    }
}

SquadronKind NextAirWingKind(const World& world, const Ship& host) {
    // Counts by the type flown, not by the kind that was asked for. Half is rounded down: a
    // capacity of 5 wants 2 fighters, a capacity of 1 none.
    const auto fighters = std::ranges::count_if(world.uman.SquadronsAboard(host), &Squadron::CAPCapable);
    return fighters < host.Type->SquadronCapacity / 2 ? FIGHTER_SQUADRON : ATTACKER_SQUADRON;
}

}  // namespace

Division* AddDivision(World& world, Location& location, Nation nation) {
    nation = RaisingNation(world, location, nation);
    if (location.Ocean || world.uman.dvn.FreeSlots() == 0) return nullptr;

    Division& division = MakeDivision(world, location, nation);
    division.Team = location.Team;
    return world.uman.AddDivision(division);
}

Squadron* AddSquadron(World& world, Location& location, Nation nation) {
    nation = RaisingNation(world, location, nation);
    if (world.victory.VietnamWarDiplomacy) {
        nation = WithAmericanAirPower(world, nation);
        if (nation == NORTH_VIETNAM && location.Nationality != NORTH_VIETNAM) return nullptr;
    }
    // The draw runs from 0 to 99 and one equal to the rate passes, so a rate of 0.25 lets through
    // 0 to 25, or 26 in 100. The rate is that of the nation settled above, after any change to the
    // Americans.
    if (Nations::AirSpawnRate(nation) * 100 < static_cast<float>(world.random.Int(0, 100))) return nullptr;
    if (location.Ocean || world.uman.sqn.FreeSlots() == 0) return nullptr;

    Squadron& squadron = MakeSquadron(world, location, nation, world.DateStatic);
    squadron.Team = location.Team;
    return world.uman.AddSquadron(squadron);
}

TaskForce* AddTaskForce(World& world, Location& location, Nation nation) {
    // A negative nation asks for the location's own.
    nation = UnderColonialRule(world, ToInt(nation) < 0 ? location.Nationality : nation);
    if (location.LandLocked || location.IsOccupied() || world.uman.tf.FreeSlots() == 0) return nullptr;

    TaskForce& taskForce = MakeTaskForce(world, location, nation, world.DateStatic);
    taskForce.Team = location.Team;
    return AddTaskForce(world, taskForce);
}

TaskForce* AddTaskForce(World& world, TaskForce& taskForce) {
    if (taskForce.Ships.empty()) {
        LOG_INFO("AddTaskForce {} aborting, taskforce is empty", taskForce.Name);
        return nullptr;
    }
    if (world.uman.AddTaskForce(taskForce) == nullptr) {
        LOG_ERROR("AddTaskForce {} failed", taskForce.Name);
        return nullptr;
    }
    FillAirWings(world, taskForce);
    LOG_INFO("AddTaskForce {} succeeded, index is {}", taskForce.Name, taskForce.Index);
    return &taskForce;
}

Squadron* AddCarrierSquadron(World& world, Ship& host) {
    if (host.TaskForce == nullptr || world.uman.sqn.FreeSlots() == 0) return nullptr;
    const TaskForce& taskForce = *host.TaskForce;
    Squadron& squadron = MakeCarrierSquadron(world, *taskForce.Location, taskForce.Nationality, world.DateStatic, host,
                                             NextAirWingKind(world, host));
    squadron.Team = taskForce.Team;
    // A ship type with a set aircraft type overrides the draw. The name follows the aircraft's
    // class, so it is drawn again, and the strength is cut to what the new type allows.
    if (host.Type->AircraftType != AIRCRAFTTYPE_ANY) {
        squadron.Type = &world.tables.Aircraft[host.Type->AircraftType];
        squadron.SetRandomName(world, *squadron.Type, true);
        squadron.Strength = std::min(squadron.Strength, squadron.Type->MaxSquadronSize);
    }
    return world.uman.AddSquadron(squadron);
}

}  // namespace varnholt
