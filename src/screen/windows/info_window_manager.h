#pragma once

#include <QObject>

#include "screen/windows/fact_card.h"
#include "world/world.h"

namespace varnholt {

// The unit detail window. It holds copies of what it shows, so the unit may leave play while it is open.
class InfoWindowManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game screen owns it.")
    Q_PROPERTY(QString unitName MEMBER unitName_ NOTIFY changed)
    Q_PROPERTY(QString headline MEMBER headline_ NOTIFY changed)
    Q_PROPERTY(QVariantList cards READ CardModel NOTIFY changed)

public:
    explicit InfoWindowManager(const World& world) : world_{world} {}

    void SetUnit(const Unit& unit);
    // A division and its vehicle, a squadron, or the ships of a task force.
    const std::vector<FactCard>& Cards() const { return cards_; }

signals:
    void changed();

private:
    void Describe(const Division& division);
    void Describe(const Squadron& squadron);
    void Describe(const TaskForce& taskForce);
    QVariantList CardModel() const { return ToModel(cards_); }

    const World& world_;
    QString unitName_;
    QString headline_;
    std::vector<FactCard> cards_;
};

}  // namespace varnholt
