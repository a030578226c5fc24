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

// Land pixels that touch by a side are one land mass; a strait one pixel wide already parts two. Worked out along
// the rows, a stretch of land at a time, each joined to those it touches in the row above.
std::vector<int> NumberLandmasses(const QImage& land) {
    struct Stretch {
        int Row;
        int Left;
        int End;
    };
    std::vector<Stretch> stretches;
    std::vector<int> joinedTo;  // Leads, through lower numbers, to the first stretch of its land mass.
    const auto first = [&](int stretch) {
        while (joinedTo[stretch] != stretch) stretch = joinedTo[stretch] = joinedTo[joinedTo[stretch]];
        return stretch;
    };
    int above = 0;
    int aboveEnd = 0;
    for (int y = 0; y < land.height(); ++y) {
        const uchar* row = land.constScanLine(y);
        const int rowStart = Count(stretches);
        for (int x = 0; x < land.width();) {
            if (row[x] <= 127) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < land.width() && row[x] > 127) ++x;
            const int stretch = Count(stretches);
            stretches.push_back({y, left, x});
            joinedTo.push_back(stretch);
            while (above < aboveEnd && stretches[above].End <= left) ++above;
            for (int touching = above; touching < aboveEnd && stretches[touching].Left < x; ++touching) {
                const int one = first(touching);
                const int other = first(stretch);
                joinedTo[std::max(one, other)] = std::min(one, other);
            }
        }
        above = rowStart;
        aboveEnd = Count(stretches);
    }

    std::vector<int> numbers(static_cast<std::size_t>(land.width()) * land.height(), LandMask::SEA);
    std::vector<int> landmasses(stretches.size());
    int count = 0;
    for (int stretch = 0; stretch < Count(stretches); ++stretch) {
        const int lead = first(stretch);
        landmasses[stretch] = lead == stretch ? count++ : landmasses[lead];
        const Stretch& at = stretches[stretch];
        std::fill_n(numbers.begin() + static_cast<std::ptrdiff_t>(at.Row) * land.width() + at.Left, at.End - at.Left,
                    landmasses[stretch]);
    }
    return numbers;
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
    std::vector<int> columns;
    for (int x = 0; x < grid.width(); ++x) columns.push_back(PixelOf(fromGrid.map(QPointF{x + 0.5, 0})).x());
    std::vector<int> found(static_cast<std::size_t>(grid.width()) * grid.height(), SEA);
    for (int y = 0; y < grid.height(); ++y) {
        const int row = PixelOf(fromGrid.map(QPointF{0, y + 0.5})).y();
        if (row < 0 || row >= land_.height()) continue;
        const int* landmasses = landmasses_->data() + static_cast<std::size_t>(row) * land_.width();
        for (int x = 0; x < grid.width(); ++x) {
            if (columns[x] >= 0 && columns[x] < land_.width()) found[y * grid.width() + x] = landmasses[columns[x]];
        }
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
