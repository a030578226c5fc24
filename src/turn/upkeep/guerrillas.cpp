/*
 * Forms irregular divisions, either on a division's order to recruit or by chance where a
 * displaced nation's people live under another holder. Both ways go through `FormPartisans`, which
 * picks a type, adds the division to play and reports its arrival; the callers then write the log
 * lines and raise the intelligence level.
 */
#include "turn/upkeep/guerrillas.h"

#include "base/log.h"
#include "game/territory.h"
#include "turn/upkeep/arrivals.h"
#include "world/equipment/type_ids.h"

namespace varnholt {
namespace {

using enum DivisionTypeId;

// The spawn rate at which a place would rise every turn.
constexpr int CERTAIN_SPAWN_RATE = 150;

// From January 1955 the second draw is made only when the first fails, so the odds are 60 percent
// regional force, 32 percent main force (80 of the remaining 40) and 8 percent headquarters.
DivisionTypeId VietnamesePartisanType(Random& random, int date) {
    if (date < DateInt(1, 1955)) return random.Chance(92) ? VIET_MINH_REGIMENT : VIET_MINH_HEADQUARTERS;
    if (random.Chance(60)) return VC_REGIONAL_FORCE;
    return random.Chance(80) ? VC_MAIN_FORCE : VC_HEADQUARTERS;
}

DivisionTypeId PartisanType(World& world, Nation nation) {
    if (nation == NORTH_VIETNAM) return VietnamesePartisanType(world.random, world.DateStatic);
    if (nation == MALAYAN_NLA) return world.random.Chance(85) ? MNLA_REGIMENT : MNLA_HEADQUARTERS;
    return Nations::GetTeam(nation) == ALLIED ? ALLIED_PARTISANS : COMMUNIST_PARTISANS;
}

// Null means that nothing was formed, either for want of a type or because `AddDivision` gave no
// unit; in that case nothing is reported, and callers must check.
const Division* FormPartisans(GameLogic& game, Location& location, Nation nation) {
    const DivisionType* type = GetPartisanUnit(game, nation);
    if (type == nullptr) return nullptr;
    const Division* band = game.uman.AddDivision(MakeDivision(game, location, nation, *type));
    if (band != nullptr) ReportArrival(game, *band);
    return band;
}

// The recruiter must have an order with a target, which `RecruitLocals` ensures in part by testing
// for `ORDER_RECRUIT` first.
void Recruit(GameLogic& game, const Division& recruiter) {
    Location& location = *recruiter.Order->Location;
    const Division* band = FormPartisans(game, location, recruiter.Nationality);
    if (band == nullptr) return;
    LOG_INFO("Added recruited unit {} to LocationReinforcementAAR for {}", band->Name, location.Name);
    std::string line = fmt::format("{} recruits locals to form {}", recruiter.Name, band->Name);
    AddUpkeepLine(game, location, line);
    // The line is moved away here, so any other use of it has to come before.
    NoteArrival(game, *band, std::move(line), true);
    game.LocationAAR[location].HistoryString.push_back(game.teams.GetDescriptor(recruiter.Team) +
                                                       " recruit locals into guerilla forces");
    location.IntelLevel[band->Team] += INTEL_FROM_NEW_DIVISION;
}

// A spawn rate of 75 beats about half of the thresholds drawn, and a rate of 0 beats none, because
// the comparison is strict. Even then the rulers' diplomatic status must be above
// `DIPLOMACY_LIMITED`.
bool Rises(GameLogic& game, const Location& location, Nation rebels) {
    const auto threshold = static_cast<float>(game.random.Int(0, CERTAIN_SPAWN_RATE));
    const Nation rulers = location.EffectiveNationality(game.DateStatic);
    return location.GuerrillaSpawnRate[Nations::GetTeam(rebels)] > threshold &&
           game.DiplomaticStatus.GetDiplomaticStatus(rulers) > DIPLOMACY_LIMITED;
}

}  // namespace

void RecruitLocals(GameLogic& game) {
    for (const Division& division : game.uman.dvn) {
        if (!division.HasOrder(ORDER_RECRUIT)) continue;
        const int bands = game.random.IntInclusive(1, 2);
        for (int i = 0; i < bands; ++i) Recruit(game, division);
    }
}

void RaiseGuerrillas(GameLogic& game) {
    for (Location& location : game.lman) {
        const Nation rebels = location.DisplacedNationality(game.DateStatic);
        // `Rises` stands last so that it is never asked about `NONE`, and so that places which
        // cannot rise use up no random number.
        if (rebels == NONE || location.Team == NO_SIDE || !Rises(game, location, rebels)) continue;
        const Division* band = FormPartisans(game, location, rebels);
        if (band == nullptr) continue;
        LOG_INFO("Added guerrilla unit {} to LocationReinforcementAAR for {}", band->Name, location.Name);
        std::string line = fmt::format("Guerrillas: {} forms in {}", band->Name, location.Name);
        AddUpkeepLine(game, location, line);
        NoteArrival(game, *band, std::move(line), true);
        location.IntelLevel[location.Team] += INTEL_FROM_NEW_DIVISION;
    }
}

// The type is drawn anew on each call, so two calls for the same nation may differ.
const DivisionType* GetPartisanUnit(World& world, Nation nation) {
    return nation == NONE ? nullptr : &TypeOf(world.tables, PartisanType(world, nation));
}

}  // namespace varnholt
