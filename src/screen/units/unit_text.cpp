/*
 * Puts units and orders into short texts that reveal less as the viewer's intelligence falls. The
 * entry point turns away unidentified units, then hands the rest to a description for their kind,
 * which compares the intelligence with its own thresholds. Power is worked out by one formula,
 * which also sets the length of a division's bar.
 */
#include "screen/units/unit_text.h"

#include <QString>
#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "base/numbers.h"
#include "world/localisation.h"
#include "world/order.h"
#include "world/strength_text.h"
#include "world/units/squadron.h"
#include "world/units/task_force.h"

namespace varnholt {
namespace {

constexpr const char* UNKNOWN_UNIT = "Unknown unit";

// The power from which each further square of the bar is drawn.
constexpr float POWER_STEPS[] = {0.25f, 0.7f, 1.3f, 2.2f, 3.2f};

// The first square is free and each step reached adds one: a power of 0.1 draws one square, 1
// draws three, and 3.2 or more draws all six.
std::string PowerBar(const Division& division) {
    std::string bar = "■";
    for (const float step : POWER_STEPS) {
        if (DivisionPower(division) >= step) bar += "■";
    }
    return bar;
}

UnitDescription Describe(const Division& division, float intel, int date) {
    const std::string strength = GroundStr(division, intel, date);
    // The comparison includes the threshold itself, so morale and power need intelligence strictly
    // above INTEL_EXACT.
    if (intel <= INTEL_EXACT) return {division.Name, strength};

    const QString morale = QString::fromStdString(Division::GetMoraleString(division.Morale, false)).toLower();
    return {division.Name, fmt::format("{}, {} {}", strength, morale.toStdString(), GetString(TEXT_MORALE_LC)),
            PowerBar(division)};
}

std::string NameWithCarrier(const Squadron& squadron) {
    const Ship* carrier = squadron.Carrier;
    if (carrier == nullptr) return squadron.Name;
    return fmt::format("{} (aboard {})", squadron.Name, carrier->WithTaskForce());
}

std::string RoleOf(const Squadron& squadron) {
    const AircraftType& type = *squadron.Type;
    // For a seaplane the carrier is not mentioned, so a RECON one reads "Recon Seaplane" aboard a
    // ship or ashore.
    if (type.Seaplane) return (type.Class == RECON ? "Recon" : type.ClassName()) + " Seaplane";
    return (squadron.Carrier != nullptr ? "Carrier " : "") + type.ClassName();
}

// The highest band reached wins: 12 aircraft give "10+", 5 give "5+" and 4 give "1-5".
const char* AircraftBand(int aircraft) {
    if (aircraft >= 20) return "20+";
    if (aircraft >= 10) return "10+";
    return aircraft >= 5 ? "5+" : "1-5";
}

const char* ClassWord(AircraftClass aircraftClass) {
    // clang-format off
    switch (aircraftClass) {
        case FIGHTER:        return "fighters";
        case DIVE_BOMBER:    return "dive bombers";
        case LEVEL_BOMBER:   return "level bombers";
        case TORPEDO_BOMBER: return "torpedo bombers";
        case FIGHTER_BOMBER: return "fighter bombers";
        case RECON:          return "recon aircraft";
        default:             return "aircraft";
    }
    // clang-format on
}

UnitDescription Describe(const Squadron& squadron, float intel) {
    const AircraftType& type = *squadron.Type;
    if (intel > INTEL_EXACT)
        return {NameWithCarrier(squadron), fmt::format("{}x {} ({})", squadron.Strength, type.Name, RoleOf(squadron))};
    // From here down the plain name is used, since naming the carrier would give away where the
    // squadron is based.
    if (intel > INTEL_BANDED)
        return {squadron.Name, fmt::format("{} {}", AircraftBand(squadron.Strength), ClassWord(type.Class))};
    return {squadron.Name, "Unknown strength"};
}

// "4x Fletcher DD" for sister ships, otherwise "1x CV 4x DD ".
std::string ShipMix(const std::vector<Ship*>& ships) {
    if (ships.empty()) return {};
    const WarshipType& first = *ships.front()->Type;
    // Types are compared by address, so sister ships must point to the same WarshipType object.
    if (std::ranges::all_of(ships, [&](const Ship* ship) { return ship->Type == &first; }))
        return fmt::format("{}x {} {}", ships.size(), first.Name, WarshipType::ClassString(first.Class));

    // The ordered map lists hulls by their HullClass value, whatever the order of the ships.
    std::map<HullClass, int> hulls;
    for (const Ship* ship : ships) ++hulls[ship->Type->Class];
    std::string mix;
    for (const auto& [hull, count] : hulls) mix += fmt::format("{}x {} ", count, WarshipType::ClassString(hull));
    return mix;
}

const char* ShipBand(int ships) {
    if (ships >= 5) return "5+";
    return ships >= 3 ? "3+" : "1-2";
}

// Here the middle level still gives the exact number of ships. The lowest gives only a band, 4
// ships reading "3+", and withholds the name, which a squadron keeps.
UnitDescription Describe(const TaskForce& taskForce, float intel) {
    if (intel > INTEL_EXACT) return {taskForce.Name, ShipMix(taskForce.Ships)};
    if (intel > INTEL_BANDED) return {taskForce.Name, fmt::format("{} ships", taskForce.TotalShipCount())};
    return {UNKNOWN_UNIT, fmt::format("{} {}", ShipBand(taskForce.TotalShipCount()), GetString(TEXT_SHIPS))};
}

}  // namespace

UnitDescription DescribeUnit(const Unit& unit, float intel, int date) {
    // Strength and PowerBar stay empty, so not even the kind of unit shows.
    if (intel <= INTEL_IDENTIFIED) return {UNKNOWN_UNIT};
    if (const auto* division = As<Division>(unit)) return Describe(*division, intel, date);
    if (const auto* squadron = As<Squadron>(unit)) return Describe(*squadron, intel);
    // The cast is unchecked: whatever is neither a division nor a squadron is taken for a task
    // force. A new kind of unit needs its own test above.
    return Describe(static_cast<const TaskForce&>(unit), intel);
}

std::string DescribeOrder(const Order& order) {
    return GetDescription(order.Type) + GetJoiningWord(order.Type) + order.Location->Name;
}

// With 8000 men, 60 armour and 150 guns the size is 1 + 1 + 1 = 3. If the other factors are all 1,
// the halving gives 1.5, which draws four squares.
float DivisionPower(const Division& division) {
    const float size = static_cast<float>(division.Strength) / 8000 + static_cast<float>(division.Armour) / 60 +
                       static_cast<float>(division.Guns) / 150;
    return division.ExperienceFactor() * division.MoraleFactor() * size *
           Nations::EquipmentFactor(division.Nationality) * 0.5f;
}

}  // namespace varnholt
