#pragma once

#include <compare>
#include <functional>
#include <set>

#include "game/game_logic.h"
#include "mapview/line_bundle.h"
#include "platform/scene/sprite.h"

// What is drawn over the map for the moment: order arrows, range circles and the highlight.
namespace varnholt {

// One leg of an order. Units that go the same way share an arrow.
struct OrderLeg {
    bool Player;  // Not a computer-controlled ally's.
    Side Team;
    int From;  // Location indices.
    int To;
    int Queue;  // The number of legs before it.

    auto operator<=>(const OrderLeg&) const = default;
};

// What a side sees of its own plans. Of its computer-controlled allies' it sees only those for ground forces.
std::set<OrderLeg> LegsOfSide(const GameLogic& game, Side side);
// Every order aimed at a location. One whose route was never on the map points straight from its origin.
std::set<OrderLeg> LegsInto(const GameLogic& game, const Location& target);

// Grows from its origin to its target, after the legs before it.
class OrderArrow : public Node {
public:
    OrderArrow(QLineF course, QColor colour, int queue);

    // False once it is fully grown.
    bool Grow(float seconds);
    // Pixels to one interface unit, lessened when the map is seen from afar.
    void SetWeight(double weight) { Change(weight_, weight); }

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;

private:
    QPolygonF Outline(const Placement& place) const;

    QLineF course_;
    QColor colour_;
    double speed_;
    double progress_;  // Negative while it waits.
    double weight_ = 1;
};

enum class RangeKind { Land, Sea, Air };
enum class RangeIcon { Infantry, Tank, Truck, Horse, Sea, Airborne, Helicopter, Aircraft };

class RangeCircleRenderer : public Node {
public:
    RangeCircleRenderer(RangeKind kind, QPointF centre, float kilometres, const std::vector<RangeIcon>& icons);

    // Lines and icons keep their size on screen.
    void FitTo(double pixelsPerUnit, double interfaceUnit);
    // The badges stand on the ring at its top, or else at the first spot round it, either way in turn, where they lie
    // over none of the areas that `covers` tells of, in map units.
    void PlaceBadges(const std::function<bool(const QRectF&)>& covers);

private:
    QRectF BadgesAt(double turn) const;

    LineBundle& ring_;
    Node& badges_;
    double radius_;
    int badgeCount_;
    double unitsPerInterfaceUnit_ = 0;
    double badgesTurn_ = 0;  // From the top, clockwise.
};

class LocationHighlight : public Sprite {
public:
    LocationHighlight();

    void SetLocation(const Location& location);
    // False once it has come to rest.
    bool Pulse(float seconds);

private:
    double seconds_ = 0;
};

}  // namespace varnholt
