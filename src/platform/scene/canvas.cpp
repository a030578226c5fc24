/*
 * Paints pictures into the view, choosing between a copy made for the exact size and a stretched
 * one. DrawPicture decides: an upright picture that does not glide goes to DrawTile or
 * SharpPicture and, as a rule, on to Stamp, which sets it on whole pixels of the screen; DrawImage
 * stretches the rest. The pictures come from the shared cache, and the Sharpening record adds up
 * the time spent on exact copies.
 */
#include "platform/scene/canvas.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

#include "platform/scene/node.h"

namespace varnholt {
namespace {

constexpr double MAX_PICTURE_SIDE = 3400;
// An enlarged copy of a tile costs more memory than its speed is worth beyond this many pixels.
constexpr double MAX_ENLARGED_TILE_AREA = 1200 * 1200;
constexpr double STEPS_PER_DOUBLING = 3;

// Scene y points up and view y down, so an upright frame has a negative m22.
bool IsUpright(const QTransform& frame) {
    return frame.type() <= QTransform::TxScale && frame.m11() > 0 && frame.m22() < 0;
}

}  // namespace

// Rounds up to a third of a doubling: 100 pixels give ceil(19.93) = 20 steps, and 2^(20/3) is
// about 102.
int StepSize(double pixels) {
    const double steps = std::ceil(std::log2(std::max(pixels, 2.0)) * STEPS_PER_DOUBLING);
    return qRound(std::min(std::exp2(steps / STEPS_PER_DOUBLING), MAX_PICTURE_SIDE));
}

Canvas::Canvas(QPainter& painter, PictureCache& pictures, bool zooming, Sharpening* sharpening)
    : painter_{painter},
      pictures_{pictures},
      zooming_{zooming},
      sharpening_{sharpening},
      density_{ScaleX(painter.deviceTransform())} {
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
}

QRectF Canvas::Area() const {
    if (painter_.hasClipping()) return painter_.clipBoundingRect();
    return painter_.transform().inverted().mapRect(QRectF{painter_.window()});
}

void Canvas::DrawPicture(const QString& source, QRgb tint, const QTransform& frame, bool glides) {
    const QSizeF pixels = QSizeF{ScaleX(frame), ScaleY(frame)} * density_;
    const bool snaps = IsUpright(frame) && !glides;
    if (!PictureCache::IsVector(source)) {
        if (snaps) return DrawTile(source, tint, frame.mapRect(UNIT_SQUARE));
        return DrawImage(pictures_.Get({source, {}, tint}), frame);
    }
    const PictureCache::Key stepped{source, {StepSize(pixels.width()), StepSize(pixels.height())}, tint};
    if (snaps && !zooming_ && std::max(pixels.width(), pixels.height()) <= MAX_PICTURE_SIDE) {
        const QImage image = SharpPicture({source, pixels.toSize().expandedTo({1, 1}), tint}, stepped);
        // The frame's origin is the picture's centre, while Stamp wants the top left corner, so
        // half the image is taken off, converted to view pixels.
        if (!image.isNull()) return Stamp(image, frame.map(QPointF{}) - QRectF{image.rect()}.center() / density_);
    }
    DrawImage(pictures_.Get(stepped), frame);
}

QImage Canvas::SharpPicture(const PictureCache::Key& exact, const PictureCache::Key& stepped) {
    if (QImage ready = pictures_.Find(exact); !ready.isNull() || sharpening_ == nullptr) {
        return ready.isNull() ? pictures_.Get(exact) : ready;
    }
    // Over budget, a picture is put off only if its stepped copy is ready to stand in; otherwise
    // it is made regardless, so that nothing goes missing. The null image sends DrawPicture on to
    // the stretched copy.
    if (sharpening_->SpentNanoseconds >= sharpening_->BudgetNanoseconds && !pictures_.Find(stepped).isNull()) {
        sharpening_->Unfinished = true;
        return {};
    }
    QElapsedTimer making;
    making.start();
    QImage image = pictures_.Get(exact);
    sharpening_->SpentNanoseconds += making.nsecsElapsed();
    return image;
}

// Each edge is rounded on its own, so that neighbouring tiles meet without a seam.
void Canvas::DrawTile(const QString& source, QRgb tint, const QRectF& area) {
    const auto snap = [this](QPointF corner) {
        return QPointF{std::round(corner.x() * density_), std::round(corner.y() * density_)} / density_;
    };
    const QRectF target{snap(area.topLeft()), snap(area.bottomRight())};
    const QSizeF pixels = target.size() * density_;
    if (pixels.isEmpty()) return;
    if (zooming_ || pixels.width() * pixels.height() > MAX_ENLARGED_TILE_AREA) {
        return painter_.drawImage(target, pictures_.Get({source, {}, tint}));
    }
    Stamp(pictures_.Get({source, pixels.toSize(), tint}), target.topLeft());
}

void Canvas::DrawImage(const QImage& image, const QTransform& frame) {
    const QTransform view = painter_.transform();
    // Transforms apply from left to right. The flip comes first because image rows run downwards
    // while the frame's y runs up.
    painter_.setTransform(QTransform::fromScale(1, -1) * frame * view);
    painter_.drawImage(UNIT_SQUARE, image);
    painter_.setTransform(view);
}

void Canvas::Stamp(const QImage& image, QPointF topLeft) {
    const QPoint corner = (topLeft * density_).toPoint();
    if (density_ == 1) return painter_.drawImage(corner, image);
    painter_.drawImage(QRectF{QPointF{corner} / density_, QSizeF{image.size()} / density_}, image);
}

}  // namespace varnholt
