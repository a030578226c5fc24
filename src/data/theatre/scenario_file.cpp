/*
 * Builds a Scenario from one JSON file, taking the geography of each place from the gazetteer and
 * adding what depends on the war, such as its holder, supply and value. The places are read first,
 * because their names form the set by which land routes are pruned and objectives checked. Simple
 * settings are then filled from tables that tie a key to a member of the settings, so another one
 * takes a row and no new code. The calendar must be complete, while a setting left out elsewhere
 * keeps its default.
 */
#include "data/theatre/scenario_file.h"

#include <algorithm>
#include <set>

#include "base/calendar.h"
#include "data/theatre/entry.h"
#include "data/theatre/names.h"

namespace varnholt {
namespace {

using theatre::Entry;
using Settings = VictoryCondition;
using NameSet = std::set<std::string>;

// These two years bound the start of the scenario and its victory timeout alike.
constexpr int FIRST_YEAR = 1945;
constexpr int LAST_YEAR = 1995;
constexpr int MAX_TURN_DAYS = 90;
constexpr int MAX_INDUSTRY = 10'000;
constexpr int MAX_TARGET = 100'000'000;
constexpr int MAX_STRATEGIC_VALUE = 1000;
constexpr float MAX_AGGRESSION = 1500;
// A rising is drawn against this many chances.
constexpr float MAX_GUERRILLA_RATE = 150;

// Field points to a member, not to a value, so one row works for any Settings object through
// settings.*field.
struct SwitchSetting {
    std::string_view Key;
    bool Settings::*Field;
};

// Least and Most are themselves allowed, since AsInt refuses only what lies outside them.
struct NumberSetting {
    std::string_view Key;
    int Settings::*Field;
    int Least;
    int Most;
};

struct ObjectiveSetting {
    std::string_view Key;
    std::vector<std::string> Settings::*Field;
};

// clang-format off
constexpr NumberSetting CALENDAR[] = {
    {"StartMonth",              &Settings::StartMonth,              1,          12},
    {"StartYear",               &Settings::StartYear,               FIRST_YEAR, LAST_YEAR},
    {"TimeIncrement",           &Settings::TimeIncrement,           1,          MAX_TURN_DAYS},
    {"DisplayTimeIncrement",    &Settings::DisplayTimeIncrement,    1,          MAX_TURN_DAYS},
};

// Unlike the calendar, each of these may be left out.
constexpr NumberSetting NUMBERS[] = {
    {"AxisIndustry",            &Settings::AxisIndustry,            0,          MAX_INDUSTRY},
    {"AlliedIndustry",          &Settings::AlliedIndustry,          0,          MAX_INDUSTRY},
    {"AxisOptionalsRequired",   &Settings::AxisOptionalsRequired,   0,          MAX_TARGET},
    {"AlliedOptionalsRequired", &Settings::AlliedOptionalsRequired, 0,          MAX_TARGET},
    {"AxisIndustryTarget",      &Settings::AxisIndustryTarget,      0,          MAX_TARGET},
    {"AlliedIndustryTarget",    &Settings::AlliedIndustryTarget,    0,          MAX_TARGET},
    {"AxisCasualtyTarget",      &Settings::AxisCasualtyTarget,      0,          MAX_TARGET},
    {"AlliedCasualtyTarget",    &Settings::AlliedCasualtyTarget,    0,          MAX_TARGET},
};

constexpr SwitchSetting SWITCHES[] = {
    {"AxisTerritoryVictory",      &Settings::AxisTerritoryVictory},
    {"AlliedTerritoryVictory",    &Settings::AlliedTerritoryVictory},
    {"DynamicIndustry",           &Settings::DynamicIndustry},
    {"Naval",                     &Settings::Naval},
    {"NuclearWeapons",            &Settings::NuclearWeapons},
    {"RandomizedReinforcements",  &Settings::RandomizedReinforcements},
    {"OffMapSupply",              &Settings::OffMapSupply},
    {"HistoricalWarDeclarations", &Settings::HistoricalWarDeclarations},
    {"NationalDefenceForces",     &Settings::NationalDefenceForces},
    {"VietnamWarDiplomacy",       &Settings::VietnamWarDiplomacy},
};

constexpr ObjectiveSetting OBJECTIVES[] = {
    {"AxisMandatory",   &Settings::AxisMandatory},
    {"AxisOptional",    &Settings::AxisOptional},
    {"AlliedMandatory", &Settings::AlliedMandatory},
    {"AlliedOptional",  &Settings::AlliedOptional},
};
// clang-format on

template <typename T, typename Read>
void ReadPerSide(Entry& entry, std::string_view key, PerSide<T>& values, Read read) {
    // The list runs axis first, then allied: [10, 20] gives 10 to the axis and 20 to the allies.
    // Without the key the values stay as they were, and one side cannot be given alone.
    const auto pair = entry.Optional(key);
    if (!pair) return;
    const auto [axis, allied] = pair->AsPair();
    values = {read(axis), read(allied)};
}

void ReadLandRole(Entry& entry, Location& place) {
    place.Team = entry.Required("Holder").AsCode(theatre::SIDE_NAMES);
    place.Nationality = entry.Required("Nationality").AsCode(theatre::NATION_NAMES);
    const auto home = entry.Optional("HomeTerritory");
    // A place is home territory unless the file says false; a missing key counts as true.
    place.HomeTerritory = !home || home->AsBool();

    if (const auto supply = entry.Optional("Supply")) place.SupplyType = supply->AsCode(theatre::SUPPLY_NAMES);
    // LandLocked was copied from the gazetteer, so this holds the scenario against the map.
    if (place.SupplyType == SUPPLY_PORT && place.LandLocked) entry.Refuse("a land-locked place cannot be a port");

    if (const auto value = entry.Optional("StrategicValue"))
        place.StrategicValue = value->AsInt(-MAX_STRATEGIC_VALUE, MAX_STRATEGIC_VALUE);
    ReadPerSide(entry, "GuerrillaSpawnRate", place.GuerrillaSpawnRate,
                [](const Entry& rate) { return rate.AsFloat(0, MAX_GUERRILLA_RATE); });
}

Location ReadPlace(Entry& entry, const Gazetteer& places) {
    const std::string name = entry.Required("Name").AsText();
    if (!places.contains(name)) entry.RefuseName(name);
    // Works on a copy, so the gazetteer stays free of this scenario's holders and can serve the
    // next one.
    Location place = places.at(name);
    place.Nationality = NONE;
    // An ocean zone keeps NONE as its nationality. Its land keys are not asked for, so a "Holder"
    // given there is refused as unknown below.
    if (!place.Ocean) ReadLandRole(entry, place);
    // Must follow ReadLandRole, which sets Team for a place on land.
    place.OriginalTeam = place.Team;
    entry.RefuseUnknownKeys();
    return place;
}

void ReadScalars(Entry& entry, Settings& settings) {
    for (const auto& [key, field, least, most] : CALENDAR) settings.*field = entry.Required(key).AsInt(least, most);
    for (const auto& [key, field, least, most] : NUMBERS) {
        if (const auto value = entry.Optional(key)) settings.*field = value->AsInt(least, most);
    }
    for (const auto& [key, field] : SWITCHES) {
        if (const auto value = entry.Optional(key)) settings.*field = value->AsBool();
    }
    if (const auto offset = entry.Optional("TemperatureOffset")) settings.TemperatureOffset = offset->AsFloat(-50, 50);
    if (const auto side = entry.Optional("SurpriseAttack")) settings.SurpriseAttack = side->AsCode(theatre::SIDE_NAMES);
}

Nation ReadTeamName(const Entry& entry) {
    const auto special = std::ranges::find(theatre::TEAM_NAMES, entry.AsText(), &theatre::NamedCode<Nation>::Name);
    // Names such as "COMMONWEALTH" are found in the first table. "FRANCE" is not, so it is looked
    // up among the nations, where a name unknown to both tables is refused.
    return special != std::end(theatre::TEAM_NAMES) ? special->Code : entry.AsCode(theatre::NATION_NAMES);
}

void ReadSides(Entry& entry, Settings& settings) {
    ReadPerSide(entry, "AIAggression", settings.AIAggression,
                [](const Entry& percent) { return percent.AsFloat(1, MAX_AGGRESSION); });
    ReadPerSide(entry, "AllowNavalMoves", settings.AllowNavalMoves,
                [](const Entry& allowed) { return allowed.AsBool(); });
    ReadPerSide(entry, "TeamNames", settings.TeamNames, ReadTeamName);
}

void ReadDiplomacy(Entry& entry, Settings& settings) {
    auto levels = entry.Optional("Diplomacy");
    if (!levels) return;
    // Here the keys are data. Decode refuses a misspelled nation and each key present is asked
    // for, so no check for unknown keys is needed.
    for (const std::string& nation : levels->Keys()) {
        settings.Diplomacy.Set(levels->Decode(nation, theatre::NATION_NAMES),
                               levels->Required(nation).AsCode(theatre::DIPLOMACY_NAMES));
    }
}

void ReadTimeout(Entry& entry, Settings& settings) {
    auto date = entry.Optional("VictoryTimeout");
    // Without a timeout, "TimeoutTeam" is not asked for either, and ReadSettings refuses it as
    // unknown. With one, it is required.
    if (!date) return;
    const int month = date->Required("Month").AsInt(1, 12);
    settings.VictoryTimeout = DateInt(month, date->Required("Year").AsInt(FIRST_YEAR, LAST_YEAR));
    // The date is an object with its own record of keys, which the check on the settings does not
    // cover.
    date->RefuseUnknownKeys();
    settings.TimeoutTeam = entry.Required("TimeoutTeam").AsCode(theatre::SIDE_NAMES);
}

std::vector<std::string> ReadObjectives(const Entry& list, const NameSet& onMap) {
    std::vector<std::string> objectives;
    for (const Entry& objective : list.Elements()) {
        objectives.push_back(objective.AsText());
        // A place that the gazetteer knows but this scenario leaves out is refused too.
        if (!onMap.contains(objectives.back())) objective.RefuseName(objectives.back());
    }
    return objectives;
}

// Takes the entry by value, as reading adds to its record of keys and the caller passes a
// temporary.
Settings ReadSettings(Entry entry, const NameSet& onMap) {
    Settings settings;
    ReadScalars(entry, settings);
    ReadSides(entry, settings);
    ReadDiplomacy(entry, settings);
    ReadTimeout(entry, settings);
    for (const auto& [key, field] : OBJECTIVES) {
        if (const auto list = entry.Optional(key)) settings.*field = ReadObjectives(*list, onMap);
    }
    entry.RefuseUnknownKeys();
    return settings;
}

}  // namespace

Scenario ReadScenario(const std::filesystem::path& file, const Gazetteer& places) {
    Entry root = Entry::FromFile(file);
    Scenario scenario;
    scenario.Key = file.stem().string();

    NameSet onMap;
    // The entry for "Places" is a temporary, but its elements share ownership of the document and
    // stay valid throughout the loop.
    for (Entry& entry : root.Required("Places").Elements()) {
        scenario.Locations.push_back(ReadPlace(entry, places));
        if (!onMap.insert(scenario.Locations.back().Name).second) entry.Refuse("is listed twice");
    }
    for (Location& place : scenario.Locations) {
        // The gazetteer's routes may lead to places outside this scenario. This waits until onMap
        // is complete: of routes to Hue and Vinh, only the first stays if Vinh is not listed.
        std::erase_if(place.ExtraLandRoutes, [&](const std::string& end) { return !onMap.contains(end); });
    }

    // Comes after the places, since objectives are checked against onMap.
    scenario.Settings = ReadSettings(root.Required("Settings"), onMap);
    root.RefuseUnknownKeys();
    return scenario;
}

}  // namespace varnholt
