/*
 * Lays out a card's plain text as typed lines and picks the picture that goes with a unit type.
 * FactCard::Lines runs Typeset each time it is read, and Typeset classifies each written line and
 * then sets its spacing from the line before. The IllustrationOf overloads look up the art
 * catalogue by the type's own index and add a backdrop and a proportion, except for divisions,
 * whose picture fills the scenery alone.
 */
#include "screen/windows/fact_card.h"

#include "base/calendar.h"
#include "mapview/replay/art_catalogue.h"

namespace varnholt {
namespace {

FactLine LineOf(const QString& written) {
    const QString text = written.trimmed();
    // Indentation is tested first and on the untrimmed line. Otherwise a list item such as "
    // Name (Range 5.0 km, PH: 65.0%)" would be split at its inner colon.
    if (written.startsWith(' ')) return {.Text = text, .Indented = true};
    if (text.endsWith(':')) return {.Text = text, .Heading = true};
    const qsizetype colon = text.indexOf(": ");
    if (colon < 0) return {.Text = text};
    // "Range: 900 km" becomes the label "Range:" and the text "900 km"; the colon stays with the
    // label.
    return {.Label = text.left(colon + 1), .Text = text.mid(colon + 2)};
}

// December 1959 still gives the first picture, January 1960 the second and January 1970 the third.
int ImageIndexAt(const DivisionType& type, int date) {
    if (date < DateInt(1, 1960)) return type.ImageIndex;
    return date < DateInt(1, 1970) ? type.ImageIndex60s : type.ImageIndex70s;
}

}  // namespace

std::vector<FactLine> Typeset(const std::string& text) {
    std::vector<FactLine> lines;
    bool afterBlank = false;
    for (const QString& written : QString::fromStdString(text).split('\n')) {
        FactLine line = LineOf(written);
        // Blank lines are dropped, including the one after a final line break, and survive only as
        // a gap before the next line.
        const bool blank = line.Text.isEmpty();
        if (!blank) {
            // Without a gap, what follows a list would read as part of it.
            const bool afterList = !lines.empty() && lines.back().Indented && !line.Indented;
            line.OpensParagraph = !lines.empty() && (afterBlank || afterList || line.Heading);
            lines.push_back(std::move(line));
        }
        afterBlank = blank;
    }
    return lines;
}

Illustration IllustrationOf(const AircraftType& type, const Location* base) {
    // A team other than AXIS falls back to the ALLIED picture.
    const Side facing = type.Team == AXIS ? AXIS : ALLIED;
    return {Art().Aircraft(type.DictionaryIndex).Picture(facing, base), "art/plates/sky.svg", 1.3};
}

Illustration IllustrationOf(const WarshipType& type, Side heading) {
    return {Art().Ship(type.DictionaryIndex).File[heading == AXIS ? AXIS : ALLIED], "art/plates/sea.svg", 2.1};
}

Illustration IllustrationOf(const VehicleType& type) {
    return {Art().Land(type.ActionDisplayIndex).Portrait, "art/plates/field.svg", 1.8};
}

Illustration IllustrationOf(const DivisionType& type, int date) {
    return {.Scenery = Art().DivisionPicture(ImageIndexAt(type, date))};
}

QVariantList FactCard::Lines() const {
    return ToModel(Typeset(Text));
}

}  // namespace varnholt
