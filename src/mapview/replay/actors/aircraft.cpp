/*
 * Builds one squadron as a small tree of nodes and carries out what a replay asks of it in flight,
 * in attack and in its end. An airframe inside the tilted node holds the picture, rotors and
 * contrail, while the shadow is a smaller copy set down on the ground below. Targets, dice and
 * effects come from the shared battlefield, and whatever must outlast the aircraft is hung there
 * rather than on the aircraft. Actions that happen once swap a flag as they begin, so repeated
 * calls do nothing more.
 */
#include "mapview/replay/actors/aircraft.h"

namespace varnholt {
namespace {

constexpr double MAX_CRUISE = 550;
constexpr float CANNON_CALIBRE = 20;
// Twenty rounds with 19 gaps between them, so a burst lasts from about 0.86 to 1.33 seconds.
constexpr Rhythm GUN_BURST{{0}, {0.045, 0.07}, 20};
constexpr double ROTOR_DEGREES_PER_SECOND = 1150;
// Bombs stay this close to the line between the two armies, wherever the aircraft passes.
constexpr double BOMBING_LANE = 0.5;

class SpinningDisc : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void Advance(float seconds) override { SetRotation(Rotation() + ROTOR_DEGREES_PER_SECOND * seconds); }
};

// At 7 a second for 2.5 seconds, about 17 parachutes come out. The size is in the parent's units.
ParticleStyle Parachutes(double size) {
    return {.Picture = Scenery().Picture("parachute").File,
            .Rate = 7,
            .Duration = 2.5,
            .Life{3.5},
            .Speed{0, 0.35},
            .Size{size * 0.9, size},
            .Rotation{-9, 9},
            .Spin{-5, 5},
            .Gravity{0.03, -0.8},
            .Drag = 2,
            .EndColour = Qt::white};
}

// Ordinary dust of this size would leave at 0.12 to 0.4; the rotor wash drives it out at 0.6 to
// 1.2 instead.
ParticleStyle Downwash() {
    ParticleStyle style = Dust(0.4, 22);
    style.Speed = {0.6, 1.2};
    style.Drag = 1.2;
    style.Aspect = 1.6;
    return style;
}

}  // namespace

ActionDisplayAircraft::ActionDisplayAircraft(Battlefield& field, const ActionDisplaySquadron& record, double scale)
    : Record{record},
      Scene{SceneOf(record)},
      Direction{DirectionOf(record.Team)},
      RandomSeed{field.Dice.Int(0, 100)},
      field_{field},
      art_{Art().Aircraft(record.Type->DictionaryIndex)},
      airframe_{Add()},
      shadow_{Add<Sprite>(art_.Picture(record.Team, record.Base), art_.Size / 2)} {
    SetOrder(AIRCRAFT_LAYER);
    SetRotation(FLIGHT_ANGLE);
    SetScale(scale);
    // Upright art undoes the flight angle: -30 on the aircraft and +30 here leave the picture
    // level, though the course still slants.
    airframe_.SetRotation(art_.Upright ? -FLIGHT_ANGLE : 0);
    airframe_.Add<Sprite>(art_.Picture(record.Team, record.Base), art_.Size).SetGliding(true);
    for (const RotorArt& rotor : art_.Rotors) AddRotor(rotor);
    if (Scene == ReplayScene::AirCombat) AddContrail();

    shadow_.SetRotation(airframe_.Rotation());
    shadow_.SetTint(QColor::fromRgbF(0, 0, 0, 0.25f));
    // Orders count from the parent's, so subtracting the aircraft's layer puts the shadow on its
    // own layer, beneath the aircraft.
    shadow_.SetOrder(SHADOW_LAYER - AIRCRAFT_LAYER);
    // A squadron without orders carries its usual load, as on a ferry flight.
    if (const Loadout* loadout = record.Type->GetLoadout(record.orderCode.value_or(ORDER_REBASE))) {
        MunitionEffects.Load(*this, field, record.Team, *loadout);
    }
}

