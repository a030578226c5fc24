#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace varnholt {

// A picture from the assets folder as an item of the interface: fitted into the item, centred and sharp at any size.
class Picture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source MEMBER source_ NOTIFY changed)
    // Multiplies the picture's colours.
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY changed)
    // Covers the whole item and loses what sticks out, as a backdrop should.
    Q_PROPERTY(bool crop MEMBER crop_ NOTIFY changed)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QString source_;
    QColor tint_{Qt::white};
    bool crop_ = false;
};

}  // namespace varnholt
