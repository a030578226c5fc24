#pragma once

#include "mapview/replay/actors/munitions.h"
#include "mapview/replay/script.h"

namespace varnholt {

// A squad, gun, vehicle or horse team.
class ActionDisplayUnit : public Node {
public:
    // On a crowded field each unit has less than its full share of room: it is smaller, and fires less often.
    ActionDisplayUnit(Battlefield& field, const LandSprite& sprite, double room);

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
    QPointF Muzzle() const { return Position() + pose_.Muzzle * Scale().x(); }
    void AddTracks();
    void LoadMissiles(int landTemplate);
    void Shoot();
    void FireRockets(QPointF muzzle);

    Battlefield& field_;
    const double room_;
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
