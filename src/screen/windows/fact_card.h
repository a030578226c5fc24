#pragma once

#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <string>
#include <vector>

#include "screen/pages/page.h"
#include "world/units/unit_manager.h"

namespace varnholt {

// One line of a text, and how it is to be set.
struct FactLine {
    Q_GADGET
    QML_VALUE_TYPE(factLine)
    Q_PROPERTY(QString label MEMBER Label CONSTANT)
    Q_PROPERTY(QString text MEMBER Text CONSTANT)
    Q_PROPERTY(bool heading MEMBER Heading CONSTANT)
    Q_PROPERTY(bool indented MEMBER Indented CONSTANT)
    Q_PROPERTY(bool opensParagraph MEMBER OpensParagraph CONSTANT)

public:
    bool operator==(const FactLine&) const = default;

    QString Label;  // "Range:", when the line is a named figure.
    QString Text;
    bool Heading = false;
    bool Indented = false;
    bool OpensParagraph = false;
};

// Reads a plain text's own layout: "Name: value" is a figure, a closing colon makes a heading, blanks indent.
std::vector<FactLine> Typeset(const std::string& text);

// A picture and the scenery behind it, as files of the assets folder.
struct Illustration {
    Q_GADGET
    QML_VALUE_TYPE(illustration)
    Q_PROPERTY(QString subject MEMBER Subject CONSTANT)
    Q_PROPERTY(QString scenery MEMBER Scenery CONSTANT)
    Q_PROPERTY(double aspect MEMBER Aspect CONSTANT)

public:
    QString Subject;  // Empty when the scenery is the whole picture.
    QString Scenery;
    double Aspect = 1.5;  // The width over the height that suits it.
};

// In desert camouflage at a base in the desert, where the aircraft has one.
Illustration IllustrationOf(const AircraftType& type, const Location* base = nullptr);
// The ship heads the way that the side does in battle.
Illustration IllustrationOf(const WarshipType& type, Side heading);
Illustration IllustrationOf(const VehicleType& type);
// In the uniforms of that month's decade.
Illustration IllustrationOf(const DivisionType& type, int date);

// An illustrated text: a unit, a ship, a record holder or an article of the encyclopedia.
struct FactCard {
    Q_GADGET
    QML_VALUE_TYPE(factCard)
    Q_PROPERTY(QString title READ ShownTitle CONSTANT)
    Q_PROPERTY(QString subtitle READ ShownSubtitle CONSTANT)
    Q_PROPERTY(QVariantList lines READ Lines CONSTANT)
    Q_PROPERTY(varnholt::Illustration picture READ ShownPicture CONSTANT)
    Q_PROPERTY(QString flag MEMBER Flag CONSTANT)

public:
    QString ShownTitle() const { return QString::fromStdString(Title); }
    QString ShownSubtitle() const { return QString::fromStdString(Subtitle); }
    QVariantList Lines() const;
    Illustration ShownPicture() const { return Picture; }

    std::string Title;
    std::string Subtitle;
    std::string Text;
    Illustration Picture;
    QString Flag;
};

}  // namespace varnholt
