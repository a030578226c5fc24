#include "mapview/land_mask.h"

#include <QPainter>
#include <algorithm>

#include "base/numbers.h"
#include "platform/folders.h"

namespace varnholt {
namespace {

constexpr QRectF BASE_MAP_AREA{-80, -80, 160, 160};
constexpr double SURVEY_STEP = 0.04;
// A line that crosses an islet or clips a headland would leave a mere blot.
constexpr double SHORTEST_PIECE = 0.2;

// Land pixels that touch by a side are one land mass; a strait one pixel wide already parts two.
std::vector<int> NumberLandmasses(const QImage& land) {
    const uchar* pixels = land.constBits();
    const qsizetype row = land.bytesPerLine();
    return NumberPatches(land.size(), [&](int x, int y) { return pixels[y * row + x] > 127 ? 0 : LandMask::SEA; })
        .Numbers;
}

}  // namespace

QTransform ToImage(const QRectF& area, QSize pixels) {
    return QTransform::fromTranslate(-area.left(), -area.bottom()) *
           QTransform::fromScale(pixels.width() / area.width(), -pixels.height() / area.height());
}

// Read and surveyed once, as every map of every screen has the same.
LandMask::LandMask() {
    static const LandMask BASE_MAPS{QImage{AssetPath("maps/land.png")}, BASE_MAP_AREA};
    *this = BASE_MAPS;
}

LandMask::LandMask(const QImage& picture, QRectF area)
    : land_{picture.convertToFormat(QImage::Format_Grayscale8)}, toPixels_{ToImage(area, picture.size())} {
    landmasses_ = std::make_shared<const std::vector<int>>(NumberLandmasses(land_));
    land_.reinterpretAsFormat(QImage::Format_Alpha8);
}

void LandMask::ClearSea(QImage& image, const QRectF& shown) const {
    QPainter painter{&image};
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF{image.rect()}, land_, toPixels_.mapRect(shown));
}

std::vector<QLineF> LandMask::Ashore(const QLineF& line, int landmass) const {
    const int steps = FloorToInt(line.length() / SURVEY_STEP) + 1;
    const auto at = [&](double step) { return line.pointAt(step / steps); };
    const auto onIt = [&](QPointF position) {
        const int here = LandmassAt(position);
        return landmass == ANY_LAND ? here != SEA : here == landmass;
    };
    std::vector<QLineF> pieces;
    int landfall = 0;
    for (int step = 0; step <= steps; ++step) {
        if (step < steps && onIt(at(step + 0.5))) continue;
        const QLineF piece{at(landfall), at(step)};
        const bool cutAtBothEnds = landfall > 0 && step < steps;
        if (piece.length() > (cutAtBothEnds ? SHORTEST_PIECE : 0)) pieces.push_back(piece);
        landfall = step + 1;
    }
    return pieces;
}

QPoint LandMask::PixelOf(QPointF position) const {
    const QPointF exact = toPixels_.map(position);
    return {FloorToInt(exact.x()), FloorToInt(exact.y())};
}

int LandMask::LandmassAt(QPointF position) const {
    const QPoint pixel = PixelOf(position);
    return land_.valid(pixel) ? (*landmasses_)[pixel.y() * land_.width() + pixel.x()] : SEA;
}

std::vector<int> LandMask::LandmassesOver(const QRectF& area, QSize grid) const {
    const QTransform fromGrid = ToImage(area, grid).inverted();
    const int width = land_.width();
    // The columns of the grid that lie on the picture, and the column of the picture under each.
    std::vector<std::pair<int, int>> columns;
    for (int x = 0; x < grid.width(); ++x) {
        const int column = PixelOf(fromGrid.map(QPointF{x + 0.5, 0})).x();
        if (column >= 0 && column < width) columns.emplace_back(x, column);
    }
    std::vector<int> found(static_cast<std::size_t>(grid.width()) * grid.height(), SEA);
    for (int y = 0; y < grid.height(); ++y) {
        const int row = PixelOf(fromGrid.map(QPointF{0, y + 0.5})).y();
        if (row < 0 || row >= land_.height()) continue;
        const int* landmasses = landmasses_->data() + static_cast<std::size_t>(row) * width;
        int* cells = found.data() + static_cast<std::size_t>(y) * grid.width();
        for (const auto& [x, column] : columns) cells[x] = landmasses[column];
    }
    return found;
}

int LandMask::LandmassNear(QPointF position, double reach) const {
    int nearest = LandmassAt(position);
    if (nearest != SEA) return nearest;
    const QPoint centre = PixelOf(position);
    const int pixels = CeilToInt(toPixels_.m11() * reach);
    int best = pixels * pixels + 1;
    for (int dy = -pixels; dy <= pixels; ++dy) {
        for (int dx = -pixels; dx <= pixels; ++dx) {
            const QPoint pixel = centre + QPoint{dx, dy};
            if (!land_.valid(pixel) || dx * dx + dy * dy >= best) continue;
            const int landmass = (*landmasses_)[pixel.y() * land_.width() + pixel.x()];
            if (landmass == SEA) continue;
            nearest = landmass;
            best = dx * dx + dy * dy;
        }
    }
    return nearest;
}

}  // namespace varnholt
