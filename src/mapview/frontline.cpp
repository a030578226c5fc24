#include "mapview/frontline.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/numbers.h"
#include "mapview/map_look.h"
#include "platform/scene/picture_cache.h"

namespace varnholt {
namespace {

// The blue leans to violet and is the lighter, so that land held by the allies does not pass for the paper map's sea.
constexpr PerSide<QColor> PAPER_TINTS{QColor{200, 0, 0, 75}, QColor{30, 40, 190, 60}};
// Over dark forest those would come out as mud and as more sea.
constexpr PerSide<QColor> SATELLITE_TINTS{QColor{235, 50, 95, 76}, QColor{125, 155, 255, 82}};

// The fade is laid out on a grid over the places and a margin, so it reaches farther on a larger map.
constexpr int FADE_GRID = 256;
constexpr double MARGIN = 2;
constexpr double FULL_TINT_FACTOR = 15;
constexpr double NO_TINT_FACTOR = 55;

// Fine enough for the tint to end under the front line at the closest zoom, as far as memory allows.
constexpr double TEXELS_PER_UNIT = 32;
constexpr double MAX_TEXTURE_SIDE = 1536;

// At full strength the blue would turn the pale land of the paper map into sea.
constexpr double PAPER_TINT_OPACITY = 0.8;

const std::vector<LineBundle::Strand> FRONT_STRANDS{
    {MAP_INK, 8}, {TeamColour(AXIS), 2.6, 1.7}, {TeamColour(ALLIED), 2.6, -1.7}};
const std::vector<LineBundle::Strand> QUIET_STRANDS{{QColor{20, 23, 26, 150}, 1.6, 0, Qt::DashLine}};

// The part of a line that lies within a circle; of no length if there is none.
QLineF WithinReach(const QLineF& line, QPointF centre, double radius) {
    const double length = line.length();
    if (length == 0) return {};
    const double nearest = QPointF::dotProduct(centre - line.p1(), line.p2() - line.p1()) / (length * length);
    const double miss = QLineF{centre, line.pointAt(nearest)}.length();
    const double half = std::sqrt(std::max(radius * radius - miss * miss, 0.0)) / length;
    return {line.pointAt(std::clamp(nearest - half, 0.0, 1.0)), line.pointAt(std::clamp(nearest + half, 0.0, 1.0))};
}

}  // namespace

VoronoiRegions::VoronoiRegions(const LocationManager& map, LandMask land)
    : land_{std::move(land)}, tint_{Add<Texture>()}, quietBorders_{Add<LineBundle>()}, frontLine_{Add<LineBundle>()} {
    QPolygonF everywhere;
    for (const Location& location : map) {
        everywhere << PositionOf(location);
        if (location.Ocean) continue;
        sites_ << PositionOf(location);
        locations_.push_back(location.LocationManagerIndex);
    }
    MeasureFade(everywhere.boundingRect());
    area_ = Padded(sites_.boundingRect(), fadedReach_);
    cells_ = VoronoiCells(sites_, area_);
    cover_ = Cover();

    tint_.SetPosition(area_.center());
    tint_.SetSize(area_.size());
    tint_.SetOrder(LAYER_SHADING);
    quietBorders_.SetStrands(QUIET_STRANDS);
    quietBorders_.SetOrder(LAYER_FRONT);
    frontLine_.SetStrands(FRONT_STRANDS);
    frontLine_.SetOrder(LAYER_FRONT);
}

void VoronoiRegions::MeasureFade(const QRectF& places) {
    const QSizeF cell = Padded(places, MARGIN).size() / FADE_GRID;
    fullReach_ = std::sqrt(FULL_TINT_FACTOR * (cell.width() + cell.height()));
    fadedReach_ = std::sqrt(NO_TINT_FACTOR * (cell.width() + cell.height()));
}

QImage VoronoiRegions::FadeMask() const {
    QImage mask{FADE_GRID, FADE_GRID, QImage::Format_Alpha8};
    mask.fill(0);
    const QTransform toMask = ToImage(area_, mask.size());
    const QSizeF cell = area_.size() / FADE_GRID;
    const double full = fullReach_ * fullReach_;
    const double faded = fadedReach_ * fadedReach_;
    for (const QPointF site : sites_) {
        const QPointF centre = toMask.map(site) - QPointF{0.5, 0.5};
        const QRect reach = toMask.mapRect(Padded({site, site}, fadedReach_)).toAlignedRect() & mask.rect();
        for (int y = reach.top(); y <= reach.bottom(); ++y) {
            uchar* row = mask.scanLine(y);
            for (int x = reach.left(); x <= reach.right(); ++x) {
                const QPointF away{(x - centre.x()) * cell.width(), (y - centre.y()) * cell.height()};
                const double share = std::clamp((faded - QPointF::dotProduct(away, away)) / (faded - full), 0.0, 1.0);
                row[x] = std::max(row[x], static_cast<uchar>(share * 255));
            }
        }
    }
    return mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage VoronoiRegions::Cover() const {
    const double density = std::min(TEXELS_PER_UNIT, MAX_TEXTURE_SIDE / std::max(area_.width(), area_.height()));
    const QSize texels = (area_.size() * density).toSize().expandedTo({1, 1});
    QImage cover = FadeMask().scaled(texels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    land_.ClearSea(cover, area_);
    return cover;
}

void VoronoiRegions::DisplayVoronoiDiagram(const LocationManager& map, const PerLocation<MarkerState>& states) {
    std::vector<Holding> holdings;
    for (const int index : locations_) {
        const MarkerState& state = states[map[index]];
        holdings.push_back({state.Included ? map[index].Team : NO_SIDE, state.InWar});
    }
    if (holdings == holdings_) return;
    holdings_ = std::move(holdings);
    PaintTint();
    TraceBorders();
}

void VoronoiRegions::PaintTint() {
    QImage image = BlankImage(cover_.size());
    const QTransform toTexture = ToImage(area_, image.size());
    QPainter painter{&image};
    painter.setPen(Qt::NoPen);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < Count(cells_); ++i) {
        if (holdings_[i].Team == NO_SIDE) continue;
        painter.setBrush((traditional_ ? PAPER_TINTS : SATELLITE_TINTS)[holdings_[i].Team]);
        painter.drawPolygon(toTexture.map(cells_[i].Corners));
    }
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, cover_);
    painter.end();
    tint_.SetImage(std::move(image));
}

void VoronoiRegions::TraceBorders() {
    front_.clear();
    std::vector<QLineF> quiet;
    // A border is drawn as far as the tint on its two sides is plain to see.
    const double reach = std::midpoint(fullReach_, fadedReach_);
    for (int i = 0; i < Count(cells_); ++i) {
        if (holdings_[i].Team != AXIS) continue;
        const QPolygonF& corners = cells_[i].Corners;
        for (int edge = 0; edge < Count(corners); ++edge) {
            const int beyond = cells_[i].Neighbours[edge];
            if (beyond == VoronoiCell::NO_NEIGHBOUR || holdings_[beyond].Team != ALLIED) continue;
            const QLineF border{corners[edge], corners[(edge + 1) % Count(corners)]};
            std::vector<QLineF>& lines = holdings_[i].InWar && holdings_[beyond].InWar ? front_ : quiet;
            std::ranges::copy(land_.Ashore(WithinReach(border, sites_[i], reach)), std::back_inserter(lines));
        }
    }
    frontLine_.SetLines(front_);
    quietBorders_.SetLines(quiet);
}

void VoronoiRegions::SetTraditional(bool traditional) {
    tint_.SetOpacity(traditional ? PAPER_TINT_OPACITY : 1);
    if (std::exchange(traditional_, traditional) != traditional && !holdings_.empty()) PaintTint();
}

void VoronoiRegions::SetLineWeight(double weight) {
    frontLine_.SetWeight(weight);
    quietBorders_.SetWeight(weight);
}

QColor VoronoiRegions::TintAt(QPointF position) const {
    const QImage& image = tint_.Image();
    const QPoint texel = ToImage(area_, image.size()).map(position).toPoint();
    return image.valid(texel) ? image.pixelColor(texel) : QColor{Qt::transparent};
}

}  // namespace varnholt
