/*
 * Does the sums on men, armour and guns that the land and naval code share: adding up, capping,
 * drawing at random and rationing. The caps keep a loss from going below zero or above what a
 * division holds.
 */
#include "combat/losses.h"

#include "base/numbers.h"
#include "world/strength_text.h"

namespace varnholt::combat {

GroundLosses& operator+=(GroundLosses& total, const GroundLosses& more) {
    total = {SaturatingAdd(total.Men, more.Men), SaturatingAdd(total.Armour, more.Armour),
             SaturatingAdd(total.Guns, more.Guns), SaturatingAdd(total.Prisoners, more.Prisoners)};
    return total;
}

// Prisoners do not count here, so a caller that cares for them must test them itself.
bool AnyLost(const GroundLosses& losses) {
    return losses.Men > 0 || losses.Armour > 0 || losses.Guns > 0;
}

std::string LossText(const GroundLosses& losses) {
    return GroundStr(losses.Men, losses.Armour, losses.Guns, FULL_INTEL);
}

GroundLosses Holdings(const Division& division) {
    return {division.Strength, division.Armour, division.Guns};
}

GroundLosses AtMost(const GroundLosses& losses, const GroundLosses& limit) {
    // A count of 50 against a limit of 30 gives 30, and -5 gives 0.
    const auto cut = [](int count, int most) { return std::max(0, std::min(count, most)); };
    return {cut(losses.Men, limit.Men), cut(losses.Armour, limit.Armour), cut(losses.Guns, limit.Guns)};
}

// With bounds of 0.5 and 1, firepower of 300 men takes between 150 and 300. Fractions are dropped,
// so firepower below one gun never takes a gun.
GroundLosses DrawLosses(Random& random, const Firepower& firepower, float leastShare, float greatestShare) {
    const auto draw = [&](float most) { return Truncate(random.Real(leastShare, greatestShare) * most); };
    return {draw(firepower.Men), draw(firepower.Armour), draw(firepower.Guns)};
}

LossAllowance::LossAllowance(const UnitManager& registry) : left_(registry.dvn.Extent()) {
    for (const Division& division : registry.dvn) {
        // Halves are rounded down, so a division's last gun cannot be lost this way.
        left_[division.Index] = {division.Strength / 2, division.Armour / 2, division.Guns / 2};
    }
}

// Of 1,000 men 500 may go: a first attack of 400 is taken whole and leaves 100, so a second of 300
// takes 100. The cut to the present holdings matters too, as losses from elsewhere may have
// brought them below the allowance.
GroundLosses LossAllowance::Take(const Division& division, const GroundLosses& losses) {
    GroundLosses& left = left_[division.Index];
    const GroundLosses taken = AtMost(AtMost(losses, Holdings(division)), left);
    left = {left.Men - taken.Men, left.Armour - taken.Armour, left.Guns - taken.Guns};
    return taken;
}

}  // namespace varnholt::combat
