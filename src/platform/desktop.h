#pragma once

#include <QDateTime>
#include <QString>
#include <string>

#include "base/calendar.h"
#include "world/localisation.h"

namespace varnholt {

// A date as the player reads it, by a pattern such as "d MMMM yyyy".
QString ShownDate(Date date, const QString& pattern = "d MMMM yyyy", Language language = SELECTED_LANGUAGE);
QString ShownDate(const QDateTime& time, const QString& pattern, Language language = SELECTED_LANGUAGE);
// "Sunday, June 25, 1950".
QString LongDate(Date date, Language language = SELECTED_LANGUAGE);

// Plain text made safe to put into a rich label: markup shows literally and line breaks are kept.
QString Escaped(const QString& plain);
QString Escaped(const std::string& plain);

void CopyToClipboard(const QString& text);

// Opens a web address in the browser. Anything but http and https is refused.
bool OpenLink(const QString& address);

}  // namespace varnholt