// The squash sits on the hub and the spin on the disc inside it. On a single node the flattened
// shape itself would turn round.
void ActionDisplayAircraft::AddRotor(const RotorArt& rotor) {
    Node& hub = airframe_.Add();
    hub.SetPosition(Facing(Record.Team, rotor.Hub));
    hub.SetScale(1, rotor.Squash);
    hub.Add<SpinningDisc>(rotor.File, QSizeF{rotor.Diameter, rotor.Diameter});
}

void ActionDisplayAircraft::AddContrail() {
    if (art_.Power != Engine::Jet) return;
    auto& contrail = airframe_.Add<Trail>(Stroke{QColor{255, 255, 255, 110}, 0.04}, 0.7f);
    contrail.SetPosition(Facing(Record.Team, art_.Exhaust));
    contrail.SetOrder(-1);
}

// A type with speed 400 cruises at 350; from 800 upwards all types cruise at 550.
double ActionDisplayAircraft::Cruise() const {
    return std::min(150.0 + Record.Type->Speed / 2, MAX_CRUISE);
}

BattleClip ActionDisplayAircraft::EngineSound() const {
    if (art_.Power == Engine::Jet) return "engine_jet";
    return art_.Power == Engine::Rotor ? "engine_rotor" : "engine_piston";
}

BattleClip ActionDisplayAircraft::StrafeSound() const {
    return Record.Type->MaxWeaponCalibre >= CANNON_CALIBRE ? "strafe_cannon" : "strafe_machine_guns";
}

// The shadow is a child, so it follows the aircraft's every move and must be put back after each
// change of place or altitude. A world position leaves out the parent's tilt and scale: at
// altitude 1.2 it lies exactly 1.2 units lower.
void ActionDisplayAircraft::PlaceShadow() {
    shadow_.SetWorldPosition(GroundBelow());
}

// The fire and its smoke are children, and so take the aircraft's size.
void ActionDisplayAircraft::Die() {
    // The burst goes to the battlefield and not to the aircraft, so it has to be given the scale
    // by hand. Its order is set after `Show`, which has chosen one by position.
    if (std::exchange(Dead, true)) return;
    field_.Show("air_burst", Position(), 1.6 * Scale().x()).SetOrder(AIRCRAFT_LAYER);
    auto& flames = Add<Flipbook>("fire", 3.2);
    // The fire is drawn upright. A quarter turn, its sign taken from the direction of flight,
    // makes it stream backwards on either side.
    flames.SetRotation(90 * Direction);
    smoke_ = Add<Particles>(TrailingSmoke("smoke_dark", 0.36, 40));
    smoke_->SetPosition(Facing(Record.Team, {-0.3, 0}));
    smoke_->SetOrder(-1);
}

// The smoke exists only if `Die` came first. It moves to the battlefield's effects before the
// aircraft is destroyed, because children go with their parent, and it is stopped so that no new
// puffs appear.
bool ActionDisplayAircraft::Explode() {
    if (field_.IsWater(Position())) field_.Show("splash", Position(), 1.3);
    field_.BlowUp(Position(), 1.2);
    if (smoke_) {
        smoke_->Reparent(field_.TempFX);
        smoke_->Stop();
    }
    Destroy();
    return true;
}

// Against ships this is a random enemy merchant, or a point 2.5 units ahead on the ground if there
// are none. Otherwise it lies near the enemy force, and each call rolls the dice anew.
QPointF ActionDisplayAircraft::AimPoint(bool targetShips) {
    const Side enemy = OtherTeam(Record.Team);
    const GroundPlan& plan = Scenery().Plan;
    if (targetShips) {
        const auto& merchants = field_.Merchants[enemy];
        return merchants.empty() ? GroundBelow() + Forward() * 2.5 : field_.Dice.Pick(merchants);
    }
    // How far inland of the enemy force the aircraft passes. At 0.8 the aim is held to 0.5, and
    // the dice then shift it by up to 0.35 along the combat axis.
    const double aside = QPointF::dotProduct(GroundBelow() - plan.ForcePosition[enemy], plan.Inland());
    return plan.ForcePosition[enemy] + plan.Inland() * std::clamp(aside, -BOMBING_LANE, BOMBING_LANE) +
           plan.CombatAxis * field_.Dice.Real(-0.35f, 0.35f);
}

