/*
 * Computes the separate multipliers of the combat model as pure functions without shared state, so
 * they can be called in any order. Most of them limit their input or result to keep extreme values
 * from producing a negative factor or a division by zero.
 */
#include "world/equipment/qjm.h"

#include <algorithm>
#include <cmath>

namespace varnholt::QJM {

float CalculateVulnerabilityFactor(float men, float entrenchmentFactor, float terrainDefence, float enemyValue,
                                   float ownValue, float exposure) {
    constexpr float LOWEST_FACTOR = 0.6f;
    constexpr float COMPRESSED_ABOVE = 0.3f;
    if (ownValue <= 0 || terrainDefence <= 0) return LOWEST_FACTOR;

    const float odds = std::sqrt(std::max(enemyValue, 0.0f) / ownValue);
    float vulnerability = entrenchmentFactor / terrainDefence * men * odds * exposure / ownValue;
    // Beyond 0.3 only a tenth of the excess counts: 0.8 becomes 0.35, giving a factor of 0.65. The
    // floor of 0.6 is reached at a raw value of 1.3.
    if (vulnerability > COMPRESSED_ABOVE) vulnerability = COMPRESSED_ABOVE + (vulnerability - COMPRESSED_ABOVE) * 0.1f;
    return std::max(LOWEST_FACTOR, 1 - vulnerability);
}

float CasualtySizeStrengthFactor(float men) {
    constexpr float HIGHEST_FACTOR = 5;
    // 10000 men give 1.275. The cap takes over for very small forces, and zero men get it
    // directly, which avoids the division.
    return men > 0 ? std::min(7500 / men + 0.525f, HIGHEST_FACTOR) : HIGHEST_FACTOR;
}

float CasualtyOppositionFactor(float forceRatio) {
    const float ratio = std::max(0.0f, forceRatio);
    // Falls as the own side grows stronger: about 2.67 at ratio 0 and 0.97 at ratio 1, never below
    // 0.05.
    return std::max(0.2f / (ratio + 0.11f) - 0.06f * ratio + 0.85f, 0.05f);
}

float EntrenchmentFactor(float entrenchment) {
    return (0.6f * entrenchment + 100) / 100;
}

float MoraleFactor(float morale) {
    // Morale 100 gives about 0.99; morale 0 would give -0.05 and is raised to 0.1.
    return std::clamp(1.2f - 0.25f / (0.01f * std::max(morale, 0.0f) + 0.2f), 0.1f, 1.0f);
}

float ExperienceFactor(float experience) {
    return (experience + 30) / 60;
}

float RapidityOfFireFactor(float rateOfFire) {
    return std::clamp(1 - 10 / (std::max(rateOfFire, 0.0f) + 18), 0.4f, 1.0f);
}

float AmmunitionSupplyEffect(float supply) {
    // No supply still gives 0.2, and a supply of 1 gives about 0.97.
    return std::clamp((std::sqrt(std::max(0.0f, supply) * 100 * 60) + 20) * 0.01f, 0.2f, 1.0f);
}

float OvercrowdingFactor(int men) {
    // 300000 men give 1.15.
    return men > OVERCROWDING_THRESHOLD ? 1 + static_cast<float>(men - OVERCROWDING_THRESHOLD) * 0.0000015f : 1;
}

}  // namespace varnholt::QJM
