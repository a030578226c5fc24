/*
 * Turns munition rows into complete records and combines them into loadouts that can be rated
 * against a kind of target. The munition constructor looks up the preset for its kind, which
 * decides the permitted targets and supplies a hit chance and range where the row has none.
 * Loadouts hold pointers to those records, so the munitions must outlive them. The rating methods
 * read AllowTarget, PH, BlastRadius and Range through these pointers and rely on the constructor
 * having filled them.
 */
#include "world/equipment/munition.h"

#include <initializer_list>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace varnholt {
namespace {

// Used in both directions: a warhead of 100 gives a blast radius of 70, and a blast radius of 35
// gives a warhead of 50.
constexpr float BLAST_PER_WARHEAD = 0.7f;

struct KindPreset {
    MunitionKind Kind;
    float PH;
    float Range;
    std::initializer_list<TargetKind> Targets;
};

// clang-format off
const KindPreset KIND_PRESETS[] = {
//   kind                    hit    km  targets
    {TYPE_DEFAULT,           0.2f,  1,  {}},
    {TYPE_BOMB,              0.05f, 1,  {TARGET_GROUNDFORCES, TARGET_SHIPS, TARGET_INFRASTRUCTURE}},
    {TYPE_AA_MISSILE,        0.2f,  1,  {TARGET_AIR}},
    {TYPE_AG_MISSILE,        0.2f,  5,  {TARGET_GROUNDFORCES, TARGET_SHIPS}},
    {TYPE_ROCKET,            0.25f, 2,  {TARGET_GROUNDFORCES, TARGET_SHIPS}},
    {TYPE_STRAFE,            0.5f,  2,  {TARGET_GROUNDFORCES, TARGET_SHIPS}},
    {TYPE_TORPEDO,           0.3f,  2,  {TARGET_SHIPS, TARGET_SUBMARINES}},
    {TYPE_DEPTH_CHARGE,      0.08f, 1,  {TARGET_SUBMARINES}},
    {TYPE_AS_MISSILE,        0.2f,  5,  {TARGET_SHIPS}},
    {TYPE_ASUB_MISSILE,      0.2f,  5,  {TARGET_SUBMARINES}},
    {TYPE_AR_MISSILE,        0.2f,  15, {TARGET_RADARS}},
    {TYPE_SA_MISSILE,        0.2f,  1,  {TARGET_AIR}},
    {TYPE_ATG_MISSILE,       0.2f,  5,  {TARGET_GROUNDFORCES}},
    {TYPE_LGB,               0.2f,  5,  {TARGET_GROUNDFORCES, TARGET_SHIPS, TARGET_INFRASTRUCTURE}},
    {TYPE_MULTIROLE_MISSILE, 0.2f,  15, {TARGET_GROUNDFORCES, TARGET_SHIPS, TARGET_INFRASTRUCTURE}},
    {TYPE_NAPALM,            0.1f,  1,  {TARGET_GROUNDFORCES}},
};
// clang-format on

}  // namespace

Munition::Munition(int row, const MunitionFigures& figures) : MunitionFigures(figures), dictionaryIndex(row) {
    constexpr float USUAL_BLAST_RADIUS = 50;
    // The search result is dereferenced at once, so each MunitionKind needs a row in KIND_PRESETS;
    // a new kind must be added to both.
    const KindPreset& preset = *std::ranges::find(KIND_PRESETS, Type, &KindPreset::Kind);
    for (const TargetKind target : preset.Targets) AllowTarget[target] = true;
    // Only a negative value is replaced, so a row can still ask for a hit chance or range of
    // exactly 0.
    if (PH < 0) PH = preset.PH;
    if (Range < 0) Range = preset.Range;

    if (WarheadSize == PRESET) {
        WarheadSize = BlastRadius / BLAST_PER_WARHEAD;
        if (BlastRadius < 0) BlastRadius = USUAL_BLAST_RADIUS;
    } else {
        // A stated warhead size takes precedence: whatever blast radius the row gave is
        // overwritten here.
        BlastRadius = WarheadSize * BLAST_PER_WARHEAD;
    }
}

// Returns null for an unknown name. The Loadout constructor accepts such a null and drops that
// store, so a misspelt name costs one store and not the whole loadout.
const Munition* GetMunition(std::span<const Munition> munitions, std::string_view name) {
    const Munition* munition = FindByName(munitions, name);
    if (munition == nullptr) LOG_WARNING("Failed to find munition {}", name);
    return munition;
}

Loadout::Loadout(const std::vector<const Munition*>& munitions, const std::vector<int>& quantities) {
    const bool paired = munitions.size() == quantities.size();
    if (!paired) {
        LOG_ERROR("Invalid loadout m={} q={}", munitions.size(), quantities.size());
        if (!munitions.empty() && munitions[0]) LOG_ERROR("First munition in loadout: {}", munitions[0]->Name);
    }
    // Runs even when the lengths differ, so that missing munitions are still logged; the shorter
    // length keeps both indexes in range. Stores are added only for paired lists.
    for (int i = 0; i < std::min(Count(munitions), Count(quantities)); ++i) {
        if (munitions[i] == nullptr) {
            LOG_ERROR("Invalid weapon in loadout. Quantity: {} length: {} index: {}", quantities[i], quantities.size(),
                      i);
        } else if (paired) {
            Stores.push_back({munitions[i], quantities[i]});
        }
    }
}

// One suitable store is enough; an empty loadout allows nothing.
bool Loadout::AllowsTarget(TargetKind target) const {
    return std::ranges::any_of(Stores, [target](const Store& store) { return store.Munition->AllowTarget[target]; });
}

float Loadout::GetBombMass() const {
    float mass = 0;
    for (const Store& store : Stores) {
        if (store.Munition->Type == TYPE_BOMB) mass += 3 * store.Munition->BlastRadius;
    }
    return mass;
}

// The shortest range among the stores that can hit the target. An empty loadout gives 0.1, whereas
// stores that are all unsuited leave the 9999 untouched, so callers should not read that as a real
// distance.
float Loadout::GetMinRange(TargetKind target) const {
    if (Stores.empty()) return 0.1f;
    float shortest = 9999;
    for (const Store& store : Stores) {
        if (store.Munition->AllowTarget[target]) shortest = std::min(shortest, store.Munition->Range);
    }
    return shortest;
}

float Loadout::SimplifiedDamageAgainstTarget(TargetKind target) const {
    float damage = 0;
    for (const auto& [munition, quantity] : Stores) {
        if (!munition->AllowTarget[target]) continue;
        // The square root makes extra rounds count for less: four bombs with PH 0.05 and blast
        // radius 80 score 0.25 * 100 * 2 = 50, only twice the score of one. The added constants
        // keep a store with no blast or a tiny hit chance from scoring nothing.
        damage += (munition->PH + 0.2f) * (munition->BlastRadius + 20) * std::sqrt(static_cast<float>(quantity));
    }
    return damage;
}

std::string Loadout::ToString() const {
    std::vector<std::string> items;
    items.reserve(Stores.size());
    for (const auto& [munition, quantity] : Stores) items.push_back(fmt::format("{}x {}", quantity, munition->Name));
    return Join(items, ", ");
}

// Unlike ToString, this ends the last entry with a line break too.
std::string Loadout::ToLongString() const {
    std::string lines;
    for (const auto& [munition, quantity] : Stores) {
        lines += fmt::format("    {}x {} ({})\n", quantity, munition->Name, munition->Description);
    }
    return lines;
}

}  // namespace varnholt
