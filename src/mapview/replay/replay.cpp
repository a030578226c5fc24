/*
 * Plays a battle report as a chain of short scenes. Each Step counts down two timers, one for the
 * scene and one for the camera's move into it. When the scene's timer runs out the next shown
 * scene takes over, and once the camera has arrived StartScene launches the aircraft and the ship
 * defences. Ships and land units act when the time left passes a mark set by their own seeds. A
 * scene timer left below zero means that the replay is over.
 */
#include "mapview/replay/replay.h"

#include "base/numbers.h"
#include "mapview/replay/actors/land_unit.h"
#include "mapview/replay/actors/warship.h"
#include "mapview/replay/flight.h"
#include "mapview/replay/staging.h"
#include "platform/scene/scene.h"
#include "platform/services.h"

namespace varnholt {
namespace {

// A very wide view comes closer rather than show the backdrop's edge.
constexpr double MAX_HALF_WIDTH = 5;
// Covers the rounding of the camera to whole pixels.
constexpr QMarginsF VIEW_MARGIN{0.05, 0.05, 0.05, 0.05};

}  // namespace

// Members are built in the order of their declaration, and everything after script_ reads the
// member, since the parameter has been moved from. The backdrop and the clouds are references to
// nodes under field_.Root, so field_ must be built before them.
Replay::Replay(ReplayScript script, Scene& scene, Services& services, Random& dice)
    : script_{std::move(script)},
      scene_{scene},
      services_{services},
      sound_{services.Sound, services.Frames, dice},
      field_{scene.Root(), WatersOf(script_), dice, sound_},
      backdrop_{field_.Root.Add<Backdrop>(script_)},
      clouds_{AddClouds(field_.Root, StationFor(ReplayScene::AirCombat, script_).Position, dice)},
      currentScene_{script_.FirstShown(ReplayScene::AirCombat)},
      oldScene_{currentScene_} {
    AddWeather(field_.Root, script_);
    StageForces(field_, script_);
    MoveCamera();
}

void Replay::Step(float seconds) {
    timer_ -= seconds;
    lerpTimer_ -= seconds;
    if (timer_ < 0) NextScene();
    if (IsOver()) return;
    MoveCamera();
    // The exchange stands last because it sets the flag: evaluated while the camera still moved,
    // it would mark the scene as started and StartScene would never run.
    if (lerpTimer_ <= 0 && currentScene_ != ReplayScene::Over && !std::exchange(sceneStarted_, true)) StartScene();

    FlyAircraft(seconds);
    for (ActionDisplayShip* ship : field_.Ships) CueShip(*ship);
    for (int i = 0; i < Count(field_.LandUnits); ++i) CueLandUnit(*field_.LandUnits[i], i, seconds);
    scene_.Advance(seconds);
}

void Replay::NextScene() {
    oldScene_ = currentScene_;
    currentScene_ = script_.FirstShown(ReplayScene{ToInt(oldScene_) + 1});
    // Leaves timer_ below zero, which is what IsOver tests. Resetting it first would keep the
    // replay running without a scene.
    if (currentScene_ == ReplayScene::Over) return;
    sceneStarted_ = false;
    timer_ = DISPLAY_TIME_PER_SCENE;
    lerpTimer_ = LERP_PERIOD;
}

Station Replay::View(ReplayScene scene) const {
    const Station upright = StationFor(scene, script_);
    Station station = services_.Layout.IsPortrait() ? upright : Sideways(upright);
    // Size is half the height of the view, so half its width is Size * width / height. A view of
    // 2000 by 1000 pixels is held to 5 * 1000 / 2000 = 2.5.
    station.Size = std::min(station.Size, MAX_HALF_WIDTH * scene_.ViewSize().height() / scene_.ViewSize().width());
    return station;
}

void Replay::MoveCamera() {
    const double moved = 1 - lerpTimer_ / LERP_PERIOD;
    const Station camera = Between(View(oldScene_), View(currentScene_), moved);
    scene_.SetCamera(camera.Position, camera.Size);
    // The camera leaves the air combat by diving through the clouds.
    const double parting = oldScene_ == ReplayScene::AirCombat ? 1 - moved : 0;
    // lerpTimer_ runs on below zero after the move: at -0.5, moved is 2 and parting is -1, so the
    // opacity has to be held at 0.
    clouds_.SetOpacity(currentScene_ == ReplayScene::AirCombat ? 1 : std::max(parting, 0.0));
    CoverViews();
}

void Replay::CoverViews() {
    std::vector<Station> views;
    for (int scene = 0; scene < REPLAY_SCENE_COUNT; ++scene) {
        if (script_.ShowScene[ReplayScene{scene}]) views.push_back(View(ReplayScene{scene}));
    }
    if (views.empty()) views.push_back(View(ReplayScene::Over));
    QRectF area;
    for (const Station& view : views) area |= view.View(scene_.ViewSize());
    // The smallest Size needs the sharpest backdrop: 1000 pixels over a half height of 2 make 250
    // pixels to the unit.
    const double closest = std::ranges::min(views, {}, &Station::Size).Size;
    backdrop_.Cover(area + VIEW_MARGIN, scene_.ViewSize().height() / (2 * closest));
}

void Replay::StartScene() {
    sound_.StartScene();
    for (const ActionDisplaySquadron& record : script_.Squadrons) {
        if (SceneOf(record) == currentScene_) LaunchAircraft(field_, record, scene_.CameraPosition());
    }
    StartShipDefences();
    for (const Side side : SIDES) {
        if (field_.Raid[side])
            field_.Raid[side]->SetActive(IsOneOf(currentScene_, AirAttackOn(side), ReplayScene::Surface));
    }
    if (currentScene_ != ReplayScene::AirStrike) return;
    const PerSide<bool> struck{script_.IsStruck(AXIS), script_.IsStruck(ALLIED)};
    for (ActionDisplayUnit* unit : field_.LandUnits) {
        if (struck[unit->Team]) unit->StartFiringFlak();
    }
    // About 2.5 seconds are left when the camera arrives; this replaces them with five.
    if (script_.HasNuclearStrike()) timer_ = NUCLEAR_SCENE_SECONDS;
}

// Ships that no naval strike has troubled spend their missiles on the aircraft over the land.
void Replay::StartShipDefences() {
    // A naval strike on either fleet is enough to keep both from firing missiles in the air strike
    // scene.
    const bool navalStrikes = script_.ShowScene[AirAttackOn(AXIS)] || script_.ShowScene[AirAttackOn(ALLIED)];
    for (ActionDisplayShip* ship : field_.Ships) {
        const bool attacked = currentScene_ == AirAttackOn(ship->Team);
        attacked ? ship->StartFlak() : ship->StopFlak();
        if (attacked || (currentScene_ == ReplayScene::AirStrike && !navalStrikes)) ship->FireAAMissiles(1);
    }
}

void Replay::FlyAircraft(float seconds) {
    FlightFrame frame{seconds, scene_.CameraPosition(), scene_.VisibleArea(), currentScene_};
    // Engaged has to be complete before the first aircraft flies, so it takes a pass of its own.
    for (const auto& aircraft : field_.Aircraft) {
        if (aircraft && aircraft->Scene == currentScene_) frame.Engaged[aircraft->Record.Team] = true;
    }
    for (const auto& aircraft : field_.Aircraft) {
        if (aircraft) Fly(field_, *aircraft, frame);
    }
}

// A doomed ship sinks in the first scene that it takes part in, unless it has yet to fight in the surface action.
void Replay::CueShip(ActionDisplayShip& ship) {
    const bool surface = currentScene_ == ReplayScene::Surface;
    if (surface) CueGunnery(ship);
    const bool stillToFight = script_.ShowScene[ReplayScene::Surface] && (ship.AttackMode || ship.BombardMode);
    const bool inDanger = surface || (currentScene_ == AirAttackOn(ship.Team) && !stillToFight);
    // A higher seed sinks later: with 20 the ship is due at 2.7 seconds left, with 100 at 1.5.
    const bool due = timer_ < 3 - 0.015 * ship.RandomSeed;
    if (ship.Doomed && inDanger && due && ship.Die()) sound_.PlayFXAudio("ship_sinking");
}

void Replay::CueGunnery(ActionDisplayShip& ship) {
    if (ship.Attack()) {
        sound_.PlayFXAudio("naval_guns");
        ship.FireASMissiles();
    }
    if (ship.Bombard()) {
        sound_.PlayFXAudio("naval_bombardment");
        ship.FireLandAttackMissiles();
    }
    if (ship.RaidMerchants()) sound_.PlayFXAudio("naval_guns");
    if (ship.NuclearBombardMode) ship.FireNuclearMissiles();
}

void Replay::CueLandUnit(ActionDisplayUnit& unit, int index, float seconds) {
    if (unit.Attacking && !unit.Dead && !unit.Immobile) {
        // Indexes 0, 1, 2 and 3 give 0.8, 0.95, 1.1 and 0.85; the pace stays between 0.8 and 1.15.
        const double pace = (3 * index % 8 + 16) / 20.0;  // Neighbours do not march in step.
        const double distance = unit.Speed * 0.01 * DirectionOf(unit.Team) * pace * seconds;
        unit.March(Scenery().Plan.CombatAxis * distance);
    }
    // Runs from 200 down to 0 in the course of a scene, and passes each unit's seed at another moment.
    const float countdown = timer_ * 200 / DISPLAY_TIME_PER_SCENE;
    const auto seed = static_cast<float>(unit.RandomSeed);
    // A doomed unit with seed 50 dies once the countdown is below 120, at 1.8 seconds left. The
    // next line lets it fire from below 200, so it opens fire before it dies.
    if (unit.Doomed && currentScene_ == script_.LandUnitDestructionScene() && countdown - 70 < seed) unit.Die();
    if (countdown - 150 < seed) unit.FireMunitions();
}

}  // namespace varnholt
