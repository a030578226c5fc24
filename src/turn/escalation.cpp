/*
 * Works out how far a turn's orders and captures widen the war, then writes and announces the
 * result. UpdateDiplomacy gives Escalation a working copy of the diplomacy table, in which it
 * raises levels, first for orders and then for captures. Commit keeps the standing table as the
 * old one and writes the new levels over it. Announce compares the two tables, so it must run
 * after Commit. News that restrictions are lifted goes out earlier, while orders and captures are
 * still being weighed.
 */
#include "turn/escalation.h"

#include "base/log.h"
#include "base/text.h"

namespace varnholt {
namespace {

// Their fall never provokes a nuclear answer.
constexpr std::string_view EXPENDABLE_BASES[] = {"Kunsan", "Ch'onan"};

// Works out the levels that a turn leads to. It only ever raises them, and changes no nation's standing itself.
class Escalation {
public:
    // Both lists by location are built once, here, and hold plain pointers. Units must not be
    // moved, added or removed while this object is in use.
    explicit Escalation(GameLogic& game)
        : game_(game),
          levels_(game.DiplomaticStatus),
          divisionsAt_(ByLocation(game.uman.dvn, game.lman)),
          taskForcesAt_(ByLocation(game.uman.tf, game.lman)) {}

    void WeighOrders();
    void WeighCaptures();
    const DiplomacyTable& Levels() const { return levels_; }

private:
    DiplomacyLevel ImpliedLevel(const Order& order, Nation targetNation) const;
    void RaiseParties(const Order& order, Nation targetNation, DiplomacyLevel level);
    void RaiseTargetedForces(const Order& order, DiplomacyLevel level);
    void DrawEveryArmyIntoNuclearWar();
    void WeighCapture(const Location& captured);
    void AnswerInvasion(const Location& captured);
    void AlarmNeighbours(const Location& captured);
    void LiftRestrictions(std::string_view entrant, std::string_view headline);
    // True when the nation stood lower.
    bool Raise(Nation nation, DiplomacyLevel level);

