/*
 * Derives a weapon's lethality from its basic figures. The constructor works out the targets per
 * strike and the range factor once, so later changes to Calibre or MuzzleVelocity do not reach
 * them, while GetTLI multiplies the stored values anew on each call.
 */
#include "world/equipment/weapon_type.h"

#include <algorithm>
#include <cmath>

namespace varnholt {

WeaponType::WeaponType(const WeaponFigures& figures)
    : WeaponFigures(figures),
      TargetsPerStrike(std::max(0.15f * Calibre * Calibre - 2 * Calibre, 1.0f)),
      RangeFactor(RangeFactorFromMuzzleVeclocityCalibre(MuzzleVelocity, Calibre)) {}

float WeaponType::GetTLI() const {
    return RateOfFire * 60 * TargetsPerStrike * RelativeIncapacitatingEffect * RangeFactor * Accuracy * Reliability;
}

float WeaponType::RangeFactorFromMuzzleVeclocityCalibre(float muzzleVelocity, float calibre) {
    // Calibre 100 at a muzzle velocity of 800 gives about 5.66.
    return std::sqrt(calibre * 0.01f * muzzleVelocity) * 0.2f;
}

float WeaponType::RangeFactorFromRange(float effectiveRange) {
    return std::sqrt(effectiveRange + 0.001f) + 1;
}

std::string WeaponType::GetTypeName(WeaponKind kind) {
    switch (kind) {
        case RIFLE: return "Rifle";
        case SMG: return "Submachine gun";
        case LMG: return "Light machine gun";
        case HMG: return "Heavy machine gun";
        case MORTAR: return "Mortar";
        case MELEE: return "Melee";
        // A kind without a case yields an empty string.
        default: return {};
    }
}

}  // namespace varnholt
