/*
 * Holds the figures that describe a weapon and the type that derives its lethality from them.
 * WeaponFigures is the plain input, and a WeaponType is built from it, adding two derived factors.
 * GetOLI scales the result of GetTLI down, so a TLI of 8000 gives an OLI of 2.
 */
#pragma once

#include <string>

#include "world/equipment/table.h"

namespace varnholt {

// Numbering starts at 1, so a zero value matches no kind.
enum class WeaponKind { RIFLE = 1, SMG, LMG, HMG, MORTAR, MELEE, AT_GUN, FIELD_GUN, VEHICLE_WEAPON };
using enum WeaponKind;

// Divides a theoretical lethality index (TLI) into an operational one (OLI).
constexpr float DISPERSION = 4000;

struct WeaponFigures {
    std::string_view Name;
    WeaponKind Type = RIFLE;
    float RateOfFire = 12;  // Rounds a minute.
    float RelativeIncapacitatingEffect = 1;
    float Calibre = 7.7f;        // Millimetres.
    float MuzzleVelocity = 750;  // Metres a second.
    float Accuracy = 0.9f;
    float Reliability = 0.8f;
};

struct WeaponType : WeaponFigures {
    explicit WeaponType(const WeaponFigures& figures);

    float GetTLI() const;
    float GetOLI() const { return GetTLI() / DISPERSION; }

    static float RangeFactorFromMuzzleVeclocityCalibre(float muzzleVelocity, float calibre);
    static float RangeFactorFromRange(float effectiveRange);
    static std::string GetTypeName(WeaponKind kind);

    float TargetsPerStrike;
    float RangeFactor;
};

inline const WeaponType* GetWeaponTypeByName(std::span<const WeaponType> weapons, std::string_view name) {
    return FindByName(weapons, name);
}

}  // namespace varnholt
