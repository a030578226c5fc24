/*
 * Draws picture files and program-made images as scene nodes, mapping a unit square through each
 * node's size and placement to view pixels. The same mapping gives the bounds. A masked sprite
 * takes a longer way: it and its mask are drawn into two images over one area, covered pixels are
 * cleared, and the result is stamped.
 */
#include "platform/scene/sprite.h"

#include "platform/scene/canvas.h"

namespace varnholt {
namespace {

// The rows are walked in step, so both images need the same size and 32-bit pixels. A cut-off of
// 0.5 makes the limit 127.5: an alpha of 128 clears the pixel, 127 leaves it.
void CutOut(QImage& image, const QImage& mask, double cutoff) {
    for (int y = 0; y < image.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* cover = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(cover[x]) >= cutoff * 255) pixels[x] = 0;
        }
    }
}

}  // namespace

void Sprite::SetMask(SpriteMask& mask) {
    mask_ = mask;
    Touch();
}

QTransform Sprite::Frame(const QTransform& toPixels) const {
    return QTransform::fromScale(flipped_ ? -size_.width() : size_.width(), size_.height()) * toPixels;
}

QRectF Sprite::Bounds(const Placement& place) const {
    return picture_.isEmpty() ? QRectF{} : Frame(place.ToPixels).mapRect(UNIT_SQUARE);
}

void Sprite::Paint(Canvas& canvas, const Placement& place) {
    canvas.Painter().setOpacity(canvas.Painter().opacity() * tint_.alphaF());
    if (mask_ && !mask_->Picture().isEmpty()) return PaintMasked(canvas, place);
    canvas.DrawPicture(picture_, tint_.rgb(), Frame(place.ToPixels), gliding_);
}

void Sprite::PaintMasked(Canvas& canvas, const Placement& place) const {
    const QRect area = (Bounds(place) & canvas.Painter().window()).toAlignedRect();
    if (area.isEmpty()) return;
    const Sprite& mask = *mask_;
    QImage image = DrawAlone(canvas, place.ToPixels, area);
    // The mask keeps its own place in the scene but is drawn over the sprite's area, so equal
    // pixel positions match.
    CutOut(image, mask.DrawAlone(canvas, mask.WorldTransform() * place.SceneToPixels, area), mask_->AlphaCutoff());
    canvas.Stamp(image, area.topLeft());
}

QImage Sprite::DrawAlone(Canvas& canvas, const QTransform& toPixels, QRect area) const {
    QImage image = BlankImage(area.size() * canvas.Density());
    QPainter painter{&image};
    painter.scale(canvas.Density(), canvas.Density());
    // Brings the area's corner to the image's origin: at density 2 with a corner of (10, 20), the
    // point (13, 20) lands on (6, 0).
    painter.translate(-area.topLeft());
    Canvas{painter, canvas.Pictures(), canvas.IsZooming(), canvas.SharpeningOfFrame()}.DrawPicture(
        picture_, tint_.rgb(), Frame(toPixels), gliding_);
    return image;
}

void Texture::SetImage(QImage image) {
    image_ = std::move(image);
    premultiplied_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Touch();
}

QTransform Texture::Frame(const Placement& place) const {
    return QTransform::fromScale(size_.width(), size_.height()) * place.ToPixels;
}

QRectF Texture::Bounds(const Placement& place) const {
    return image_.isNull() ? QRectF{} : Frame(place).mapRect(UNIT_SQUARE);
}

void Texture::Paint(Canvas& canvas, const Placement& place) {
    canvas.DrawImage(premultiplied_, Frame(place));
}

}  // namespace varnholt
