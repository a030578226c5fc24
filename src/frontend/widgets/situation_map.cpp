/*
 * Turns a scenario or a saved mission into a Situation, a plain list of land places with a frame
 * around them, and paints it as a still picture. The public builders differ only in what they hand
 * to SituationOf. The painting goes in layers, ground, places and then names, and all of them use
 * the one transform from View, so that they line up. A changed property asks for a repaint.
 */
#include "frontend/widgets/situation_map.h"

#include <QFontMetricsF>
#include <QPainter>

#include "base/log.h"
#include "base/numbers.h"
#include "mapview/base_map.h"
#include "mapview/forces.h"
#include "platform/scene/scene.h"

namespace varnholt {
namespace {

constexpr double MIN_VIEW_UNITS = 7;
constexpr double VIEW_MARGIN = 1.32;

Situation SituationOf(const Scenario& scenario, bool historical) {
    const VictoryCondition& rules = scenario.Settings;
    Situation situation;
    QPolygonF land;
    QPolygonF contested;
    for (const Location& place : scenario.Locations) {
        if (place.Ocean) continue;
        // True if the place is in at least one of the lists. Without `historical` no rule is read,
        // which lets MissionSituation pass a scenario that has only places.
        const auto among = [&](const auto&... lists) { return historical && (Contains(lists, place.Name) || ...); };
        const bool neutral = historical && rules.Diplomacy.GetDiplomaticStatus(place.Nationality) == DIPLOMACY_NEUTRAL;
        // Where a side must take many places, the first few of its list stand for them all, as on the map.
        const bool objective = historical && IsSetApart(rules, place.Name);
        const QPointF position{place.Position.x, place.Position.y};
        situation.Places.push_back(
            {QString::fromStdString(place.Name), position, neutral ? NO_SIDE : place.Team, objective});
        land << position;
        if (among(rules.AxisMandatory, rules.AlliedMandatory, rules.AxisOptional, rules.AlliedOptional))
            contested << position;
    }
    // Where no rule names a place, the frame takes in all the land. With no places at all it is an
    // empty rectangle, which View widens to its least size.
    situation.Focus = (contested.isEmpty() ? land : contested).boundingRect();
    return situation;
}

}  // namespace

Scenario PreviewOf(std::string_view key, const Theatre& theatre) {
    try {
        return theatre.LoadScenario(key);
    } catch (const TheatreError& error) {
        // Only a TheatreError ends here as an empty scenario; other exceptions go on to the
        // caller.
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
    // Positions come from the campaign's file and holders from the save. A place that the save
    // doesn't name is left out. The loaded scenario lives until the loop ends, so its places can
    // be moved out of it.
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
    // A size that rounds to nothing is turned away here, because PaintGround divides by the scale
    // that comes from it.
    if (size().toSize().isEmpty()) return;
    const QTransform view = View();
    PaintGround(*painter, view);
    painter->setRenderHint(QPainter::Antialiasing);
    PaintPlaces(*painter, view);
    PaintNames(*painter, view);
}

QTransform SituationMap::View() const {
    const QRectF focus = situation_.Focus;
    // A focus of 10 by 4 units grows to 13.2 by 5.28, and its height is then raised to 7. The
    // floor also keeps the next line from dividing by zero when the focus is a single point.
    const QSizeF units = (focus.size() * VIEW_MARGIN).expandedTo({MIN_VIEW_UNITS, MIN_VIEW_UNITS});
    const double scale = std::min(width() / units.width(), height() / units.height());
    // The centre of the focus lands in the middle of the item. The vertical scale is negative
    // because the map's y grows upwards and the screen's downwards.
    return QTransform{scale, 0, 0, -scale, width() / 2, height() / 2}.translate(-focus.center().x(),
                                                                                -focus.center().y());
}

void SituationMap::PaintGround(QPainter& painter, const QTransform& view) const {
    Scene ground;
    ground.Root().Add<BaseMap>("maps/paper");
    ground.SetViewSize(size());
    // The second value is half the visible height in map units: 200 pixels at 10 pixels a unit
    // give 10. It must come from the same scale as the view, or the ground would slip from under
    // the places.
    ground.SetCamera(situation_.Focus.center(), height() / 2 / view.m11());
    ground.PrepareFrame();
    painter.save();
    ground.PaintFrame(painter);
    painter.restore();
}

void SituationMap::PaintPlaces(QPainter& painter, const QTransform& view) const {
    // All sizes follow from the font, which must be set in pixels: for one set in points Qt's
    // pixelSize() is -1.
    const double text = font_.pixelSize();
    // Dots grow with the map but stay in proportion to the text. With 20 pixel text they range
    // from 4 to 7.2, so a scale of 30 gives 4.8 and a scale of 50 stops at 7.2.
    const double radius = std::clamp(view.m11() * 0.16, text * 0.2, text * 0.36);
    // Two passes, so that the objectives' larger marks lie over the other dots.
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
    // Every objective's mark is reserved before the first name is placed, or a name could cover
    // the mark of an objective that comes later in the list.
    for (const auto& place : objectives)
        taken.emplace_back(view.map(place.Position) - QPointF{text, text} / 2, QSizeF{text, text});

    painter.setFont(font_);
    for (const auto& place : objectives) {
        const QPointF at = view.map(place.Position);
        const QSizeF size{QFontMetricsF{font_}.horizontalAdvance(place.Name) + text * 0.7, text * 1.35};
        const QRectF right{at + QPointF{text * 0.75, -size.height() / 2}, size};
        const QRectF below{at + QPointF{-size.width() / 2, text * 0.75}, size};
        // Tried in this order: right, left, below, above. Each shift is the plate's own size and
        // twice the gap of 0.75 text heights, which puts it as far from the mark on the other
        // side.
        const std::array plates{right, right.translated(-size.width() - text * 1.5, 0), below,
                                below.translated(0, -size.height() - text * 1.5)};
        const auto plate = std::ranges::find_if(plates, isFree);
        // With no side free the name is dropped and the mark stands alone. Earlier objectives
        // choose first, so the order of the places decides who keeps a name.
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
