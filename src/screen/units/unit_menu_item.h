#pragma once

#include <QQmlEngine>
#include <QString>
#include <string>

#include "world/units/unit.h"

namespace varnholt {

// One row of a unit list, in the game and in the editor alike.
struct UnitMenuItem {
    Q_GADGET
    QML_VALUE_TYPE(unitMenuItem)
    Q_PROPERTY(QString name MEMBER Name CONSTANT)
    Q_PROPERTY(QString strength MEMBER Strength CONSTANT)
    Q_PROPERTY(QString powerBar MEMBER PowerBar CONSTANT)
    Q_PROPERTY(QString orderLine MEMBER OrderLine CONSTANT)
    Q_PROPERTY(QString flag MEMBER Flag CONSTANT)
    Q_PROPERTY(bool ordered MEMBER Ordered CONSTANT)
    Q_PROPERTY(bool hostile MEMBER Hostile CONSTANT)
    Q_PROPERTY(bool friendlyAI MEMBER FriendlyAI CONSTANT)
    Q_PROPERTY(bool tickable MEMBER Tickable CONSTANT)
    Q_PROPERTY(int side READ SideNumber CONSTANT)

public:
    int SideNumber() const { return static_cast<int>(Team); }

    varnholt::Unit* Unit = nullptr;  // Null in the row that stands for unknown forces.
    Side Team = NO_SIDE;
    QString Name;
    QString Strength;
    QString PowerBar;
    QString OrderLine;
    QString Flag;
    bool Ordered = false;     // It is greyed, so that the units still waiting for orders stand out.
    bool Hostile = false;     // It is marked as the enemy's.
    bool FriendlyAI = false;  // It is marked as an ally's, which takes no orders from the player.
    bool Tickable = true;
};

// The unit as `viewer` sees it at that level of intelligence, in the month `date`. An `orderText` takes the place of
// the order line.
UnitMenuItem UnitRowOf(Unit& unit, float intel, Side viewer, int date, const std::string& orderText = {});

// Stands for whatever the enemy may have at a place of which the viewer knows nothing.
UnitMenuItem UnknownForcesRow(Side enemy);

}  // namespace varnholt
