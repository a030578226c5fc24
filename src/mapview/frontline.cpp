#include "mapview/frontline.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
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

// A harbour's marker may stand this far out to sea, off the land it belongs to.
constexpr double HARBOUR_REACH = 0.3;
// The tint fades out over the coast within this many texels; they belong to the land beside them.
constexpr int COAST_TEXELS = 2;
constexpr int NO_OWNER = -1;

const std::vector<LineBundle::Strand> FRONT_STRANDS{
    {MAP_INK, 8}, {TeamColour(AXIS), 2.6, 1.7}, {TeamColour(ALLIED), 2.6, -1.7}};
const std::vector<LineBundle::Strand> QUIET_STRANDS{{QColor{20, 23, 26, 150}, 1.6, 0, Qt::DashLine}};

// The number that a texel was painted in, less one.
int NumberAt(const QImage& numbers, QPoint texel) {
    return static_cast<int>(reinterpret_cast<const QRgb*>(numbers.constScanLine(texel.y()))[texel.x()] & 0xffffff) - 1;
}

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
    cover_ = Cover();
    DivideTheLand();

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

std::vector<int> VoronoiRegions::LandmassOfEachTexel() const {
    const int width = cover_.width();
    std::vector<int> ground = land_.LandmassesOver(area_, cover_.size());
    // The coast is soft, and what shows of the tint in the sea beside it is the land's.
    const int height = cover_.height();
    std::vector<std::pair<int, int>> shore;
    for (int pass = 0; pass < COAST_TEXELS; ++pass) {
        shore.clear();
        for (int y = 0; y < height; ++y) {
            for (int x = 0, i = y * width; x < width; ++x, ++i) {
                if (ground[i] != LandMask::SEA) continue;
                const int beside = x > 0 && ground[i - 1] != LandMask::SEA                ? i - 1
                                   : x + 1 < width && ground[i + 1] != LandMask::SEA      ? i + 1
                                   : y > 0 && ground[i - width] != LandMask::SEA          ? i - width
                                   : y + 1 < height && ground[i + width] != LandMask::SEA ? i + width
                                                                                          : i;
                if (beside != i) shore.emplace_back(i, ground[beside]);
            }
        }
        for (const auto& [texel, landmass] : shore) ground[texel] = landmass;
    }
    return ground;
}

QImage VoronoiRegions::NumberedCells(const std::vector<VoronoiCell>& cells, const std::vector<int>& sites,
                                     QRect box) const {
    QImage numbers{box.size(), QImage::Format_RGB32};
    numbers.fill(0);
    QPainter painter{&numbers};
    painter.setPen(Qt::NoPen);
    painter.setTransform(ToImage(area_, cover_.size()) * QTransform::fromTranslate(-box.left(), -box.top()));
    for (const int site : sites) {
        painter.setBrush(QColor::fromRgb(static_cast<QRgb>(site + 1)));
        painter.drawPolygon(cells[site].Corners);
    }
    return numbers;
}

