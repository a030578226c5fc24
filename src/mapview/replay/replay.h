#pragma once

#include "mapview/replay/backdrop.h"
#include "mapview/replay/stations.h"

namespace varnholt {

class Scene;
struct Services;

// The director of one replay: it keeps the time, moves the camera from scene to scene and gives the actors their cues.
// Its pictures and sounds end with it.
class Replay {
public:
    static constexpr float DISPLAY_TIME_PER_SCENE = 3;
    static constexpr float NUCLEAR_SCENE_SECONDS = 5;
    // The camera's move, which counts towards the scene that it leads to.
    static constexpr float LERP_PERIOD = 0.5f;

    Replay(ReplayScript script, Scene& scene, Services& services, Random& dice);

    void Step(float seconds);

    bool IsOver() const { return timer_ < 0; }
    ReplayScene CurrentScene() const { return currentScene_; }
    const Battlefield& Field() const { return field_; }
    const Backdrop& Ground() const { return backdrop_; }

private:
    void NextScene();
    Station View(ReplayScene scene) const;
    void MoveCamera();
    void CoverViews();

    void StartScene();
    void StartShipDefences();
    void FlyAircraft(float seconds);
    void CueShip(ActionDisplayShip& ship);
    void CueGunnery(ActionDisplayShip& ship);
    void CueLandUnit(ActionDisplayUnit& unit, int index, float seconds);

    const ReplayScript script_;
    Scene& scene_;
    const Services& services_;
    ReplayAudio sound_;
    Battlefield field_;
    Backdrop& backdrop_;
    Node& clouds_;

    ReplayScene currentScene_;
    ReplayScene oldScene_;
    float timer_ = DISPLAY_TIME_PER_SCENE;
    float lerpTimer_ = 0;
    bool sceneStarted_ = false;
};

}  // namespace varnholt
