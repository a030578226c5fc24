/*
 * Words the size of a force as exact counts, as rough bands or as a bare "unknown", depending on
 * the viewer's intelligence. Each public function compares the level with INTEL_EXACT and then
 * INTEL_BANDED, and a level equal to a threshold falls to the vaguer wording. Nothing to report
 * gives an empty string.
 */
#include "world/strength_text.h"

#include <fmt/core.h>

#include "base/text.h"
#include "world/localisation.h"

namespace varnholt {
namespace {

// Bands run from the highest down and the first one that the count exceeds wins, so their order
// matters. Ten ships are "5-10" and eleven are "10+".
struct Band {
    int Above;
    std::string_view Text;
};

// The -1 lets a count of zero still read "<1,000". The equipment bands have no such floor: ten
// tanks or fewer go unmentioned.
constexpr Band MEN_BANDS[] = {{10000, "10,000+"}, {5000, "5,000+"}, {1000, "1,000+"}, {-1, "<1,000"}};
constexpr Band EQUIPMENT_BANDS[] = {{50, "50+"}, {20, "20+"}, {10, "10+"}};
constexpr Band AIRCRAFT_BANDS[] = {{20, "20+"}, {10, "10-20"}, {5, "5-10"}, {0, "1-5"}};
constexpr Band SHIP_BANDS[] = {{10, "10+"}, {5, "5-10"}, {2, "3-5"}, {0, "1-2"}};

std::string Exactly(int count, std::string_view noun) {
    return count > 0 ? fmt::format("{} {}", Grouped(count), noun) : "";
}

std::string Roughly(int count, std::span<const Band> bands, TextId noun) {
    for (const auto& [above, text] : bands) {
        if (count > above) return fmt::format("{} {}", text, GetString(noun));
    }
    return {};
}

std::string Listed(std::vector<std::string> parts) {
    std::erase(parts, "");
    return Join(parts, ", ");
}

std::string GroundText(int men, int armour, std::string_view vehicle, int guns, float intel) {
    if (intel > INTEL_EXACT) {
        return Listed({Exactly(men, GetString(men == 1 ? TEXT_MAN : TEXT_MEN)), Exactly(armour, vehicle),
                       Exactly(guns, GetString(guns == 1 ? TEXT_GUN : TEXT_GUNS))});
    }
    if (intel > INTEL_BANDED) {
        // Uses the general word for tanks, so that the vehicle's name shows only at exact intel.
        // With 12,000 men, 15 tanks and 8 guns the text gives "10,000+" and "10+", and leaves out
        // the guns.
        return Listed({Roughly(std::max(men, 0), MEN_BANDS, TEXT_MEN), Roughly(armour, EQUIPMENT_BANDS, TEXT_TANKS),
                       Roughly(guns, EQUIPMENT_BANDS, TEXT_GUNS)});
    }
    return men > 0 ? "Unknown strength" : "";
}

}  // namespace

std::string GroundStr(int men, int armour, int guns, float intel) {
    return GroundText(men, armour, GetString(armour == 1 ? TEXT_TANK : TEXT_TANKS), guns, intel);
}

std::string GroundStr(const Division& division, float intel, int date) {
    // Without armour the name is never printed, so the date's vehicle is not looked up.
    const std::string_view vehicle = division.Armour > 0 ? division.Type->GetVehicle(date).Name : "";
    return GroundText(division.Strength, division.Armour, vehicle, division.Guns, intel);
}

std::string AirStr(int aircraft, float intel) {
    if (intel > INTEL_EXACT) return Exactly(aircraft, GetString(TEXT_AIRCRAFT));
    if (intel > INTEL_BANDED) return Roughly(aircraft, AIRCRAFT_BANDS, TEXT_AIRCRAFT);
    return aircraft > 0 ? "Unknown number of aircraft" : "";
}

std::string SeaStr(int ships, float intel) {
    if (intel > INTEL_EXACT) return Exactly(ships, GetString(TEXT_SHIPS));
    if (intel > INTEL_BANDED) return Roughly(ships, SHIP_BANDS, TEXT_SHIPS);
    return ships > 0 ? "Unknown number of ships" : "";
}

}  // namespace varnholt
