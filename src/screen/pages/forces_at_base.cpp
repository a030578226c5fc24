/*
 * Tallies the units of each side at each location and puts the tallies into words for the tabs and
 * the info page. CountForces visits the units once and lets the overloads of Add sort them by
 * kind.
 */
#include "screen/pages/forces_at_base.h"

#include "base/numbers.h"
#include "base/text.h"
#include "world/localisation.h"
#include "world/strength_text.h"

namespace varnholt {

void ForcesAtBase::Add(const Division& division) {
    ++Divisions;
    // Saturating sums stay at the limit of an int where plain ones would overflow.
    Men = SaturatingAdd(Men, division.Strength);
    Armour = SaturatingAdd(Armour, division.Armour);
    Guns = SaturatingAdd(Guns, division.Guns);
}

void ForcesAtBase::Add(const Squadron& squadron) {
    ++Squadrons;
    // Helicopter squadrons are counted in Squadrons as well, so the two must not be added
    // together.
    if (squadron.Type->Class == HELICOPTER) ++HelicopterSquadrons;
    Aircraft = SaturatingAdd(Aircraft, squadron.Strength);
}

void ForcesAtBase::Add(const TaskForce& taskForce) {
    ++TaskForces;
    Ships += taskForce.TotalShipCount();
}

PerLocation<PerSide<ForcesAtBase>> CountForces(const World& world) {
    PerLocation<PerSide<ForcesAtBase>> forces(world.lman);
    // The unit's own type picks the overload of Add. Its Location is followed unchecked, so it
    // must be set.
    ForEachUnit(world.uman, [&](const auto& unit) { forces[*unit.Location][unit.Team].Add(unit); });
    return forces;
}

PerSide<ForcesAtBase> CountForces(const World& world, const Location& base) {
    // Counts the whole world to answer for one base; for many bases, call the other overload once
    // and index its result.
    return CountForces(world)[base];
}

std::vector<std::string> TabCaptions(const PerSide<ForcesAtBase>& forces) {
    // The pointer to member lets one lambda serve three counters. Units of either side earn the
    // star.
    const auto caption = [&](TextId name, int ForcesAtBase::*units) {
        return GetString(name) + (forces[AXIS].*units + forces[ALLIED].*units > 0 ? " *" : "");
    };
    return {GetString(TEXT_INFO), caption(TEXT_GROUND, &ForcesAtBase::Divisions),
            caption(TEXT_AIR, &ForcesAtBase::Squadrons), caption(TEXT_SEA, &ForcesAtBase::TaskForces)};
}

std::string DescribeForces(const ForcesAtBase& forces, float intel) {
    // Armour and guns are mentioned only where there are men. Empty parts are dropped before
    // joining, so no stray commas appear.
    std::vector<std::string> parts{forces.Men > 0 ? GroundStr(forces.Men, forces.Armour, forces.Guns, intel) : "",
                                   AirStr(forces.Aircraft, intel), SeaStr(forces.Ships, intel)};
    std::erase(parts, "");
    return parts.empty() ? GetString(TEXT_NONE) : Join(parts, ", ");
}

}  // namespace varnholt