    // Besides being read, the game is changed through this reference in three ways: random draws,
    // posted news and the flag for the Vietnam restrictions.
    GameLogic& game_;
    // The working copy. The table in game_ keeps its values from before the weighing until Commit,
    // and AlarmNeighbours uses that to see who has changed.
    DiplomacyTable levels_;
    PerLocation<std::vector<Division*>> divisionsAt_;
    PerLocation<std::vector<TaskForce*>> taskForcesAt_;
};

void LogEscalation(Nation nation, DiplomacyLevel level, std::string_view reason) {
    LOG_INFO("Diplomacy: {} escalates to {} because {}", Nations::GetName(nation), ToInt(level), reason);
}

bool Escalation::Raise(Nation nation, DiplomacyLevel level) {
    // An equal level also returns false, so a nation raised twice to the same level is logged once
    // by the callers that test the result.
    if (levels_.GetDiplomaticStatus(nation) >= level) return false;
    levels_.Set(nation, level);
    return true;
}

void Escalation::WeighOrders() {
    bool nuclear = false;
    for (const Order& order : game_.order) {
        const Nation targetNation = order.Location->EffectiveNationality(game_.DateStatic);
        // Orders against the sea or against a place without a nation raise nobody, not even forces
        // that stand there.
        if (targetNation == NONE || order.Location->Ocean) continue;
        const DiplomacyLevel level = ImpliedLevel(order, targetNation);
        RaiseParties(order, targetNation, level);
        RaiseTargetedForces(order, level);
        // Only remembered here, so that the sweep over the armies runs once after the loop,
        // however many orders went nuclear.
        nuclear = nuclear || level == DIPLOMACY_NUCLEAR;
    }
    if (nuclear) DrawEveryArmyIntoNuclearWar();
    // This is asked again each turn, also when China has long been at war; LiftRestrictions
    // ignores repeated calls.
    if (levels_.InWar(COMMUNIST_CHINA)) LiftRestrictions("China", "China enters the war!");
}

DiplomacyLevel Escalation::ImpliedLevel(const Order& order, Nation targetNation) const {
    const Unit& unit = *order.Unit;
    const Location& target = *order.Location;
    // A target counts as frontline when a place joined to it by land belonged originally to the
    // unit's team, whoever holds that place now.
    const bool frontline = std::ranges::any_of(
        target.LandRoute, [&unit](const Location* neighbour) { return neighbour->OriginalTeam == unit.Team; });
    const DiplomacyLevel level =
        GetDiplomacyStateAfterOrder(targetNation, unit.Nationality, order.Type, frontline, target);
    // Without nuclear weapons in the game the level is capped, so no order can set off the nuclear
    // sweep in WeighOrders.
    return game_.victory.NuclearWeapons ? level : std::min(level, DIPLOMACY_FULL_STRATEGIC);
}

void Escalation::RaiseParties(const Order& order, Nation targetNation, DiplomacyLevel level) {
    const Unit& unit = *order.Unit;
    // A lambda, so that the text is put together only when a level really rises.
    const auto deed = [&order] { return GetDescription(order.Type) + " " + order.Location->Name; };
    if (Raise(unit.Nationality, level)) {
        LogEscalation(unit.Nationality, level, fmt::format("its troops ({}) {}", unit.Name, deed()));
    }
    // A unit that fights over ground originally its own team's does not draw the target nation in.
    // The team must be tested first, because Raise changes the table as it answers.
    if (order.Location->OriginalTeam != unit.Team && Raise(targetNation, level)) {
        LogEscalation(targetNation, level, fmt::format("a {} unit {}", Nations::GetName(unit.Nationality), deed()));
    }
}

void Escalation::RaiseTargetedForces(const Order& order, DiplomacyLevel level) {
    const Location& target = *order.Location;
    const auto raise = [&](const Unit& victim) {
        // Forces at the target may belong to other nations than the place itself, so they are
        // raised on their own account. The order of the two tests matters: with Raise first, units
        // of the attacker's own team would be escalated too.
        if (victim.Team == order.Unit->Team || !Raise(victim.Nationality, level)) return;
        const std::string who = victim.Kind == UnitKind::TaskForce ? victim.Name + " at " + target.Name : victim.Name;
        LogEscalation(victim.Nationality, level,
                      fmt::format("{} was targeted by {} {} at {}", who, Nations::GetName(order.Unit->Nationality),
                                  GetDescription(order.Type), target.Name));
    };
    for (const Division* division : divisionsAt_[target]) raise(*division);
    for (const TaskForce* taskForce : taskForcesAt_[target]) raise(*taskForce);
}

void Escalation::DrawEveryArmyIntoNuclearWar() {
    // This covers the nations of both sides that have a unit in the game. One that has land but no
    // units is left at its level.
    ForEachUnit(game_.uman, [this](const Unit& unit) { Raise(unit.Nationality, DIPLOMACY_NUCLEAR); });
}

void Escalation::WeighCaptures() {
    for (const Location& location : game_.lman) {
        if (location.CapturedThisTurn && !location.Ocean) WeighCapture(location);
    }
}

void Escalation::WeighCapture(const Location& captured) {
    LOG_INFO("{} was recently captured", captured.Name);
    // The nation that lost the place, which may differ from the nationality that AnswerInvasion
    // reads from the location.
    const Nation loser = captured.DisplacedNationality(game_.DateStatic);
    if (Raise(loser, DIPLOMACY_LAND_WAR)) {
        LOG_INFO("Diplomacy: {} joins war since {} was recently captured", Nations::GetName(loser), captured.Name);
    }
    if (captured.IsOccupied()) AnswerInvasion(captured);
    AlarmNeighbours(captured);
}

void Escalation::AnswerInvasion(const Location& captured) {
    const Nation nation = captured.Nationality;
    // The expendable bases skip just the nuclear draw; losing them still brings the loser into the
    // war through WeighCapture.
    if (game_.victory.NuclearWeapons && !Contains(EXPENDABLE_BASES, captured.Name)) {
        const int chance = Nations::NuclearEscalationChance(nation, game_.DateStatic);
        // The chance is tested before the draw, so a nation that would never answer this way uses
        // up no random number.
        if (chance > 0 && game_.random.Chance(chance)) Raise(nation, DIPLOMACY_NUCLEAR);
    }
    if (nation == THAILAND) LiftRestrictions("Thailand", "Communists have invaded Thailand!");
}

// Some nations do not wait to be invaded: an enemy two roads from their soil is enough.
void Escalation::AlarmNeighbours(const Location& captured) {
    for (const Location* neighbour : captured.LandRoute) {
        for (const Location* base : neighbour->LandRoute) {
            const Nation nation = base->Nationality;
            // Places of the captor's own team are passed over, which also drops the captured place
            // itself if a road leads back to it. Occupied soil raises no alarm either.
            if (!Nations::ProactiveDefence(nation) || base->Team == captured.Team || base->IsOccupied()) continue;
            Raise(nation, DIPLOMACY_LAND_WAR);
            // Compared with the table from before the weighing: a nation that already stood at
            // this level is not logged as joining the war.
            if (levels_.GetDiplomaticStatus(nation) == game_.DiplomaticStatus.GetDiplomaticStatus(nation)) continue;
            LOG_INFO("Diplomacy: {} is threatened by approaching enemy troops - joins war", Nations::GetName(nation));
        }
    }
}

// The war in Vietnam is fought under restraints until it spreads.
void Escalation::LiftRestrictions(std::string_view entrant, std::string_view headline) {
    if (!game_.victory.VietnamWarDiplomacy) return;
    // Clearing the flag makes this a single event: whichever of China and Thailand comes first
    // posts the news, and later calls return above.
    game_.victory.VietnamWarDiplomacy = false;
    LOG_INFO("Escalation: {} enters the war", entrant);
    game_.PostNews(fmt::format("{} (all restrictions have been lifted)", headline));
}

void Commit(World& world, const DiplomacyTable& levels) {
    // The old table must be saved before the loop overwrites the current one, or Announce would
    // find no differences.
    world.OldDiplomaticStatus = world.DiplomaticStatus;
    for (int id = 0; id < NATION_COUNT; ++id) {
        SetDiplomacyLevel(world, Nation{id}, levels.GetDiplomaticStatus(Nation{id}));
    }
}

std::vector<std::string> NewcomersTo(const World& world, DiplomacyLevel level, Side side) {
    std::vector<std::string> names;
    for (int id = 0; id < NATION_COUNT; ++id) {
        const Nation nation{id};
        // A nation is listed under the level it ends at, not those it passed: one that goes from
        // land war to nuclear war in a turn appears under nuclear alone.
        const bool arrived = world.DiplomaticStatus.GetDiplomaticStatus(nation) == level &&
                             world.OldDiplomaticStatus.GetDiplomaticStatus(nation) != level;
        if (arrived && Nations::GetTeam(nation) == side) names.push_back(Nations::GetName(nation));
    }
    return names;
}

void Announce(GameLogic& game) {
    // Nations of one side that reach the same level share one news item, and levels are gone
    // through in rising order of rank.
    for (int rank = 0; rank < DIPLOMACY_STATUS_COUNT; ++rank) {
        const DiplomacyLevel level{rank};
        for (const Side side : SIDES) {
            const std::vector<std::string> names = NewcomersTo(game, level, side);
            if (names.empty()) continue;
            game.PostNews(fmt::format("{} {} now {}", StringList(names), names.size() == 1 ? "is" : "are",
                                      GetDiplomaticDescription(level, side, game.teams)));
        }
    }
}

}  // namespace

void UpdateDiplomacy(GameLogic& game) {
    Escalation escalation(game);
    escalation.WeighOrders();
    escalation.WeighCaptures();
    Commit(game, escalation.Levels());
    Announce(game);
}

void SetDiplomacyLevel(World& world, Nation nation, DiplomacyLevel level) {
    // Unlike Escalation::Raise, this sets the level exactly and so can lower it, which the
    // historical events use to make peace. The old table is left alone: a change made before
    // UpdateDiplomacy is copied into it by Commit and is therefore not announced there.
    if (world.DiplomaticStatus.GetDiplomaticStatus(nation) == level) return;
    LOG_INFO("Diplomacy status for {} set to {}", Nations::GetName(nation), ToInt(level));
    world.DiplomaticStatus.Set(nation, level);
}

bool IsNationInvolved(const World& world, Nation nation) {
    // Divisions alone count as troops here. A nation that has just squadrons or ships, and no
    // land, is not involved.
    const auto isTheirs = [nation](const Division& division) { return division.Nationality == nation; };
    const auto isTheirLand = [nation](const Location& place) { return !place.Ocean && place.Nationality == nation; };
    return std::ranges::any_of(world.uman.dvn, isTheirs) || std::ranges::any_of(world.lman, isTheirLand);
}

}  // namespace varnholt
