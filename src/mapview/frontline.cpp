#include "mapview/frontline.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <map>
#include <numeric>
#include <set>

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
// A border's two sides are read this far from it, clear of the texels that it runs through.
constexpr double BESIDE_TEXELS = 1.5;
// A piece of border cut short at the other end too would be a mere blot.
constexpr double SHORTEST_BORDER_TEXELS = 2;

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

// Lays the run where the runs laid before it, from left to right, leave room.
void Cover(std::vector<Run>& laid, const Run& run) {
    auto next = std::ranges::upper_bound(laid, run.Left, {}, &Run::End);
    for (int x = run.Left; x < run.End;) {
        if (next != laid.end() && next->Left <= x) {
            x = (next++)->End;
            continue;
        }
        const int end = next != laid.end() ? std::min(next->Left, run.End) : run.End;
        next = std::next(laid.insert(next, {x, end, run.Value}));
        x = end;
    }
}

// The coast is soft, and what shows of the tint in the sea beside it belongs to the land: a texel of sea takes the
// run beside it in its row, or else one above or below, as near as it lies.
RowRuns WidenedIntoTheSea(const RowRuns& land, int width) {
    RowRuns widened;
    std::vector<Run> laid;  // Of the row, from left to right.
    for (int y = 0; y < land.Rows(); ++y) {
        widened.AddRow();
        // The land of the row itself first, then that as many texels away, sideways and up or down together. Each
        // covers only the sea that those before it left.
        laid.assign(land.Row(y).begin(), land.Row(y).end());
        for (int away = 1; away <= COAST_TEXELS; ++away) {
            for (int rows = 0; rows <= away; ++rows) {
                const int reach = away - rows;
                for (const int row : {y - rows, y + rows}) {
                    if (row < 0 || row >= land.Rows()) continue;
                    for (const Run& run : land.Row(row))
                        Cover(laid, {std::max(run.Left - reach, 0), std::min(run.End + reach, width), run.Value});
                    if (rows == 0) break;
                }
            }
        }
        for (const Run& run : laid) widened.Add(run);
    }
    return widened;
}

}  // namespace

TerritoryShading::TerritoryShading(const LocationManager& map, LandMask land)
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
    const double density = std::min(TEXELS_PER_UNIT, MAX_TEXTURE_SIDE / std::max(area_.width(), area_.height()));
    texels_ = (area_.size() * density).toSize().expandedTo({1, 1});
    division_ = std::async(std::launch::async, [this] { DivideTheLand(); });
    cover_ = Cover();

    tint_.SetPosition(area_.center());
    tint_.SetSize(area_.size());
    tint_.SetOrder(LAYER_SHADING);
    quietBorders_.SetStrands(QUIET_STRANDS);
    quietBorders_.SetOrder(LAYER_FRONT);
    frontLine_.SetStrands(FRONT_STRANDS);
    frontLine_.SetOrder(LAYER_FRONT);
}

void TerritoryShading::MeasureFade(const QRectF& places) {
    const QSizeF cell = Padded(places, MARGIN).size() / FADE_GRID;
    fullReach_ = std::sqrt(FULL_TINT_FACTOR * (cell.width() + cell.height()));
    fadedReach_ = std::sqrt(NO_TINT_FACTOR * (cell.width() + cell.height()));
}

QImage TerritoryShading::FadeMask() const {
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
    return mask;
}

