/*
 * Cleans the text of one passage for display, and flattens a whole page into text without blank
 * lines.
 */
#include "screen/pages/page.h"

namespace varnholt {

QString Passage::ShownBody() const {
    QStringList lines = QString::fromStdString(Body).trimmed().split('\n');
    // Inner runs of tabs and spaces shrink to one space.
    for (QString& line : lines) line = line.simplified();
    return lines.join('\n');
}

std::string PlainText(const Page& page) {
    QStringList texts;
    for (const Passage& passage : page) texts << passage.ShownHeading() << passage.ShownBody();
    texts.removeAll(QString{});
    return texts.join('\n').toStdString();
}

}  // namespace varnholt
