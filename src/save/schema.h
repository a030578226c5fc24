/*
 * Describes the save format once for both directions. A Describe overload exists for each kind of
 * record and calls `field` with a key, a member and its Bounds; the reader fills the member and
 * refuses what lies outside, while the writer prints it and clamps numbers to the range. The order
 * of the calls is the order of the keys in the written text, whereas the reader finds keys by
 * name. Limits that depend on other parts of the file cannot be expressed here.
 */
#pragma once

#include "save/save_file.h"
#include "save/save_limits.h"
#include "world/units/unit_manager.h"

// Every key of the format in file order, with what it may hold. The reader and the writer both walk these lists.
namespace varnholt::schema {

// The range of a number or of a text's length, and for a list the most entries too.
struct Bounds {
    // Doubles hold each int exactly, so one type serves whole numbers and fractions. Bounds on an
    // int member must stay within int, because both sides truncate them or the value to one.
    double Min = 0;
    // For a text this is the most bytes: the reader refuses a longer one and the writer cuts it.
    // Min is not looked at for texts.
    double Max = 0;
    int MaxEntries = 0;
    // Asks the reader to turn line breaks into spaces. The writer leaves them in, escaped.
    bool OneLine = false;
};

// The range applies to the elements, and the count to the list itself. Lists of records leave the
// range out, since a record's members bring their own.
constexpr Bounds ListOf(int maxEntries, Bounds each = {}) {
    return {each.Min, each.Max, maxEntries, each.OneLine};
}

// A bool has no range to check, and both sides ignore these bounds.
constexpr Bounds FLAG{};
// Limited only by what an int can hold.
constexpr Bounds ANY_NUMBER{std::numeric_limits<int>::min(), MAX_COUNTER};
constexpr Bounds NAME{.Max = MAX_NAME_BYTES, .OneLine = true};
constexpr Bounds TEXT{0, MAX_TEXT_BYTES};
constexpr Bounds SIDE{0, 1};
constexpr Bounds NATION{-2, NATION_COUNT - 1};
// The default is WHOLE_SIDE rather than a nation, and the top end lets FIRST_COALITION_CHOICE and
// the number after it through, so this is a range of its own beside NATION.
constexpr Bounds COMMAND{-1, FIRST_COALITION_CHOICE + 1};
// Rules out negative rows only. Whether the row exists depends on the table it points into, which
// is not known here.
constexpr Bounds ROW{0, MAX_COUNTER};
constexpr Bounds PERCENT{0, 100};
constexpr Bounds EXPERIENCE{-10, 110};  // New units vary a little around their type's, whatever that is.
// Starts at 0 because that is IN_PLAY, the arrival date of a unit already on the map.
constexpr Bounds MONTH{0, LATEST_MONTH};
// A turn of 0 days is refused.
constexpr Bounds TURN_DAYS{1, MAX_TURN_DAYS};
constexpr Bounds INDUSTRY{0, MAX_INDUSTRY};
constexpr Bounds AGGRESSION{-MAX_AGGRESSION, MAX_AGGRESSION};
// The same cap that KillListText puts on the single counts of a list.
constexpr Bounds KILLS{0, MAX_KILLS};
// Two full tallies add up to 2,000,000,000, which still fits an int.
constexpr Bounds TALLY{0, MAX_TALLY};
constexpr Bounds INTEL{-MAX_TALLY, MAX_TALLY};
constexpr Bounds OBJECTIVES = ListOf(MAX_SAVED_LOCATIONS, NAME);
// Shares the cap of the objective lists, but is not compared with the actual length of one.
constexpr Bounds OBJECTIVE_COUNT{0, MAX_SAVED_LOCATIONS};
// A pair of another length is not refused: it counts as missing.
constexpr int LONGEST_PAIR = 16;
// Up to 16 entries are read, whatever their number; a list of 17 is refused.
constexpr Bounds COUNTERS = ListOf(LONGEST_PAIR, {0, MAX_COUNTER});

// `Record` is the type, or the same const.
template <typename Record, typename Type>
concept Is = std::same_as<std::remove_const_t<Record>, Type>;

// clang-format off
void Describe(Is<LocationSave> auto& r, auto& field) {
    // The quoted keys are the format. If one is renamed, the value in older files is no longer
    // found, and the member silently keeps its default.
    field("Name",              r.Name,              NAME);
    field("Team",              r.Team,              SIDE);
    // Ends at 1999, the last position in a full list of 2000 locations.
    field("Index",             r.Index,             Bounds{0, MAX_SAVED_LOCATIONS - 1});
    field("IntelLevel0",       r.IntelLevel0,       INTEL);
    field("IntelLevel1",       r.IntelLevel1,       INTEL);
    field("GuerillaSpawnRate", r.GuerillaSpawnRate, ListOf(LONGEST_PAIR, {0, MAX_GUERRILLA_RATE}));
    field("Nationality",       r.Nationality,       NATION);
    field("Damage",            r.Damage,            PERCENT);
    field("Infrastructure",    r.Infrastructure,    ANY_NUMBER);
    // The -1 is SUPPLY_AS_ON_THE_MAP, which is also the default.
    field("SupplyType",        r.SupplyType,        Bounds{-1, 2});
}

void DescribeUnit(auto& r, auto& field, int slots) {
    // Negative numbers are for units without a slot. Subtracting 1.0 makes the result a double; an
    // int known only at run time would be a narrowing conversion inside the braces and would not
    // compile.
    field("ID",                r.ID,                Bounds{-MAX_TALLY, slots - 1.0});
    field("Name",              r.Name,              NAME);
    field("LocationIndex",     r.LocationIndex,     ROW);
    field("Nationality",       r.Nationality,       NATION);
}

void Describe(Is<DivisionSave> auto& r, auto& field) {
    // The members shared through UnitSave come first, except ArrivalDate, which the file keeps at
    // the end of the record. The slot count makes MAX_DVNS - 1 the highest ID.
    DescribeUnit(r, field, MAX_DVNS);
    field("TypeIndex",         r.TypeIndex,         ROW);
    field("Strength",          r.Strength,          Bounds{0, MAX_MEN});
    field("Armour",            r.Armour,            Bounds{0, MAX_HEAVY_EQUIPMENT});
    field("Guns",              r.Guns,              Bounds{0, MAX_HEAVY_EQUIPMENT});
    field("Experience",        r.Experience,        EXPERIENCE);
    field("Entrenchment",      r.Entrenchment,      PERCENT);
    field("TotalCasualties",   r.TotalCasualties,   TALLY);
    field("AIStatic",          r.AIStatic,          FLAG);
    field("Morale",            r.Morale,            PERCENT);
    // Far above SUPPLY_CAP itself, so a division over the cap can still be saved and loaded.
    field("Supply",            r.Supply,            Bounds{0, 1000 * SUPPLY_CAP});
    field("ArrivalDate",       r.ArrivalDate,       MONTH);
}

void Describe(Is<SquadronSave> auto& r, auto& field) {
    DescribeUnit(r, field, MAX_SQNS);
    field("TypeIndex",         r.TypeIndex,         ROW);
    field("Strength",          r.Strength,          Bounds{0, MAX_AIRCRAFT});
    // Matches the range of a ship's ShipIndex, with NO_INDEX for a squadron that has no carrier.
    // That the ship exists is not checked here.
    field("CarrierIndex",      r.CarrierIndex,      Bounds{NO_INDEX, MAX_COUNTER});
    field("Experience",        r.Experience,        EXPERIENCE);
    field("AircraftTypeCount", r.AircraftTypeCount, ANY_NUMBER);
    field("TotalKills",        r.TotalKills,        KILLS);
    // Holds a kill list as text, of which only the length is checked here. A count at the cap
    // takes nine bytes with its comma, so 400 bytes hold at least 44 counts.
    field("TypeKills",         r.TypeKills,         NAME);
    field("ShipTypeCount",     r.ShipTypeCount,     ANY_NUMBER);
    field("TotalShipKills",    r.TotalShipKills,    KILLS);
    field("ShipKills",         r.ShipKills,         NAME);
    field("MerchantKills",     r.MerchantKills,     KILLS);
    field("MerchantTonnage",   r.MerchantTonnage,   TALLY);
    field("BombTonnage",       r.BombTonnage,       TALLY);
    field("ArrivalDate",       r.ArrivalDate,       MONTH);
}

void Describe(Is<TaskforceSave> auto& r, auto& field) {
    DescribeUnit(r, field, MAX_TFS);
    field("Type",              r.Type,              NAME);
    field("ArrivalDate",       r.ArrivalDate,       MONTH);
}

void Describe(Is<ShipSave> auto& r, auto& field) {
    // A ship is no UnitSave: it has no ID, place or arrival date of its own, so DescribeUnit is
    // not used.
    field("TypeIndex",         r.TypeIndex,         ROW);
    field("Name",              r.Name,              NAME);
    // The same range as a task force's ID, negative numbers included, so that ships can belong to
    // one that is yet to arrive.
    field("TaskforceIndex",    r.TaskforceIndex,    Bounds{-MAX_TALLY, MAX_TFS - 1});
    // Unlike the damage of a location, this is not a percentage and may go far beyond 100.
    field("Damage",            r.Damage,            TALLY);
    field("Experience",        r.Experience,        EXPERIENCE);
    field("ShipTypeCount",     r.ShipTypeCount,     ANY_NUMBER);
    field("ShipKills",         r.ShipKills,         NAME);
    field("FlakKills",         r.FlakKills,         KILLS);
    field("MerchantKills",     r.MerchantKills,     KILLS);
    field("MerchantTonnage",   r.MerchantTonnage,   TALLY);
    field("ShipIndex",         r.ShipIndex,         Bounds{NO_INDEX, MAX_COUNTER});
}

void Describe(Is<SaveFile> auto& r, auto& field) {
    field("CustomMissionName",        r.CustomMissionName,        NAME);
    field("CustomMissionDescription", r.CustomMissionDescription, TEXT);
    field("CustomMission",            r.CustomMission,            FLAG);
    // Any version is read, so a file from a later one is not refused here for its number.
    field("Version",                  r.Version,                  ANY_NUMBER);
    field("Sandbox",                  r.Sandbox,                  FLAG);
    field("CampaignName",             r.CampaignName,             NAME);
    field("Difficulty",               r.Difficulty,               Bounds{0, 2});
    field("PlayerTeam",               r.PlayerTeam,               SIDE);
    field("PlayerNation",             r.PlayerNation,             COMMAND);
    // Reaches one below SIDE, since PlayerTeam2 starts as NO_SIDE.
    field("PlayerTeam2",              r.PlayerTeam2,              Bounds{-1, 1});
    field("PlayerNation2",            r.PlayerNation2,            COMMAND);
    field("VictoryState",             r.VictoryState,             ANY_NUMBER);
    field("Naval",                    r.Naval,                    FLAG);
    field("RandomizedReinforcements", r.RandomizedReinforcements, FLAG);
    field("NuclearWeapons",           r.NuclearWeapons,           FLAG);
    field("HistoricalEvents",         r.HistoricalEvents,         FLAG);
    field("VietnamWarDiplomacy",      r.VietnamWarDiplomacy,      FLAG);
    field("AlliedAIAggression",       r.AlliedAIAggression,       AGGRESSION);
    field("AxisAIAggression",         r.AxisAIAggression,         AGGRESSION);
    field("DisplayTimeIncrement",     r.DisplayTimeIncrement,     TURN_DAYS);
    field("TimeIncrement",            r.TimeIncrement,            TURN_DAYS);
    // Reaches one below MONTH to admit the default of -1.
    field("VictoryTimeout",           r.VictoryTimeout,           Bounds{-1, LATEST_MONTH});
    field("TimeoutTeam",              r.TimeoutTeam,              SIDE);
    field("AxisBaseIndustry",         r.AxisBaseIndustry,         INDUSTRY);
    field("AlliedBaseIndustry",       r.AlliedBaseIndustry,       INDUSTRY);
    field("AxisTerritoryVictory",     r.AxisTerritoryVictory,     FLAG);
    field("AlliedTerritoryVictory",   r.AlliedTerritoryVictory,   FLAG);
    field("AxisMandatory",            r.AxisMandatory,            OBJECTIVES);
    field("AxisOptional",             r.AxisOptional,             OBJECTIVES);
    field("AxisOptionalsRequired",    r.AxisOptionalsRequired,    OBJECTIVE_COUNT);
    field("AlliedMandatory",          r.AlliedMandatory,          OBJECTIVES);
    field("AlliedOptional",           r.AlliedOptional,           OBJECTIVES);
    field("AlliedOptionalsRequired",  r.AlliedOptionalsRequired,  OBJECTIVE_COUNT);
    field("AlliedCasualtyTarget",     r.AlliedCasualtyTarget,     ANY_NUMBER);
    field("AxisCasualtyTarget",       r.AxisCasualtyTarget,       ANY_NUMBER);
    field("AlliedIndustryTarget",     r.AlliedIndustryTarget,     ANY_NUMBER);
    field("AxisIndustryTarget",       r.AxisIndustryTarget,       ANY_NUMBER);
    field("AxisNavalMoves",           r.AxisNavalMoves,           FLAG);
    field("AlliedNavalMoves",         r.AlliedNavalMoves,         FLAG);
    // Only the length counts here; whether the text is a date shows when ParseSavedDate reads it.
    field("Date",                     r.Date,                     NAME);
    field("DateModified",             r.DateModified,             NAME);
    // The count is the only limit given; what the entries may hold comes from the Describe of
    // their type.
    field("Locations",                r.Locations,                ListOf(MAX_SAVED_LOCATIONS));
    field("Divisions",                r.Divisions,                ListOf(MAX_SAVED_UNITS));
    field("Squadrons",                r.Squadrons,                ListOf(MAX_SAVED_UNITS));
    field("Taskforces",               r.Taskforces,               ListOf(MAX_SAVED_UNITS));
    field("Ships",                    r.Ships,                    ListOf(MAX_SAVED_SHIPS));
    // Up to 300,000 for each entry, three times the cap on a base industry.
    field("IndustryScore",            r.IndustryScore,            ListOf(LONGEST_PAIR, {0, 3 * MAX_INDUSTRY}));
    // May be negative, unlike the lists around it.
    field("SavedIndustryPoints",      r.SavedIndustryPoints,      ListOf(LONGEST_PAIR, {-MAX_TALLY, MAX_COUNTER}));
    field("SandboxIndustry",          r.SandboxIndustry,          ListOf(LONGEST_PAIR, INDUSTRY));
    field("IndustryDamageTotal",      r.IndustryDamageTotal,      COUNTERS);
    field("CasualtiesTotal",          r.CasualtiesTotal,          COUNTERS);
    field("CasualtiesGround",         r.CasualtiesGround,         COUNTERS);
    field("CasualtiesTanks",          r.CasualtiesTanks,          COUNTERS);
    field("CasualtiesAircrew",        r.CasualtiesAircrew,        COUNTERS);
    field("CasualtiesAircraft",       r.CasualtiesAircraft,       COUNTERS);
    field("CasualtiesSailor",         r.CasualtiesSailor,         COUNTERS);
    field("CasualtiesShips",          r.CasualtiesShips,          COUNTERS);
    field("CasualtiesPOWs",           r.CasualtiesPOWs,           COUNTERS);
    field("IntelLines",               r.IntelLines,               ListOf(100, TEXT));
    // The cap keeps the positions, which RestoreDiplomacy uses as nation numbers, below
    // NATION_COUNT. A shorter list is accepted and replaces the default one whole. Levels are
    // checked as numbers before they become a DiplomacyLevel.
    field("Diplomacy",                r.Diplomacy,                ListOf(NATION_COUNT, {0, DIPLOMACY_STATUS_COUNT - 1}));
}
// clang-format on

}  // namespace varnholt::schema
