/*
 * Turns a saved record back into an editable draft. `LoadMission` fills a blank mission in stages:
 * locations, the extent estimated from them, rules, dates, units and diplomacy. Each stage builds
 * on the state that earlier ones left in the mission. What the editor cannot show or the save code
 * could not follow, such as odd rule steps or ships without a task force, is replaced or dropped
 * on the way.
 */
#include "base/numbers.h"
#include "editor/model/mission_file.h"
#include "editor/model/objectives.h"
#include "save/save_texts.h"
#include "save/scenario_entries.h"
#include "save/unit_entries.h"

namespace varnholt {
namespace {

void LoadLocations(MissionDraft& mission, const SaveFile& save) {
    RestoreLocations(mission, save);
    // All locations start as excluded, and only those named in the record are switched on. The
    // match goes by name because a file numbers its locations on its own; a name that the map
    // lacks is skipped.
    mission.locationEnabled = PerLocation<bool>(mission.lman, false);
    for (const LocationSave& entry : save.Locations) {
        if (const Location* location = mission.lman.GetLocation(entry.Name)) mission.locationEnabled[*location] = true;
    }
}

// A file has no centre or radius. These about cover it, so that a touch of the radius does not move the mission.
void EstimateExtent(MissionDraft& mission) {
    const std::vector<const Location*> included = mission.IncludedLocations();
    // Without included locations, the blank mission's centre and radius stay.
    if (included.empty()) return;
    const auto reachFrom = [&](const Location* centre) {
        float reach = 0;
        for (const Location* other : included) reach = std::max(reach, mission.lman.DistanceBetween(*centre, *other));
        return reach;
    };
    // The centre is the included location whose farthest fellow is nearest; on a tie the first one
    // wins.
    mission.MapCentre = std::ranges::min(included, {}, reachFrom);
    // Rounding down and adding one puts the radius strictly above the reach: 640 and 640.5 both
    // give 641. A single location has reach 0, which gives 1 and is raised to `MIN_MAP_RADIUS`.
    // The inclusion flags are not recalculated here, so choices made by hand survive loading.
    mission.MapRadius = std::clamp(std::floor(reachFrom(mission.MapCentre)) + 1, MIN_MAP_RADIUS, MAX_MAP_RADIUS);
}

void LoadRules(MissionDraft& mission, const SaveFile& save) {
    // Copied before `RestoreSettings` overwrites the rules, since the loop below falls back on
    // these values.
    VictoryCondition defaults = mission.victory;
    RestoreSettings(save, mission.victory);
    std::vector<const Location*> map;
    for (const Location& location : mission.lman) map.push_back(&location);

    for (const Side side : SIDES) {
        SideRules rules(mission.victory, side);
        rules.KeepObjectivesAmong(map);
        // The editor can show only the steps of its own lists.
        if (!Contains(AGGRESSION_LOOKUP, rules.Aggression)) rules.Aggression = SideRules(defaults, side).Aggression;
        // An industry of 300 is not in the list and gives way to the default, while 500 stays.
        if (!Contains(INDUSTRY_LOOKUP, rules.Industry)) rules.Industry = SideRules(defaults, side).Industry;
    }
}

void LoadDates(MissionDraft& mission, const SaveFile& save) {
    // Every mission made here has a deadline; the last on offer comes nearest to none.
    if (save.VictoryTimeout == NO_TIMEOUT) mission.victory.VictoryTimeout = DateInt(12, mission.MaxYear);
    // Comes after the deadline is settled, because `UpdateDate` keeps a deadline later than the
    // start and otherwise moves it to twelve months after it.
    mission.UpdateDate(DateInt(SavedDateOrDefault(save.Date)));
}

template <typename T, int Capacity>
void Place(MissionDraft& mission, const std::vector<RestoredUnit<T>>& units, SlotTable<T, Capacity>& table) {
    for (const auto& [unit, id, arrival] : units) {
        // An arrival is noted only for a unit that the table accepted.
        if (table.Place(*unit, id) != nullptr) mission.SetArrival(*unit, arrival);
    }
}

void LoadTemplates(MissionDraft& mission, const SaveFile& save) {
    for (const TaskforceSave& entry : save.Taskforces) {
        // Looks task forces up by their saved slot, so they must have been placed before. An entry
        // whose slot gave nothing is skipped.
        TaskForce* taskForce = mission.uman.tf.At(entry.ID);
        if (taskForce != nullptr) taskForce->Type = mission.GetTaskForceType(entry.Type);
    }
}

// From here on every ship is listed and sails with a task force of the mission, and every air group has such a ship.
void DropStrays(UnitManager& registry) {
    // The steps build on each other: ships lose links to task forces that the mission does not
    // hold, then air groups on such ships go, and only then are the ships forgotten, as the check
    // on air groups still reads their carriers. `WriteShips` and `ArrivalOf` later follow a ship's
    // `TaskForce` without a null check.
    for (TaskForce& taskForce : registry.tf) {
        std::erase_if(taskForce.Ships, [](const Ship* ship) { return ship->Type->IsPlaceholder(); });
    }
    for (Ship* ship : registry.Ships) {
        if (ship->TaskForce != nullptr && !registry.tf.Holds(*ship->TaskForce)) ship->TaskForce = nullptr;
    }
    for (const Squadron& squadron : registry.sqn) {
        if (squadron.Carrier != nullptr && squadron.Carrier->TaskForce == nullptr) registry.sqn.Remove(squadron);
    }
    registry.ForgetShipsWithoutTaskForce();
}

void LoadUnits(MissionDraft& mission, const SaveFile& save) {
    const RestoredUnits units = RestoreUnits(mission, save);
    Place(mission, units.Divisions, mission.uman.dvn);
    Place(mission, units.Squadrons, mission.uman.sqn);
    Place(mission, units.TaskForces, mission.uman.tf);
    LoadTemplates(mission, save);
    DropStrays(mission.uman);
}

}  // namespace

// Rules come before dates because `LoadDates` adjusts the deadline among them, and locations come
// first because the extent is measured over the included ones.
void LoadMission(MissionDraft& mission, const SaveFile& save) {
    mission.Campaign = save.CampaignName;
    mission.Name = save.CustomMissionName;
    mission.Description = save.CustomMissionDescription;
    LoadLocations(mission, save);
    EstimateExtent(mission);
    LoadRules(mission, save);
    LoadDates(mission, save);
    LoadUnits(mission, save);
    RestoreDiplomacy(save, mission.DiplomaticStatus);
}

}  // namespace varnholt
