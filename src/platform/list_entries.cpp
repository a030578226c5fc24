/*
 * Counts out numbers or month names as texts; the step must be positive, and 1 to 10 by 4 gives 1,
 * 5 and 9, without 10.
 */
#include "platform/list_entries.h"

#include "world/localisation.h"

namespace varnholt {

QStringList NumberEntries(int first, int last, int step) {
    QStringList entries;
    for (int number = first; number <= last; number += step) entries << QString::number(number);
    return entries;
}

QStringList MonthEntries() {
    QStringList entries;
    for (int month = 1; month <= 12; ++month) entries << QString::fromStdString(MonthNumberToText(month));
    return entries;
}

}  // namespace varnholt
