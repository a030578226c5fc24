#pragma once

#include <optional>
#include <string>

#include "editor/model/mission_draft.h"
#include "screen/pages/forces_at_base.h"

namespace varnholt {

// Size, holder, terrain, weather and each side's forces.
std::string BaseInfoText(const World& world, const Location& base, const PerSide<ForcesAtBase>& garrisons);

std::string ArrivalText(const MissionDraft& mission, const Unit& unit);

// With a line break at its end.
std::string GetDiplomacyDescription(DiplomacyLevel level);
// The nations that have a unit or an included location, level by level.
std::string DiplomacyOverview(const MissionDraft& mission);

// A sign and blanks around it are allowed.
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace varnholt
