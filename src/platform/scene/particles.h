#pragma once

#include <QColor>
#include <functional>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/picture_cache.h"

namespace varnholt {

// Each particle draws its own value between the two ends.
struct Spread {
    double Least = 0;
    double Most = Least;
};

// Lengths and directions are in the emitter's own axes, so an effect turns and shrinks with whatever carries it.
struct ParticleStyle {
    QString Picture = PictureCache::SOFT_DOT;
    double Rate = 0;      // particles a second; the first leaves one interval after the start
    int Burst = 0;        // particles at the start
    double Duration = 1;  // seconds of emission
    bool Loops = false;
    double Delay = 0;
    QSizeF Area{0, 0};  // the rectangle around the emitter in which particles are born
    Spread Life{1};
    Spread Speed{0};
    Spread Direction{0, 360};
    Spread Size{0.1};    // the height at birth
    double Growth = 1;   // the size at death over the size at birth
    double Aspect = 1;   // width over height
    bool Aimed = false;  // the picture's x axis points along the flight, as a tracer's does
    Spread Rotation{0};
    Spread Spin{0};     // degrees a second
    QPointF Gravity{};  // an acceleration in the scene's axes
    double Drag = 0;    // the rate at which speed dies away, a second
    QColor StartColour = Qt::white;
    QColor EndColour = QColor{255, 255, 255, 0};
    bool Glows = false;    // adds its light to what lies behind
    bool Carried = false;  // particles move with the emitter instead of being left behind
};

// An emitter. It plays from the moment it is made unless it is stopped.
class Particles : public Node {
public:
    explicit Particles(ParticleStyle style) : style_{std::move(style)} {}

    const ParticleStyle& Style() const { return style_; }

    // Starts the emission over.
    void Play();
    // Ends the emission; the particles in the air live out their time.
    void Stop() { emitting_ = false; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    size_t Count() const { return particles_.size(); }

    // Called with the scene position of each particle that dies: where a bomb or a shell comes down.
    void OnParticleEnd(std::function<void(QPointF)> handler) { onParticleEnd_ = std::move(handler); }

protected:
    QRectF Bounds(const Placement& place) const override;
    void Paint(Canvas& canvas, const Placement& place) override;
    void Advance(float seconds) override;

private:
    struct Particle {
        QPointF Position;
        QPointF Velocity;
        double Size;
        double Rotation;
        double Spin;
        double Life;
        double Age;
    };

    int CountDue(float seconds);
    void Emit();
    void Move(Particle& particle, float seconds) const;
    void RemoveSpent();
    double Draw(Spread spread);
    const QTransform& ToPixels(const Placement& place) const;
    QTransform Frame(const Particle& particle) const;

    ParticleStyle style_;
    std::vector<Particle> particles_;
    std::function<void(QPointF)> onParticleEnd_;
    double elapsed_ = 0;
    int emitted_ = 0;
    bool emitting_ = true;
};

}  // namespace varnholt
