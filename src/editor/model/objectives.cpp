/*
 * Reads and edits one side's victory settings in place. Building the struct picks the Axis or
 * Allied members once, and its fields are all references, so changes land in the caller's
 * VictoryCondition, which must outlive the struct and its copies. Both methods that change the two
 * name lists also clamp the required count again to fit the new list length.
 */
#include "editor/model/objectives.h"

#include "base/numbers.h"

namespace varnholt {

SideRules::SideRules(VictoryCondition& rules, Side side)
    : Mandatory(side == AXIS ? rules.AxisMandatory : rules.AlliedMandatory),
      Optional(side == AXIS ? rules.AxisOptional : rules.AlliedOptional),
      OptionalsRequired(side == AXIS ? rules.AxisOptionalsRequired : rules.AlliedOptionalsRequired),
      TerritoryVictory(side == AXIS ? rules.AxisTerritoryVictory : rules.AlliedTerritoryVictory),
      CasualtyTarget(side == AXIS ? rules.AxisCasualtyTarget : rules.AlliedCasualtyTarget),
      IndustryTarget(side == AXIS ? rules.AxisIndustryTarget : rules.AlliedIndustryTarget),
      Industry(side == AXIS ? rules.AxisIndustry : rules.AlliedIndustry),
      Aggression(rules.AIAggression[side]),
      NavalMoves(rules.AllowNavalMoves[side]) {}

Objective SideRules::ObjectiveAt(const Location& location) const {
    if (Contains(Optional, location.Name)) return Objective::Optional;
    return Contains(Mandatory, location.Name) ? Objective::Mandatory : Objective::None;
}

void SideRules::SetObjective(const Location& location, Objective objective) {
    // Erasing from both lists first keeps a name from being listed twice and makes None a plain
    // removal.
    std::erase(Mandatory, location.Name);
    std::erase(Optional, location.Name);
    if (objective == Objective::Mandatory) Mandatory.push_back(location.Name);
    if (objective == Objective::Optional) Optional.push_back(location.Name);
    SetOptionalsRequired(OptionalsRequired);
}

int SideRules::MostOptionalsRequired() const {
    return Optional.empty() ? 0 : std::max(Count(Optional) - 1, 1);
}

void SideRules::SetOptionalsRequired(int count) {
    // Example: with four optionals a count of 9 becomes 3 and 0 becomes 1; with none, the upper
    // limit of 0 wins.
    OptionalsRequired = std::min(std::max(count, 1), MostOptionalsRequired());
}

void SideRules::KeepObjectivesAmong(std::span<const Location* const> locations) {
    const auto elsewhere = [locations](const std::string& name) {
        return std::ranges::find(locations, name, &Location::Name) == locations.end();
    };
    std::erase_if(Mandatory, elsewhere);
    std::erase_if(Optional, elsewhere);
    SetOptionalsRequired(OptionalsRequired);
    // This also switches the victory on where it was off, as long as one objective is left.
    TerritoryVictory = !Mandatory.empty() || !Optional.empty();
}

}  // namespace varnholt
