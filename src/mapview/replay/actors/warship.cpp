/*
 * Stages a warship: its hull with wake and turrets, its gunfire, flak and missiles, and its
 * sinking. The ship takes its orders from the script as flags, and each order is used up when it
 * is carried out, starting a few short salvoes that pick a target for every shot. Shells and
 * torpedoes go through the shared Battlefield, missiles through the ship's armoury. Die passes the
 * sinking on to the hull, which burns, explodes, tilts and fades behind a mask while its Advance
 * runs.
 */
#include "mapview/replay/actors/warship.h"

#include "base/log.h"

namespace varnholt {
namespace {

// Settling lowers the hull by 0.04 in all, 2 seconds at 0.02 a second. The flooding of the mask
// goes on after that.
constexpr float SETTLING_SECONDS = 2;
constexpr double SETTLING_SPEED = 0.02;
constexpr double FLOODING_SPEED = 0.06;  // The mask's cut-off, a second.

constexpr Rhythm FLAK{{0, 0.3}, {0.18, 0.4}};
// Three shots from each gun, so at most nine for one order with three guns firing.
constexpr Rhythm SALVOES{{0, 0.5}, {0.55, 0.95}, 3};
constexpr size_t MAX_GUNS_FIRING = 3;
constexpr double MISSILE_FIRE_ANGLE = 45;
constexpr double NUCLEAR_FIRE_ANGLE = 80;
constexpr int NUCLEAR_MISSILE_EFFECT = 17;
constexpr int HIT_PERCENT = 25;

Sprite& AddWhiteWater(Node& parent, QPointF position, QSizeF size, int alpha) {
    auto& water = parent.Add<Sprite>(PictureCache::SOFT_DOT, size);
    water.SetPosition(position);
    water.SetTint({232, 243, 248, alpha});
    return water;
}

}  // namespace

// Wake and ship hang under separate nodes: sinking tilts and masks the ship but must leave the
// water level.
Hull::Hull(Battlefield& field, const ShipArt& art, Side team)
    : field_{field}, art_{art}, team_{team}, wake_{Add()}, sprites_{Add()}, maxRotation_{field.Dice.Real(-5, 5)} {
    AddWake();
    sprites_.Add<Sprite>(art.File[team], art.Size);
}

void Hull::AddWake() {
    const double length = art_.Size.width();
    wake_.SetOrder(GROUND_MARK_LAYER);
    AddWhiteWater(wake_, {0, art_.Waterline + 0.008}, {length * 1.12, 0.07}, 130);
    AddWhiteWater(wake_, Facing(team_, art_.Stern - QPointF{0.12 * length, 0}), {length * 0.7, 0.075}, 90);
    for (const QPointF end : {art_.Bow - QPointF{0.04, 0.018}, art_.Stern}) {
        // The foam drifts backwards and slightly down the screen: 184 degrees points left, behind
        // an Axis ship, and -4 points right, behind an Allied one.
        wake_.Add<Particles>(Foam(0.04, team_ == AXIS ? 184 : -4)).SetPosition(Facing(team_, end));
    }
}

// The turrets join the ship's sprites, so they settle and are masked with the hull. Their
// positions are stored for each side and need no mirroring, but the pictures do.
void Hull::AddTurrets() {
    for (const TurretArt& turret : art_.Turrets) {
        auto& mount = sprites_.Add<CIWSRotator>(field_.Dice, 12 * DirectionOf(team_), 14, 2.5);
        mount.SetPosition(turret.Position[team_]);
        AddSprite(mount, turret.Picture).SetFlipped(team_ == ALLIED);
    }
}

void Hull::Sink() {
    if (IsSinking()) return;
    const auto& masks = Art().SinkMasks;
    // The mask must exist before Submerge hands it to the sprites. Those added to the ship later
    // would not be covered.
    mask_ = Add<SpriteMask>(masks.empty() ? QString{} : field_.Dice.Pick(masks), art_.Size);
    Submerge(sprites_);

    const double length = art_.Size.width();
    // The moving ship's foam gives way to one broad patch of white water.
    wake_.DestroyChildren();
    AddWhiteWater(wake_, {0, art_.Waterline + 0.02}, {length * 1.3, 0.2}, 170);
    for (const double along : {-0.22, 0.02, 0.24}) {
        const QPointF deck{along * length, art_.Waterline + 0.05};
        // The fires hang under the hull itself and not among its sprites, so they are neither
        // masked nor tilted. Their size grows with the ship: a length of 1 gives 0.75 to 1.1.
        AddBlaze(*this, deck, (0.5 + 0.5 * length) * field_.Dice.Real(0.75f, 1.1f));
    }
    Add<Repeater>(field_.Dice, Rhythm{{0}, {0.2, 0.45}, 3}, [this, length] {
        // Worked out anew for each of the three explosions, in the scene's coordinates, because
        // the ship may have moved since the last.
        const QPointF deck = WorldPosition() + QPointF{0, art_.Waterline + 0.05};
        field_.BlowUp(deck + Scatter(field_.Dice, 0.3 * length, 0), 0.6 + 0.6 * length);
    });
}

// Goes through the whole tree, since turret sprites sit below mounts that are not sprites
// themselves.
void Hull::Submerge(Node& node) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->SetMask(*mask_);
    for (Node* child : node.Children()) Submerge(*child);
}

