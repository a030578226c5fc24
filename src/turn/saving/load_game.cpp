/*
 * Checks a save file and rebuilds the game from it. LoadEncodedFile refuses a bad file before the
 * game is touched; LoadGame then sets up the file's campaign and lays the saved state over it. The
 * order matters: the set-up comes first, because for a sandbox it writes date, rules, industry and
 * diplomacy itself, and the date must stand before the Deployer sorts units into those in play and
 * those yet to come.
 */
#include "turn/saving/load_game.h"

#include <map>

#include "base/log.h"
#include "save/save_texts.h"
#include "save/scenario_entries.h"
#include "save/unit_entries.h"
#include "save/validator.h"
#include "turn/saving/counters.h"
#include "turn/setup.h"

namespace varnholt {
namespace {

constexpr PerSide<int> USUAL_INDUSTRY{500, 500};

// A list that does not have exactly one entry per side is replaced as a whole, not filled up.
PerSide<int> PairOr(const std::vector<int>& list, PerSide<int> fallback) {
    return list.size() == SIDES.size() ? PerSide<int>{list[0], list[1]} : fallback;
}

void RestorePlayers(const SaveFile& save, StartSettings& start) {
    start.Sandbox.SandboxEnabled = save.Sandbox;
    start.Sandbox.PlayerTeam = start.PlayerTeam = {save.PlayerTeam, save.PlayerTeam2};
    start.PlayerNation = {save.PlayerNation, save.PlayerNation2};
    // The count is derived: a second team of NO_SIDE means a game of one player.
    start.PlayerCount = save.PlayerTeam2 == NO_SIDE ? 1 : 2;
    start.Sandbox.Difficulty = start.Difficulty = save.Difficulty;
}

// The campaign's scenario as the file has it, so that the set-up hands the file's settings to the computer players.
Scenario ScenarioOf(const SaveFile& save, const Theatre& theatre) {
    Scenario scenario = theatre.LoadScenario(save.CampaignName);
    std::erase_if(scenario.Locations, [&save](const Location& location) {
        // Places the file does not list are dropped from the campaign's map, so the game gets the
        // map it was saved with.
        return std::ranges::find(save.Locations, location.Name, &LocationSave::Name) == save.Locations.end();
    });
    RestoreSettings(save, scenario.Settings);
    return scenario;
}

// A side whose every objective is missing from the map would hold them all from the start.
void DropMissingObjectives(const LocationManager& map, std::vector<std::string>& mandatory,
                           std::vector<std::string>& optional, bool& territoryVictory) {
    const auto missing = [&map](const std::string& name) { return map.GetLocation(name) == nullptr; };
    const auto dropped = std::erase_if(mandatory, missing) + std::erase_if(optional, missing);
    // Without the first test, a side whose lists were empty all along would lose its territory
    // victory too, although nothing was dropped.
    if (dropped > 0 && mandatory.empty() && optional.empty()) territoryVictory = false;
}

void RestoreRules(GameLogic& game, const SaveFile& save) {
    // Once more, because setting a sandbox up overrides some of them.
    VictoryCondition& settings = game.victory;
    RestoreSettings(save, settings);
    DropMissingObjectives(game.lman, settings.AxisMandatory, settings.AxisOptional, settings.AxisTerritoryVictory);
    DropMissingObjectives(game.lman, settings.AlliedMandatory, settings.AlliedOptional,
                          settings.AlliedTerritoryVictory);
    game.TimeIncrement = save.TimeIncrement;
    game.DisplayTimeIncrement = save.DisplayTimeIncrement;
}

// Puts the units in play into their slots and schedules those that are yet to arrive. The rest are past their date.
class Deployer {
public:
    // Reads the date once, so SetDate has to come first.
    explicit Deployer(GameLogic& game) : registry_(game.uman), today_(game.DateStatic) {}

    void Deploy(const RestoredUnits& units) {
        for (const auto& [division, id, arrival] : units.Divisions) {
            if (arrival == IN_PLAY) registry_.dvn.Place(*division, id);
            // An arrival dated this very month is already past: only a later one is scheduled.
            if (arrival > today_) Schedule(*division, arrival).dvn = {division};
        }
        // Before the task forces, which collect the late air groups gathered here.
        DeploySquadrons(units.Squadrons);
        for (const auto& [taskForce, id, arrival] : units.TaskForces) {
            if (arrival == IN_PLAY) registry_.tf.Place(*taskForce, id);
            if (arrival > today_) ScheduleWithAirGroups(*taskForce, arrival);
        }
        // Taken only now, when everything is placed; an Extent of 0 gives 0 rather than -1.
        registry_.DvnCount = std::max(registry_.dvn.Extent() - 1, 0);
        registry_.SqnCount = std::max(registry_.sqn.Extent() - 1, 0);
        registry_.TfCount = std::max(registry_.tf.Extent() - 1, 0);
    }

private:
    // A file does not say which groups were invasion forces, so all are.
    ReinforcementGroup& Schedule(const Unit& unit, int arrival) {
        LOG_INFO("Added Reinforcement Group for date {} with {}", arrival, unit.Name);
        return registry_.Reinforcements.emplace_back(ReinforcementGroup{.ArrivalDate = arrival, .InvasionForce = true});
    }

