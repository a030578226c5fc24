#pragma once

#include <QStringList>

// Entries for drop-down lists.
namespace varnholt {

// Both ends included.
QStringList NumberEntries(int first, int last, int step = 1);
// January comes first.
QStringList MonthEntries();

}  // namespace varnholt
