/*
 * Holds the moving parts and particle recipes from which the actors' effects are made, with the
 * small vector helpers they share. Flipbooks, repeaters and projectiles all advance by the seconds
 * of each frame, and they cope with long frames by clamping or catching up. Bearings are in
 * degrees, anticlockwise from the x axis, with y pointing up. The recipes only fill in a style,
 * which the caller may alter before it adds the particles.
 */
#include "mapview/replay/actors/effects.h"

#include <QtMath>

#include "base/numbers.h"
#include "platform/scene/canvas.h"
#include "platform/scene/scene.h"

namespace varnholt {
namespace {

constexpr double ORDERS_PER_UNIT = 200;
constexpr int PLACES_TRIED = 12;
constexpr QPointF WIND{0.1, 0.02};
// Long enough for the streak that a projectile has left to fade.
constexpr float AFTERGLOW_SECONDS = 1;

QColor White(double opacity) {
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}

}  // namespace

void StandAt(Node& node, QPointF position) {
    node.SetPosition(position);
    // What stands lower in the picture is drawn in front: y of 0.5 gives order -100 and y of -0.5
    // gives 100.
    node.SetOrder(RoundToInt(-position.y() * ORDERS_PER_UNIT));
}

double LengthOf(QPointF vector) {
    return std::hypot(vector.x(), vector.y());
}

// (0, 1) gives 90, and a zero vector gives 0.
double BearingOf(QPointF vector) {
    return qRadiansToDegrees(std::atan2(vector.y(), vector.x()));
}

QPointF Towards(double bearing) {
    return {std::cos(qDegreesToRadians(bearing)), std::sin(qDegreesToRadians(bearing))};
}

QPointF Scatter(Random& dice, double x, double y) {
    // Braces fix the order of the two rolls, x before y. In a plain function call the compiler
    // could choose, and the same seed might give other places.
    return QPointF{dice.Real(-1, 1) * x, dice.Real(-1, 1) * y};
}

// Draws twelve places and keeps the one whose nearest neighbour is farthest away, without
// promising any least distance. Squares are enough for comparing. If nothing is taken yet, all
// places tie and the first one drawn wins.
QPointF DrawApart(const std::function<QPointF()>& draw, std::span<const QPointF> taken) {
    const auto room = [taken](QPointF place) {
        double least = std::numeric_limits<double>::max();
        for (const QPointF other : taken) least = std::min(least, QPointF::dotProduct(other - place, other - place));
        return least;
    };
    std::array<QPointF, PLACES_TRIED> places;
    std::ranges::generate(places, draw);
    return std::ranges::max(places, {}, room);
}

Sprite& AddSprite(Node& parent, const Drawing& drawing, double scale) {
    return parent.Add<Sprite>(drawing.File, drawing.Size * scale);
}

Flipbook::Flipbook(const QString& animation, double scale)
    : art_{Scenery().Animation(animation)}, seconds_{art_.Seconds} {
    SetSize(art_.Size * scale);
    if (!art_.Loops) DestroyAfter(seconds_);
    // Sets the first picture at once, so that the flipbook is not blank before its first frame.
    Flipbook::Advance(0);
}

void Flipbook::Advance(float seconds) {
    age_ += seconds;
    const int frames = Count(art_.Frames);
    // Without pictures, the remainder below would divide by zero.
    if (frames == 0) return;
    // With 8 pictures over 1 second, an age of 1.5 gives 12: a loop shows picture 4, while the
    // others stay on the last, 7.
    const int frame = Truncate(age_ / seconds_ * static_cast<float>(frames));
    SetPicture(art_.Frames[art_.Loops ? frame % frames : std::min(frame, frames - 1)]);
}

QRectF Veil::Bounds(const Placement& /*place*/) const {
    return {{}, OwningScene()->ViewSize()};
}

void Veil::Paint(Canvas& canvas, const Placement& place) {
    canvas.Painter().fillRect(Bounds(place), colour_);
}

Repeater::Repeater(Random& dice, const Rhythm& rhythm, std::function<void()> action)
    : dice_{dice}, rhythm_{rhythm}, action_{std::move(action)}, wait_{Draw(rhythm.First)} {}

float Repeater::Draw(Spread spread) {
    return dice_.Real(static_cast<float>(spread.Least), static_cast<float>(spread.Most));
}

// The time left over carries into the next gap, so a long frame loses no action. With a wait of
// 0.02, gaps of 0.05 and a frame of 0.1, the action runs twice and 0.02 remains.
void Repeater::Advance(float seconds) {
    for (wait_ -= seconds; wait_ <= 0 && rhythm_.Times > 0; wait_ += Draw(rhythm_.Gap)) {
        --rhythm_.Times;
        action_();
    }
}

Projectile::Projectile(const Trajectory& flight, const Drawing& picture, double scale)
    : flight_{flight}, body_{AddSprite(*this, picture, scale)} {
    // Gives place and rotation before the first frame; `FireShell` reads the rotation straight
    // away.
    MoveTo(0);
}

void Projectile::Advance(float seconds) {
    // A hidden body means that it has landed and lingers only for its streak.
    if (!body_.IsActive()) return;
    age_ += seconds;
    if (age_ < flight_.Seconds) return MoveTo(age_ / flight_.Seconds);
    // A long frame would overshoot, so the flight ends exactly on its target. A flight of zero
    // seconds also comes straight here, without dividing by it.
    MoveTo(1);
    Land();
}

// The lift is a parabola that peaks at `Arc` halfway: with an arc of 0.5 it is 0.375 after a
// quarter of the way and 0.5 at the middle. The rotation follows the slope of that same curve, so
// the nose tips over as it falls.
void Projectile::MoveTo(double share) {
    const QPointF chord = flight_.To - flight_.From;
    const QPointF lift{0, 4 * flight_.Arc};
    SetPosition(flight_.From + chord * share + lift * share * (1 - share));
    SetRotation(BearingOf(chord + lift * (1 - 2 * share)));
}

// The body is hidden before the callback runs, and that keeps `Advance` from landing it twice.
void Projectile::Land() {
    body_.SetActive(false);
    DestroyAfter(AFTERGLOW_SECONDS);
    if (onLanding_) onLanding_(flight_.To);
}

// Swings by the amplitude to either side of the offset. The speed is in radians a second, so a
// full swing takes 2π divided by it.
void CIWSRotator::Advance(float seconds) {
    timer_ += seconds;
    SetRotation(offset_ + amplitude_ * std::cos(timer_ * speed_));
}

ParticleStyle RisingSmoke(double size) {
    return {.Picture = Scenery().Picture("smoke_dark").File,
            .Rate = 7,
            .Loops = true,
            .Life{1.3, 1.9},
            .Speed{1.6 * size, 2.4 * size},
            .Direction{78, 100},
            .Size{0.8 * size, 1.1 * size},
            .Growth = 2.6,
            .Gravity = WIND,
            .StartColour = White(0.85)};
}

ParticleStyle TrailingSmoke(const QString& puff, double size, double perSecond) {
    return {.Picture = Scenery().Picture(puff).File,
            .Rate = perSecond,
            .Loops = true,
            .Life{0.5, 0.9},
            .Speed{0, 0.4 * size},
            .Size{0.8 * size, 1.2 * size},
            .Growth = 2.2,
            .Gravity = WIND,
            .StartColour = White(0.8)};
}

ParticleStyle Dust(double size, double perSecond) {
    return {.Picture = Scenery().Picture("dust").File,
            .Rate = perSecond,
            .Loops = true,
            .Life{0.7, 1.2},
            .Speed{0.3 * size, size},
            .Size{0.8 * size, 1.2 * size},
            .Growth = 2.2,
            .Gravity = WIND,
            .StartColour = White(0.8)};
}

ParticleStyle Foam(double size, double bearing) {
    return {.Picture = Scenery().Picture("spray").File,
            .Rate = 6,
            .Loops = true,
            .Life{1.0, 1.5},
            .Speed{0.22, 0.3},
            .Direction{bearing - 5, bearing + 5},
            .Size{0.8 * size, 1.2 * size},
            .Growth = 1.7,
            .Aspect = 3,
            .StartColour = White(0.7)};
}

// Speed and gravity grow together, so a larger blast throws wreckage farther but not for longer:
// the fastest piece, thrown straight up, tops out after 0.4 seconds at any speed.
ParticleStyle Debris(double speed) {
    return {.Picture = Scenery().Picture("debris").File,
            .Burst = 9,
            .Life{0.4, 0.8},
            .Speed{0.4 * speed, speed},
            .Direction{20, 160},
            .Size{0.015, 0.035},
            .Spin{-400, 400},
            .Gravity{0, -2.5 * speed},
            .EndColour = White(0.6)};
}

// Without a puff the streak is still made but left inactive, so the caller always gets a valid
// reference.
Trail& AddStreak(Node& parent, const QString& puff, double width, float seconds) {
    const QColor colour = puff == "smoke_dark" ? QColor{70, 68, 64, 150} : QColor{245, 243, 235, 170};
    Trail& streak = parent.Add<Trail>(Stroke{colour, width}, seconds);
    streak.SetActive(!puff.isEmpty());
    return streak;
}

// Fire and smoke share the returned node, so destroying it removes both.
Node& AddBlaze(Node& parent, QPointF position, double scale) {
    Node& blaze = parent.Add();
    blaze.SetPosition(position);
    blaze.Add<Flipbook>("fire", scale).SetOrder(1);
    auto& smoke = blaze.Add<Particles>(RisingSmoke(0.14 * scale));
    smoke.SetPosition({0, 0.07 * scale});
    smoke.SetOrder(SHADOW_LAYER);
    return blaze;
}

}  // namespace varnholt