// Releases what has not been fired yet, apart from air-to-air missiles, which `FireAAMissiles`
// handles. True if at least one munition left in this call.
bool ActionDisplayAircraft::DropMunitions(bool targetShips) {
    bool launched = false;
    for (ActionDisplayMunition* munition : MunitionEffects) {
        const Guidance guidance = munition->GuidanceType;
        if (guidance == Guidance::Aircraft) continue;
        if (guidance == Guidance::SurfaceShips || targetShips) {
            munition->Aim(Guidance::SurfaceShips);
        } else if (guidance == Guidance::LandUnits) {
            munition->Aim(guidance);
        }
        if (munition->Fired) continue;
        munition->AimPoint = AimPoint(targetShips);
        // Velocity is negative for the Allies, but the munition wants a plain speed.
        munition->LauncherSpeed = std::abs(Velocity(Cruise()));
        // `|=` calls `Fire` even when an earlier munition has gone; `||` would stop after the
        // first success.
        launched |= munition->Fire();
    }
    return launched;
}

void ActionDisplayAircraft::FireAAMissiles(double scaleFactor) {
    MunitionEffects.FireAtTargets(Guidance::Aircraft, scaleFactor);
}

bool ActionDisplayAircraft::DropNuclearBomb() {
    if (!std::exchange(bombsLoaded_, false)) return false;
    const Trajectory fall{Position(), Scenery().Plan.ForcePosition[OtherTeam(Record.Team)], 0.3};
    auto& bomb = field_.TempFX.Add<Projectile>(fall, Scenery().Picture("heavy_bomb"), 1.5);
    // The bomb may land after the aircraft has been destroyed, so the callback holds the
    // battlefield and not `this`.
    bomb.OnLanding([&field = field_](QPointF groundZero) { field.Detonate(groundZero); });
    return true;
}

bool ActionDisplayAircraft::StartDust() {
    if (std::exchange(dustStarted_, true)) return false;
    auto& dust = shadow_.Add<Particles>(Downwash());
    dust.SetPosition({0, -0.15});
    return true;
}

// The repeater is a child of the aircraft and goes with it, so its callback can hold `this`.
bool ActionDisplayAircraft::Strafe() {
    if (Record.Type->Armament <= 0 || !std::exchange(gunsLoaded_, false)) return false;
    Add<Repeater>(field_.Dice, GUN_BURST, [this] { FireRound(); });
    return true;
}

// A strike aircraft walks its fire along the ground ahead; a fighter shoots straight on.
void ActionDisplayAircraft::FireRound() {
    // A dying aircraft is still in the scene and its repeater still runs, so the rest of the burst
    // is silenced here.
    if (Dead) return;
    const double scale = Scale().x();
    // Going through the airframe takes in tilt, upright correction and scale, so that rounds start
    // at the nose as drawn.
    const QPointF nose = airframe_.WorldTransform().map(Facing(Record.Team, art_.Nose));
    const bool atGround = Record.Role == ROLE_STRIKE;
    const QPointF aim = atGround ? GroundBelow() + Forward() * 1.6 : nose + Forward() * 5 * scale;
    Projectile& round = field_.FireTracer({nose, aim + Scatter(field_.Dice, 0.1, 0.1), 0.3}, 3 * scale);
    if (atGround) round.OnLanding([&field = field_](QPointF fall) { field.Strike(fall, {"shell_burst", 0.45}); });

    Sprite& flash = AddSprite(airframe_, Scenery().Picture("muzzle_flash"), 2.2);
    flash.SetPosition(Facing(Record.Team, art_.Nose));
    flash.SetFlipped(Direction < 0);
    flash.DestroyAfter(0.04f);
}

// Children shrink with the aircraft, so the size is divided by its scale: at scale 0.5 it is 0.72,
// which shows as 0.36.
void ActionDisplayAircraft::DropParatroopers() {
    if (!std::exchange(paratroopersLoaded_, false)) return;
    auto& jumpers = Add<Particles>(Parachutes(0.36 / Scale().x()));
    jumpers.SetPosition(Facing(Record.Team, {-0.3, -0.2}));
    jumpers.SetOrder(-1);
}

}  // namespace varnholt
