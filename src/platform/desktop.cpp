/*
 * Formats dates in the locale of the chosen language, turns plain text into markup, and hands text
 * and web links to the desktop through Qt.
 */
#include "platform/desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>

namespace varnholt {
namespace {

QLocale CultureOf(Language language) {
    return QLocale{QString::fromStdString(std::string{GetCulture(language)})};
}

QDate ToQDate(Date date) {
    return {YearOf(date), MonthOf(date), DayOf(date)};
}

}  // namespace

QString ShownDate(Date date, const QString& pattern, Language language) {
    return CultureOf(language).toString(ToQDate(date), pattern);
}

QString ShownDate(const QDateTime& time, const QString& pattern, Language language) {
    return CultureOf(language).toString(time, pattern);
}

QString LongDate(Date date, Language language) {
    return CultureOf(language).toString(ToQDate(date), QLocale::LongFormat);
}

QString Escaped(const QString& plain) {
    // Escaping comes first: the other way round, the angle brackets of the inserted breaks would
    // be escaped too and show as text.
    return plain.toHtmlEscaped().replace('\n', "<br>");
}

QString Escaped(const std::string& plain) {
    return Escaped(QString::fromStdString(plain));
}

void CopyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool OpenLink(const QString& address) {
    const QUrl url{address, QUrl::StrictMode};
    // QUrl gives the scheme in lower case, so "HTTPS" passes as well, while "https:" without a
    // host does not.
    const bool isWebAddress =
        url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
    return isWebAddress && QDesktopServices::openUrl(url);
}

}  // namespace varnholt
