/*
 * Runs the land phase: intelligence, battles, digging in, the raiders' return and lastly the
 * change of ownership. The men ashore are counted once, before the first battle, and that count
 * decides where battles are fought and where the beaten may retreat. It is not renewed as battles
 * end, so the result of one battle does not start or cancel another in the same turn. The order of
 * the steps matters, as several read what an earlier one has set.
 */
#include "base/log.h"
#include "combat/combat.h"
#include "combat/ground/battle.h"
#include "game/territory.h"

namespace varnholt {
namespace combat {
namespace {

// Gained for the division's own side at the place where it stands, at sea too: three divisions
// there add 90.
constexpr float INTEL_PER_DIVISION = 30;

using Garrisons = PerLocation<std::vector<Division*>>;

void GatherIntelligence(GameLogic& game) {
    for (const Division& division : game.uman.dvn) division.Location->IntelLevel[division.Team] += INTEL_PER_DIVISION;
}

// A division that is carrying out an order has left its trenches.
void LeaveTrenches(GameLogic& game) {
    for (Division& division : game.uman.dvn) {
        if (division.Order != nullptr) division.Entrenchment = 0;
    }
}

// Counts the men ashore into `ForcesPresent`, and returns their divisions.
Garrisons MusterForces(GameLogic& game) {
    Garrisons garrisons(game.lman);
    game.ForcesPresent = PerLocation<PerSide<int>>(game.lman);
    for (Division& division : game.uman.dvn) {
        // Troops at sea and divisions without men neither fight nor bar a retreat.
        if (division.Location->Ocean || division.Strength <= 0) continue;
        garrisons[*division.Location].push_back(&division);
        int& men = game.ForcesPresent[*division.Location][division.Team];
        men = SaturatingAdd(men, division.Strength);
    }
    return garrisons;
}

// Runs after the battle, since its result is the argument, so these lines follow the battle's own.
void SummariseBattle(GameLogic& game, Location& place, const PerSide<int>& routed) {
    const Action assault(game, place, OtherTeam(place.Team), CATEGORY_GROUNDCOMBAT);
    assault.Summarise("{} forces {} {} forces", assault.Own(), GetString(TEXT_ATTACK), assault.Enemy());
    for (const Side side : SIDES) {
        if (routed[side] == 0) continue;
        assault.Summarise("{} {} {}", routed[side], game.teams.GetDescriptor(side),
                          GetString(routed[side] == 1 ? TEXT_UNIT_RETREATS : TEXT_UNITS_RETREAT));
    }
}

bool HoldsRivalChinese(const std::vector<Division*>& divisions) {
    const auto present = [&](Nation nation) {
        return std::ranges::find(divisions, nation, &Division::Nationality) != divisions.end();
    };
    return present(REPUBLIC_OF_CHINA) && present(COMMUNIST_CHINA);
}

// A place needs men of both sides for a battle. Rival Chinese divisions on the Allied side, with
// no Axis men there, earn a line in the history and take no losses.
void FightBattles(GameLogic& game, const Garrisons& garrisons) {
    for (Location& place : game.lman) {
        const PerSide<int>& men = game.ForcesPresent[place];
        if (men[AXIS] > 0 && men[ALLIED] > 0) {
            SummariseBattle(game, place, FightGroundBattle(game, place, garrisons[place]));
        } else if (men[AXIS] == 0 && HoldsRivalChinese(garrisons[place])) {
            game.LocationAAR[place].HistoryString.push_back(GetString(TEXT_CHINESE_SKIRMISH));
        }
    }
}

// Trenches grow only for a division without an order on ground of its own side. Ownership has not
// yet been updated for this turn's battles, so troops standing on enemy ground start from zero
// whatever the outcome.
void DigIn(GameLogic& game) {
    for (Division& division : game.uman.dvn) {
        if (division.Location->Ocean || division.Order != nullptr || division.Location->Team != division.Team) {
            division.Entrenchment = 0;
        } else {
            division.AddEntrenchment(game.random, game.victory.TimeIncrement);
        }
    }
}

void BringRaidersHome(GameLogic& game) {
    for (const Order* raid : LiveOrders(game, ORDER_HELI_RAID, ORDER_SEA_RAID)) {
        Division& raiders = DivisionOf(*raid);
        // A raid that was wiped out has nobody to bring back.
        if (raiders.Strength <= 0) continue;
        LOG_INFO("{} returns from its raid to {}", raiders.Name, raid->Origin->Name);
        raiders.Location = raid->Origin;
        raiders.Entrenchment = 0;
    }
}

}  // namespace
}  // namespace combat

void ResolveLand(GameLogic& game) {
    using namespace combat;
    GatherIntelligence(game);
    LeaveTrenches(game);
    FightBattles(game, MusterForces(game));
    DigIn(game);
    // The raiders leave before ownership is settled, so they are no longer at their target when it
    // is. Those who fled in battle are already at their origin, and setting it again does no harm.
    BringRaidersHome(game);
    UpdateBaseOwnership(game);
}

}  // namespace varnholt
