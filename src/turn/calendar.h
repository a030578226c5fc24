#pragma once

#include "game/game_logic.h"

namespace varnholt {

inline void AdvanceTime(GameLogic& game) {
    game.SetDate(game.date + std::chrono::days(game.DisplayTimeIncrement));
}

// The month index of the day that lies so many days ahead.
inline int CalculateDateInt(const World& world, int offset) {
    return DateInt(world.date + std::chrono::days(offset));
}

inline int GetDateInt(const World& world, int offset = 0) {
    return CalculateDateInt(world, offset);
}

constexpr bool DateInWindow(int targetDate, int startDate, int endDate) {
    return startDate < targetDate && targetDate <= endDate;
}

// Whether the turn that is ending has carried the calendar into that month, or across it.
inline bool MonthHasCome(const GameLogic& game, int month) {
    return DateInWindow(month, CalculateDateInt(game, -game.DisplayTimeIncrement), game.DateStatic);
}

}  // namespace varnholt
