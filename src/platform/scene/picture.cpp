/*
 * Paints one source into an interface item, in its own proportions, fitted or covering.
 */
#include "platform/scene/picture.h"

#include "platform/scene/canvas.h"

namespace varnholt {

Picture::Picture(QQuickItem* parent) : QQuickPaintedItem{parent} {
    connect(this, &Picture::changed, this, [this] { update(); });
}

void Picture::paint(QPainter* painter) {
    if (source_.isEmpty()) return;
    PictureCache pictures;  // the item keeps the finished pixels itself
    const QSizeF natural = pictures.NaturalSize(source_);
    if (natural.isEmpty()) return;
    const QSizeF fitted = natural.scaled(size(), crop_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // The frame's y axis points up, so the height is negated.
    const QTransform frame{fitted.width(), 0, 0, -fitted.height(), width() / 2, height() / 2};
    // rgb() drops the tint's alpha, so it is applied here as opacity.
    painter->setOpacity(tint_.alphaF());
    Canvas{*painter, pictures, false}.DrawPicture(source_, tint_.rgb(), frame, false);
}

}  // namespace varnholt
