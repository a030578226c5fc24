#pragma once

#include <QObject>
#include <QStringList>

#include <QtQml/qqmlregistration.h>

namespace varnholt {

// What a drop-down list holds. It outlives the panel that shows it, and its position is always one of its entries.
class Choice : public QObject {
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
    void SetPosition(int position);
    void SetEnabled(bool enabled);
    // Sets the position as the player does, so that the owner hears of it.
    Q_INVOKABLE void Choose(int position);

signals:
    void entriesChanged();
    void changed();
    void chosen();

private:
    QStringList entries_;
    int position_;
    bool enabled_ = true;
};

}  // namespace varnholt
