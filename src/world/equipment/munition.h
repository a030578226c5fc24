#pragma once

#include <string>
#include <vector>

#include "base/enum_array.h"
#include "world/equipment/table.h"

namespace varnholt {

enum class MunitionKind {
    TYPE_DEFAULT,
    TYPE_BOMB,
    TYPE_AA_MISSILE,
    TYPE_AG_MISSILE,
    TYPE_ROCKET,
    TYPE_STRAFE,
    TYPE_TORPEDO,
    TYPE_DEPTH_CHARGE,
    TYPE_AS_MISSILE,
    TYPE_ASUB_MISSILE,
    TYPE_AR_MISSILE,
    TYPE_SA_MISSILE,
    TYPE_ATG_MISSILE,
    TYPE_LGB,
    TYPE_MULTIROLE_MISSILE,
    TYPE_NAPALM,
};
using enum MunitionKind;

enum class TargetKind {
    TARGET_AIR,
    TARGET_GROUNDFORCES,
    TARGET_SHIPS,
    TARGET_INFRASTRUCTURE,
    TARGET_SUBMARINES,
    TARGET_RADARS
};
using enum TargetKind;
constexpr int TARGET_KIND_COUNT = 6;

// Stands in a row for the value that its kind of munition usually has.
constexpr float PRESET = -1;

struct MunitionFigures {
    std::string_view Name = "Default Munition";
    std::string_view Description = "Weapon";
    MunitionKind Type = TYPE_DEFAULT;
    float PH = PRESET;  // The probability that one shot hits.
    float BlastRadius = PRESET;
    float WarheadSize = 0;  // `PRESET` derives it from the blast radius, instead of the other way round.
    float Range = PRESET;   // Kilometres.
    int ActionDisplayEffectIndex = 0;
};

struct Munition : MunitionFigures {
    Munition(int row, const MunitionFigures& figures);

    EnumArray<TargetKind, bool, TARGET_KIND_COUNT> AllowTarget;
    int dictionaryIndex;
};

const Munition* GetMunition(std::span<const Munition> munitions, std::string_view name);

// What one aircraft or ship carries.
struct Loadout {
    struct Store {
        const varnholt::Munition* Munition;
        int Quantity;
    };

    // Lists of different lengths give an empty loadout, and a munition that is missing is left out; both are logged.
    Loadout(const std::vector<const Munition*>& munitions, const std::vector<int>& quantities);

    bool AllowsTarget(TargetKind target) const;
    float GetBombMass() const;
    float GetMinRange(TargetKind target) const;
    float SimplifiedDamageAgainstTarget(TargetKind target) const;
    // "2x Mk 82, 4x HVAR".
    std::string ToString() const;
    // An indented line for each store.
    std::string ToLongString() const;

    std::vector<Store> Stores;
};

}  // namespace varnholt
