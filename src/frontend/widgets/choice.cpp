/*
 * Keeps a list of strings and the chosen position as a Qt list model. Rows change between Qt's
 * begin and end calls, and the class's own signals follow only when entries and position agree
 * again, so a listener can read both at once.
 */
#include "frontend/widgets/choice.h"

#include <utility>

namespace varnholt {

Choice::Choice(QObject* owner, QStringList entries, int position)
    : QAbstractListModel{owner}, entries_{std::move(entries)}, position_{position} {}

void Choice::SetEntries(QStringList entries) {
    SetEntries(std::move(entries), position_);
}

// The position is set before anyone hears of the new entries, so that it never stands beyond them.
void Choice::SetEntries(QStringList entries, int position) {
    beginResetModel();
    entries_ = std::move(entries);
    position_ = Kept(position);
    endResetModel();
    emit changed();
    emit entriesChanged();
}

void Choice::SetPosition(int position) {
    position_ = Kept(position);
    emit changed();
}

int Choice::Kept(int position) const {
    return position >= 0 && position < entries_.size() ? position : 0;
}

void Choice::SetEnabled(bool enabled) {
    enabled_ = enabled;
    emit changed();
}

void Choice::Choose(int position) {
    SetPosition(position);
    emit chosen();
}

int Choice::rowCount(const QModelIndex& parent) const {
    // The list is flat: an entry has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant Choice::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    return entries_[index.row()];
}

// Likewise the position is moved before anyone hears of the new rows, so that it never stands on another entry.
void Choice::InsertEntry(int position, const QString& entry) {
    beginInsertRows({}, position, position);
    entries_.insert(position, entry);
    // The size is taken after the insertion, so the first entry of an empty list leaves the
    // position at 0. Otherwise an insertion at 2 moves position 2 to 3, as the old entry has moved
    // there.
    const bool moved = entries_.size() > 1 && position <= position_;
    position_ += moved ? 1 : 0;
    endInsertRows();
    emit entriesChanged();
    if (moved) emit changed();
}

void Choice::ReplaceEntry(int position, const QString& entry) {
    entries_[position] = entry;
    emit dataChanged(index(position), index(position), {Qt::DisplayRole});
    emit entriesChanged();
}

void Choice::RemoveEntry(int position) {
    beginRemoveRows({}, position, position);
    entries_.remove(position);
    // From position 3, removing row 5 leaves 3, removing row 1 gives 2, and removing row 3 itself
    // gives 0.
    const int kept = position > position_ ? position_ : position < position_ ? position_ - 1 : 0;
    const bool moved = std::exchange(position_, kept) != kept;
    endRemoveRows();
    emit entriesChanged();
    if (moved) emit changed();
}

}  // namespace varnholt
