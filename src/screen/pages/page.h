#pragma once

#include <QQmlEngine>
#include <QVariantList>
#include <string>
#include <vector>

#include "world/side.h"

namespace varnholt {

// One card of a page. Its texts are shown literally, so they may hold names from a player's file.
struct Passage {
    Q_GADGET
    QML_VALUE_TYPE(passage)
    Q_PROPERTY(QString heading READ ShownHeading CONSTANT)
    Q_PROPERTY(QString body READ ShownBody CONSTANT)
    Q_PROPERTY(QString picture MEMBER Illustration CONSTANT)
    Q_PROPERTY(int side READ SideNumber CONSTANT)
    Q_PROPERTY(bool half MEMBER Half CONSTANT)
    Q_PROPERTY(bool figure MEMBER Figure CONSTANT)
    Q_PROPERTY(bool section MEMBER Section CONSTANT)

public:
    QString ShownHeading() const { return QString::fromStdString(Heading); }
    // Without the tabs and the closing line breaks that the rules put into their reports.
    QString ShownBody() const;
    int SideNumber() const { return static_cast<int>(Team); }

    std::string Heading;
    std::string Body;
    Side Team = NO_SIDE;   // Whose colour it wears.
    bool Half = false;     // It shares its row with a neighbour.
    bool Figure = false;   // Its body is one number, to be shown large.
    bool Section = false;  // It is only a heading over the cards that follow.
    QString Illustration;  // A small picture beside the text, relative to the assets folder.
};

using Page = std::vector<Passage>;

inline Passage SectionHeading(std::string heading) {
    return {.Heading = std::move(heading), .Section = true};
}

inline void Append(Page& page, const Page& more) {
    page.insert(page.end(), more.begin(), more.end());
}

// Every heading and body, each on its own lines.
std::string PlainText(const Page& page);

// A list of value types as QML takes it for a model.
template <typename T>
QVariantList ToModel(const std::vector<T>& values) {
    QVariantList model;
    for (const T& value : values) model.push_back(QVariant::fromValue(value));
    return model;
}

}  // namespace varnholt
