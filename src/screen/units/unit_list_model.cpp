/*
 * Keeps a flat list of unit rows and a parallel list of ticks for a view. Replacing the rows
 * resets both lists together, while later ticking changes only the flags and passes through one
 * method that plays the sound and signals the view.
 */
#include "screen/units/unit_list_model.h"

#include "base/numbers.h"

namespace varnholt {

void UnitListModel::SetRows(std::vector<UnitMenuItem> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    // ticked_ must match rows_ in length, because both are read with the same row number.
    ticked_.assign(rows_.size(), false);
    endResetModel();
    emit TicksChanged();
}

std::vector<Unit*> UnitListModel::Ticked() const {
    std::vector<Unit*> units;
    for (int row = 0; row < rowCount(); ++row) {
        if (ticked_[row]) units.push_back(rows_[row].Unit);
    }
    return units;
}

void UnitListModel::TickOnly(const std::function<bool(const Unit&)>& matches) {
    // Tickable is tested first, so a row for unknown forces, whose Unit is null, is never
    // dereferenced.
    for (int row = 0; row < rowCount(); ++row) ticked_[row] = rows_[row].Tickable && matches(*rows_[row].Unit);
    AnnounceTicks(Contains(ticked_, true));
}

void UnitListModel::toggle(int row) {
    if (!HasRow(row) || !rows_[row].Tickable) return;
    ticked_[row].flip();
    AnnounceTicks(ticked_[row]);
}

void UnitListModel::hold(int row) {
    if (HasRow(row) && rows_[row].Unit != nullptr) emit Held(rows_[row].Unit);
}

int UnitListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count(rows_);
}

QVariant UnitListModel::data(const QModelIndex& index, int role) const {
    if (!HasRow(index.row())) return {};
    if (role == TickedRole) return static_cast<bool>(ticked_[index.row()]);
    return role == ItemRole ? QVariant::fromValue(rows_[index.row()]) : QVariant{};
}

QHash<int, QByteArray> UnitListModel::roleNames() const {
    return {{ItemRole, "unit"}, {TickedRole, "ticked"}};
}

void UnitListModel::AnnounceTicks(bool anyTurnedOn) {
    if (anyTurnedOn) sounds_.PlaySelectSound();
    // An empty list has no last row to name in the range, so only TicksChanged goes out.
    if (!rows_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {TickedRole});
    emit TicksChanged();
}

}  // namespace varnholt
