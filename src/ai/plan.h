#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "ai/nation_rules.h"
#include "ai/rankings.h"
#include "game/game_logic.h"
#include "world/movement.h"

namespace varnholt {

// The `AttackCommitment` of a place that the offensive has given up on.
constexpr float ATTACK_DROPPED = -1;

// The items that pass a test, in their order.
template <typename T, typename Test>
std::vector<T> Where(const std::vector<T>& items, Test test) {
    std::vector<T> passed;
    std::ranges::copy_if(items, std::back_inserter(passed), test);
    return passed;
}

// The units that have no order at this moment.
template <typename T>
std::vector<T*> Idle(const std::vector<T*>& units) {
    return Where(units, [](const Unit* unit) { return unit->Order == nullptr; });
}

// One computer player's view of one turn. Making it sizes up the position; the phases of planning then draw on its
// surpluses and leave their marks for the phases after them.
struct Plan : Rankings {
    Plan(GameLogic& plannedGame, AI& planner);

    // The order gate: it answers "Fail" to whatever would draw a nation deeper into the war, and else asks `AddOrder`.
    std::string AddOrderIfPossible(Unit& unit, Location& target, OrderType type);
    // By road or by ship, as the movement check found.
    std::string OrderMove(Division& division, Location& destination, Movement movement);

    // The roll by which the lower difficulties skip or weaken a decision.
    bool MistakeMade();
    bool Chance(int percent) { return game.random.Chance(percent); }
    bool OneIn(int outcomes) { return game.random.Int(0, outcomes) == 0; }
    bool Coin() { return OneIn(2); }

    // Adds a paragraph to the briefing, if this player keeps one.
    void MakeNote(std::string_view note);

    bool Holds(const Location& place) const { return place.Team == ai.team; }
    float Distance(const Unit& unit, const Location& place) const {
        return game.lman.DistanceBetween(*unit.Location, place);
    }
    DiplomacyLevel Level(Nation nation) const { return game.DiplomaticStatus.GetDiplomaticStatus(nation); }
    bool MaySend(const Unit& unit, const Location& place) const;
    // False when no division could get from here to there, which spares asking each of them.
    bool Connected(const Location& origin, const Location& destination) const;

    float PowerOf(const Division& division) const { return DivisionPower[division.Index]; }
    // Whether the place where it stands can do without it.
    bool CanSpare(const Division& division) const { return ExcessStrength[*division.Location] >= PowerOf(division); }
    void Withdraw(const Division& division) { ExcessStrength[*division.Location] -= PowerOf(division); }
    int OwnStrength(const Location& place) const { return SideStrength[place][ai.team]; }
    int EnemyStrength(const Location& place) const { return SideStrength[place][ai.OtherTeam]; }
    bool UnderAttack(const Location& place) const { return AttackCommitment[place] > 0; }

    GameLogic& game;
    AI& ai;

    // The side's units that the human does not command, in slot order.
    std::vector<Division*> Divisions;
    std::vector<Squadron*> Squadrons;
    std::vector<TaskForce*> TaskForces;
    // Each side's places on land, by rank.
    std::vector<Location*> OwnLand;
    std::vector<Location*> EnemyLand;

    std::vector<float> DivisionPower;  // By slot.
    PerLocation<PerSide<int>> SideStrength{game.lman};
    PerLocation<float> OwnAirDefence{game.lman};
    PerLocation<float> OwnNavalPower{game.lman};
    PerLocation<float> EnemyNavalPower{game.lman};

    // What an own place has beyond what its value calls for; negative where it needs help.
    PerLocation<float> ExcessStrength{game.lman};
    PerLocation<float> ExcessAA{game.lman};
    PerLocation<float> ExcessNavalPower{game.lman};
    // Over the places of nations at war: all surpluses less all shortfalls, and the surpluses alone.
    float OverallBalance = 0;
    float OffensiveReserve = 0;

    PerLocation<int> AttackCount{game.lman};         // Attacks that are still without air cover.
    PerLocation<float> AttackCommitment{game.lman};  // The ground power sent against it.
};

}  // namespace varnholt
