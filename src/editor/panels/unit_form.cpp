/*
 * Shows one unit at a time and writes edits straight into it. OpenUnitDetails remembers the unit,
 * Refresh fills the fields that all kinds share and then those of its own kind, and unitChanged
 * tells QML to read the title, kind and ship count again. Most callbacks hold a reference to the
 * unit, so it has to stay alive while its fields can be edited. Changes to the ships of a task
 * force go through the placer, and adding or removing one opens the unit again to bring the rows
 * up to date.
 */
#include "editor/panels/unit_form.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/text.h"
#include "editor/model/mission_texts.h"
#include "editor/model/offers.h"
#include "save/save_file.h"
#include "save/save_limits.h"
#include "world/localisation.h"

namespace varnholt {
namespace {

constexpr int LARGEST_SQUADRON = 50;

// The slider takes whole numbers, so the rating is rounded for its position: 62.7 stands at 63,
// where cutting it off would give 62. The stored value keeps its fraction until the slider is
// moved.
void ShowRating(Field& field, float rating, Field::SetNumber set) {
    field.ShowSlider(0, Truncate(MAX_RATING), Truncate(std::round(rating)), Grouped(rating), std::move(set));
}

// For ratings that live in one place. Experience uses the other overload, as its setter must reach
// the ships too.
void ShowRating(Field& field, float& rating) {
    ShowRating(field, rating, [&rating](int value) { rating = static_cast<float>(value); });
}

// A fleet's experience is that of its crews: its own is neither saved nor used in battle.
float ExperienceOf(const Unit& unit) {
    // Ships at 40 and 70 give 110 / 2 = 55. A fleet without ships falls back on its own figure,
    // which also avoids dividing by zero.
    const auto* taskForce = As<TaskForce>(unit);
    if (taskForce == nullptr || taskForce->Ships.empty()) return unit.Experience;
    float total = 0;
    for (const Ship* ship : taskForce->Ships) total += ship->Experience;
    return total / static_cast<float>(taskForce->TotalShipCount());
}

void SetUnitXP(Unit& unit, float experience) {
    unit.Experience = experience;
    // Every ship gets the same value, so differences within the fleet are lost: ships at 40 and 70
    // both become 60 if 60 is chosen.
    if (const auto* taskForce = As<TaskForce>(unit)) {
        for (Ship* ship : taskForce->Ships) ship->Experience = experience;
    }
}

void SetUnitNationality(Unit& unit, Nation nation) {
    unit.Nationality = nation;
    LOG_INFO("Set unit nationality to {}", Nations::GetName(nation));
}

void ShowStrength(Field& field, int& strength, int most) {
    field.ShowText(std::to_string(strength), [&strength, most](const std::string& typed) {
        // Text that is no number, or a negative one, leaves the old strength in place; a number
        // that is too high is cut to the limit. With a limit of 500, 900 becomes 500 and -3
        // changes nothing.
        const std::optional<int> number = ParseWholeNumber(typed);
        if (number && *number >= 0) strength = std::min(*number, most);
    });
}

std::string DivisionTypeText(const DivisionType& type, int date) {
    const std::string name = fmt::format("{}. {}", type.Index, type.Name);
    // The vehicle depends on the date, so the same type can read differently once the mission's
    // start has moved.
    return type.MaxArmour > 0 ? fmt::format("{} ({})", name, type.GetVehicle(date).Name) : name;
}

std::string WarshipTypeText(const WarshipType* type) {
    return fmt::format("{} {}", type->Name, WarshipType::ClassString(type->Class));
}

}  // namespace

void UnitForm::OpenUnitDetails(Unit& unit) {
    // The unit comes first, since Refresh does nothing without one, and the signal last, so that
    // the ship rows are filled before QML learns how many there are.
    unit_ = &unit;
    Refresh();
    emit unitChanged();
}

void UnitForm::closeUnitDetails() {
    // Cleared before the signals, so that whoever reads the properties in answer finds no unit, an
    // empty title and no ships.
    unit_ = nullptr;
    emit unitChanged();
    emit Closed();
}

QString UnitForm::Title() const {
    if (unit_ == nullptr) return {};
    const char* kind = IsDivision() ? "Division" : IsSquadron() ? "Squadron" : "Task force";
    // A squadron aboard is placed by its carrier; every other unit needs a location here.
    const std::string& place = IsAboard() ? Shown<Squadron>()->Carrier->Name : unit_->Location->Name;
    return QString::fromStdString(fmt::format("{} {} {}", kind, IsAboard() ? "aboard" : "at", place));
}

void UnitForm::Refresh() {
    if (unit_ == nullptr) return;
    Unit& unit = *unit_;
    name_->ShowText(unit.Name);
    nation_->SetupNationDropdown(NationsWithForces(mission_.tables, unit.Team), unit.Nationality, mission_.DateStatic,
                                 [&unit](Nation nation) { SetUnitNationality(unit, nation); });
    ShowRating(*experience_, ExperienceOf(unit), [&unit](int value) { SetUnitXP(unit, static_cast<float>(value)); });
    ShowArrival(unit);
    if (auto* division = As<Division>(unit)) ShowDivision(*division);
    if (auto* squadron = As<Squadron>(unit)) ShowSquadron(*squadron);
    if (const auto* taskForce = As<TaskForce>(unit)) ShowShips(*taskForce);
}

void UnitForm::ShowArrival(const Unit& unit) {
    const int start = mission_.DateStatic;
    // An arrival before the start is shown as the start. With a start of 100, an arrival of 90
    // shows as 100; choosing 100 stores IN_PLAY, and choosing 104 stores 104.
    const int month = std::max(mission_.ArrivalOf(unit), start);
    arrival_->ShowSlider(
        start, mission_.victory.VictoryTimeout, month, DateIntToText(month),
        [this, &unit, start](int chosen) { mission_.SetArrival(unit, chosen > start ? chosen : IN_PLAY); });
}

void UnitForm::ShowDivision(Division& division) {
    type_->ShowChoice(
        DivisionTypesOf(mission_, division.Nationality), division.Type,
        [this](const DivisionType* type) { return DivisionTypeText(*type, mission_.DateStatic); },
        [&division](const DivisionType* type) { division.Type = type; });
    ShowStrength(*men_, division.Strength, MAX_MEN);
    ShowStrength(*vehicles_, division.Armour, MAX_HEAVY_EQUIPMENT);
    ShowStrength(*guns_, division.Guns, MAX_HEAVY_EQUIPMENT);
    ShowRating(*entrenchment_, division.Entrenchment);
    ShowRating(*morale_, division.Morale);
    aiStatic_->ShowSwitch(division.AIStatic);
}

void UnitForm::ShowSquadron(Squadron& squadron) {
    type_->ShowChoice(AircraftTypesOf(mission_, squadron.Nationality), squadron.Type, std::mem_fn(&AircraftType::Name),
                      [&squadron](const AircraftType* type) { squadron.Type = type; });
    aircraft_->ShowSlider(1, LARGEST_SQUADRON, squadron.Strength, Grouped(squadron.Strength),
                          [&squadron](int aircraft) { squadron.Strength = aircraft; });
}

void UnitForm::ShowShips(const TaskForce& taskForce) {
    const std::vector<const WarshipType*> types = WarshipTypesFor(mission_, taskForce);
    for (int row = 0; row < taskForce.TotalShipCount(); ++row) {
        Ship& ship = *taskForce.Ships[row];
        shipName(row)->ShowText(ship.Name);
        // Keeps the row rather than the ship, so a pick applies to whichever ship is in that row
        // at the time.
        shipType(row)->ShowChoice(types, ship.Type, WarshipTypeText, [this, &taskForce, row](const WarshipType* type) {
            SetShipType(taskForce, row, *type);
        });
    }
}

void UnitForm::SetShipType(const TaskForce& taskForce, int row, const WarshipType& type) {
    // The fleet may have lost ships since the callback was made, while the fields of the row live
    // on.
    if (row >= taskForce.TotalShipCount()) return;
    LOG_INFO("Setting ship {} in TF {} to {}", row, taskForce.Name, WarshipTypeText(&type));
    LOG_INFO("Found match: {}", type.Name);
    placer_.SetShipType(*taskForce.Ships[row], type);
}

UnitForm::ShipRow UnitForm::ShipRowAt(int row) {
    // Rows are made on demand: asking for row 3 when there is only row 0 adds 1, 2 and 3. The pair
    // is returned by value, so it stays good when the vector moves its contents.
    if (row < 0) return {};
    while (Count(shipRows_) <= row) shipRows_.push_back({NewField(), NewField()});
    return shipRows_[row];
}

void UnitForm::addShipToTaskforce() {
    if (!IsTaskForce()) return;
    placer_.AddShipToTaskforce(*Shown<TaskForce>());
    // Opening the same unit again fills the new row and announces the new ship count.
    OpenUnitDetails(*unit_);
}

void UnitForm::removeShipFromTaskforce(int row) {
    LOG_INFO("RemoveShipFromTaskforce {}", row);
    // ShipCount is 0 unless a task force is shown, so this also guards the pointer used below.
    if (row < 0 || row >= ShipCount()) return;
    placer_.RemoveShipFromTaskforce(*Shown<TaskForce>()->Ships[row]);
    OpenUnitDetails(*unit_);
}

}  // namespace varnholt
