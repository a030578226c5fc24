/*
 * Prepares a location for play and works out what its terrain, weather, damage and holder mean for
 * the game. Initialise checks the map's data, resolves the backdrop and terrain and clears the
 * supply results. The remaining functions read the current state, apart from AddDamage, SetTeam
 * and SetSize, which change it. Initialise has to run before Ground is used, since it sets the
 * terrain pointer.
 */
#include "world/map/location.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "world/localisation.h"

namespace varnholt {
namespace {

constexpr float STANDARD_ROAD_QUALITY = 60;

// clang-format off
constexpr std::pair<std::string_view, int> BACKDROPS[] = {
    {"Farmland",          0},
    {"EasternFarmland",   1},
    {"ChinaFarmland",     1},
    {"InlandCity",        2},
    {"Steppe",            3},
    {"InlandRural",       3},
    {"Desert",            4},
    {"RuralCoast",        5},
    {"NorthernCoast",     6},
    {"DesertCoast",       7},
    {"InlandSwamp",       8},
    {"CoastalCity",       9},
    {"Ocean",             10},
    {"InlandJungle",      11},
    {"TropicalIsland",    13},
    {"InlandJungleRiver", 14},
    {"Mountains",         15},
    {"InlandRicePaddies", 16},
};
// clang-format on

void ResolveBackdrop(Location& location) {
    const std::string& image = location.TerrainImage;
    if (image.empty()) {
        LOG_ERROR("{} has null terrain image", location.Name);
        return;
    }
    const bool showsShore = image.find("Coast") != std::string::npos || image.find("Island") != std::string::npos;
    // A shore image is wrong for a landlocked place, and any other image is wrong for a place that
    // is neither ocean nor landlocked. "RuralCoast" on a landlocked place is logged, for instance.
    if (showsShore ? location.LandLocked : !location.Ocean && !location.LandLocked) {
        LOG_ERROR("{} probably has bad terrain image", location.Name);
    }
    // An index set beforehand wins over the image name.
    if (location.TerrainImageIndex != -1) return;
    const std::optional<int> index = BackdropIndex(image);
    if (!index) LOG_ERROR("{} has unrecognisable terrain image", location.Name);
    // An unknown name falls back to backdrop 0, "Farmland", so the index never stays at -1.
    location.TerrainImageIndex = index.value_or(0);
}

}  // namespace

std::optional<int> BackdropIndex(std::string_view image) {
    // Names must match exactly, case included. Several names may share a number, as the two
    // farmlands with 1 do.
    for (const auto& [name, index] : BACKDROPS) {
        if (name == image) return index;
    }
    return std::nullopt;
}

std::string GetName(SeaRegion region) {
    switch (region) {
        case REGION_MEDITERRANEAN: return "Mediterranean Sea";
        case REGION_BALTIC: return "Baltic Sea";
        case REGION_BLACKSEA: return "Black Sea";
        case REGION_ATLANTIC: return "Atlantic Ocean";
        case REGION_INDIAN: return "Indian Ocean";
        case REGION_RED_SEA: return "Red Sea";
        case REGION_SUEZ: return "Suez Canal";
        case REGION_BARENTS: return "Barents Sea";
        default: return "Any region";
    }
}

void Location::Initialise() {
    if (SupplyType == SUPPLY_PORT && LandLocked) LOG_ERROR("{} is landlocked but is a port", Name);
    ResolveBackdrop(*this);
    SupplyThroughput = {};
    InterdictionPower = {};
    SupplyLineStr = {};
    SupplyLine = {};
    Terrain = GetTerrainType(TerrainTypeID);
    // Replaces whatever road quality the location came with.
    RoadQuality = STANDARD_ROAD_QUALITY;
}

std::string Location::GetWeatherQualityDescription() const {
    if (WeatherQuality >= 70) return GetString(TEXT_CLEAR);
    if (WeatherQuality >= 50) return GetString(TEXT_SCATTERED_CLOUDS);
    if (WeatherQuality >= 40) return GetString(TEXT_BROKEN_CLOUDS);
    if (WeatherQuality >= 30) return GetString(TEXT_OVERCAST);
    if (WeatherQuality >= 10) return GetString(SnowCovered ? TEXT_SNOWING : TEXT_RAINING);
    return GetString(SnowCovered ? TEXT_BLIZZARD : TEXT_THUNDERSTORM);
}

std::string Location::GetRoadQualityDescription() const {
    constexpr std::pair<float, const char*> WORDS[] = {
        {80, "Excellent"}, {60, "Good"}, {40, "Average"}, {20, "Poor"}, {10, "Very Poor"}};
    // Relies on the descending order: 65 fails 80, passes 60 and gives "Good".
    for (const auto& [atLeast, word] : WORDS) {
        if (RoadQuality >= atLeast) return word;
    }
    return "Terrible";
}

float Location::GetAirUnitEffectiveness() const {
    const float discomfort = 3 * std::abs(Temperature - 20);
    const float visibility = 1.2f * std::min(WeatherQuality, 70.0f);
    const float haze = std::max(0.01f * Temperature * WeatherQuality + 25, 0.0f);
    // At 20 degrees and quality 70, discomfort is 0, visibility 84 and haze 39, so the result is
    // 215 / 220, about 0.98. Quality above 70 adds no more visibility but still adds haze when the
    // temperature is above zero.
    return std::max((170 - discomfort + visibility - haze) / 220, 0.0f);
}

float Location::GetWeatherCasualtyRate() const {
    // Temperature raises the rate only when it is more than about 11.7 degrees from 17, where 0.03
    // a degree outgrows the 0.35. Quality 50 at 17 degrees gives 0.15 + 1 = 1.15.
    return (100 - WeatherQuality) * 0.003f + std::max(1.0f, std::abs(Temperature - 17) * 0.03f + 1 - 0.35f);
}

PerSide<float> Location::GetReconFactor() const {
    constexpr float HOME_ADVANTAGE = 1.3f;
    PerSide<float> factor;
    for (const Side side : SIDES) {
        // The holder gets the full 1.3. The other side reaches it at an intel level of 200, and
        // level 100 gives 1.15.
        factor[side] =
            side == Team ? HOME_ADVANTAGE : std::clamp(1 + IntelLevel[side] / 200 * 0.3f, 1.0f, HOME_ADVANTAGE);
    }
    return factor;
}

float Location::AddDamage(float damage) {
    // The added 1 prevents a division by zero at size 0. At size 50, damage of 5.1 is worth 10
    // points.
    const float points = damage * 100 / static_cast<float>(Size + 1);
    Damage = std::clamp(Damage + points, 0.0f, 100.0f);
    return points;
}

int Location::EffectiveBaseSize() const {
    // Size 50 with 25 percent damage gives 37.5, cut to 37.
    return Truncate((1 - Damage * 0.01f) * static_cast<float>(Size));
}

Nation Location::DisplacedNationality(int date) const {
    return IsOccupied() ? Nationality : Nations::GetOccupiedNationality(Nationality, date);
}

Nation Location::EffectiveNationality(int date) const {
    return IsOccupied() ? Nations::GetOccupiedNationality(Nationality, date) : Nationality;
}

void Location::SetTeam(Side holder) {
    if (!Ocean) Team = holder;
}

void Location::SetSize(int size) {
    if (!Ocean) Size = size;
}

bool CanMoveBetweenSeaRegions(const Location& a, const Location& b) {
    // One shared region is enough. REGION_ANY is no wildcard here: it matches only another
    // REGION_ANY, and an empty list matches nothing.
    return std::ranges::any_of(a.SeaRegion, [&b](SeaRegion region) { return Contains(b.SeaRegion, region); });
}

std::string LocationListString(std::span<Location* const> locations) {
    // Two places of one name are still two places.
    std::vector<const Location*> places;
    for (const Location* location : locations) {
        if (!Contains(places, location)) places.push_back(location);
    }
    std::vector<std::string> names;
    names.reserve(places.size());
    for (const Location* place : places) names.push_back(place->Name);
    return JoinAsList(std::move(names));
}

}  // namespace varnholt
