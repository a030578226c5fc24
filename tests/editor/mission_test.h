/*
 * Gives the editor's tests a mission draft, a placer that changes it and a list of the messages
 * that the placer sends. The helpers dereference what they look up or add, so they suit only known
 * places and orders that succeed; a test of a refusal calls the placer itself.
 */
#pragma once

#include <gmock/gmock.h>

#include "editor/model/unit_placer.h"

namespace varnholt {

// A blank mission over Korea in June 1950, without a window.
class MissionTest : public testing::Test {
protected:
    static constexpr int START = DateInt(6, 1950);

    MissionTest() { mission.UpdateDate(START); }

    Location& At(std::string_view name) { return *mission.lman.GetLocation(name); }

    Division& AddInfantry(std::string_view place, Nation nation = US) {
        // Takes the nation's first type in the table, so the nation must have one.
        const auto& type = *std::ranges::find(mission.tables.Divisions, nation, &DivisionType::Nationality);
        return *placer.AddDivision(At(place), nation, type);
    }

    const TaskForceType& CarrierGroup() const { return *FindByName(mission.tables.TaskForces, "US Carrier Group"); }
    TaskForce& AddCarriers(std::string_view place) { return *placer.AddTaskForce(At(place), CarrierGroup(), US); }

    const Theatre theatre{VARNHOLT_ASSETS};
    Random random{1};
    MissionDraft mission{theatre, random};
    std::vector<std::string> alerts;
    // Comes last because it is built from the mission and writes to the alerts.
    UnitPlacer placer{mission, [this](std::string_view message) { alerts.emplace_back(message); }};
};

}  // namespace varnholt
