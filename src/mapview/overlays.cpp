/*
 * Gathers the legs of the orders that may be shown on the map, and draws three things over it:
 * order arrows that grow, range rings with a row of badges, and a pulsing highlight on one place.
 * The arrow and the highlight are driven by elapsed seconds, and `Grow` and `Pulse` return true
 * while there is more to animate. A ring needs `FitTo` before `PlaceBadges`, since the size of the
 * badges' box comes from the scale stored there.
 */
#include "mapview/overlays.h"

#include <cmath>
#include <numbers>

#include "base/numbers.h"
#include "mapview/map_look.h"
#include "platform/scene/canvas.h"

namespace varnholt {
namespace {

constexpr double LEGS_PER_SECOND = 2;
// A leg waits by starting below 0: the second in the queue goes from -1 to 1 at 3 a second, so it
// appears after 1/3 s, while the first is still growing until 1/2 s.
constexpr double LATER_LEG_HASTE = 1.5;
constexpr double HEAD_LENGTH = 0.4;  // Map units, or that share of an arrow shorter than one.
// Taken of the head's half width, so the shaft is 0.4 times as wide as the head.
constexpr double SHAFT_SHARE = 0.4;
// In interface units.
constexpr double HEAD_WIDTH = 22;
constexpr double SHORTEST_HEAD = 14;
constexpr double LONGEST_HEAD = 26;
constexpr double TARGET_GAP = 9;  // The point stops at the rim of the target's icon.
constexpr double ARROW_OPACITY = 0.92;

constexpr int RING_SEGMENTS = 192;
constexpr double BADGE_SIZE = 34;
constexpr double BADGE_DROP = 0.1;
// The spots round the ring where its badges may stand.
constexpr int BADGE_STEPS = 24;
// Indexed by the enum's value, as is `BADGES` below: the entries must keep the order of their
// enums.
constexpr EnumArray<RangeKind, QColor, 3> RING_COLOURS{MAP_ACCENT, QColor{120, 232, 214}, QColor{250, 248, 238}};
constexpr EnumArray<RangeIcon, const char*, 8> BADGES{"infantry", "tank",     "truck",      "horse",
                                                      "sea",      "airborne", "helicopter", "aircraft"};

constexpr double PULSE_RATE = 6;
constexpr double PULSE_LAG = 2;
// It rests at its brightest after a while, so that a player who sits thinking costs no battery.
constexpr int PULSES = 5;
// Ends where the sine peaks: 6t - 2 is then 10.5 pi, whose sine is 1, so the opacity stops at
// exactly 1 after about 5.8 s.
constexpr double PULSE_SECONDS = (std::numbers::pi * (2 * PULSES + 0.5) + PULSE_LAG) / PULSE_RATE;

// Only in a game with one player: a unit on that player's side whose nationality the player does
// not control.
bool IsAllysOrder(const GameLogic& game, const Order& order) {
    return game.start.PlayerCount == 1 && order.Unit->Team == game.start.PlayerTeam[0] &&
           !game.IsPlayerControlled(order.Unit->Nationality, 0);
}

bool IsShownToItsSide(const GameLogic& game, const Order& order) {
    return !IsAllysOrder(game, order) || IsGroundOrder(order.Type);
}

// A path of fewer than two places adds nothing. Legs that compare equal are kept once, so orders
// that share a stretch need not repeat it.
void AddLegs(const GameLogic& game, const Order& order, const std::vector<Location*>& path, std::set<OrderLeg>& legs) {
    for (int leg = 0; leg + 1 < Count(path); ++leg) {
        legs.insert({!IsAllysOrder(game, order), order.Unit->Team, path[leg]->LocationManagerIndex,
                     path[leg + 1]->LocationManagerIndex, leg});
    }
}

// The last point lies at 360 degrees and so closes the ring. With 192 chords the gap to the true
// circle is about 0.00013 of the radius, or 0.13 pixels at 1000.
std::vector<QLineF> Chords(double radius) {
    const auto point = [&](int i) { return QLineF::fromPolar(radius, 360.0 * i / RING_SEGMENTS).p2(); };
    std::vector<QLineF> chords;
    chords.reserve(RING_SEGMENTS);
    for (int i = 0; i < RING_SEGMENTS; ++i) chords.emplace_back(point(i), point(i + 1));
    return chords;
}

}  // namespace

std::set<OrderLeg> LegsOfSide(const GameLogic& game, Side side) {
    std::set<OrderLeg> legs;
    for (const Order& order : game.order) {
        if (order.Unit->Team == side && IsShownToItsSide(game, order)) AddLegs(game, order, order.Path, legs);
    }
    return legs;
}

std::set<OrderLeg> LegsInto(const GameLogic& game, const Location& target) {
    std::set<OrderLeg> legs;
    for (const Order& order : game.order) {
        // Compares addresses, so `target` must be the very object that the orders point to, not a
        // copy.
        if (order.Location != &target) continue;
        const bool humanSide = game.start.PlayerCount > 1 || order.Unit->Team == game.start.PlayerTeam[0];
        const bool routeKnown = humanSide && IsShownToItsSide(game, order);
        // Where the route is not to be shown, one straight leg from origin to target stands in for
        // it.
        AddLegs(game, order, routeKnown ? order.Path : std::vector{order.Origin, order.Location}, legs);
    }
    return legs;
}

OrderArrow::OrderArrow(QLineF course, QColor colour, int queue)
    : course_{course},
      colour_{colour},
      speed_{queue == 0 ? LEGS_PER_SECOND : LEGS_PER_SECOND * LATER_LEG_HASTE},
      progress_{static_cast<double>(-queue)} {
    SetOrder(LAYER_ARROWS);
    SetOpacity(ARROW_OPACITY);
}

bool OrderArrow::Grow(float seconds) {
    Change(progress_, std::min(progress_ + speed_ * seconds, 1.0));
    return progress_ < 1;
}

// In pixels, and empty until the arrow's turn comes or where the gap takes up the whole course.
// With a weight of 1, a full-grown course of 109 pixels leaves a length of 100; at 50 pixels to
// the map unit the head is 20 long, so the neck is at 80, the barb 11 and the shaft 4.4 to either
// side.
QPolygonF OrderArrow::Outline(const Placement& place) const {
    const QLineF course = place.ToPixels.map(course_);
    const double length = (course.length() - TARGET_GAP * weight_) * progress_;
    if (progress_ <= 0 || length <= 0) return {};
    const double fullHead =
        std::clamp(HEAD_LENGTH * ScaleX(place.ToPixels), SHORTEST_HEAD * weight_, LONGEST_HEAD * weight_);
    const double neck = length - std::min(fullHead, HEAD_LENGTH * length);
    const double barb = std::min(HEAD_WIDTH * weight_, length * 0.6) / 2;
    const double shaft = barb * SHAFT_SHARE;
    const QPolygonF eastward{
        {{0, shaft}, {neck, shaft}, {neck, barb}, {length, 0}, {neck, -barb}, {neck, -shaft}, {0, -shaft}}};
    // The points are turned first and then moved, as Qt applies the last call first. The angle is
    // negated because `QLineF` counts it counter-clockwise and `rotate` turns clockwise where y
    // points down.
    return QTransform::fromTranslate(course.x1(), course.y1()).rotate(-course.angle()).map(eastward);
}

QRectF OrderArrow::Bounds(const Placement& place) const {
    return Outline(place).boundingRect();
}

void OrderArrow::Paint(Canvas& canvas, const Placement& place) {
    QPainter& painter = canvas.Painter();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(MAP_INK);
    painter.setBrush(colour_);
    painter.drawPolygon(Outline(place));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

RangeCircleRenderer::RangeCircleRenderer(RangeKind kind, QPointF centre, float kilometres,
                                         const std::vector<RangeIcon>& icons)
    : ring_{Add<LineBundle>()}, badges_{Add()}, radius_{kilometres / Units2KM}, badgeCount_{Count(icons)} {
    SetPosition(centre);
    ring_.SetOrder(LAYER_RANGES);
    ring_.SetLines(Chords(radius_));
    ring_.SetStrands({{MAP_INK, 4.4}, {RING_COLOURS[kind], 2.4}});
    badges_.SetOrder(LAYER_BADGES);
    badges_.SetPosition(BadgesAt(0).center());
    for (int i = 0; i < Count(icons); ++i) {
        const QString picture = QString{"art/range/%1.svg"}.arg(BADGES[icons[i]]);
        // Centres the row on its node: three badges stand at -34, 0 and 34, two at -17 and 17.
        const double x = (i - (Count(icons) - 1) / 2.0) * BADGE_SIZE;
        badges_.Add<Sprite>(picture, QSizeF{BADGE_SIZE, BADGE_SIZE}).SetPosition({x, 0});
    }
}

void RangeCircleRenderer::FitTo(double pixelsPerUnit, double interfaceUnit) {
    ring_.SetWeight(interfaceUnit);
    // Map units to one interface unit: at 2 pixels to the interface unit and 50 to the map unit it
    // is 0.04, and a badge spans 1.36 map units.
    unitsPerInterfaceUnit_ = interfaceUnit / pixelsPerUnit;
    badges_.SetScale(unitsPerInterfaceUnit_);
}

// `turn` is the share of a full turn from the ring's top, clockwise.
QRectF RangeCircleRenderer::BadgesAt(double turn) const {
    const double angle = turn * 2 * std::numbers::pi;
    const QPointF centre = QPointF{std::sin(angle), std::cos(angle)} * (radius_ - BADGE_DROP);
    const QSizeF size = QSizeF{BADGE_SIZE * badgeCount_, BADGE_SIZE} * unitsPerInterfaceUnit_;
    return {centre - QPointF{size.width(), size.height()} / 2, size};
}

// They stay where they stand while that is clear, so that they do not hop to and fro as the view zooms.
void RangeCircleRenderer::PlaceBadges(const std::function<bool(const QRectF&)>& covers) {
    // `BadgesAt` is relative to the ring's centre, so the box is shifted by the ring's position
    // before the test. The turns tried are 0, 1/24, -1/24, 2/24 and so on to -12/24.
    const auto clear = [&](double turn) { return !covers(BadgesAt(turn).translated(Position())); };
    // The top, then each step round, clockwise first.
    for (int step = 0; !clear(badgesTurn_) && step <= BADGE_STEPS; ++step)
        badgesTurn_ = (step % 2 == 1 ? 1 : -1) * double((step + 1) / 2) / BADGE_STEPS;
    // With no clear spot anywhere, the badges go back to the top, covered or not.
    if (!clear(badgesTurn_)) badgesTurn_ = 0;
    badges_.SetPosition(BadgesAt(badgesTurn_).center());
}

LocationHighlight::LocationHighlight() : Sprite{"art/markers/highlight.svg"} {
    SetTint(MAP_ACCENT);
    SetOrder(LAYER_HIGHLIGHT);
    SetActive(false);
}

void LocationHighlight::SetLocation(const Location& location) {
    SetPosition(PositionOf(location));
    SetActive(true);
    // Starts unseen, as `Pulse` fades it in over the first half second.
    SetOpacity(0);
    seconds_ = 0;
}

bool LocationHighlight::Pulse(float seconds) {
    if (!IsActive()) return false;
    seconds_ = std::min(seconds_ + seconds, PULSE_SECONDS);
    // The first factor is the fade-in, the second swings between 0.2 and 1.
    SetOpacity(std::min(2 * seconds_, 1.0) * (0.6 + 0.4 * std::sin(PULSE_RATE * seconds_ - PULSE_LAG)));
    return seconds_ < PULSE_SECONDS;
}

}  // namespace varnholt
