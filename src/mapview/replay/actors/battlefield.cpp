/*
 * Picks targets for the actors of a replay and puts their shots and explosions into the scene. An
 * actor asks for a target or a spot and fires a projectile, whose landing callback comes back here
 * to show an explosion or a splash. The public lists of aircraft, ships and units are only read
 * here, so an actor can be targeted only once it has been entered in them. Effects hang from one
 * node under the root and vanish with it.
 */
#include "mapview/replay/actors/battlefield.h"

#include "mapview/replay/actors/aircraft.h"
#include "mapview/replay/actors/land_unit.h"
#include "mapview/replay/actors/warship.h"
#include "platform/scene/canvas.h"

namespace varnholt {
namespace {

// From the landing craft's places to the water's edge.
constexpr double SURF_WIDTH = 0.3;
constexpr double FORCE_RADIUS = 0.65;
constexpr double NUCLEAR_CLOUD_SCALE = 0.8;
// Faster than it was drawn for, so that it stands whole before the scene ends.
constexpr float NUCLEAR_CLOUD_SECONDS = 2;
// At its full size on a large screen, each of its pictures would take several frames to draw.
constexpr QSize NUCLEAR_CLOUD_PIXELS{480, 480};
constexpr double FLASH_SECONDS = 0.7;

class NuclearCloud : public Flipbook {
public:
    NuclearCloud() : Flipbook{"nuclear_cloud", NUCLEAR_CLOUD_SCALE} {
        SetSeconds(NUCLEAR_CLOUD_SECONDS);
        StayOnLastFrame();
    }

protected:
    // Asks for the picture at a fixed pixel size, however large the cloud appears, and lets the
    // transform stretch it.
    void Paint(Canvas& canvas, const Placement& place) override {
        const QTransform frame = QTransform::fromScale(Size().width(), Size().height()) * place.ToPixels;
        if (!Picture().isEmpty()) canvas.DrawImage(canvas.Pictures().Get({Picture(), NUCLEAR_CLOUD_PIXELS}), frame);
    }
};

// Whitens the whole picture, and fades.
class BlindingFlash : public Veil {
public:
    BlindingFlash() : Veil{{255, 250, 232}} {}

protected:
    void Advance(float seconds) override { SetOpacity(Opacity() - seconds / FLASH_SECONDS); }
};

}  // namespace

Battlefield::Battlefield(Node& parent, Waters waters, Random& dice, ReplayAudio& sound)
    : Dice{dice}, Sound{sound}, Root{parent.Add()}, TempFX{Root.Add()}, waters_{waters} {
    TempFX.SetOrder(EFFECT_LAYER);
    for (const Side side : SIDES) {
        // A bare node marks the spot, so that it can be held by the same kind of reference as an
        // actor.
        NukeTarget[side] = Root.Add();
        NukeTarget[side]->SetPosition(Scenery().Plan.ForcePosition[side]);
    }
}

// Sorts the enemies that fit the guidance into doomed and others. Unaimed weapons get an empty
// result.
Candidates Battlefield::TargetsOf(Guidance kind, Side launcher) const {
    Candidates candidates;
    if (kind == Guidance::Aircraft) {
        for (const auto& plane : Aircraft) {
            // Aircraft destroy themselves, so a reference may be empty. Those past the middle of
            // the view are no longer targets.
            if (!plane || plane->Record.Team == launcher || plane->Progress >= 0) continue;
            candidates.Add(*plane, plane->Record.Fate == FATE_LOSS);
        }
    } else if (kind == Guidance::LandUnits) {
        for (ActionDisplayUnit* unit : LandUnits) {
            if (unit->Team != launcher && unit->MissileTarget) candidates.Add(*unit, unit->Doomed);
        }
    } else if (kind != Guidance::Unaimed) {
        for (ActionDisplayShip* ship : Ships) {
            // Submarine guidance fits only submarines, and any other kind that gets this far fits
            // only surface ships.
            const bool fits = ship->ShType.Submarine == (kind == Guidance::Submarines);
            if (ship->Team != launcher && fits) candidates.Add(*ship, ship->Doomed);
        }
    }
    return candidates;
}

// With one doomed enemy and three others, the doomed one is always chosen; the dice decide only
// within one list.
NodeRef<> Battlefield::ChooseTarget(Guidance kind, Side launcher) {
    const Candidates candidates = TargetsOf(kind, launcher);
    const auto& list = candidates.Preferred.empty() ? candidates.Others : candidates.Preferred;
    return list.empty() ? NodeRef<>{} : Dice.Pick(list);
}

// On a coast, distance is measured inland from the Axis landing place: 0.2 is still water, 0.4 is
// land.
bool Battlefield::IsWater(QPointF position) const {
    if (waters_ != Waters::Coast) return waters_ == Waters::OpenSea;
    const GroundPlan& plan = Scenery().Plan;
    return QPointF::dotProduct(position - plan.Landing[AXIS], plan.Inland()) < SURF_WIDTH;
}

// The spread is a square, not a circle, so its corners lie about 0.92 from the centre.
QPointF Battlefield::SpotAmong(Side side) {
    return Scenery().Plan.ForcePosition[side] + Scatter(Dice, FORCE_RADIUS, FORCE_RADIUS);
}

// The order follows from the position. A caller that wants a fixed layer must set it on the
// returned flipbook.
Flipbook& Battlefield::Show(const QString& animation, QPointF position, double scale) {
    auto& flipbook = TempFX.Add<Flipbook>(animation, scale);
    StandAt(flipbook, position);
    return flipbook;
}

// A hit on a ship keeps its explosion although it happens over water; only a miss there becomes a
// splash.
void Battlefield::Strike(QPointF position, const Impact& impact) {
    Show(IsWater(position) && !impact.OnTarget ? "splash" : impact.Animation, position, impact.Scale);
}

void Battlefield::BlowUp(QPointF position, double scale) {
    Show("explosion", position, scale);
    auto& debris = TempFX.Add<Particles>(Debris(scale));
    debris.SetPosition(position);
    // Pieces live 0.8 seconds at most, so none is cut short.
    debris.DestroyAfter(1);
}

void Battlefield::Detonate(QPointF groundZero) {
    auto& cloud = TempFX.Add<NuclearCloud>();
    cloud.SetPosition(groundZero);
    cloud.SetOrder(SHADOW_LAYER);
    TempFX.Add<BlindingFlash>().SetOrder(WEATHER_LAYER);
}

void Battlefield::FlashMuzzle(QPointF muzzle, double bearing, double scale) {
    Sprite& flash = AddSprite(TempFX, Scenery().Picture("muzzle_flash"), scale);
    flash.SetPosition(muzzle);
    flash.SetRotation(bearing);
    flash.DestroyAfter(0.07f);
}

Projectile& Battlefield::FireTracer(const Trajectory& flight, double scale) {
    return TempFX.Add<Projectile>(flight, Scenery().Picture("tracer"), scale);
}

void Battlefield::FireShell(const Trajectory& flight, double scale, const Impact& impact) {
    Projectile& shell = FireTracer(flight, scale);
    // The shell lands long after this call has returned, so the impact is copied. Holding `this`
    // works because shells hang from the battlefield's own node and go with it.
    shell.OnLanding([this, impact](QPointF fall) { Strike(fall, impact); });
    // A new projectile already points along the start of its arc, so the blast follows the barrel
    // and not the straight line to the target.
    Show("gun_blast", flight.From, scale).SetRotation(shell.Rotation());
}

// Two tracers take 0.42 and 0.34 seconds. The last is slowest at 0.52, so the puff appears when
// the others have already arrived.
void Battlefield::FireFlak(QPointF gun, Side side, bool bursts) {
    const QPointF sky = gun + Facing(side, {0.55, 1.15}) + Scatter(Dice, 0.65, 0.35);
    FlashMuzzle(gun, BearingOf(sky - gun), 0.6);
    for (const double seconds : {0.42, 0.34}) FireTracer({gun, sky + Scatter(Dice, 0.04, 0.04), seconds}, 1.3);
    Projectile& last = FireTracer({gun, sky, 0.52}, 1.3);
    if (bursts) last.OnLanding([this](QPointF end) { Show("flak", end, 1).SetOrder(SHADOW_LAYER); });
}

}  // namespace varnholt
