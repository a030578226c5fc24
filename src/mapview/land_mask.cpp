#include "mapview/land_mask.h"

#include <QPainter>

#include "base/numbers.h"
#include "platform/folders.h"

namespace varnholt {
namespace {

constexpr QRectF BASE_MAP_AREA{-80, -80, 160, 160};
constexpr double SURVEY_STEP = 0.04;
// A line that crosses an islet or clips a headland would leave a mere blot.
constexpr double SHORTEST_PIECE = 0.2;

}  // namespace

QTransform ToImage(const QRectF& area, QSize pixels) {
    return QTransform::fromTranslate(-area.left(), -area.bottom()) *
           QTransform::fromScale(pixels.width() / area.width(), -pixels.height() / area.height());
}

LandMask::LandMask() : LandMask{QImage{AssetPath("maps/land.png")}, BASE_MAP_AREA} {}

LandMask::LandMask(const QImage& picture, QRectF area)
    : land_{picture.convertToFormat(QImage::Format_Grayscale8)}, toPixels_{ToImage(area, picture.size())} {
    land_.reinterpretAsFormat(QImage::Format_Alpha8);
}

void LandMask::ClearSea(QImage& image, const QRectF& shown) const {
    QPainter painter{&image};
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF{image.rect()}, land_, toPixels_.mapRect(shown));
}

std::vector<QLineF> LandMask::Ashore(const QLineF& line) const {
    const int steps = FloorToInt(line.length() / SURVEY_STEP) + 1;
    const auto at = [&](double step) { return line.pointAt(step / steps); };
    std::vector<QLineF> pieces;
    int landfall = 0;
    for (int step = 0; step <= steps; ++step) {
        if (step < steps && IsLand(at(step + 0.5))) continue;
        const QLineF piece{at(landfall), at(step)};
        const bool cutAtBothEnds = landfall > 0 && step < steps;
        if (piece.length() > (cutAtBothEnds ? SHORTEST_PIECE : 0)) pieces.push_back(piece);
        landfall = step + 1;
    }
    return pieces;
}

bool LandMask::IsLand(QPointF position) const {
    const QPointF exact = toPixels_.map(position);
    const QPoint pixel{FloorToInt(exact.x()), FloorToInt(exact.y())};
    return land_.valid(pixel) && qAlpha(land_.pixel(pixel)) > 127;
}

}  // namespace varnholt
