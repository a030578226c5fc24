/*
 * Compares the warship table with the task force templates and reports the ships that no template
 * could pick. BuiltInTest walks the warships and asks AsksFor about one template after another
 * until one fits, logging those for which none does. It changes neither table.
 */
#include "data/naval/self_check.h"

#include <algorithm>

#include "base/log.h"

namespace varnholt {
namespace {

// ShipClass and ShipCount are parallel arrays: the same index in both describes one slot. One
// matching slot is enough, so a US destroyer fits "US Light Cruiser-Destroyer Group" through its
// second slot, which asks for 4 destroyers.
bool AsksFor(const TaskForceType& type, const WarshipType& warship) {
    if (type.Nationality != warship.Nationality) return false;
    for (std::size_t slot = 0; slot < type.ShipClass.size(); ++slot) {
        // The count is tested as well because an unused slot still holds a class value, NO_HULL
        // with a count of 0, and must not count as a request.
        if (type.ShipCount[slot] > 0 && type.ShipClass[slot] == warship.Class) return true;
    }
    return false;
}

}  // namespace

void BuiltInTest(std::span<const WarshipType> warships, std::span<const TaskForceType> templates) {
    for (const WarshipType& warship : warships) {
        // With an empty template list any_of returns false, so each warship would be reported. The
        // lambda captures by reference, which is fine as it runs within this statement.
        if (std::ranges::any_of(templates, [&](const TaskForceType& type) { return AsksFor(type, warship); })) continue;
        LOG_ERROR("{} is not in any templates! Nation: {}, Class: {}", warship.Name,
                  Nations::GetName(warship.Nationality), WarshipType::FullClassString(warship.Class));
    }
}

}  // namespace varnholt
