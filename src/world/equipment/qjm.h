#pragma once

// The factor formulas of the ground-combat model.
namespace varnholt::QJM {

// Above this many men of one side in one place, daily casualties rise.
constexpr int OVERCROWDING_THRESHOLD = 200000;

// 0.6 to 1. A side without combat value, or without ground to hide in, is as exposed as can be.
float CalculateVulnerabilityFactor(float men, float entrenchmentFactor, float terrainDefence, float enemyValue,
                                   float ownValue, float exposure);
// Small forces lose a larger share of their men.
float CasualtySizeStrengthFactor(float men);
// `forceRatio` is own combat power over the enemy's.
float CasualtyOppositionFactor(float forceRatio);
float EntrenchmentFactor(float entrenchment);
float MoraleFactor(float morale);
float ExperienceFactor(float experience);
float RapidityOfFireFactor(float rateOfFire);
float AmmunitionSupplyEffect(float supply);
float OvercrowdingFactor(int men);

}  // namespace varnholt::QJM
