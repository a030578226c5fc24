/*
 * Stages one land unit of a battle: it marches, fires at intervals, sends up flak, launches
 * missiles and ends as a wreck. The unit's kind selects a row of traits, from which the
 * constructor sets up two repeaters, one for the main weapon and one for flak. Their callbacks
 * start at the muzzle and draw their shots through the shared Battlefield, while missiles wait in
 * the unit's armoury until FireMunitions. Die switches both repeaters off and sets Dead, which the
 * flak and missile methods check before they fire.
 */
#include "mapview/replay/actors/land_unit.h"

#include "base/log.h"
#include "base/numbers.h"

namespace varnholt {
namespace {

enum class Shot { None, Bullets, Shell, Barrage, Rockets };
enum class Flak { None, Light, Heavy };

// A little smaller than they are drawn, even on an empty field.
constexpr double UNIT_SCALE = 0.85;
// The level at which every draw in SetupEntrenchment succeeds, so that all the works are dug.
constexpr int FULL_ENTRENCHMENT = 160;
constexpr int SAM_EFFECT = 13;
constexpr double SAM_FIRE_ANGLE = 55;
constexpr int ANTI_TANK_MISSILE_EFFECT = 6;
constexpr double ANTI_TANK_FIRE_ANGLE = 5;
// The BMP-1, BMD-1, Sheridan and Bradley.
constexpr int ANTI_TANK_MISSILE_CARRIERS[] = {36, 42, 60, 71};

constexpr Rhythm LIGHT_FLAK{{0, 1.6}, {0.9, 2.0}};
constexpr Rhythm HEAVY_FLAK{{0, 1.0}, {0.7, 1.4}};

// Dividing by the pace stretches the waits: at 0.5, a gap of 0.9 to 2 seconds becomes 1.8 to 4.
// The pace must be above zero. Times is not copied, so the result repeats without a practical
// limit.
Rhythm Slowed(const Rhythm& rhythm, double pace) {
    const auto longer = [pace](Spread seconds) { return Spread{seconds.Least / pace, seconds.Most / pace}; };
    return {longer(rhythm.First), longer(rhythm.Gap)};
}

}  // namespace

struct ActionDisplayUnit::Traits {
    double Speed;  // 0 for what never moves.
    Shot Fires;
    Spread Reload;
    Flak AntiAir;
    bool Vehicle;  // It raises dust, draws missiles and burns.
};

// The kind's number is the index into the table, so the rows must stay in the order of LandKind's
// enumerators, and a new kind needs a row in the same place.
const ActionDisplayUnit::Traits& ActionDisplayUnit::TraitsOf(const LandSprite& sprite) {
    // clang-format off
    static constexpr Traits TRAITS[] = {
    //   speed  fires           reload       anti-air     vehicle
        {7,     Shot::Bullets,  {0.25, 0.8}, Flak::Light, false},  // squad
        {0,     Shot::Barrage,  {1.8, 3.4},  Flak::Heavy, false},  // gun
        {8,     Shot::Shell,    {1.5, 3.0},  Flak::None,  true},   // tank
        {9,     Shot::Bullets,  {0.2, 0.6},  Flak::Light, true},   // carrier
        {5,     Shot::None,     {1, 1},      Flak::None,  true},   // truck
        {3,     Shot::None,     {1, 1},      Flak::None,  false},  // horses
        {0,     Shot::None,     {1, 1},      Flak::None,  true},   // launcher
        {0,     Shot::Rockets,  {1.6, 2.8},  Flak::None,  true},   // rockets
    };
    // clang-format on
    return TRAITS[ToInt(Art().Land(sprite.Template).Kind)];
}

// Members are initialised in the order of their declaration, and several need earlier ones:
// Immobile reads Speed, the pose needs the art and the team, and the sprite needs the pose. The
// first shot comes anywhere between zero and the longest reload, so that units of one kind do not
// fire in step. A tank with full room waits up to 3 seconds, with half the room up to 6.
ActionDisplayUnit::ActionDisplayUnit(Battlefield& field, const LandSprite& sprite, double room)
    : Team{sprite.Team},
      Doomed{sprite.Destroyed},
      RandomSeed{field.Dice.Int(0, 100)},
      Speed{TraitsOf(sprite).Speed},
      Immobile{Speed == 0},
      MissileTarget{TraitsOf(sprite).Vehicle || sprite.Group == LandGroup::Guns},
      field_{field},
      room_{room},
      art_{Art().Land(sprite.Template)},
      traits_{TraitsOf(sprite)},
      pose_{art_.Pose[Team]},
      sprite_{AddSprite(*this, pose_.Picture)},
      tracks_{Add()},
      fire_{Add<Repeater>(field.Dice, Slowed({{0, traits_.Reload.Most}, traits_.Reload}, room), [this] { Shoot(); })},
      flak_{Add<Repeater>(field.Dice, Slowed(traits_.AntiAir == Flak::Heavy ? HEAVY_FLAK : LIGHT_FLAK, room),
                          [this] { field_.FireFlak(Muzzle(), Team, traits_.AntiAir == Flak::Heavy); })} {
    SetScale(UNIT_SCALE * room);
    // A unit without flak has this repeater too, with the light rhythm. StartFiringFlak keeps it
    // switched off for them.
    flak_.SetActive(false);
    if (traits_.Vehicle && !Immobile) AddTracks();
    LoadMissiles(sprite.Template);
}

// Marks and dust both hang under one node at the tail, so DisableTracks can switch them off
// together. The shift of 0.05 goes against the facing, to the left for the Axis and to the right
// for the Allies.
void ActionDisplayUnit::AddTracks() {
    tracks_.SetPosition(pose_.Tail);
    tracks_.SetOrder(GROUND_MARK_LAYER);
    Sprite& marks = AddSprite(tracks_, Scenery().Picture("track_mark"));
    marks.SetRotation(BearingOf(Scenery().Plan.CombatAxis));
    marks.Translate({-0.05 * DirectionOf(Team), 0});
    tracks_.Add<Particles>(Dust(0.08, 3));
}

void ActionDisplayUnit::LoadMissiles(int landTemplate) {
    if (art_.Kind == LandKind::Launcher) munitions_.Load(*this, field_, Team, SAM_EFFECT, 1, SAM_FIRE_ANGLE);
    if (Contains(ANTI_TANK_MISSILE_CARRIERS, landTemplate)) {
        munitions_.Load(*this, field_, Team, ANTI_TANK_MISSILE_EFFECT, 1, ANTI_TANK_FIRE_ANGLE);
    }
}

// Bullets and tank shells go to a point 1 to 1.9 lengths of the combat axis ahead, give or take
// some scatter, and seek no target. Barrages and rockets arc towards a spot among the other side
// instead.
void ActionDisplayUnit::Shoot() {
    const QPointF muzzle = Muzzle();
    const QPointF ahead = Scenery().Plan.CombatAxis * DirectionOf(Team);
    const QPointF direct = muzzle + ahead * field_.Dice.Real(1.0f, 1.9f) + Scatter(field_.Dice, 0.15, 0.15);
    switch (traits_.Fires) {
        case Shot::None: break;
        case Shot::Bullets:
            field_.FlashMuzzle(muzzle, BearingOf(ahead), 0.8 * room_);
            field_.FireTracer({muzzle, direct, 0.4}, 1.4);
            break;
        case Shot::Shell: field_.FireShell({muzzle, direct, 0.25}, 1.1 * room_, {"shell_burst", 0.9 * room_}); break;
        case Shot::Barrage:
            field_.FireShell({muzzle, field_.SpotAmong(OtherTeam(Team)), 0.75, 0.4}, 1.1 * room_,
                             {"explosion", 0.55 * room_});
            break;
        case Shot::Rockets: FireRockets(muzzle); break;
    }
}

// One reload sets off a salvo of four. It hangs under the node that StopFiring switches off, and
// all four start from the muzzle as it was when the salvo began, though each draws its own spot to
// fall on.
void ActionDisplayUnit::FireRockets(QPointF muzzle) {
    fire_.Add<Repeater>(field_.Dice, Rhythm{{0}, {0.12}, 4}, [this, muzzle] {
        const Trajectory flight{muzzle, field_.SpotAmong(OtherTeam(Team)), 0.8, 0.45};
        auto& rocket = field_.TempFX.Add<Projectile>(flight, Scenery().Picture("exhaust"), 0.9);
        AddStreak(rocket, "smoke_white", 0.015, 0.35f);
        // The rocket flies outside this unit's own nodes and may outlast it, so the handler holds
        // the battlefield and not the unit.
        rocket.OnLanding([&field = field_](QPointF fall) { field.Strike(fall, {"explosion", 0.5}); });
    });
}

void ActionDisplayUnit::March(QPointF step) {
    sprite_.SetGliding(true);
    // Going through StandAt renews the drawing order with each step, as the unit moves up or down
    // the screen.
    StandAt(*this, Position() + step);
}

void ActionDisplayUnit::StartFiringFlak() {
    LOG_INFO("{} firing!", art_.Name.toStdString());
    flak_.SetActive(traits_.AntiAir != Flak::None && !Dead);
}

void ActionDisplayUnit::FireMunitions() {
    if (Dead) return;
    munitions_.FireAtTargets(Guidance::Aircraft);
    munitions_.FireAtTargets(Guidance::LandUnits);
}

// Each of the works is drawn for separately and is dug if its draw is below the level: 0 digs
// none, 80 about half of them.
void ActionDisplayUnit::SetupEntrenchment(float level) {
    for (const auto& works : Art().FieldWorks) {
        if (static_cast<float>(field_.Dice.Int(0, FULL_ENTRENCHMENT)) >= level) continue;
        AddSprite(*this, works[Team].Picture).SetOrder(works[Team].InFront ? 1 : -1);
    }
}

void ActionDisplayUnit::Die() {
    // Further calls do nothing, so a unit explodes once and gets one blaze.
    if (std::exchange(Dead, true)) return;
    StopFiring();
    DisableTracks();
    sprite_.SetGliding(false);
    flak_.SetActive(false);
    if (traits_.Vehicle) {
        field_.BlowUp(Position(), 0.8 * room_);
        AddBlaze(*this, {0, 0.04}, 0.65);
    } else {
        field_.Show("explosion", Position(), 0.6 * room_);
    }
    // Without a picture of its wreck, the unit keeps its own picture, blackened.
    if (pose_.Wreck.Size.isEmpty()) return sprite_.SetTint(Qt::black);
    sprite_.SetPicture(pose_.Wreck.File);
    sprite_.SetSize(pose_.Wreck.Size);
}

}  // namespace varnholt
