#pragma once

#include <chrono>

namespace varnholt {

using Date = std::chrono::sys_days;

// The rules compare dates as a month index: January 1900 is 1, January 1950 is 601.
constexpr int DateInt(int month, int year) {
    return month + 12 * year - 22800;
}

// 1 to 12 for every month index from January 1900 on.
constexpr int MonthOfIndex(int index) {
    return (index - 1) % 12 + 1;
}

constexpr int YearOfIndex(int index) {
    return (index - MonthOfIndex(index)) / 12 + 1900;
}

Date MakeDate(int year, int month, int day);
int YearOf(Date date);
int MonthOf(Date date);
int DayOf(Date date);
// 1 on New Year's Day.
int DayOfYear(Date date);

int DateInt(Date date);
// The first day of the month.
Date IntToDate(int index);
// Whether the month began during the turn that ended on `today`.
bool DateIntInLastTurn(int index, Date today, int turnDays);

}  // namespace varnholt
