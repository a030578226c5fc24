/*
 * Turns a running game into a `SaveFile` record and writes that record as JSON to the game's save
 * slot. In play, units point at their places and ships at their task forces; in the file those
 * links are numbers. `MakeSaveFile` therefore files every location under its own index, then the
 * units that refer to those indices, and within the units the ships last, once each task force has
 * its number.
 */
#include "turn/saving/save_game.h"

#include <map>

#include "base/files.h"
#include "save/save_json.h"
#include "save/save_limits.h"
#include "save/save_texts.h"
#include "save/scenario_entries.h"
#include "save/unit_entries.h"
#include "turn/saving/counters.h"

namespace varnholt {
namespace {

// Task forces that are yet to arrive have no slot, so they are numbered downwards from here for their ships' sake.
constexpr int FIRST_FUTURE_TASK_FORCE = -101;

std::vector<int> AsList(const PerSide<int>& pair) {
    return {pair.begin(), pair.end()};
}

// The unit must stand at a location, because the pointer is followed without a check.
Filing FilingOf(const Unit& unit, int id, int arrivalDate) {
    return {id, unit.Location->LocationManagerIndex, arrivalDate};
}

void StoreHeader(const GameLogic& game, SaveFile& save) {
    const StartSettings& start = game.start;
    save.CustomMissionName = game.MissionName;
    save.Version = SAVE_FORMAT_VERSION;
    save.Sandbox = start.Sandbox.SandboxEnabled;
    save.CampaignName = game.Campaign;
    save.Difficulty = start.Difficulty;
    save.PlayerTeam = start.PlayerTeam[0];
    save.PlayerNation = start.PlayerNation[0];
    // With a single player the second side is written as `NO_SIDE`, whatever the settings hold,
    // while the second nation is copied as it is.
    save.PlayerTeam2 = start.PlayerCount == 1 ? NO_SIDE : start.PlayerTeam[1];
    save.PlayerNation2 = start.PlayerNation[1];
    StoreSettings(game.victory, save);
    save.DisplayTimeIncrement = game.DisplayTimeIncrement;
    save.TimeIncrement = game.TimeIncrement;
    save.Date = SavedDateText(game.date);
    save.DateModified = SavedTimeNow();
}

// Use one filer for a whole save: the numbers given to task forces and the countdown for future
// ones live in it. `FileShips` has to be the last call, since a ship whose task force was not
// filed before it is saved as belonging to none.
class UnitFiler {
public:
    explicit UnitFiler(SaveFile& save) : save_(save) {}

    void FileUnitsInPlay(const UnitManager& registry) {
        for (const Division& unit : registry.dvn)
            save_.Divisions.push_back(ToEntry(unit, FilingOf(unit, unit.Index, IN_PLAY)));
        for (const Squadron& unit : registry.sqn)
            save_.Squadrons.push_back(ToEntry(unit, FilingOf(unit, unit.Index, IN_PLAY)));
        for (const TaskForce& unit : registry.tf) FileTaskForce(unit, unit.Index, IN_PLAY);
    }

    // Units still to come have no index in play, so divisions and squadrons carry `NO_INDEX` and
    // are told apart from the others by the arrival date.
    void FileGroup(const ReinforcementGroup& group) {
        for (const Division* unit : group.dvn)
            save_.Divisions.push_back(ToEntry(*unit, FilingOf(*unit, NO_INDEX, group.ArrivalDate)));
        for (const Squadron* unit : group.sqn) {
            SquadronSave& entry =
                save_.Squadrons.emplace_back(ToEntry(*unit, FilingOf(*unit, NO_INDEX, group.ArrivalDate)));
            entry.TypeKills = entry.ShipKills = "";
        }
        // The countdown runs on across groups: the first future task force gets -101, the next
        // -102, so no two share a number.
        for (const TaskForce* unit : group.tf) FileTaskForce(*unit, nextFutureId_--, group.ArrivalDate);
    }

    // A ship whose task force is gone belongs to none: the slot that it had may be a stranger's by now.
    void FileShips(const std::vector<Ship*>& ships) {
        for (const Ship* ship : ships) {
            // The pointer serves only as a key and is not followed here, so a ship without a task
            // force simply finds no entry.
            const auto id = taskForceIds_.find(ship->TaskForce);
            save_.Ships.push_back(ToEntry(*ship, id == taskForceIds_.end() ? NO_INDEX : id->second));
        }
    }

private:
    void FileTaskForce(const TaskForce& taskForce, int id, int arrivalDate) {
        save_.Taskforces.push_back(ToEntry(taskForce, FilingOf(taskForce, id, arrivalDate)));
        // This must be the same number that went into the entry above, or the ships would point at
        // another task force.
        taskForceIds_[&taskForce] = id;
    }

    SaveFile& save_;
    std::map<const TaskForce*, int> taskForceIds_;
    int nextFutureId_ = FIRST_FUTURE_TASK_FORCE;
};

void StoreUnits(const GameLogic& game, SaveFile& save) {
    UnitFiler filer(save);
    filer.FileUnitsInPlay(game.uman);
    for (const ReinforcementGroup& group : game.uman.Reinforcements) {
        // The comparison is strict: a group dated exactly `DateStatic` is not filed as a future
        // one.
        if (group.ArrivalDate > game.DateStatic) filer.FileGroup(group);
    }
    filer.FileShips(game.uman.Ships);
}

void StoreCounters(const GameLogic& game, SaveFile& save) {
    save.IndustryScore = AsList(game.IndustryScore);
    save.SavedIndustryPoints = AsList(game.SavedIndustryPoints);
    save.SandboxIndustry = {game.start.Sandbox.AxisIndustry, game.start.Sandbox.AlliedIndustry};
    save.IndustryDamageTotal = AsList(game.IndustryDamageTotal);
    // Each table row pairs a field of the record with one of the game, so a counter added to the
    // table is stored without a change here.
    for (const auto& [inFile, inGame] : CASUALTY_COUNTERS) save.*inFile = AsList(game.*inGame);
}

}  // namespace

SaveFile MakeSaveFile(const GameLogic& game) {
    SaveFile save;
    StoreHeader(game, save);
    for (const Location& location : game.lman)
        save.Locations.push_back(ToEntry(location, location.LocationManagerIndex));
    StoreUnits(game, save);
    StoreCounters(game, save);
    save.IntelLines = game.IntelLines;
    save.Diplomacy.assign(game.DiplomaticStatus.begin(), game.DiplomaticStatus.end());
    return save;
}

bool SaveGame(const GameLogic& game) {
    // A slot that could not be loaded again would be worse than a failure the player is told of.
    const std::string text = ToJson(MakeSaveFile(game));
    // The size is tested before the slot is touched, so a text over the limit returns false and
    // leaves the old save in place.
    return text.size() <= MAX_SAVE_BYTES && ReplaceFile(SaveSlotFile(game.start.DataFolder, game.start.SaveSlot), text);
}

}  // namespace varnholt
