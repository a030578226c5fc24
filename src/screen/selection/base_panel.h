#pragma once

#include <QStringList>

#include "screen/screen_context.h"
#include "screen/units/unit_list_model.h"

namespace varnholt {

// The selected location: its four tabs, their lists and the filters.
class BasePanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game screen owns it.")
    Q_PROPERTY(QString name MEMBER name_ NOTIFY baseChanged)
    Q_PROPERTY(QString flag MEMBER flag_ NOTIFY baseChanged)
    Q_PROPERTY(QStringList tabCaptions MEMBER tabCaptions_ NOTIFY baseChanged)
    Q_PROPERTY(QVariantList info MEMBER info_ NOTIFY baseChanged)
    Q_PROPERTY(QStringList filters READ FilterNames NOTIFY tabChanged)
    Q_PROPERTY(varnholt::UnitListModel* units READ Units CONSTANT)

public:
    explicit BasePanel(const ScreenContext& screen) : screen_{screen}, units_{screen.sounds} {}

    // Null returns to the overview.
    void Select(Location* base);
    // Drops the ticks, and with them any order being aimed.
    void RefreshList();

    Q_INVOKABLE void deselectBase() { Select(nullptr); }
    Q_INVOKABLE void showTab(int tab);
    // By its place in `filters`.
    Q_INVOKABLE void applyFilter(int filter);

    QStringList FilterNames() const;
    UnitListModel* Units() { return &units_; }

signals:
    void baseChanged();
    void tabChanged();

private:
    void SetupTabText(const Location& base);

    const ScreenContext& screen_;
    UnitListModel units_;
    QString name_;
    QString flag_;
    QStringList tabCaptions_;
    QVariantList info_;
};

}  // namespace varnholt