    void DeploySquadrons(const std::vector<RestoredUnit<Squadron>>& squadrons) {
        // Kept back until all other squadrons sit in the slots their ids name, so that AddSquadron
        // cannot take one of those.
        std::vector<Squadron*> withoutSlot;
        for (const auto& [squadron, id, arrival] : squadrons) {
            if (arrival == IN_PLAY) {
                if (registry_.sqn.Place(*squadron, id) == nullptr) withoutSlot.push_back(squadron);
            } else if (squadron->Carrier != nullptr) {
                // Filed under its carrier's task force whatever its own date, since it is to
                // arrive with its ship.
                lateAirGroups_[squadron->Carrier->TaskForce].push_back(squadron);
            } else if (arrival > today_) {
                Schedule(*squadron, arrival).sqn = {squadron};
            }
        }
        // Filed as yet to arrive, but aboard a carrier that is there already.
        for (Squadron* squadron : withoutSlot) registry_.AddSquadron(*squadron);
    }

    void ScheduleWithAirGroups(TaskForce& taskForce, int arrival) {
        ReinforcementGroup& group = Schedule(taskForce, arrival);
        group.tf = {&taskForce};
        // The lookup yields an empty list for a task force without late air groups.
        group.sqn = lateAirGroups_[&taskForce];
    }

    UnitManager& registry_;
    int today_;
    std::map<const TaskForce*, std::vector<Squadron*>> lateAirGroups_;
};

void RestoreCounters(GameLogic& game, const SaveFile& save) {
    game.IndustryScore = PairOr(save.IndustryScore, USUAL_INDUSTRY);
    game.SavedIndustryPoints = PairOr(save.SavedIndustryPoints, {});
    game.IndustryDamageTotal = PairOr(save.IndustryDamageTotal, {});
    const PerSide<int> sandboxIndustry = PairOr(save.SandboxIndustry, USUAL_INDUSTRY);
    game.start.Sandbox.AxisIndustry = sandboxIndustry[AXIS];
    game.start.Sandbox.AlliedIndustry = sandboxIndustry[ALLIED];

    // A file without usable totals leaves all the casualty counters as they are; with them, a
    // single list of the wrong length merely falls back to the default.
    if (save.CasualtiesTotal.size() != SIDES.size()) return;
    for (const auto& [inFile, inGame] : CASUALTY_COUNTERS) game.*inGame = PairOr(save.*inFile, {});
}

}  // namespace

LoadResult LoadEncodedFile(GameLogic& game, const Theatre& theatre) {
    const CheckedSave checked = ValidateSaveFile(game.start.LoadFile, theatre);
    if (!checked.Save) return {false, checked.Refusal};
    LoadGame(game, theatre, *checked.Save);
    // A file of a newer version is loaded all the same, but the result carries an alert.
    return {true, std::string(checked.Save->Version > SAVE_FORMAT_VERSION ? NEWER_VERSION_ALERT : "")};
}

void LoadGame(GameLogic& game, const Theatre& theatre, const SaveFile& save) {
    game.start.NewGame = false;
    // A custom mission keeps the players already chosen in the game's start settings.
    if (!save.CustomMission && !game.start.CustomMissionSelected) RestorePlayers(save, game.start);
    game.MissionName = save.CustomMissionName;
    LOG_INFO("Creating LocationsInCampaign array");
    SetCampaign(game, ScenarioOf(save, theatre));

    LOG_INFO("Setting up date: {}", save.Date);
    game.SetDate(SavedDateOrDefault(save.Date));
    LOG_INFO("Set date to {} ({})", game.DateStatic, DateIntToText(game.DateStatic));
    RestoreRules(game, save);
    RestoreLocations(game, save);
    Deployer(game).Deploy(RestoreUnits(game, save));
    RestoreCounters(game, save);

    game.IntelLines = save.IntelLines;
    // Pads or cuts the list to its fixed length, so that AddIntelLine can find blank entries to
    // fill.
    game.IntelLines.resize(INTEL_LINE_COUNT);
    RestoreDiplomacy(save, game.DiplomaticStatus);
    // What the file holds is no news.
    game.OldDiplomaticStatus = game.DiplomaticStatus;
}

}  // namespace varnholt
