#include "frontend/widgets/situation_map.h"

#include <QFontMetricsF>
#include <QPainter>

#include "base/log.h"
#include "base/numbers.h"
#include "platform/folders.h"

namespace varnholt {
namespace {

// The paper map's tiles. See assets/README.md.
constexpr double MAP_REACH = 80;
constexpr double TOP_TILE_UNITS = 32;
constexpr int TILE_PIXELS = 512;
constexpr int DEEPEST_LEVEL = 3;

constexpr double MIN_VIEW_UNITS = 7;
constexpr double VIEW_MARGIN = 1.3;

QRectF BoundsOf(const std::vector<Situation::Place>& places, bool objectivesOnly) {
    QPolygonF points;
    for (const auto& place : places) {
        if (place.Objective || !objectivesOnly) points << place.Position;
    }
    return points.boundingRect();
}

Situation SituationOf(const Scenario& scenario, bool historical) {
    const VictoryCondition& rules = scenario.Settings;
    Situation situation;
    for (const Location& place : scenario.Locations) {
        if (place.Ocean) continue;
        const bool neutral = historical && rules.Diplomacy.GetDiplomaticStatus(place.Nationality) == DIPLOMACY_NEUTRAL;
        const bool objective = Contains(rules.AxisMandatory, place.Name) || Contains(rules.AlliedMandatory, place.Name);
        situation.Places.push_back({QString::fromStdString(place.Name), QPointF{place.Position.x, place.Position.y},
                                    neutral ? NO_SIDE : place.Team, historical && objective});
    }
    situation.Focus = BoundsOf(situation.Places, true);
    if (situation.Focus.isEmpty()) situation.Focus = BoundsOf(situation.Places, false);
    return situation;
}

// Far from any place the deeper levels have no tiles, and part of a coarser one stands in.
QImage Tile(int level, int column, int row) {
    QImage tile{AssetPath(QString{"maps/paper/%1/%2_%3.jpg"}.arg(level).arg(column).arg(row))};
    if (!tile.isNull() || level == 0) return tile;
    const QImage parent = Tile(level - 1, column / 2, row / 2);
    const int half = parent.width() / 2;
    return parent.copy(column % 2 * half, row % 2 * half, half, half);
}

}  // namespace

Scenario PreviewOf(std::string_view key, const Theatre& theatre) {
    try {
        return theatre.LoadScenario(key);
    } catch (const TheatreError& error) {
        LOG_ERROR("{}", error.what());
        return {};
    }
}

Situation CampaignSituation(const Scenario& scenario) {
    return SituationOf(scenario, true);
}

Situation SandboxSituation(const Scenario& scenario) {
    return SituationOf(scenario, false);
}

Situation MissionSituation(const SaveFile& mission, const Theatre& theatre) {
    Scenario scenario;
    for (Location& place : PreviewOf(mission.CampaignName, theatre).Locations) {
        const auto saved = std::ranges::find(mission.Locations, place.Name, &LocationSave::Name);
        if (saved == mission.Locations.end()) continue;
        place.Team = saved->Team;
        scenario.Locations.push_back(std::move(place));
    }
    return SituationOf(scenario, false);
}

SituationMap::SituationMap(QQuickItem* parent) : QQuickPaintedItem{parent} {
    connect(this, &SituationMap::changed, this, [this] { update(); });
}

void SituationMap::paint(QPainter* painter) {
    if (situation_.Places.empty()) return;
    const QTransform view = View();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    PaintGround(*painter, view);
    painter->setRenderHint(QPainter::Antialiasing);
    PaintPlaces(*painter, view);
    PaintNames(*painter, view);
}

QTransform SituationMap::View() const {
    const QRectF focus = situation_.Focus;
    const QSizeF units = (focus.size() * VIEW_MARGIN).expandedTo({MIN_VIEW_UNITS, MIN_VIEW_UNITS});
    const double scale = std::min(width() / units.width(), height() / units.height());
    return QTransform{scale, 0, 0, -scale, width() / 2, height() / 2}.translate(-focus.center().x(),
                                                                                -focus.center().y());
}

void SituationMap::PaintGround(QPainter& painter, const QTransform& view) const {
    const int level = std::clamp(CeilToInt(std::log2(view.m11() * TOP_TILE_UNITS / TILE_PIXELS)), 0, DEEPEST_LEVEL);
    const double units = TOP_TILE_UNITS / (1 << level);
    const int tiles = RoundToInt(2 * MAP_REACH / units);
    const auto corner = [&](int column, int row) {
        return QPointF{view.map(QPointF{column * units - MAP_REACH, MAP_REACH - row * units}).toPoint()};
    };
    for (int row = 0; row < tiles; ++row) {
        for (int column = 0; column < tiles; ++column) {
            const QRectF area{corner(column, row), corner(column + 1, row + 1)};
            if (area.intersects(boundingRect())) painter.drawImage(area, Tile(level, column, row));
        }
    }
}

void SituationMap::PaintPlaces(QPainter& painter, const QTransform& view) const {
    const double text = font_.pixelSize();
    const double radius = std::clamp(view.m11() * 0.16, text * 0.2, text * 0.36);
    for (const bool objectives : {false, true}) {
        const double size = objectives ? text * 0.48 : radius;
        painter.setPen(objectives ? QPen{textColour_, text * 0.15} : QPen{inkColour_, text * 0.06});
        for (const auto& place : situation_.Places) {
            if (place.Objective != objectives) continue;
            painter.setBrush(ColourOf(place.Holder));
            painter.drawEllipse(view.map(place.Position), size, size);
        }
    }
}

// Each objective's name goes on whichever side of it is free.
void SituationMap::PaintNames(QPainter& painter, const QTransform& view) const {
    const double text = font_.pixelSize();
    std::vector<QRectF> taken;
    const auto isFree = [&](const QRectF& plate) {
        return boundingRect().contains(plate) &&
               std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(plate); });
    };
    auto objectives = situation_.Places | std::views::filter(&Situation::Place::Objective);
    for (const auto& place : objectives)
        taken.emplace_back(view.map(place.Position) - QPointF{text, text} / 2, QSizeF{text, text});

    painter.setFont(font_);
    for (const auto& place : objectives) {
        const QPointF at = view.map(place.Position);
        const QSizeF size{QFontMetricsF{font_}.horizontalAdvance(place.Name) + text * 0.7, text * 1.35};
        const QRectF right{at + QPointF{text * 0.75, -size.height() / 2}, size};
        const std::array plates{right, right.translated(-size.width() - text * 1.5, 0)};
        const auto plate = std::ranges::find_if(plates, isFree);
        if (plate == plates.end()) continue;
        taken.push_back(*plate);
        painter.fillRect(plate->toRect(), inkColour_);
        painter.setPen(textColour_);
        painter.drawText(*plate, Qt::AlignCenter, place.Name);
    }
}

QColor SituationMap::ColourOf(Side holder) const {
    if (holder == NO_SIDE) return neutralColour_;
    return holder == AXIS ? axisColour_ : alliedColour_;
}

}  // namespace varnholt
