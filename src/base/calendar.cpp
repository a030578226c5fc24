/*
 * Converts between calendar days and the month index, leaving month lengths and leap years to
 * std::chrono.
 */
#include "base/calendar.h"

#include <algorithm>

namespace varnholt {

namespace chrono = std::chrono;

Date MakeDate(int year, int month, int day) {
    return chrono::year{year} / month / day;
}

int YearOf(Date date) {
    return static_cast<int>(chrono::year_month_day{date}.year());
}

int MonthOf(Date date) {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{date}.month()));
}

int DayOf(Date date) {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day{date}.day()));
}

int DayOfYear(Date date) {
    return static_cast<int>((date - MakeDate(YearOf(date), 1, 1)).count()) + 1;
}

int DateInt(Date date) {
    return DateInt(MonthOf(date), YearOf(date));
}

Date IntToDate(int index) {
    // Index 0 gives month 0, which is no month, so it is raised to January: the result is 1
    // January 1900.
    return MakeDate(YearOfIndex(index), std::max(MonthOfIndex(index), 1), 1);
}

bool DateIntInLastTurn(int index, Date today, int turnDays) {
    const Date first = IntToDate(index);
    // The far end is left out, so that a month counts in one turn only: with 7 days, 1 September
    // is in the turn ending on the 7th but not the 8th.
    return first <= today && first > today - chrono::days{turnDays};
}

}  // namespace varnholt
