/*
 * Turns the figures of aircraft, warship and vehicle types into lines of plain text. The rating
 * functions share one helper and differ only in their four thresholds and the word for the lowest
 * grade. Numbers pass through Grouped or GroupedTenths, and most functions leave out a line whose
 * figure or ability the type lacks. The layout matters as much as the words: Typeset later reads
 * colons, leading spaces and line breaks to decide how each line is set.
 */
#include "screen/windows/equipment_text.h"

#include <cmath>

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "world/units/unit.h"

namespace varnholt {
namespace {

// Divides a warship's torpedo power into tubes: a power of 80 reads as 8 torpedo tubes.
constexpr float TORPEDO_POWER_PER_TUBE = 10;

// The values above which a type is excellent, good, average and poor.
using Grades = std::array<float, 4>;

// The thresholds in `above` must run from high to low, since they are paired in that order with
// the words from Excellent down to Poor. `worst` closes the table at 0.
std::string Rating(float value, const Grades& above, const char* worst) {
    const RatingWord words[] = {
        {above[0], "Excellent"}, {above[1], "Good"}, {above[2], "Average"}, {above[3], "Poor"}, {0, worst}};
    return RatingString(value, false, words);
}

}  // namespace

std::string GetManeuverRating(float maneuverability) {
    return Rating(maneuverability, {70, 64, 55, 40}, "Very poor");
}

std::string GetShipAARating(float antiAir) {
    return Rating(antiAir, {200, 100, 50, 30}, "Very poor");
}

// The threshold for Poor is 0 here, so a ship with no anti-submarine strength at all is rated "No"
// instead of getting a grade.
std::string GetShipASWRating(float antiSubmarine) {
    return Rating(antiSubmarine, {120, 80, 40, 0}, "No");
}

std::string GroupedTenths(double value) {
    // Rounding to whole tenths comes before the split, so that a carry reaches the integer part:
    // 9.96 becomes 100 tenths and prints as "10.0". Infinity and NaN count as 0.
    const double tenths = std::isfinite(value) ? std::round(std::abs(value) * 10) : 0;
    // The sign is tested on the rounded figure, so -0.04 gives "0.0" and not "-0.0".
    const char* sign = value < 0 && tenths > 0 ? "-" : "";
    return fmt::format("{}{}.{:.0f}", sign, Grouped(std::floor(tenths / 10)), std::fmod(tenths, 10));
}

std::string PerformanceLines(const AircraftType& type) {
    return fmt::format(
        "Crew: {}\nMaximum speed: {} knots\nRange: {} km\nMaximum altitude: {} m\nManeuverability: {} ({})\n",
        type.Crew, Grouped(type.Speed), Grouped(type.Range), Grouped(type.MaxAltitude),
        GetManeuverRating(type.Maneuverability), type.Maneuverability);
}

std::string SystemsLines(const AircraftType& type, std::string_view evasionSign) {
    std::string text;
    if (type.ECM > 0)
        text += fmt::format("Countermeasures: {}{}% missile evasion chance\n", evasionSign, Grouped(type.ECM));
    if (type.ASW > 0) text += fmt::format("Anti-submarine sensors: +{}% detection chance\n", Grouped(type.ASW));
    text += fmt::format("Guns: {}\n", type.ArmString);
    // The type table writes the word "None" where there are no defensive guns, so an empty string
    // would still print a line.
    if (type.ArmDefString != "None") text += fmt::format("Defensive guns: {}\n", type.ArmDefString);
    if (type.AARCapable) text += "Capable of air-air refueling from a tanker\n";
    if (type.NuclearCapable) text += "Capable of deploying nuclear weapons\n";
    return text;
}

std::string HullLines(const WarshipType& type) {
    return fmt::format("Displacement: {} tons\nMaximum speed: {} knots\n", Grouped(Truncate(type.Tonnage)),
                       GroupedTenths(type.Speed));
}

std::string GunsAndTubesLine(const WarshipType& type, std::string_view separator) {
    if (type.Torpedo <= 0) return fmt::format("{} guns\n", type.ArmamentDescription);
    return fmt::format("{} guns{}{} torpedo tubes\n", type.ArmamentDescription, separator,
                       Truncate(type.Torpedo / TORPEDO_POWER_PER_TUBE));
}

std::string AirGroupLine(const WarshipType& type) {
    return type.SquadronCapacity > 0 ? fmt::format("Air group capacity: {} squadrons\n", type.SquadronCapacity) : "";
}

std::string MobilityLines(const VehicleType& type) {
    return fmt::format("Speed: {} km/h \nRange: {} km \nWeight: {} tons \n", Grouped(type.Speed), Grouped(type.Range),
                       GroupedTenths(type.Weight));
}

std::string ArmamentLines(const VehicleType& type) {
    std::string text = "Armament:\n";
    // The four leading spaces mark each weapon as an item of the list under "Armament:". Typeset
    // depends on them.
    for (const WeaponType* weapon : type.Weapons) {
        text += fmt::format("    {} ({} mm, {} r/m)\n", weapon->Name, weapon->Calibre, Grouped(weapon->RateOfFire));
    }
    for (const Munition* missile : type.Munitions) {
        // PH is a fraction, so 0.65 is shown as "65.0%".
        text += fmt::format("    {} (Range {} km, PH: {}%)\n", missile->Name, GroupedTenths(missile->Range),
                            GroupedTenths(missile->PH * 100));
    }
    return text;
}

}  // namespace varnholt
