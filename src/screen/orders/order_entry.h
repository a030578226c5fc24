#pragma once

#include "screen/selection/base_panel.h"

namespace varnholt {

struct OrderButton {
    Q_GADGET
    QML_VALUE_TYPE(orderButton)
    Q_PROPERTY(int code MEMBER Code CONSTANT)
    Q_PROPERTY(QString text MEMBER Text CONSTANT)
    Q_PROPERTY(QString icon MEMBER Icon CONSTANT)
    Q_PROPERTY(bool nuclear MEMBER Nuclear CONSTANT)

public:
    int Code = 0;
    QString Text;
    QString Icon;
    bool Nuclear = false;
};

// Giving orders in three steps: tick units, press an order's button, click its target.
class OrderEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game screen owns it.")
    Q_PROPERTY(QString selectedUnitText READ SelectedUnitText NOTIFY changed)
    Q_PROPERTY(QString orderText READ OrderText NOTIFY changed)
    // A button for every order that some ticks in the open list can bring up, in its place. They follow the list,
    // never a tick, so that a tick moves no button under the pointer: it only shows or hides them.
    Q_PROPERTY(QVariantList buttons MEMBER buttons_ NOTIFY listChanged)
    // Whether the ticked units can take an order, by its code.
    Q_PROPERTY(QVariantMap offered MEMBER offered_ NOTIFY changed)
    Q_PROPERTY(bool canMerge MEMBER canMerge_ NOTIFY changed)
    // The places of the buttons, Split and Merge among them, so that the orders can keep room for them all.
    Q_PROPERTY(int mostButtons MEMBER mostButtons_ NOTIFY listChanged)

public:
    OrderEntry(const ScreenContext& screen, BasePanel& base);

    Q_INVOKABLE void modeOrder(int orderCode);
    Q_INVOKABLE void modeCancel();
    // To each of the player's ticked units, from the top of the list.
    void GiveOrder(Location& target);

    Q_INVOKABLE void splitSelected();
    Q_INVOKABLE void mergeSelected();

    // The player's ticked units, summed up.
    const QString& SelectedUnitText() const { return selectedUnitText_; }
    // The order being aimed.
    QString OrderText() const;

signals:
    void changed();
    void listChanged();

private:
    void UpdateSelected();
    void UpdateButtons();
    void ShowRangeCircles();
    std::vector<Unit*> TickedBySlot() const;
    std::vector<Unit*> Commanded(std::vector<Unit*> units) const;
    std::vector<TaskForce*> TickedTaskForces() const;
    void ShowOutcome();

    const ScreenContext& screen_;
    BasePanel& base_;
    OrderType order_ = ORDER_MOVE_GROUND;
    QString selectedUnitText_;
    QVariantList buttons_;
    QVariantMap offered_;
    bool canMerge_ = false;
    int mostButtons_ = 0;
};

}  // namespace varnholt
