/*
 * Carries munitions from their launcher to their impact. An Armoury creates them as children of
 * the launcher and later lets those of one guidance choose targets and fire. Unguided stores then
 * release projectiles one by one, whose end is fixed at release, while a guided missile leaves its
 * launcher and steers anew in each Advance until it explodes. Fired lets each munition launch
 * once, but aiming goes on afterwards, so a missile in flight can change its target.
 */
#include "mapview/replay/actors/munitions.h"

#include <cmath>

namespace varnholt {
namespace {

// Compared with a squared length, which saves the root: a missile hits within about 0.245 of its
// target.
constexpr double HIT_DISTANCE_SQUARED = 0.06;
// To either side of the launch angle.
constexpr float LAUNCH_SCATTER_DEGREES = 25;
constexpr double SURFACE_LAUNCH_MANEUVERABILITY = 240;
// Drawn a little larger than life, or they could not be followed.
constexpr double ROUND_SCALE = 1.25;
// A bomb that is released far out must still land within the scene.
constexpr double SHORTEST_FALL = 0.6;
constexpr double LONGEST_FALL = 1.4;
constexpr double BOMB_ARC = 0.3;
constexpr double STICK_SPACING = 0.11;
constexpr double HULL_REACH = 0.2;

}  // namespace

// The division drops any remainder: six weapons on four rails give one round a rail, four in all.
// Thirty on two rails are cut from 15 to 10 each. With no weapons there are no rails, and the
// check avoids a division by zero.
void ActionDisplayMunition::Initialise(int weaponCount) {
    RailCount = std::min(art_.Rails, weaponCount);
    WeaponsPerRail = RailCount > 0 ? std::min(weaponCount / RailCount, MAX_WEAPONS_PER_RAIL) : 0;
    FireInterval = 1 / art_.PerSecond;
    if (art_.Moves == Motion::Flies && !art_.Trail.isEmpty()) LaunchClip = ROCKET_SOUNDS;
}

bool ActionDisplayMunition::Fire() {
    if (std::exchange(Fired, true)) return false;
    // The aim point is taken once, at launch, so later rounds of the store do not follow a moving
    // target. Without a target, the point set beforehand stands.
    if (Target) AimPoint = Target->WorldPosition();
    for (int rail = 0; rail < RailCount; ++rail) {
        const Rhythm rhythm{{0, FireInterval}, {FireInterval}, WeaponsPerRail};
        Add<Repeater>(field_.Dice, rhythm, [this] { ReleaseRound(); });
    }
    if (art_.Moves == Motion::Falls) field_.Sound.PlayFXAudio("bomb_release");
    return true;
}

void ActionDisplayMunition::Aim(Guidance kind) {
    if (const NodeRef<> chosen = field_.ChooseTarget(kind, team_)) Target = chosen;
}

bool ActionDisplayMunition::FireAtTarget() {
    // Aiming comes before the check for an earlier launch, which is how a missile in flight gets a
    // new target although the call returns false.
    Aim(GuidanceType);
    return Target && Fire();
}

// The rounds walk across the aim point in the order of their release.
Trajectory ActionDisplayMunition::NextTrajectory() {
    // Centres the stick on the aim point. With two rails of three rounds, the offsets run from
    // -0.1375 to 0.1375 in steps of 0.055. The counter moves on here, so this must be called once
    // for each round.
    const double along = (released_++ - (RailCount * WeaponsPerRail - 1) / 2.0) * STICK_SPACING / RailCount;
    const QPointF from = WorldPosition();
    const QPointF to = AimPoint + Towards(WorldRotation()) * along + Scatter(field_.Dice, 0.22, 0.16);
    const double distance = LengthOf(to - from);
    if (art_.Moves != Motion::Falls) return {from, to, distance / art_.Speed};
    // A bomb's fall lasts as long as the launcher's speed needs for the distance, within limits: a
    // distance of 2 at speed 1 would take 2 seconds and is cut to 1.4.
    return {from, to, std::clamp(distance / LauncherSpeed, SHORTEST_FALL, LONGEST_FALL), BOMB_ARC};
}

void ActionDisplayMunition::ReleaseRound() {
    const Trajectory flight = NextTrajectory();
    auto& round = field_.TempFX.Add<Projectile>(flight, art_.Picture, ROUND_SCALE);
    AddStreak(round, art_.Trail, 0.013, 0.3f);
    // Whether the round hits is settled at release, from where it will fall, and not from where
    // the target is by then.
    const bool hits = Target && LengthOf(flight.To - AimPoint) < HULL_REACH;
    // Captures no pointer to this munition, which may be destroyed while its rounds are still
    // falling.
    round.OnLanding([&field = field_, &art = art_, hits](QPointF fall) {
        field.Strike(fall, {art.Impact, art.ImpactScale, hits});
        if (art.Moves != Motion::Falls) return;
        field.Sound.PlayFXAudio(art.Impact == "napalm" ? "napalm" : field.Dice.Pick(BOMB_SOUNDS));
    });
}

// Body and trail are separate nodes, so that the body can vanish on impact while the streak fades.
// The missile stays inactive on its launcher until Fire.
ActionDisplayMissile::ActionDisplayMissile(Battlefield& field, const MunitionArt& art, Side team)
    : ActionDisplayMunition{field, art, team},
      Speed{art.Speed},
      body_{Add()},
      trail_{AddStreak(*this, art.Trail, 0.028, 0.9f)} {
    body_.SetOrder(1);
    AddSprite(body_, art.Picture, ROUND_SCALE);
    const QPointF nozzle{-art.Picture.Size.width() * ROUND_SCALE / 2, 0};
    if (!art.Trail.isEmpty()) AddSprite(body_, Scenery().Picture("exhaust"), 1.4).SetPosition(nozzle);
    SetActive(false);
}

// A store of guided missiles is shown as one, whatever its quantity. The speed varies by a tenth
// either way, so that missiles fired together draw apart.
void ActionDisplayMissile::Initialise(int /*weaponCount*/) {
    Speed *= field_.Dice.Real(0.9f, 1.1f);
}

bool ActionDisplayMissile::Fire() {
    if (std::exchange(Fired, true)) return false;
    // From here on the missile no longer moves with its launcher, nor keeps the launcher's scale.
    Reparent(field_.TempFX);
    SetScale(1);
    SetOrder(SHADOW_LAYER);
    const double scatter = field_.Dice.Real(-LAUNCH_SCATTER_DEGREES, LAUNCH_SCATTER_DEGREES);
    // Both sides climb: on a level launcher, an angle of 45 gives the Axis 20 to 70 degrees and
    // the Allies 110 to 160.
    SetRotation(Rotation() + FireAngle * DirectionOf(team_) + scatter);
    SetActive(true);
    field_.Sound.PlaySalvo(MISSILE_SOUNDS, 1);
    return true;
}

// Must follow Fire, which sets the scale back to 1. The factor must be above zero; 2 halves size,
// speed and trail time.
void ActionDisplayMissile::Shrink(double scaleFactor) {
    Speed /= scaleFactor;
    trail_.SetTime(trail_.Time() / static_cast<float>(scaleFactor));
    SetScale(Scale().x() / scaleFactor);
}

void ActionDisplayMissile::Advance(float seconds) {
    if (Exploded) return;
    fuse_ -= seconds;
    if (!Target) return Explode(false);
    const QPointF toTarget = Target->WorldPosition() - Position();
    // Brings the difference into -180 to 180, so that the missile turns the shorter way: from 170
    // to a bearing of -170 it turns by 20, not by -340.
    const double offCourse = std::remainder(BearingOf(toTarget) - Rotation(), 360);
    const double fullTurn = Maneuverability * seconds;
    Translate({Speed * seconds, 0});
    SetRotation(Rotation() + std::clamp(offCourse, -fullTurn, fullTurn));

    const bool reached = QPointF::dotProduct(toTarget, toTarget) < HIT_DISTANCE_SQUARED;
    // A target more than 90 degrees off the nose lies behind. Before the fuse runs out this is no
    // miss, since a missile may be launched facing away.
    const bool passed = std::abs(offCourse) > 90 && fuse_ < 0;
    if (reached || passed) Explode(reached);
}

// The node itself stays in the scene, and Exploded keeps Advance from moving it again. A nuclear
// missile detonates whether or not it reached its target.
void ActionDisplayMissile::Explode(bool onTarget) {
    Exploded = true;
    body_.SetActive(false);
    trail_.SetEmitting(false);
    if (Nuclear) {
        field_.Detonate(Position());
        field_.Sound.PlayFXAudio(NUCLEAR_SOUND, 0, true);
        return;
    }
    field_.Show(onTarget ? art_.Impact : "air_burst", Position(), art_.ImpactScale * (onTarget ? 1 : 0.5));
    if (onTarget) field_.Sound.PlaySalvo(BOMB_SOUNDS, 1);
}

ActionDisplayMunition& Armoury::Load(Node& launcher, Battlefield& field, Side team, int effectIndex, int quantity,
                                     double fireAngle) {
    const MunitionArt& art = Scenery().MunitionEffect(effectIndex);
    if (art.Moves == Motion::Guided) {
        auto& missile = launcher.Add<ActionDisplayMissile>(field, art, team);
        missile.FireAngle = fireAngle;
        if (fireAngle > 0) missile.Maneuverability = SURFACE_LAUNCH_MANEUVERABILITY;
        munitions_.push_back(&missile);
    } else {
        munitions_.push_back(&launcher.Add<ActionDisplayMunition>(field, art, team));
    }
    ActionDisplayMunition& munition = *munitions_.back();
    munition.Initialise(quantity);
    // Set relative to the launcher, and before any launch, since Fire adds the climb to this
    // rotation.
    munition.SetRotation(team == AXIS ? 0 : 180);
    return munition;
}

void Armoury::Load(Node& launcher, Battlefield& field, Side team, const Loadout& loadout, double fireAngle) {
    for (const Loadout::Store& store : loadout.Stores) {
        Load(launcher, field, team, store.Munition->ActionDisplayEffectIndex, store.Quantity, fireAngle);
    }
}

void Armoury::FireAtTargets(Guidance kind, double scaleFactor) {
    for (ActionDisplayMunition* munition : munitions_) {
        // The guidance is checked first, so munitions of other kinds keep their targets. Shrinking
        // follows a successful launch and thus happens once to each missile.
        if (munition->GuidanceType != kind || !munition->FireAtTarget()) continue;
        if (auto* missile = dynamic_cast<ActionDisplayMissile*>(munition)) missile->Shrink(scaleFactor);
    }
}

// Destroys missiles in flight as well, since they remain in the list after firing.
void Armoury::Clear() {
    for (ActionDisplayMunition* munition : std::exchange(munitions_, {})) munition->Destroy();
}

}  // namespace varnholt
