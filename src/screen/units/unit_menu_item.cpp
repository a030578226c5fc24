#include "screen/units/unit_menu_item.h"

#include "screen/units/flags.h"
#include "screen/units/unit_text.h"

namespace varnholt {

UnitMenuItem UnitRowOf(Unit& unit, float intel, Side viewer, int date, const std::string& orderText) {
    const UnitDescription description = DescribeUnit(unit, intel, date);
    UnitMenuItem row{.Unit = &unit,
                     .Team = unit.Team,
                     .Name = QString::fromStdString(description.Name),
                     .Strength = QString::fromStdString(description.Strength),
                     .PowerBar = QString::fromStdString(description.PowerBar),
                     .OrderLine = QString::fromStdString(orderText),
                     .Flag = FlagFile(unit.Nationality, date)};
    // A given text ends the work here, so even an enemy's row keeps Hostile and Ordered false.
    if (!orderText.empty()) return row;

    row.Hostile = unit.Team != viewer;
    row.Ordered = !row.Hostile && unit.Order != nullptr;
    // An enemy's order line stays empty, which keeps its orders from the viewer.
    if (!row.Hostile) row.OrderLine = row.Ordered ? QString::fromStdString(DescribeOrder(*unit.Order)) : "No orders";
    return row;
}

// Unit stays null, so the row must not be tickable.
UnitMenuItem UnknownForcesRow(Side enemy) {
    return {.Team = enemy,
            .Name = "Enemy forces unknown",
            .Strength = "Fly a recon mission to learn what is here.",
            .Flag = FlagFile(NONE, 0),
            .Hostile = true,
            .Tickable = false};
}

}  // namespace varnholt
