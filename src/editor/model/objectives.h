#pragma once

#include "world/scenario.h"

namespace varnholt {

enum class Objective { None, Optional, Mandatory };

// One side's part of a scenario's settings, for changing.
struct SideRules {
    SideRules(VictoryCondition& rules, Side side);

    // Optional wins where a file has the place in both lists.
    Objective ObjectiveAt(const Location& location) const;
    void SetObjective(const Location& location, Objective objective);

    // All but one, or they would be mandatory; but a lone one must be taken, or the side would win at once.
    int MostOptionalsRequired() const;
    void SetOptionalsRequired(int count);

    // Drops the other objectives, and makes the required count and the victory switch agree with what is left.
    void KeepObjectivesAmong(std::span<const Location* const> locations);

    std::vector<std::string>& Mandatory;
    std::vector<std::string>& Optional;
    int& OptionalsRequired;
    bool& TerritoryVictory;
    int& CasualtyTarget;
    int& IndustryTarget;
    int& Industry;
    float& Aggression;
    bool& NavalMoves;
};

}  // namespace varnholt
