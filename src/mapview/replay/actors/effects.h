#pragma once

#include <functional>
#include <span>

#include "base/random.h"
#include "mapview/replay/scenery_art.h"
#include "platform/scene/line.h"
#include "platform/scene/particles.h"
#include "platform/scene/sprite.h"

// The small moving things of which the replay's fire and smoke are made.
namespace varnholt {

// Drawing orders. What stands on the ground or floats lies around 0, nearer things later.
constexpr int BACKDROP_LAYER = -9000;
constexpr int GROUND_MARK_LAYER = -3000;
constexpr int SHADOW_LAYER = 1500;
constexpr int EFFECT_LAYER = 3000;
constexpr int AIRCRAFT_LAYER = 6000;
constexpr int WEATHER_LAYER = 9000;

// Puts something on the ground or the water, in front of whatever is further up the screen.
void StandAt(Node& node, QPointF position);

// The Axis faces right and the Allies left.
constexpr int DirectionOf(Side side) {
    return side == AXIS ? 1 : -1;
}

// An anchor of a picture that faces right, for that side's facing.
constexpr QPointF Facing(Side side, QPointF anchor) {
    return {anchor.x() * DirectionOf(side), anchor.y()};
}

double LengthOf(QPointF vector);
// In degrees anticlockwise from the x axis.
double BearingOf(QPointF vector);
QPointF Towards(double bearing);
// A point of the rectangle that reaches so far around the origin.
QPointF Scatter(Random& dice, double x, double y);

// The roomiest of a few drawn places, so that actors seldom hide each other.
QPointF DrawApart(const std::function<QPointF()>& draw, std::span<const QPointF> taken);

Sprite& AddSprite(Node& parent, const Drawing& drawing, double scale = 1);

// Shows the frames of an animation. Unless it loops or is told to stay, it removes itself afterwards.
class Flipbook : public Sprite {
public:
    Flipbook(const QString& animation, double scale);

    void SetSeconds(float seconds) { seconds_ = seconds; }
    void StayOnLastFrame() { DestroyAfter(std::numeric_limits<float>::infinity()); }

protected:
    void Advance(float seconds) override;

private:
    const AnimationArt& art_;
    float seconds_;
    float age_ = 0;
};

// One colour over the whole picture.
class Veil : public Node {
public:
    explicit Veil(QColor colour) : colour_{colour} {}

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;

private:
    QColor colour_;
};

struct Rhythm {
    Spread First;  // Seconds until the first time, and between the later ones.
    Spread Gap;
    int Times = std::numeric_limits<int>::max();
};

// Does something again and again while it is active: a gun that fires, a rail that empties.
class Repeater : public Node {
public:
    Repeater(Random& dice, const Rhythm& rhythm, std::function<void()> action);

protected:
    void Advance(float seconds) override;

private:
    float Draw(Spread spread);

    Random& dice_;
    Rhythm rhythm_;
    std::function<void()> action_;
    float wait_;
};

struct Trajectory {
    QPointF From;
    QPointF To;
    double Seconds = 1;
    double Arc = 0;  // How far it rises above the straight line.
};

// A bullet, shell, bomb or rocket, which points along its flight. What it carries is left where it lands.
class Projectile : public Node {
public:
    Projectile(const Trajectory& flight, const Drawing& picture, double scale);

    void OnLanding(std::function<void(QPointF)> handler) { onLanding_ = std::move(handler); }

protected:
    void Advance(float seconds) override;

private:
    void MoveTo(double share);
    void Land();

    Trajectory flight_;
    Sprite& body_;
    std::function<void(QPointF)> onLanding_;
    double age_ = 0;
};

// The sweeping of a close-in weapon's turret.
class CIWSRotator : public Node {
public:
    CIWSRotator(Random& dice, double offset, double amplitude, double speed)
        : timer_{dice.Real(0, 5)}, offset_{offset}, amplitude_{amplitude}, speed_{speed} {}

protected:
    void Advance(float seconds) override;

private:
    double timer_;
    double offset_;
    double amplitude_;
    double speed_;
};

// Emitters, whose sizes are those of one puff.
ParticleStyle RisingSmoke(double size);
ParticleStyle TrailingSmoke(const QString& puff, double size, double perSecond);
ParticleStyle Dust(double size, double perSecond);
ParticleStyle Foam(double size, double bearing);
ParticleStyle Debris(double speed);

// The streak that a rocket or a torpedo leaves, of the stuff of that puff; unseen if there is none.
Trail& AddStreak(Node& parent, const QString& puff, double width, float seconds);

// Flames under a column of smoke.
Node& AddBlaze(Node& parent, QPointF position, double scale);

}  // namespace varnholt