void VoronoiRegions::DivideTheLand() {
    const Texels ground{LandmassOfEachTexel(), cover_.width()};
    std::map<int, QRect> extents;
    // A row at a time, and along it a stretch of one land mass, or of the sea, at a time.
    for (int start = 0; start < Count(ground.Landmasses);) {
        const int landmass = ground.Landmasses[start];
        int end = start + 1;
        while (end % ground.Width != 0 && ground.Landmasses[end] == landmass) ++end;
        if (landmass != LandMask::SEA) extents[landmass] |= QRect{ground.At(start), ground.At(end - 1)};
        start = end;
    }
    std::map<int, std::vector<int>> standing;
    for (const QPointF site : sites_) {
        landmasses_.push_back(land_.LandmassNear(site, HARBOUR_REACH));
        if (landmasses_.back() != LandMask::SEA) standing[landmasses_.back()].push_back(Count(landmasses_) - 1);
    }

    owners_.assign(ground.Landmasses.size(), NO_OWNER);
    cells_.assign(sites_.size(), {});
    for (const auto& [landmass, sites] : standing) {
        QPolygonF positions;
        for (const int site : sites) positions << sites_[site];
        const std::vector<VoronoiCell> cells = VoronoiCells(positions, area_);
        for (int i = 0; i < Count(sites); ++i) {
            VoronoiCell& cell = cells_[sites[i]] = cells[i];
            for (int& beyond : cell.Neighbours) beyond = beyond == VoronoiCell::NO_NEIGHBOUR ? beyond : sites[beyond];
        }
        if (!extents.contains(landmass)) continue;
        const QRect box = extents[landmass];
        const QImage numbers = NumberedCells(cells_, sites, box);
        ground.ForEachOf(landmass, box,
                         [&](int texel) { owners_[texel] = NumberAt(numbers, ground.At(texel) - box.topLeft()); });
    }
    // Each island with no place of its own goes to the place nearest to any part of it.
    std::vector<int> everyone(sites_.size());
    std::iota(everyone.begin(), everyone.end(), 0);
    const QImage allCells = NumberedCells(VoronoiCells(sites_, area_), everyone, cover_.rect());
    for (const auto& [landmass, box] : extents) {
        if (standing.contains(landmass)) continue;
        const int owner = NearestTo(ground, landmass, box, allCells);
        ground.ForEachOf(landmass, box, [&](int texel) { owners_[texel] = owner; });
    }
    std::vector<bool> placed(extents.empty() ? 0 : extents.rbegin()->first + 1);
    for (const auto& [landmass, sites] : standing) {
        if (landmass < Count(placed)) placed[landmass] = true;
    }
    HandOverStrays(ground, placed);
}

// A cell may reach across a bay onto the far shore, which is nearer to its place as the crow flies but not by land.
// Each such stretch goes to the territory that it borders most, and no border is drawn round it.
void VoronoiRegions::HandOverStrays(const Texels& ground, const std::vector<bool>& placed) {
    const int width = ground.Width;
    const int height = Count(owners_) / std::max(width, 1);
    const auto besides = [&](int texel) {
        const int x = texel % width;
        return std::array{x > 0 ? texel - 1 : -1, x + 1 < width ? texel + 1 : -1, texel >= width ? texel - width : -1,
                          texel + width < Count(owners_) ? texel + width : -1};
    };
    // Stretches of texels that touch by a side and have one owner.
    const auto [stretchOf, count] =
        NumberPatches({width, height}, [&](int x, int y) { return owners_[static_cast<std::size_t>(y) * width + x]; });

    // A place's home is the stretch of its own that lies nearest to it. An island's owner has no place there.
    std::vector<bool> home(count, false);
    for (int i = 0; i < Count(owners_); ++i) {
        const int landmass = ground.Landmasses[i];
        if (owners_[i] != NO_OWNER && !placed[landmass]) home[stretchOf[i]] = true;
    }
    const QTransform toTexture = ToImage(area_, cover_.size());
    const int reach = CeilToInt(HARBOUR_REACH * toTexture.m11());
    for (int site = 0; site < Count(sites_); ++site) {
        const QPointF centre = toTexture.map(sites_[site]);
        int nearest = -1;
        double shortest = INFINITY;
        for (int y = FloorToInt(centre.y()) - reach; y <= FloorToInt(centre.y()) + reach; ++y) {
            for (int x = FloorToInt(centre.x()) - reach; x <= FloorToInt(centre.x()) + reach; ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height || owners_[y * width + x] != site) continue;
                const double distance = QLineF{centre, QPointF{x + 0.5, y + 0.5}}.length();
                if (distance < shortest) std::tie(nearest, shortest) = std::pair{y * width + x, distance};
            }
        }
        if (nearest >= 0) home[stretchOf[nearest]] = true;
    }

    std::map<int, std::map<int, int>> borders;  // Of each stray stretch, with each owner beyond.
    for (int texel = 0; texel < Count(owners_); ++texel) {
        if (owners_[texel] == NO_OWNER || home[stretchOf[texel]]) continue;
        for (const int beside : besides(texel)) {
            if (beside >= 0 && owners_[beside] != NO_OWNER && owners_[beside] != owners_[texel])
                ++borders[stretchOf[texel]][owners_[beside]];
        }
    }
    std::map<int, int> heirs;
    for (const auto& [stretch, beyond] : borders)
        heirs[stretch] = std::ranges::max_element(beyond, {}, &std::pair<const int, int>::second)->first;
    strays_.assign(owners_.size(), false);
    for (int texel = 0; texel < Count(owners_); ++texel) {
        if (owners_[texel] == NO_OWNER || !heirs.contains(stretchOf[texel])) continue;
        owners_[texel] = heirs[stretchOf[texel]];
        strays_[texel] = true;
    }
}