void Hull::Advance(float seconds) {
    if (!IsSinking()) return;
    sinkTimer_ += seconds;
    mask_->SetAlphaCutoff(mask_->AlphaCutoff() - FLOODING_SPEED * seconds);
    if (sinkTimer_ >= SETTLING_SECONDS) return;
    sprites_.Translate({0, -SETTLING_SPEED * seconds});
    // The factor 0.5 is one over SETTLING_SECONDS and must change with it: a drawn tilt of 4
    // degrees is then reached after 2 seconds.
    sprites_.SetRotation(sprites_.Rotation() + maxRotation_ * 0.5 * seconds);
}

// The art is looked up by the ship's type and the hull is built from the art, so these members
// must keep their order. Flak is set up for every ship but stopped at once, and its callback does
// nothing for submarines.
ActionDisplayShip::ActionDisplayShip(Battlefield& field, const ShipSprite& sprite)
    : ShType{*sprite.Type},
      Team{sprite.Team},
      Doomed{sprite.Sunk},
      RandomSeed{field.Dice.Int(0, 100)},
      AttackMode{sprite.Attack},
      BombardMode{sprite.Bombard},
      RaidMode{sprite.MerchantAttack},
      NuclearBombardMode{sprite.NuclearStrike},
      field_{field},
      art_{Art().Ship(ShType.DictionaryIndex)},
      hull_{Add<Hull>(field, art_, Team)},
      flak_{Add<Repeater>(field.Dice, FLAK, [this] {
          if (ShType.Submarine) return;
          field_.FireFlak(Position() + Scatter(field_.Dice, 0.3 * art_.Size.width(), 0), Team, true);
      })} {
    if (ShType.CIWS > 0) hull_.AddTurrets();
    StopFlak();
    InitialiseMunitions();
}

void ActionDisplayShip::InitialiseMunitions() {
    if (ShType.Loadout) munitions_.Load(*this, field_, Team, *ShType.Loadout, MISSILE_FIRE_ANGLE);
}

// True for the call that sinks the ship, false once it is dead.
bool ActionDisplayShip::Die() {
    if (IsDead()) return false;
    hull_.Sink();
    StopFlak();
    return true;
}

bool ActionDisplayShip::Attack() {
    // Reads the order and clears it in one step, so a second call returns false and adds no more
    // salvoes. Bombard and RaidMerchants work alike.
    if (!std::exchange(AttackMode, false)) return false;
    OpenFire(&ActionDisplayShip::FireAtShip);
    return true;
}

bool ActionDisplayShip::Bombard() {
    if (!std::exchange(BombardMode, false)) return false;
    OpenFire(&ActionDisplayShip::FireAtShore);
    return true;
}

bool ActionDisplayShip::RaidMerchants() {
    if (!std::exchange(RaidMode, false)) return false;
    OpenFire(&ActionDisplayShip::FireAtMerchant);
    return true;
}

// The method passed in decides what each shot aims at. A submarine's torpedoes are triggered from
// here too, so its art needs at least one gun position for it to attack.
void ActionDisplayShip::OpenFire(void (ActionDisplayShip::*shoot)(QPointF)) {
    for (const QPointF gun : art_.Guns | std::views::take(MAX_GUNS_FIRING)) {
        Add<Repeater>(field_.Dice, SALVOES, [this, shoot, gun] {
            // Sinking does not remove these repeaters, so each shot checks for it. The muzzle is
            // worked out at the moment of firing and follows a moving ship.
            if (!IsDead()) (this->*shoot)(Position() + Facing(Team, gun));
        });
    }
}

