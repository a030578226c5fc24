/*
 * Gathers the seven built-in tables into one object, made on the first call and shared by later
 * ones.
 */
#include "data/tables.h"

namespace varnholt {

const TypeTables& BuiltInTables() {
    static const TypeTables tables{WeaponTable(),   MunitionTable(), VehicleTable(),  DivisionTable(),
                                   AircraftTable(), WarshipTable(),  TaskForceTable()};
    return tables;
}

}  // namespace varnholt
