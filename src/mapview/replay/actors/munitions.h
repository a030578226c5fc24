#pragma once

#include "mapview/replay/actors/battlefield.h"
#include "world/equipment/munition.h"

namespace varnholt {

// A store of bombs, rockets or shells on its launcher, whose rails empty one round after another. Its x axis points
// the way it is fired.
class ActionDisplayMunition : public Node {
public:
    static constexpr int MAX_WEAPONS_PER_RAIL = 10;

    ActionDisplayMunition(Battlefield& field, const MunitionArt& art, Side team)
        : GuidanceType{art.GuidanceType}, field_{field}, art_{art}, team_{team} {}

    virtual void Initialise(int weaponCount);
    // False if it has been fired before.
    virtual bool Fire();

    // Keeps its last target if there is none to choose.
    void Aim(Guidance kind);
    // Aims it as its guidance says and fires it if it has a target. True if this call launched it.
    bool FireAtTarget();

    const Guidance GuidanceType;
    NodeRef<> Target;
    bool Fired = false;
    int RailCount = 1;
    int WeaponsPerRail = 0;
    float FireInterval = 0;
    std::span<const BattleClip> LaunchClip;
    // Unguided rounds come down around here when there is no target, and bombs keep this speed as they fall.
    QPointF AimPoint;
    double LauncherSpeed = 1;

protected:
    Battlefield& field_;
    const MunitionArt& art_;
    const Side team_;

private:
    void ReleaseRound();
    Trajectory NextTrajectory();

    int released_ = 0;
};

// A guided missile, which steers for its target and explodes on reaching, passing or losing it.
class ActionDisplayMissile : public ActionDisplayMunition {
public:
    ActionDisplayMissile(Battlefield& field, const MunitionArt& art, Side team);

    void Initialise(int weaponCount) override;
    bool Fire() override;
    // Makes it smaller and slower, for a scene that is seen from close by.
    void Shrink(double scaleFactor);

    double Speed;
    double FireAngle = 0;          // Degrees above the launcher's own line.
    double Maneuverability = 110;  // Degrees a second.
    bool Nuclear = false;
    bool Exploded = false;

protected:
    void Advance(float seconds) override;

private:
    void Explode(bool onTarget);

    Node& body_;
    Trail& trail_;
    float fuse_ = 0.2f;  // Until it runs out, a missile may still come round to a target behind it.
};

// The munitions of one launcher.
class Armoury {
public:
    // A missile of a launcher on the surface climbs away at that angle.
    ActionDisplayMunition& Load(Node& launcher, Battlefield& field, Side team, int effectIndex, int quantity,
                                double fireAngle = 0);
    void Load(Node& launcher, Battlefield& field, Side team, const Loadout& loadout, double fireAngle = 0);

    // Each munition of that guidance chooses its target anew, in flight too, and is fired if it has one.
    void FireAtTargets(Guidance kind, double scaleFactor = 1);
    void Clear();

    auto begin() const { return munitions_.begin(); }
    auto end() const { return munitions_.end(); }

private:
    // Each lives at least as long as the launcher: a fired missile stays in the scene until the replay ends.
    std::vector<ActionDisplayMunition*> munitions_;
};

}  // namespace varnholt
