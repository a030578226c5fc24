#pragma once

#include "save/save_file.h"
#include "save/save_texts.h"

namespace varnholt {

// A mission as the editor would write it after units were deleted: its slots have gaps, its places are not in the
// map's order, and a carrier with one squadron aboard is due in August 1950.
inline SaveFile SmallMission() {
    constexpr int ESSEX = 1;
    constexpr int FLETCHER = 2;
    constexpr int CORSAIR = 21;
    constexpr int AUGUST = DateInt(8, 1950);

    SaveFile mission{.CustomMissionName = "Late carrier",
                     .CustomMission = true,
                     .Version = SAVE_FORMAT_VERSION,
                     .CampaignName = "EditorMap"};
    mission.Date = SavedDateText(MakeDate(1950, 7, 1));
    mission.RandomizedReinforcements = mission.HistoricalEvents = false;
    mission.AxisMandatory = {"Pusan"};
    mission.AxisOptionalsRequired = mission.AlliedOptionalsRequired = 0;
    mission.AlliedTerritoryVictory = false;
    mission.AxisAIAggression = 300;
    mission.Locations = {{.Name = "Pusan", .Team = ALLIED, .Nationality = SOUTH_KOREA},
                         {.Name = "P'yongyang", .Team = AXIS, .Index = 1, .Nationality = NORTH_KOREA}};
    mission.Divisions = {{{7, "Guards", 1, NORTH_KOREA}, 1, 9000},
                         {{2, "Garrison", 0, US}, 1, 8000},
                         {{3, "Relief", 0, US, AUGUST}, 1, 8000}};
    mission.Squadrons = {{{5, "VF-1", 0, US, AUGUST}, CORSAIR, 17, 40}};
    mission.Taskforces = {{{9, "Carrier group", 0, US, AUGUST}}, {{1, "Pickets", 0, US}}};
    mission.Ships = {{.TypeIndex = FLETCHER, .Name = "Picket", .TaskforceIndex = 1, .ShipIndex = 41},
                     {.TypeIndex = ESSEX, .Name = "Boxer", .TaskforceIndex = 9, .ShipIndex = 40}};
    return mission;
}

}  // namespace varnholt
