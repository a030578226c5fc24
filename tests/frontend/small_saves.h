#pragma once

#include <tuple>

#include "save/save_file.h"

namespace varnholt {

// The smallest record that the validator accepts: two Korean capitals, neither of which either side is asked to take.
inline SaveFile SmallSave() {
    SaveFile save;
    save.CampaignName = "Korea1950";
    save.Date = "06/25/1950 00:00:00";
    save.AxisTerritoryVictory = save.AlliedTerritoryVictory = false;
    save.AxisOptionalsRequired = save.AlliedOptionalsRequired = 0;
    for (const auto& [name, side, nation] :
         {std::tuple{"P'yongyang", AXIS, NORTH_KOREA}, {"Seoul", ALLIED, SOUTH_KOREA}}) {
        LocationSave& place = save.Locations.emplace_back();
        place.Name = name;
        place.Team = side;
        place.Nationality = nation;
    }
    return save;
}

inline SaveFile SmallMission(const std::string& name, const std::string& description = "") {
    SaveFile mission = SmallSave();
    mission.CustomMission = true;
    mission.CustomMissionName = name;
    mission.CustomMissionDescription = description;
    mission.DateModified = "03/04/2021 17:45:00";
    return mission;
}

}  // namespace varnholt
