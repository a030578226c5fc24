#include "turn/upkeep/weather.h"

#include <cmath>
#include <numbers>

#include "world/map/snow.h"

namespace varnholt {
namespace {

// How far chance moves the temperature of the whole map and of one place, in degrees, and one place's sky.
constexpr float REGIONAL_SWING = 3;
constexpr float LOCAL_SWING = 2;
constexpr float SKY_SWING = 35;
constexpr float SUMMER_CLEARNESS = 10;

// 1 at the start of August, -1 at the start of February.
float Season(float months) {
    constexpr float MONTHS_TO_HIGH_SUMMER = 7;
    return std::cos(std::numbers::pi_v<float> * (months - MONTHS_TO_HIGH_SUMMER) / 6);
}

}  // namespace

void UpdateWeather(World& world) {
    DrawWeather(world, 12 * (static_cast<float>(DayOfYear(world.date)) / 365), world.victory.TemperatureOffset);
}

void DrawWeather(World& world, float months, float temperatureOffset) {
    const auto swing = [&world](float extent) { return world.random.Real(-extent, extent); };
    const float season = Season(months);
    const float regional = swing(REGIONAL_SWING);
    for (Location& location : world.lman) {
        const float local = location.AverageTemperature + season * location.TemperatureRange + swing(LOCAL_SWING);
        location.Temperature = regional + local + temperatureOffset;
        location.WeatherQuality = SUMMER_CLEARNESS * season + location.AverageWeatherQuality + swing(SKY_SWING);
        location.SnowCovered = location.Temperature < SNOW_TEMPERATURE;
    }
}

}  // namespace varnholt
