#pragma once

#include <QAbstractListModel>
#include <functional>
#include <vector>

#include "screen/ui_audio.h"
#include "screen/units/unit_menu_item.h"

namespace varnholt {

// The rows of a `UnitList`, and which of them are ticked.
class UnitListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's controller owns it.")

public:
    explicit UnitListModel(UIAudio& sounds) : sounds_{sounds} {}

    // The new list starts at its top, with nothing ticked.
    void SetRows(std::vector<UnitMenuItem> rows);
    const std::vector<UnitMenuItem>& Rows() const { return rows_; }

    // From top to bottom.
    std::vector<Unit*> Ticked() const;
    // Ticks the rows whose units match, and no others.
    void TickOnly(const std::function<bool(const Unit&)>& matches);

    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void hold(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // Also when the rows are replaced.
    void TicksChanged();
    // A long press asks for the unit's details.
    void Held(varnholt::Unit* unit);

private:
    enum Role { ItemRole = Qt::UserRole, TickedRole };

    bool HasRow(int row) const { return row >= 0 && row < rowCount(); }
    void AnnounceTicks(bool anyTurnedOn);

    UIAudio& sounds_;
    std::vector<UnitMenuItem> rows_;
    std::vector<bool> ticked_;
};

}  // namespace varnholt
