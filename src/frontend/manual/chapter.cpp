/*
 * Turns the manual's Markdown into chapters of styled paragraphs. ParseChapters cuts the text into
 * pieces, ParseParagraph takes the opening mark off each, and Styled makes HTML of the rest. Links
 * later finds the addresses in that HTML, so it depends on the form in which Styled writes them.
 */
#include "frontend/manual/chapter.h"

#include <QRegularExpression>

#include "base/files.h"
#include "platform/folders.h"

namespace varnholt {
namespace {

QString Styled(const QString& markdown) {
    static const QRegularExpression BOLD{R"(\*\*(.+?)\*\*)"};
    static const QRegularExpression ITALIC{R"(\*(.+?)\*)"};
    static const QRegularExpression LINK{R"(\[(.+?)\]\((.+?)\))"};
    // Escaping comes before the tags are added, or they would be escaped too. Bold comes before
    // italics, which would otherwise make <i>*a</i>* of **a**.
    return markdown.simplified()
        .toHtmlEscaped()
        .replace(BOLD, R"(<b>\1</b>)")
        .replace(ITALIC, R"(<i>\1</i>)")
        .replace(LINK, R"(<a href="\2">\1</a>)");
}

Paragraph ParseParagraph(const QString& text) {
    // "3. Attack" gives the number 3 and the text "Attack". Without a match the captured length is
    // 0 and the whole text stays.
    static const QRegularExpression OPENING{R"(^(?:(?<mark>##|-|>)|(?<number>\d)\.|!\[\]\(\.\./(?<sign>.+?)\)) )"};
    const QRegularExpressionMatch opening = OPENING.match(text);
    return {.Text = Styled(text.mid(opening.capturedLength())),
            .Mark = opening.captured("mark"),
            .Sign = opening.captured("sign"),
            .Number = opening.captured("number")};
}

// As the label reports a tapped link: with the escapes of the paragraph's text undone.
QString Unescaped(QString html) {
    // The ampersand goes last: undone first, "&amp;lt;" would end up as "<" instead of "&lt;".
    return html.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

}  // namespace

QVariantList Chapter::Model() const {
    QVariantList model;
    for (const Paragraph& paragraph : Paragraphs) model << QVariant::fromValue(paragraph);
    return model;
}

QStringList Chapter::Links() const {
    static const QRegularExpression ADDRESS{R"(href="([^"]+))"};
    QStringList links;
    for (const Paragraph& paragraph : Paragraphs) {
        for (const QRegularExpressionMatch& link : ADDRESS.globalMatch(paragraph.Text))
            links << Unescaped(link.captured(1));
    }
    return links;
}

QList<Chapter> ParseChapters(const QString& markdown) {
    // The lookahead leaves the mark with its item, so "a\n- b" splits into "a" and "- b".
    static const QRegularExpression BREAK{R"(\n{2,}|\n(?=- |\d\. ))"};
    QList<Chapter> chapters;
    for (const QString& text : markdown.split(BREAK, Qt::SkipEmptyParts)) {
        if (text.startsWith("# ")) {
            chapters << Chapter{.Title = text.mid(2).trimmed()};
        } else if (!chapters.isEmpty()) {
            // Text before the first chapter title is dropped.
            chapters.last().Paragraphs << ParseParagraph(text);
        }
    }
    return chapters;
}

QList<Chapter> ReadChapters(const QString& file) {
    return ParseChapters(QString::fromStdString(ReadFile(AssetPath(file).toStdString()).value_or("")));
}

}  // namespace varnholt
