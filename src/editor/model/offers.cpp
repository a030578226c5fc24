/*
 * Filters the type tables down to what a nation or side can choose from. Two templates do the
 * scanning: one gathers a nation's matching rows, the other the distinct nations that own rows,
 * and the public functions differ mainly in the table and filter they pass. Rows come back as
 * pointers into the tables, so they hold only while the tables stay in place. Dates are compared
 * with the world's DateStatic.
 */
#include "editor/model/offers.h"

#include <set>

#include "base/numbers.h"

namespace varnholt {
namespace {

template <typename Type, typename Filter>
std::vector<const Type*> RowsOf(std::span<const Type> table, Nation nation, Filter wanted) {
    std::vector<const Type*> rows;
    for (const Type& type : table) {
        if (type.Nationality == nation && wanted(type)) rows.push_back(&type);
    }
    return rows;
}

template <typename Type>
std::vector<Nation> OwnersOf(std::span<const Type> table) {
    // The set drops repeats and sorts, so the nations come out in order of their codes.
    std::set<Nation> owners;
    for (const Type& type : table) {
        if (IsNation(type.Nationality)) owners.insert(type.Nationality);
    }
    return {owners.begin(), owners.end()};
}

bool Serves(const auto& type, int month) {
    // Both ends count: a type with dates 10 to 20 serves in month 20 but not in 21.
    return type.IntroDate <= month && month <= type.OutroDate;
}

}  // namespace

std::vector<Nation> NationsFielding(const TypeTables& tables, UnitKind kind) {
    if (kind == UnitKind::Division) return OwnersOf(tables.Divisions);
    return kind == UnitKind::Squadron ? OwnersOf(tables.Aircraft) : OwnersOf(tables.TaskForces);
}

std::vector<Nation> NationsWithForces(const TypeTables& tables, Side side) {
    std::set<Nation> nations;
    for (const UnitKind kind : {UnitKind::Division, UnitKind::Squadron, UnitKind::TaskForce}) {
        for (const Nation nation : NationsFielding(tables, kind)) {
            if (side == EITHER_TEAM || Nations::GetTeam(nation) == side) nations.insert(nation);
        }
    }
    return {nations.begin(), nations.end()};
}

std::vector<const DivisionType*> DivisionTypesOf(const World& world, Nation nation) {
    return RowsOf(world.tables.Divisions, nation, [](const DivisionType&) { return true; });
}

std::vector<AircraftClass> AircraftClassesOf(const World& world, Nation nation) {
    // No end date is tested, so a class stays on the list after its last type has retired.
    const auto landBased = [&](const AircraftType& type) { return !type.Naval && type.IntroDate <= world.DateStatic; };
    std::set<AircraftClass> classes;
    for (const AircraftType* type : RowsOf(world.tables.Aircraft, nation, landBased)) classes.insert(type->Class);
    classes.erase(TRANSPORT);
    return {classes.begin(), classes.end()};
}

std::vector<const TaskForceType*> TaskForceTypesOf(World& world, Nation nation) {
    return RowsOf(world.tables.TaskForces, nation, [&](const TaskForceType& type) {
        return TaskForce::IsTaskForceViable(world, type, world.DateStatic);
    });
}

std::vector<const AircraftType*> AircraftTypesOf(const World& world, Nation nation) {
    return RowsOf(world.tables.Aircraft, nation,
                  [&](const AircraftType& type) { return Serves(type, world.DateStatic) && type.Class != TRANSPORT; });
}

std::vector<const WarshipType*> WarshipTypesFor(const World& world, const TaskForce& taskForce) {
    // The first row is left out, so the table must have at least one.
    auto types = RowsOf(world.tables.Warships.subspan(1), taskForce.Nationality,
                        [&](const WarshipType& type) { return Serves(type, world.DateStatic); });
    // A ship may be of a retired or foreign class; adding it lets each ship's present type be
    // found in the list.
    for (const Ship* ship : taskForce.Ships) {
        if (!Contains(types, ship->Type)) types.push_back(ship->Type);
    }
    return types;
}

}  // namespace varnholt
