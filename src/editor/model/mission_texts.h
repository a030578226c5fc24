#pragma once

#include <optional>
#include <string>

#include "editor/model/mission_draft.h"

namespace varnholt {

// What one side has at a base, those yet to arrive included.
struct Garrison {
    int Divisions = 0;
    int Men = 0;
    int Armour = 0;
    int Guns = 0;
    int Squadrons = 0;
    int HelicopterSquadrons = 0;
    int Aircraft = 0;
    int TaskForces = 0;
    int Ships = 0;
};

PerLocation<PerSide<Garrison>> TallyGarrisons(const World& world);

// The captions of the ground, air and sea tabs, starred where there is something to see.
std::array<std::string, 3> UnitTabCaptions(const PerSide<Garrison>& garrisons);
// Size, holder, terrain, weather and each side's forces.
std::string BaseInfoText(const World& world, const Location& base, const PerSide<Garrison>& garrisons);

std::string ArrivalText(const MissionDraft& mission, const Unit& unit);

// With a line break at its end.
std::string GetDiplomacyDescription(DiplomacyLevel level);
// The nations that have a unit or an included location, level by level.
std::string DiplomacyOverview(const MissionDraft& mission);

// A sign and blanks around it are allowed.
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace varnholt