std::vector<QLineF> VoronoiRegions::ClearOfStrays(const QLineF& line) const {
    const QTransform toTexture = ToImage(area_, cover_.size());
    const double texel = 1 / toTexture.m11();
    const int steps = FloorToInt(line.length() / texel) + 1;
    const QPointF aside = line.length() > 0 ? QPointF{-line.dy(), line.dx()} / line.length() * 1.5 * texel : QPointF{};
    const auto stray = [&](QPointF position) {
        const QPointF at = toTexture.map(position);
        const int x = FloorToInt(at.x());
        const int y = FloorToInt(at.y());
        return x >= 0 && y >= 0 && x < cover_.width() && y < cover_.height() && strays_[y * cover_.width() + x];
    };
    std::vector<QLineF> pieces;
    int clear = 0;
    for (int step = 0; step <= steps; ++step) {
        const QPointF at = line.pointAt((step + 0.5) / steps);
        if (step < steps && !stray(at + aside) && !stray(at - aside)) continue;
        const QLineF piece{line.pointAt(double(clear) / steps), line.pointAt(double(step) / steps)};
        if (piece.length() > 2 * texel || (clear == 0 && step == steps)) pieces.push_back(piece);
        clear = step + 1;
    }
    return pieces;
}

int VoronoiRegions::NearestTo(const Texels& ground, int landmass, QRect box, const QImage& allCells) const {
    const QTransform fromTexture = ToImage(area_, cover_.size()).inverted();
    int owner = NO_OWNER;
    double shortest = INFINITY;
    ground.ForEachOf(landmass, box, [&](int texel) {
        const int site = NumberAt(allCells, ground.At(texel));
        if (site == NO_OWNER) return;
        const double distance =
            QLineF{fromTexture.map(QPointF{ground.At(texel)} + QPointF{0.5, 0.5}), sites_[site]}.length();
        if (distance < shortest) std::tie(owner, shortest) = std::pair{site, distance};
    });
    return owner;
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
    // Each side's tint as it shows through each strength of cover.
    PerSide<std::array<QRgb, 256>> shades;
    for (const Side side : {AXIS, ALLIED}) {
        const QColor tint = (traditional_ ? PAPER_TINTS : SATELLITE_TINTS)[side];
        for (int cover = 0; cover < 256; ++cover) {
            const int alpha = (tint.alpha() * cover + 127) / 255;
            shades[side][cover] = qPremultiply(qRgba(tint.red(), tint.green(), tint.blue(), alpha));
        }
    }
    QImage image = BlankImage(cover_.size());
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* cover = reinterpret_cast<const QRgb*>(cover_.constScanLine(y));
        auto* texels = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int* owners = owners_.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            if (owners[x] == NO_OWNER) continue;
            const Side team = holdings_[owners[x]].Team;
            if (team != NO_SIDE) texels[x] = shades[team][qAlpha(cover[x])];
        }
    }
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
            for (const QLineF& ashore : land_.Ashore(WithinReach(border, sites_[i], reach), landmasses_[i]))
                std::ranges::copy(ClearOfStrays(ashore), std::back_inserter(lines));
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
