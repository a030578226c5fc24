#pragma once

#include "mapview/replay/actors/munitions.h"
#include "mapview/replay/script.h"

namespace varnholt {

// A squad, gun, vehicle or horse team.
class ActionDisplayUnit : public Node {
public:
    ActionDisplayUnit(Battlefield& field, const LandSprite& sprite);

    void March(QPointF step);
    void DisableTracks() { tracks_.SetActive(false); }
    void StopFiring() { fire_.SetActive(false); }
    void StartFiringFlak();
    void FireMunitions();
    // On average, so many 160ths of the field works are dug.
    void SetupEntrenchment(float level);
    void Die();

    bool IsFiring() const { return fire_.IsActive(); }
    bool IsFiringFlak() const { return flak_.IsActive(); }

    const Side Team;
    const bool Doomed;
    const int RandomSeed;  // From 0 to 99.
    const double Speed;
    const bool Immobile;
    const bool MissileTarget;
    bool Attacking = false;
    bool Dead = false;

private:
    struct Traits;

    static const Traits& TraitsOf(const LandSprite& sprite);
    void AddTracks();
    void LoadMissiles(int landTemplate);
    void Shoot();
    void FireRockets(QPointF muzzle);

    Battlefield& field_;
    const LandArt& art_;
    const Traits& traits_;
    const LandPose& pose_;
    Sprite& sprite_;
    Node& tracks_;
    Node& fire_;
    Node& flak_;
    Armoury munitions_;
};

}  // namespace varnholt