double ActionDisplayShip::GunScale() const {
    // A ship of length 0.5 gets 0.75, one of length 1 gets 1.05.
    return 0.45 + 0.6 * art_.Size.width();
}

// Submarines are shot at when there is no surface ship to choose. Each shot chooses again, so one
// salvo may spread over several enemies.
void ActionDisplayShip::FireAtShip(QPointF muzzle) {
    NodeRef<> enemy = field_.ChooseTarget(Guidance::SurfaceShips, Team);
    if (!enemy) enemy = field_.ChooseTarget(Guidance::Submarines, Team);
    if (enemy) FireAtVessel(muzzle, enemy->Position());
}

void ActionDisplayShip::FireAtMerchant(QPointF muzzle) {
    const auto& merchants = field_.Merchants[OtherTeam(Team)];
    if (!merchants.empty()) FireAtVessel(muzzle, field_.Dice.Pick(merchants));
}

void ActionDisplayShip::FireAtVessel(QPointF muzzle, QPointF vessel) {
    const bool hits = field_.Dice.Chance(HIT_PERCENT);
    // One shot in four is a hit, which strays along the vessel by up to 0.2 and not up or down. A
    // miss strays by up to 0.65 across and 0.3 in height.
    const QPointF fall = vessel + QPointF{0, -0.07} + Scatter(field_.Dice, hits ? 0.2 : 0.65, hits ? 0 : 0.3);
    if (ShType.Submarine) return FireTorpedo(fall);
    field_.FireShell({muzzle, fall, 0.7, 0.3}, GunScale(), {"explosion", hits ? 0.6 : 0.7 * GunScale(), hits});
}

// Starts at the bow, whichever gun triggered it. The projectile has an empty picture, so what
// shows is its streak, drawn in the layer of marks on the water, below the ships.
void ActionDisplayShip::FireTorpedo(QPointF target) {
    auto& torpedo =
        field_.Root.Add<Projectile>(Trajectory{Position() + Facing(Team, art_.Bow), target, 1.2}, Drawing{}, 1);
    torpedo.SetOrder(GROUND_MARK_LAYER);
    AddStreak(torpedo, "spray", 0.025, 0.9f);
    torpedo.OnLanding([&field = field_](QPointF end) { field.Show("splash", end, 1.3); });
}

void ActionDisplayShip::FireAtShore(QPointF muzzle) {
    if (ShType.Submarine) return;
    const Trajectory flight{muzzle, field_.SpotAmong(OtherTeam(Team)), 0.8, 0.45};
    field_.FireShell(flight, GunScale(), {"explosion", 0.85 * GunScale()});
}

void ActionDisplayShip::FireAAMissiles(double scaleFactor) {
    if (IsDead()) return;
    LOG_INFO("{} firing SAMs", ShType.Name);
    // This loop does nothing but log how many targets there are. The choice and the launch happen
    // in FireAtTargets below, which may also redirect missiles already in flight.
    for (const ActionDisplayMunition* munition : munitions_) {
        if (munition->GuidanceType != Guidance::Aircraft) continue;
        const Candidates targets = field_.TargetsOf(Guidance::Aircraft, Team);
        LOG_INFO("{} target count: {}, {}", ShType.Name, targets.Preferred.size(), targets.Others.size());
    }
    munitions_.FireAtTargets(Guidance::Aircraft, scaleFactor);
}

void ActionDisplayShip::FireASMissiles() {
    munitions_.FireAtTargets(Guidance::SurfaceShips);
    munitions_.FireAtTargets(Guidance::Submarines);
}

void ActionDisplayShip::FireNuclearMissiles() {
    // The first call on a capable ship uses up its one chance, even if there turns out to be no
    // target. Other ships leave NukeFired alone.
    if (!ShType.NuclearCapable || std::exchange(NukeFired, true)) return;
    const NodeRef<> target = field_.NukeTarget[OtherTeam(Team)];
    if (!target) return;
    // The armoury is temporary and the missile lives on in the scene. As it never joins the ship's
    // own munitions, FireAtTargets cannot give it another target. The cast relies on this effect
    // being a guided one.
    auto& missile = static_cast<ActionDisplayMissile&>(
        Armoury{}.Load(*this, field_, Team, NUCLEAR_MISSILE_EFFECT, 1, NUCLEAR_FIRE_ANGLE));
    missile.Nuclear = true;
    missile.Speed *= 2;
    // Must be set before the missile first advances, or it would explode at once for want of a
    // target.
    missile.Target = target;
    missile.Fire();
}

}  // namespace varnholt
