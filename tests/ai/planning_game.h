#pragma once

#include <deque>

#include "ai/phases.h"
#include "base/numbers.h"
#include "support/small_game.h"

namespace varnholt {

// A small game in which the human commands nobody, and whose divisions are given by their power.
struct PlanningGame : SmallGame {
    explicit PlanningGame(std::vector<Location> map = LittleKorea(), std::uint64_t seed = 1)
        : SmallGame(std::move(map), seed) {
        start.PlayerNation[0] = Nation{57};
        ai.RecordNotes = true;
        fai.SetTeam(ALLIED);
    }

    // Optionally with one of its type's abilities switched on.
    Division& Troops(std::string_view place, Nation nation, int power, bool DivisionFigures::*ability = nullptr) {
        DivisionType& type = types_.emplace_back(tables.Divisions.front());
        type.MovementRadius = 50;
        if (ability != nullptr) type.*ability = true;
        Division& division = PlaceDivision(place, nation);
        division.Type = &type;
        division.Experience = 30;
        division.Strength = RoundToInt(static_cast<float>(power) / division.MoraleFactor());
        return division;
    }

    // Of its own type, which the test may change.
    AircraftType& Refit(Squadron& squadron) {
        AircraftType& type = aircraft_.emplace_back(*squadron.Type);
        squadron.Type = &type;
        return type;
    }

private:
    std::deque<DivisionType> types_;
    std::deque<AircraftType> aircraft_;
};

inline bool Ordered(const Unit& unit, OrderType type, std::string_view target) {
    return unit.HasOrder(type) && unit.Order->Location->Name == target;
}

inline int CountOrders(const GameLogic& game, OrderType type, std::string_view target) {
    return static_cast<int>(
        std::ranges::count_if(game.order, [&](const Order& order) { return Ordered(*order.Unit, type, target); }));
}

}  // namespace varnholt
