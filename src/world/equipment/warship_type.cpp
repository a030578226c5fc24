/*
 * Completes warship records and translates their figures into names, hit locations and percentages
 * for the rest of the program. The constructor derives hitpoints and a minimum anti-submarine
 * value from the row and its loadout. The naming functions share one hull table, and the noise and
 * missile-defence functions are static and depend on their arguments, not on a ship.
 */
#include "world/equipment/warship_type.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace varnholt {
namespace {

// The defaults form the answer for a hull that is not in the table: NO_HULL with two empty names.
struct HullNames {
    HullClass Hull = NO_HULL;
    std::string_view Abbreviation;
    std::string_view FullName;
};

// clang-format off
constexpr HullNames HULL_NAMES[] = {
    {CARRIER,                "CV",   "Carrier"},
    {ESCORT_CARRIER,         "CVE",  "Escort Carrier"},
    {BATTLESHIP,             "BB",   "Battleship"},
    {BATTLECRUISER,          "BC",   "Battlecruiser"},
    {CRUISER,                "CA",   "Heavy Cruiser"},
    {LIGHT_CRUISER,          "CL",   "Light Cruiser"},
    {DESTROYER,              "DD",   "Destroyer"},
    {MONITOR,                "BM",   "Monitor"},
    {DESTROYER_ESCORT,       "DE",   "Destroyer Escort"},
    {TORPEDO_BOAT,           "TB",   "Torpedo Boat"},
    {CORVETTE,               "FS",   "Corvette"},
    {GUNBOAT,                "PG",   "Gunboat"},
    {FRIGATE,                "FF",   "Frigate"},
    {PATROL,                 "PC",   "Patrol Craft"},
    {SUBMARINE,              "SS",   "Submarine"},
    {NUCLEAR_ATTACK_SUB,     "SSN",  "Nuclear Attack Submarine"},
    {NUCLEAR_MISSILE_SUB,    "SSBN", "Nuclear Missile Submarine"},
    {CARRIER_NUCLEAR,        "CVN",  "Carrier (Nuclear)"},
    {CRUISER_GUIDED,         "CG",   "Guided Missile Cruiser"},
    {CRUISER_GUIDED_NUCLEAR, "CGN",  "Guided Missile Cruiser (Nuclear)"},
    {FRIGATE_GUIDED,         "FFG",  "Guided Missile Frigate"},
    {DESTROYER_GUIDED,       "DDG",  "Guided Missile Destroyer"},
    {HELICOPTER_CARRIER,     "CHG",  "Helicopter Carrier"},
    {AIRCRAFT_CRUISER,       "CVHG", "Aircraft Cruiser"},
    {GUIDED_MISSILE_SUB,     "SSG",  "Guided Missile Submarine"},
    {MISSILE_BOAT,           "MB",   "Missile Boat"},
};
// clang-format on

constexpr std::string_view CRITICAL_HIT_LOCATIONS[] = {"bridge", "magazine", "engine"};
constexpr std::string_view SUBMARINE_CRITICAL_HIT_LOCATIONS[] = {"conning tower", "engine room", "torpedo room"};
constexpr std::string_view CARRIER_CRITICAL_HIT_LOCATIONS[] = {"bridge", "aircraft parked on deck", "magazine",
                                                               "fuel storage", "hangar deck"};

// Returns a copy, so the fallback needs no storage of its own. ClassString and FullClassString
// therefore give an empty string for NO_HULL.
HullNames NamesOf(HullClass hull) {
    const auto* found = std::ranges::find(HULL_NAMES, hull, &HullNames::Hull);
    return found == std::end(HULL_NAMES) ? HullNames{} : *found;
}

}  // namespace

WarshipType::WarshipType(int row, const WarshipFigures& figures, std::vector<std::string_view> shipNames,
                         std::optional<varnholt::Loadout> loadout)
    : WarshipFigures(figures),
      DictionaryIndex(row),
      ShipNames(std::move(shipNames)),
      Loadout(std::move(loadout)),
      Hitpoints(12 * std::pow(Tonnage, 0.7f) * (Submarine ? 0.1f : 1)) {
    // Reads the member, because the parameter has been moved from by now. Torpedoes alone are
    // enough, and the test of the optional guards its dereference.
    const bool canHurtSubmarines = Torpedo > 0 || (Loadout && Loadout->AllowsTarget(TARGET_SUBMARINES));
    // Affects only rows that set ASW to 0 explicitly, as the default is 100. A ship armed against
    // submarines thus never has a value of exactly 0.
    if (ASW == 0 && canHurtSubmarines) ASW = 1;
}

std::span<const std::string_view> WarshipType::HitLocations() const {
    // Tested before the squadron capacity, so a submarine that carries aircraft keeps the
    // submarine list. The spans point to constant arrays of static lifetime and stay valid after
    // the ship is gone.
    if (Submarine) return SUBMARINE_CRITICAL_HIT_LOCATIONS;
    // The capacity decides, not the hull class: a cruiser with a squadron also gets the carrier
    // list.
    if (SquadronCapacity > 0) return CARRIER_CRITICAL_HIT_LOCATIONS;
    return CRITICAL_HIT_LOCATIONS;
}

std::string WarshipType::ClassString(HullClass hull) {
    return std::string(NamesOf(hull).Abbreviation);
}

std::string WarshipType::FullClassString(HullClass hull) {
    return std::string(NamesOf(hull).FullName);
}

std::string WarshipType::NoiseDescription(float decibels) {
    constexpr std::pair<float, std::string_view> WORDS[] = {
        {140, "very loud"}, {130, "loud"}, {120, "moderate"}, {110, "quiet"}, {100, "very quiet"}};

    if (decibels >= 150) return "150dB+ (very loud)";
    // The first match wins, so the entries must stay in descending order. The limits are
    // exclusive: 140 is "loud", 141 is "very loud", and 100 falls through to "ultra quiet".
    for (const auto& [above, word] : WORDS) {
        if (decibels > above) return fmt::format("{}dB ({})", decibels, word);
    }
    return fmt::format("{}dB (ultra quiet)", decibels);
}

float WarshipType::CIWSFactor(int mounts, Nation nation) {
    const int effective = Nations::GetTeam(nation) == ALLIED ? 2 * mounts : mounts;
    // Each further mount adds less, and the result stays below 80. No mounts give 0, one gives 40
    // and three give 60; for the allied side one mount counts as two and gives about 53. The added
    // 1 keeps the divisor above zero.
    return 80 - 80 / static_cast<float>(effective + 1);
}

}  // namespace varnholt
