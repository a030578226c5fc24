/*
 * Looks up the aircraft that carry a nation's paratroops or heliborne troops at a given date. Both
 * public functions share one search, which finds the nation's row in a table and then steps
 * through its replacements up to that date.
 */
#include "game/transport_aircraft.h"

#include <vector>

#include "base/calendar.h"
#include "base/numbers.h"
#include "world/equipment/type_ids.h"

namespace varnholt {
namespace {

using enum AircraftTypeId;

// The type flown from `Date` onwards, that date included.
struct Replacement {
    int Date;
    AircraftTypeId By;
};

// The first row that names the nation holds; one without nations serves the rest of its side.
struct Fleet {
    Side Team;
    std::vector<Nation> Nations;
    AircraftTypeId First;
    // Must run from the earliest date to the latest, because `Flown` keeps the last one that has
    // been reached.
    std::vector<Replacement> Later;
};

// clang-format off
const Fleet PARADROP_FLEETS[] = {
    {AXIS,   {NORTH_KOREA},                                AN_2, {}},
    {AXIS,   {},                                           AN_2, {{DateInt(3, 1962), AN_12}}},
    {ALLIED, {AUSTRALIA, MALAYSIA, CANADA, SOUTH_VIETNAM}, C_47, {{DateInt(3, 1962), CARIBOU}, {DateInt(6, 1976), C_130H}}},
    {ALLIED, {REPUBLIC_OF_CHINA},                          C_47, {{DateInt(3, 1958), C_119}, {DateInt(6, 1976), C_130H}}},
    {ALLIED, {FRANCE},                                     C_47, {{DateInt(11, 1949), C_119}, {DateInt(9, 1954), NORATLAS}}},
    {ALLIED, {GREECE, WEST_GERMANY, PORTUGAL},             C_47, {{DateInt(11, 1949), NORATLAS}}},
    {ALLIED, {ANTI_COMMUNIST_REBELS, KINGDOM_OF_LAOS},     C_47, {}},
    {ALLIED, {},                                           C_47, {{DateInt(1, 1950), C_119}, {DateInt(3, 1962), C_130E}, {DateInt(6, 1974), C_130H}}},
};

// Rows that name nations have to stand above the general row of their side, which would otherwise
// be found first. Communist China thus gets its Z_5 and not the MI_8.
const Fleet HELICOPTER_FLEETS[] = {
    {AXIS,   {COMMUNIST_CHINA}, Z_5,  {{DateInt(3, 1990), MI_17}}},
    {AXIS,   {},                MI_8, {}},
    {ALLIED, {FRANCE},          H_19, {{DateInt(5, 1956), H_34}, {DateInt(5, 1968), PUMA}}},
    {ALLIED, {BRITAIN},         H_19, {{DateInt(5, 1956), H_34}, {DateInt(5, 1971), LYNX}}},
    {ALLIED, {US, AUSTRALIA},   H_19, {{DateInt(1, 1957), H_34}, {DateInt(1, 1962), UH_1B_GUNSHIP},
                                       {DateInt(12, 1979), UH_60}}},
    {ALLIED, {},                H_19, {{DateInt(5, 1961), H_34}, {DateInt(2, 1967), UH_1B_GUNSHIP}}},
};
// clang-format on

AircraftTypeId Flown(std::span<const Fleet> fleets, Nation nation, int date) {
    // The result is used without a check, so each side needs a row without nations in every table,
    // and the nation must belong to one of those sides.
    const Fleet& fleet = *std::ranges::find_if(fleets, [nation](const Fleet& candidate) {
        return candidate.Team == Nations::GetTeam(nation) &&
               (candidate.Nations.empty() || Contains(candidate.Nations, nation));
    });
    AircraftTypeId flown = fleet.First;
    // For the US helicopters in 1960, the start is H_19, the row of January 1957 turns it into
    // H_34, and that of January 1962 is not reached yet, so H_34 is the answer.
    for (const Replacement& replacement : fleet.Later) {
        if (date >= replacement.Date) flown = replacement.By;
    }
    return flown;
}

}  // namespace

const AircraftType& ParadropAircraft(const TypeTables& tables, Nation nation, int date) {
    return TypeOf(tables, Flown(PARADROP_FLEETS, nation, date));
}

const AircraftType& TransportHeli(const TypeTables& tables, Nation nation, int date) {
    return TypeOf(tables, Flown(HELICOPTER_FLEETS, nation, date));
}

}  // namespace varnholt
