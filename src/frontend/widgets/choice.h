#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <QtQml/qqmlregistration.h>

namespace varnholt {

// What a drop-down list holds, as the model that it shows. It outlives the panel that shows it, and its position is
// always one of its entries.
class Choice : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(QStringList entries READ Entries NOTIFY entriesChanged)
    Q_PROPERTY(int position READ Position NOTIFY changed)
    Q_PROPERTY(bool enabled MEMBER enabled_ NOTIFY changed)

public:
    explicit Choice(QObject* owner, QStringList entries = {}, int position = 0);

    const QStringList& Entries() const { return entries_; }
    int Position() const { return position_; }
    QString Text() const { return entries_.value(position_); }

    // The position stays if the new list is long enough, and otherwise returns to the top.
    void SetEntries(QStringList entries);
    void SetEntries(QStringList entries, int position);
    void SetPosition(int position);
    void SetEnabled(bool enabled);
    // Sets the position as the player does, so that the owner hears of it.
    Q_INVOKABLE void Choose(int position);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    void entriesChanged();
    void changed();
    void chosen();

protected:
    // One entry at a time, for a list that fills in while it may be open: the view makes or redraws that row alone,
    // and the position stays on the entry that it was on. Removing the entry at the position returns it to the top.
    void InsertEntry(int position, const QString& entry);
    void ReplaceEntry(int position, const QString& entry);
    void RemoveEntry(int position);

private:
    // The position itself if it stands on an entry, and otherwise the top.
    int Kept(int position) const;

    QStringList entries_;
    int position_;
    bool enabled_ = true;
};

}  // namespace varnholt
