/*
 * Copies a scenario's settings into a save and back, and a save's diplomacy levels into the table.
 * Both directions of the settings share the list in PairUp, and the function passed to it decides
 * which side is assigned. Values are copied as they stand, so range checks belong to the reading
 * of the file.
 */
#include "save/scenario_entries.h"

#include "base/numbers.h"

namespace varnholt {
namespace {

// clang-format off
void PairUp(auto& save, auto& settings, auto pair) {
    // One line serves storing and restoring, so a setting cannot be saved and then forgotten on
    // loading. A new one also needs a member in SaveFile and a line in the schema, or it does not
    // reach the file.
    pair(save.Naval,                    settings.Naval);
    pair(save.RandomizedReinforcements, settings.RandomizedReinforcements);
    pair(save.NuclearWeapons,           settings.NuclearWeapons);
    pair(save.HistoricalEvents,         settings.HistoricalWarDeclarations);
    // Some names differ between the two sides, and per-side arrays are split into one key for each
    // side; the save's names are the ones bound to the file format.
    pair(save.VietnamWarDiplomacy,      settings.VietnamWarDiplomacy);
    pair(save.AlliedAIAggression,       settings.AIAggression[ALLIED]);
    pair(save.AxisAIAggression,         settings.AIAggression[AXIS]);
    pair(save.DisplayTimeIncrement,     settings.DisplayTimeIncrement);
    pair(save.TimeIncrement,            settings.TimeIncrement);
    pair(save.VictoryTimeout,           settings.VictoryTimeout);
    pair(save.TimeoutTeam,              settings.TimeoutTeam);
    pair(save.AxisBaseIndustry,         settings.AxisIndustry);
    pair(save.AlliedBaseIndustry,       settings.AlliedIndustry);
    pair(save.AxisTerritoryVictory,     settings.AxisTerritoryVictory);
    pair(save.AlliedTerritoryVictory,   settings.AlliedTerritoryVictory);
    pair(save.AxisMandatory,            settings.AxisMandatory);
    pair(save.AxisOptional,             settings.AxisOptional);
    pair(save.AxisOptionalsRequired,    settings.AxisOptionalsRequired);
    pair(save.AlliedMandatory,          settings.AlliedMandatory);
    pair(save.AlliedOptional,           settings.AlliedOptional);
    pair(save.AlliedOptionalsRequired,  settings.AlliedOptionalsRequired);
    pair(save.AlliedCasualtyTarget,     settings.AlliedCasualtyTarget);
    pair(save.AxisCasualtyTarget,       settings.AxisCasualtyTarget);
    pair(save.AlliedIndustryTarget,     settings.AlliedIndustryTarget);
    pair(save.AxisIndustryTarget,       settings.AxisIndustryTarget);
    pair(save.AxisNavalMoves,           settings.AllowNavalMoves[AXIS]);
    pair(save.AlliedNavalMoves,         settings.AllowNavalMoves[ALLIED]);
}
// clang-format on

}  // namespace

void StoreSettings(const VictoryCondition& settings, SaveFile& save) {
    // The source is const in both directions, so a pair assigned the wrong way round does not
    // compile.
    PairUp(save, settings, [](auto& saved, const auto& setting) { saved = setting; });
}

void RestoreSettings(const SaveFile& save, VictoryCondition& settings) {
    PairUp(save, settings, [](const auto& saved, auto& setting) { setting = saved; });
}

void RestoreDiplomacy(const SaveFile& save, DiplomacyTable& levels) {
    // The position in the list is the nation's number: three levels set nations 0, 1 and 2.
    for (int id = 0; id < Count(save.Diplomacy); ++id) levels.Set(Nation{id}, save.Diplomacy[id]);
}

}  // namespace varnholt