QImage TerritoryShading::Cover() const {
    QImage cover = FadeMask().scaled(texels_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    land_.ClearSea(cover, area_);
    return cover;
}

std::vector<std::vector<Run>> TerritoryShading::CellRows(const std::vector<VoronoiCell>& cells,
                                                         const std::vector<int>& sites, QRect box) const {
    const QTransform toTexture = ToImage(area_, texels_);
    std::vector<std::vector<Run>> rows(box.height());
    for (const int site : sites) {
        const QPolygonF corners = toTexture.map(cells[site].Corners);
        const QRectF extent = corners.boundingRect();
        const int top = std::max(CeilToInt(extent.top() - 0.5), box.top());
        const int bottom = std::min(FloorToInt(extent.bottom() - 0.5), box.bottom());
        for (int y = top; y <= bottom; ++y) {
            // A cell is convex: the row's centre line crosses its edges twice.
            const double centre = y + 0.5;
            double least = INFINITY;
            double most = -INFINITY;
            for (int corner = 0; corner < corners.size(); ++corner) {
                const QPointF from = corners[corner];
                const QPointF to = corners[(corner + 1) % corners.size()];
                if ((from.y() <= centre) == (to.y() <= centre)) continue;
                const double x = from.x() + (centre - from.y()) * (to.x() - from.x()) / (to.y() - from.y());
                least = std::min(least, x);
                most = std::max(most, x);
            }
            if (least > most) continue;
            // The texels whose centres lie within, so that neighbouring cells share none.
            const int left = std::max(CeilToInt(least - 0.5), box.left());
            const int end = std::min(CeilToInt(most - 0.5), box.right() + 1);
            if (left < end) rows[y - box.top()].push_back({left, end, site});
        }
    }
    for (std::vector<Run>& row : rows) std::ranges::sort(row, {}, &Run::Left);
    return rows;
}

std::map<int, int> TerritoryShading::NearestToIslands(const RowRuns& ground, const std::vector<bool>& placed) const {
    struct Stretch {
        int Row;
        Run Texels;
    };
    std::map<int, std::vector<Stretch>> islands;
    std::map<int, QRect> boxes;
    for (int y = 0; y < ground.Rows(); ++y) {
        for (const Run& run : ground.Row(y)) {
            if (placed[run.Value]) continue;
            islands[run.Value].push_back({y, run});
            boxes[run.Value] |= QRect{QPoint{run.Left, y}, QPoint{run.End - 1, y}};
        }
    }
    const QTransform toTexture = ToImage(area_, texels_);
    const QSizeF texel{area_.width() / texels_.width(), area_.height() / texels_.height()};
    // In map units and squared, from a point in texels to the nearest texel centre of a row's stretch.
    const auto away = [&](QPointF from, int row, int left, int end) {
        const double across = (std::clamp(from.x(), left + 0.5, end - 0.5) - from.x()) * texel.width();
        const double along = (row + 0.5 - from.y()) * texel.height();
        return across * across + along * along;
    };
    const QPolygonF sites = toTexture.map(sites_);
    std::map<int, int> owners;
    for (const auto& [island, stretches] : islands) {
        const QRect box = boxes[island];
        int owner = NO_OWNER;
        double shortest = INFINITY;  // Squared, as most sites are far off and passed over.
        for (int site = 0; site < Count(sites); ++site) {
            const QPointF at = sites[site];
            // No part of the island is nearer to the site than its box.
            const double across = (std::clamp(at.x(), box.left() + 0.5, box.right() + 0.5) - at.x()) * texel.width();
            const double along = (std::clamp(at.y(), box.top() + 0.5, box.bottom() + 0.5) - at.y()) * texel.height();
            if (across * across + along * along >= shortest) continue;
            for (const Stretch& stretch : stretches) {
                const double distance = away(at, stretch.Row, stretch.Texels.Left, stretch.Texels.End);
                if (distance < shortest) std::tie(owner, shortest) = std::pair{site, distance};
            }
        }
        owners[island] = owner;
    }
    return owners;
}

void TerritoryShading::DivideTheLand() {
    const RowRuns ground = land_.LandmassesOver(area_, texels_);
    std::map<int, QRect> extents;
    int landmassCount = 0;
    for (int y = 0; y < ground.Rows(); ++y) {
        for (const Run& run : ground.Row(y)) {
            extents[run.Value] |= QRect{QPoint{run.Left, y}, QPoint{run.End - 1, y}};
            landmassCount = std::max(landmassCount, run.Value + 1);
        }
    }
    std::map<int, std::vector<int>> standing;
    std::vector<bool> placed(landmassCount, false);
    for (const QPointF site : sites_) {
        landmasses_.push_back(land_.LandmassNear(site, HARBOUR_REACH));
        if (landmasses_.back() == LandMask::SEA) continue;
        standing[landmasses_.back()].push_back(Count(landmasses_) - 1);
        if (landmasses_.back() < landmassCount) placed[landmasses_.back()] = true;
    }

    // Each land mass is shared out among the cells of the places on it alone.
    cells_.assign(sites_.size(), {});
    std::map<int, std::vector<std::vector<Run>>> cellRows;
    for (const auto& [landmass, sites] : standing) {
        QPolygonF positions;
        for (const int site : sites) positions << sites_[site];
        const std::vector<VoronoiCell> cells = VoronoiCells(positions, area_);
        for (int i = 0; i < Count(sites); ++i) {
            VoronoiCell& cell = cells_[sites[i]] = cells[i];
            for (int& beyond : cell.Neighbours) beyond = beyond == VoronoiCell::NO_NEIGHBOUR ? beyond : sites[beyond];
        }
        if (extents.contains(landmass)) cellRows[landmass] = CellRows(cells_, sites, extents[landmass]);
    }
    const std::map<int, int> islandOwners = NearestToIslands(ground, placed);

    // Each run of the pieces is one site's cell on one land mass.
    std::vector<Piece> kinds;
    std::map<std::pair<int, int>, int> kindOf;  // By site and land mass.
    const auto piece = [&](int site, int landmass) {
        const auto [found, added] = kindOf.try_emplace({site, landmass}, Count(kinds));
        if (added) kinds.push_back({site, landmass, !placed[landmass]});
        return found->second;
    };
    RowRuns pieces;
    for (int y = 0; y < ground.Rows(); ++y) {
        pieces.AddRow();
        for (const Run& run : ground.Row(y)) {
            if (!placed[run.Value]) {
                const int owner = islandOwners.at(run.Value);
                if (owner != NO_OWNER) pieces.Add({run.Left, run.End, piece(owner, run.Value)});
                continue;
            }
            const std::vector<Run>& cells = cellRows.at(run.Value)[y - extents[run.Value].top()];
            for (const Run& cell : cells) {
                const int left = std::max(cell.Left, run.Left);
                const int end = std::min(cell.End, run.End);
                if (left < end) pieces.Add({left, end, piece(cell.Value, run.Value)});
            }
        }
    }
    HandOverStrays(pieces, kinds);
}

void TerritoryShading::HandOverStrays(const RowRuns& pieces, const std::vector<Piece>& kinds) {
    const Patches stretches = JoinRuns(pieces);
    const auto ownerAt = [&](int run) { return kinds[pieces[run].Value].Owner; };
    // Ground across the water, an islet off the shore included, is no territory beside it.
    const auto beside = [&](int run, int other) {
        return kinds[pieces[other].Value].Landmass == kinds[pieces[run].Value].Landmass &&
               ownerAt(other) != ownerAt(run);
    };

    // A place's home is the stretch of its own that lies nearest to it. An island's owner has no place there.
    std::vector<bool> home(stretches.Count, false);
    for (int run = 0; run < pieces.Size(); ++run) {
        if (kinds[pieces[run].Value].Island) home[stretches.Numbers[run]] = true;
    }
    const QTransform toTexture = ToImage(area_, texels_);
    const int reach = CeilToInt(HARBOUR_REACH * toTexture.m11());
    for (int site = 0; site < Count(sites_); ++site) {
        const QPointF centre = toTexture.map(sites_[site]);
        int nearest = -1;
        double shortest = INFINITY;
        for (int y = std::max(FloorToInt(centre.y()) - reach, 0);
             y <= std::min(FloorToInt(centre.y()) + reach, pieces.Rows() - 1); ++y) {
            // Only the runs of the row that come within reach sideways.
            const std::span<const Run> row = pieces.Row(y);
            const auto within = std::ranges::upper_bound(row, centre.x() - reach, {}, &Run::End);
            for (int run = pieces.First(y) + static_cast<int>(within - row.begin());
                 run < pieces.End(y) && pieces[run].Left <= centre.x() + reach; ++run) {
                if (ownerAt(run) != site) continue;
                const double x = std::clamp(centre.x(), pieces[run].Left + 0.5, pieces[run].End - 0.5);
                const double distance = QLineF{centre, QPointF{x, y + 0.5}}.length();
                if (distance < shortest) std::tie(nearest, shortest) = std::pair{run, distance};
            }
        }
        if (nearest >= 0 && shortest <= reach) home[stretches.Numbers[nearest]] = true;
    }

    // How far the stretches of one land mass border each other, in texel sides.
    struct Contact {
        int Stretch;
        int Beyond;
        int Length;
    };
    std::vector<Contact> contacts;
    for (int y = 0; y < pieces.Rows(); ++y) {
        std::array<int, 2> overlapped{y > 0 ? pieces.First(y - 1) : 0, y + 1 < pieces.Rows() ? pieces.First(y + 1) : 0};
        for (int run = pieces.First(y); run < pieces.End(y); ++run) {
            const Run& here = pieces[run];
            const auto touch = [&](int other, int length) {
                if (length > 0 && beside(run, other))
                    contacts.push_back({stretches.Numbers[run], stretches.Numbers[other], length});
            };
            for (const int next : {run - 1, run + 1}) {
                if (next >= pieces.First(y) && next < pieces.End(y))
                    touch(next, pieces[next].End == here.Left || pieces[next].Left == here.End ? 1 : 0);
            }
            // The runs of a row run from left to right, so those that this one overlaps above and below follow on
            // from those that the run before it overlapped.
            for (const int side : {0, 1}) {
                const int row = y - 1 + 2 * side;
                if (row < 0 || row >= pieces.Rows()) continue;
                int& other = overlapped[side];
                while (other < pieces.End(row) && pieces[other].End <= here.Left) ++other;
                for (int touching = other; touching < pieces.End(row) && pieces[touching].Left < here.End; ++touching)
                    touch(touching,
                          std::min(here.End, pieces[touching].End) - std::max(here.Left, pieces[touching].Left));
            }
        }
    }
    // Strays go, a ring at a time, to the settled territory that they border most. Those that border none lie out of
    // reach of every place by land, and stay clear.
    std::vector<int> heirs(stretches.Count, NO_OWNER);
    std::vector<bool> settled = home;
    for (int run = 0; run < pieces.Size(); ++run) {
        if (home[stretches.Numbers[run]]) heirs[stretches.Numbers[run]] = ownerAt(run);
    }
    // Of each stretch, its contacts, and those of the stretches beside it with it. A stray can be handed over only in
    // the ring after one beside it settled.
    std::vector<std::vector<int>> contactsOf(stretches.Count);
    std::vector<std::vector<int>> contactsWith(stretches.Count);
    for (int i = 0; i < Count(contacts); ++i) {
        contactsOf[contacts[i].Stretch].push_back(i);
        contactsWith[contacts[i].Beyond].push_back(i);
    }
    std::vector<int> ring;
    for (int stretch = 0; stretch < stretches.Count; ++stretch) {
        if (settled[stretch]) ring.push_back(stretch);
    }
    while (!ring.empty()) {
        std::set<int> strays;
        for (const int stretch : ring) {
            for (const int i : contactsWith[stretch]) {
                if (!settled[contacts[i].Stretch]) strays.insert(contacts[i].Stretch);
            }
        }
        std::map<int, std::map<int, int>> borders;  // Of each unsettled stretch, with each settled owner beyond.
        for (const int stray : strays) {
            for (const int i : contactsOf[stray]) {
                if (settled[contacts[i].Beyond]) borders[stray][heirs[contacts[i].Beyond]] += contacts[i].Length;
            }
        }
        ring.clear();
        for (const auto& [stray, beyond] : borders) {
            heirs[stray] = std::ranges::max_element(beyond, {}, &std::pair<const int, int>::second)->first;
            settled[stray] = true;
            ring.push_back(stray);
        }
    }
    RowRuns owners;
    strays_ = {};
    for (int y = 0; y < pieces.Rows(); ++y) {
        owners.AddRow();
        strays_.AddRow();
        for (int run = pieces.First(y); run < pieces.End(y); ++run) {
            const Run& at = pieces[run];
            const int stretch = stretches.Numbers[run];
            if (!home[stretch]) strays_.Add({at.Left, at.End, 0});
            if (heirs[stretch] != NO_OWNER) owners.Add({at.Left, at.End, heirs[stretch]});
        }
    }
    owners_ = WidenedIntoTheSea(owners, texels_.width());
}

std::vector<QLineF> TerritoryShading::BetweenTheTerritories(const QLineF& line, int left, int right) const {
    const QTransform toTexture = ToImage(area_, texels_);
    const double texel = 1 / toTexture.m11();
    const int steps = FloorToInt(line.length() / texel) + 1;
    const QPointF aside =
        line.length() > 0 ? QPointF{-line.dy(), line.dx()} / line.length() * BESIDE_TEXELS * texel : QPointF{};
    // The sea beside a coast is nobody's.
    const auto heldBy = [&](QPointF position, int site) {
        const QPointF exact = toTexture.map(position);
        const QPoint at{FloorToInt(exact.x()), FloorToInt(exact.y())};
        const int owner = owners_.ValueAt(at);
        return strays_.RunAt(at) == RowRuns::NONE && (owner == site || owner == RowRuns::NONE);
    };
    std::vector<QLineF> pieces;
    int clear = 0;
    for (int step = 0; step <= steps; ++step) {
        const QPointF at = line.pointAt((step + 0.5) / steps);
        if (step < steps && heldBy(at + aside, left) && heldBy(at - aside, right)) continue;
        const QLineF piece{line.pointAt(double(clear) / steps), line.pointAt(double(step) / steps)};
        if (piece.length() > SHORTEST_BORDER_TEXELS * texel || (clear == 0 && step == steps)) pieces.push_back(piece);
        clear = step + 1;
    }
    return pieces;
}

void TerritoryShading::AwaitDivision() {
    if (division_.valid()) division_.get();
}

void TerritoryShading::ShowHolders(const LocationManager& map, const PerLocation<MarkerState>& states) {
    AwaitDivision();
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

void TerritoryShading::PaintTint() {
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
    for (int y = 0; y < owners_.Rows(); ++y) {
        const uchar* cover = cover_.constScanLine(y);
        auto* texels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (const Run& run : owners_.Row(y)) {
            const Side team = holdings_[run.Value].Team;
            if (team == NO_SIDE) continue;
            for (int x = run.Left; x < run.End; ++x) texels[x] = shades[team][cover[x]];
        }
    }
    tint_.SetImage(std::move(image));
}

void TerritoryShading::TraceBorders() {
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
                std::ranges::copy(BetweenTheTerritories(ashore, i, beyond), std::back_inserter(lines));
        }
    }
    frontLine_.SetLines(front_);
    quietBorders_.SetLines(quiet);
}

void TerritoryShading::SetTraditional(bool traditional) {
    tint_.SetOpacity(traditional ? PAPER_TINT_OPACITY : 1);
    if (std::exchange(traditional_, traditional) == traditional || holdings_.empty()) return;
    AwaitDivision();
    PaintTint();
}

void TerritoryShading::SetLineWeight(double weight) {
    frontLine_.SetWeight(weight);
    quietBorders_.SetWeight(weight);
}

QColor TerritoryShading::TintAt(QPointF position) const {
    const QImage& image = tint_.Image();
    const QPoint texel = ToImage(area_, image.size()).map(position).toPoint();
    return image.valid(texel) ? image.pixelColor(texel) : QColor{Qt::transparent};
}

}  // namespace varnholt
