/*
 * Fills the fields of the objectives tab from the mission and gives them callbacks that write the
 * player's choices back. Refresh is the single way in: it shows the dates and common rules, then
 * the conditions and war effort of each side. The callbacks run long after Refresh has returned,
 * so whatever they refer to must belong to the mission and not to a local. Dates travel as one
 * month index that holds both month and year.
 */
#include "editor/panels/scenario_form.h"

#include <fmt/core.h>

#include "base/text.h"
#include "editor/model/mission_texts.h"
#include "editor/model/objectives.h"
#include "platform/list_entries.h"
#include "world/localisation.h"

namespace varnholt {
namespace {

constexpr int LONGEST_TURN = 60;
constexpr int CLICKS_FOR_MORE_YEARS = 10;
constexpr int EARLIEST_YEAR_OFFERED = 1945;
constexpr int LATEST_YEAR_OFFERED = 1995;

// The names pair with the lookup's steps by position. Too many names fail to compile, but a
// missing one leaves a null pointer at the end.
constexpr std::array<const char*, AGGRESSION_LOOKUP.size()> AGGRESSION_NAMES{"Passive", "Cautious",   "Normal",
                                                                             "Bold",    "Aggressive", "Reckless"};
constexpr std::array<const char*, INDUSTRY_LOOKUP.size()> INDUSTRY_NAMES{"None", "Very low",  "Low",    "Medium",
                                                                         "High", "Very high", "Massive"};

int GetMonthDropdownValueFromDateInt(int month) {
    // Months count from 1 and list entries from 0, so March, month 3, is entry 2.
    return MonthOfIndex(month) - 1;
}

int GetYearDropdownValueFromDateInt(int month, int minYear) {
    // Entries count from the first year on offer: with 1950 as minYear, 1953 is entry 3.
    return YearOfIndex(month) - minYear;
}

template <typename Value, std::size_t N>
void ShowSteps(Field& field, const std::array<const char*, N>& names, const std::array<int, N>& steps, Value& value) {
    // A value that equals none of the steps gives the index one past the last entry.
    const auto chosen = static_cast<int>(std::ranges::find(steps, Truncate(value)) - steps.begin());
    field.ShowList({names.begin(), names.end()}, chosen,
                   [steps, &value](int entry) { value = static_cast<Value>(steps[entry]); });
}

// Zero stands for no target: it is shown as an empty field, and text that is not a whole number
// stores zero.
void ShowTarget(Field& field, int& target) {
    field.ShowText(target == 0 ? "" : std::to_string(target),
                   [&target](const std::string& typed) { target = ParseWholeNumber(typed).value_or(0); });
}

std::string ObjectivesText(const SideRules& rules) {
    std::vector<std::string> lines;
    if (!rules.Mandatory.empty()) lines.push_back("Mandatory: " + Join(rules.Mandatory, ", "));
    if (!rules.Optional.empty()) lines.push_back("Optional: " + Join(rules.Optional, ", "));
    return lines.empty() ? "None yet" : Join(lines, "\n");
}

}  // namespace

void ScenarioForm::Refresh() {
    VictoryCondition& rules = mission_.victory;
    name_->ShowText(mission_.Name);
    ShowMonth(*startMonth_, *startYear_, mission_.DateStatic, [this](int month) { mission_.UpdateDate(month); });
    ShowMonth(*deadlineMonth_, *deadlineYear_, rules.VictoryTimeout,
              [this](int month) { mission_.SetDeadline(month); });
    defendingTeam_->ShowList(SideNames(), ToInt(rules.TimeoutTeam),
                             [&rules](int side) { rules.TimeoutTeam = Side{side}; });
    turnLength_->ShowSlider(1, LONGEST_TURN, rules.TimeIncrement, fmt::format("{} days", rules.TimeIncrement),
                            [&rules](int days) { rules.TimeIncrement = days; });
    for (const Side side : SIDES) {
        ShowVictoryConditions(side);
        ShowWarEffort(side);
    }
    randomReinforcements_->ShowSwitch(rules.RandomizedReinforcements);
    nuclearWeapons_->ShowSwitch(rules.NuclearWeapons);
    historicalEvents_->ShowSwitch(rules.HistoricalWarDeclarations);
}

// Each list changes one half of the date and takes the other from present, as it was when the
// lists were shown: picking entry 4 with a present in 1953 sets DateInt(5, 1953). After a change
// the lists must be shown again, or the next pick would bring back the old half.
void ScenarioForm::ShowMonth(Field& month, Field& year, int present, const Field::SetNumber& set) {
    month.ShowList(MonthEntries(), GetMonthDropdownValueFromDateInt(present),
                   [=](int entry) { set(DateInt(entry + 1, YearOfIndex(present))); });
    year.ShowList(NumberEntries(mission_.MinYear, mission_.MaxYear),
                  GetYearDropdownValueFromDateInt(present, mission_.MinYear),
                  [=, this](int entry) { set(DateInt(MonthOfIndex(present), mission_.MinYear + entry)); });
}

void ScenarioForm::ShowVictoryConditions(Side side) {
    SideRules rules(mission_.victory, side);
    objectives_->Of(side).ShowText(ObjectivesText(rules), {});
    // Entry 0 means one optional objective, hence the 1 taken off here and added again on a pick.
    // The callback holds its own copy of rules, because the local is gone by then.
    optionalsRequired_->Of(side).ShowList(NumberEntries(1, rules.MostOptionalsRequired()), rules.OptionalsRequired - 1,
                                          [rules](int entry) mutable { rules.SetOptionalsRequired(entry + 1); });
    ShowTarget(casualtyTarget_->Of(side), rules.CasualtyTarget);
    ShowTarget(industryTarget_->Of(side), rules.IndustryTarget);
}

void ScenarioForm::ShowWarEffort(Side side) {
    // The members written by the callbacks are references, so they can be changed through a const
    // local and outlive it.
    const SideRules rules(mission_.victory, side);
    ShowSteps(aggression_->Of(side), AGGRESSION_NAMES, AGGRESSION_LOOKUP, rules.Aggression);
    ShowSteps(industry_->Of(side), INDUSTRY_NAMES, INDUSTRY_LOOKUP, rules.Industry);
    navalMoves_->Of(side).ShowSwitch(rules.NavalMoves);
}

void ScenarioForm::clickYear() {
    // Only the tenth click gets past this line; later ones count on and return.
    if (++yearClicks_ != CLICKS_FOR_MORE_YEARS) return;
    mission_.SetupYearOptions(EARLIEST_YEAR_OFFERED, LATEST_YEAR_OFFERED);
    // Both year lists count from MinYear, so they are shown again once the range has been set.
    Refresh();
}

}  // namespace varnholt
