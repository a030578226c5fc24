/*
 * Runs a particle effect: Advance ages and moves the living particles, removes the spent ones and
 * then emits as many as CountDue finds owing. Particles live in the node's axes when the style is
 * Carried and in the scene's otherwise; Emit, RemoveSpent and ToPixels must agree on this. Frame
 * turns a particle's state into a transform that Bounds and Paint both use, so the area announced
 * matches what is drawn.
 */
#include "platform/scene/particles.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/scene/canvas.h"
#include "platform/scene/scene.h"

namespace varnholt {
namespace {

// A particle's colour changes in this many steps over its life, so that few tinted pictures are needed.
constexpr double COLOUR_STEPS = 8;

QRgb BlendTint(QColor start, QColor end, double share) {
    // A share of 0.3 becomes round(2.4) / 8 = 0.25, so a channel going from 0 to 200 gives 50.
    const double step = std::round(share * COLOUR_STEPS) / COLOUR_STEPS;
    const auto blend = [step](double from, double to) { return qRound(std::lerp(from, to, step)); };
    return qRgb(blend(start.red(), end.red()), blend(start.green(), end.green()), blend(start.blue(), end.blue()));
}

}  // namespace

// Particles still in flight are kept; only the count of emissions starts over.
void Particles::Play() {
    elapsed_ = 0;
    emitted_ = 0;
    emitting_ = true;
}

void Particles::Advance(float seconds) {
    if (!IsPlaying()) return;
    for (Particle& particle : particles_) Move(particle, seconds);
    RemoveSpent();
    // Emitting comes last, so that newborn particles are first shown at their birthplace with age
    // 0.
    for (int due = CountDue(seconds); due > 0; --due) Emit();
    Touch();
}

int Particles::CountDue(float seconds) {
    if (!emitting_) return 0;
    elapsed_ += seconds;
    double running = elapsed_ - style_.Delay;
    if (running < 0) return 0;
    if (!style_.Loops && running >= style_.Duration) {
        // Cut to the duration, so that a long last step emits no more than the effect is owed.
        running = style_.Duration;
        emitting_ = false;
    }
    const int bursts = style_.Loops && style_.Duration > 0 ? 1 + qFloor(running / style_.Duration) : 1;
    // Counting the total since the start loses no fractions to short steps. Looping with Duration
    // 2, Burst 5 and Rate 10, a running time of 3 gives 2 * 5 + 30 = 40; with 35 already emitted,
    // 5 are due.
    const int total = bursts * style_.Burst + qFloor(running * style_.Rate);
    return total - std::exchange(emitted_, total);
}

double Particles::Draw(Spread spread) {
    // The random source belongs to the scene, so the node must already be in one.
    return std::lerp(spread.Least, spread.Most, std::uniform_real_distribution{}(OwningScene()->EffectChance()));
}

void Particles::Emit() {
    const QTransform space = style_.Carried ? QTransform{} : WorldTransform();
    const QPointF birth{Draw({-0.5, 0.5}) * style_.Area.width(), Draw({-0.5, 0.5}) * style_.Area.height()};
    const QTransform heading = QTransform{}.rotate(Draw(style_.Direction));
    const QPointF velocity = heading.map(QPointF{Draw(style_.Speed), 0});
    // Velocity is a direction, so the mapped origin is subtracted to drop the node's position: at
    // x = 100 with scale 2, a speed of 3 becomes 106 - 100 = 6. The least Life keeps Age / Life
    // from dividing by zero.
    particles_.push_back({.Position = space.map(birth),
                          .Velocity = space.map(velocity) - space.map(QPointF{}),
                          .Size = Draw(style_.Size) * ScaleY(space),
                          .Rotation = Draw(style_.Rotation),
                          .Spin = Draw(style_.Spin),
                          .Life = std::max(Draw(style_.Life), 0.001),
                          .Age = 0});
}

void Particles::Move(Particle& particle, float seconds) const {
    // The exponential makes drag independent of the step length: two half steps slow a particle as
    // much as one whole step.
    particle.Velocity = (particle.Velocity + style_.Gravity * seconds) * std::exp(-style_.Drag * seconds);
    particle.Position += particle.Velocity * seconds;
    particle.Rotation += particle.Spin * seconds;
    particle.Age += seconds;
}

void Particles::RemoveSpent() {
    const auto isSpent = [](const Particle& particle) { return particle.Age >= particle.Life; };
    for (const Particle& particle : particles_) {
        if (!onParticleEnd_ || !isSpent(particle)) continue;
        // Called while particles_ is being walked, so the handler must not cause particles to be
        // added or removed here.
        onParticleEnd_(style_.Carried ? WorldTransform().map(particle.Position) : particle.Position);
    }
    std::erase_if(particles_, isSpent);
}

const QTransform& Particles::ToPixels(const Placement& place) const {
    return style_.Carried ? place.ToPixels : place.SceneToPixels;
}

QTransform Particles::Frame(const Particle& particle) const {
    // Growth is the factor reached at the end of life: size 2 with Growth 3 is 4 at half its life.
    const double size = particle.Size * std::lerp(1.0, style_.Growth, particle.Age / particle.Life);
    const double course = style_.Aimed ? std::atan2(particle.Velocity.y(), particle.Velocity.x()) : 0;
    return QTransform::fromTranslate(particle.Position.x(), particle.Position.y())
        .rotate(particle.Rotation + qRadiansToDegrees(course))
        .scale(size * style_.Aspect, size);
}

QRectF Particles::Bounds(const Placement& place) const {
    QRectF area;
    for (const Particle& particle : particles_) area |= Frame(particle).mapRect(UNIT_SQUARE);
    return ToPixels(place).mapRect(area);
}

void Particles::Paint(Canvas& canvas, const Placement& place) {
    QPainter& painter = canvas.Painter();
    const double opacity = painter.opacity();
    if (style_.Glows) painter.setCompositionMode(QPainter::CompositionMode_Plus);
    for (const Particle& particle : particles_) {
        const double share = particle.Age / particle.Life;
        painter.setOpacity(opacity * std::lerp(style_.StartColour.alphaF(), style_.EndColour.alphaF(), share));
        const QRgb tint = BlendTint(style_.StartColour, style_.EndColour, share);
        // Gliding avoids the snap to whole pixels, which would make slow particles jerk.
        canvas.DrawPicture(style_.Picture, tint, Frame(particle) * ToPixels(place), true);
    }
    // Put back, or whatever is painted next would be added to the background as well.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace varnholt
