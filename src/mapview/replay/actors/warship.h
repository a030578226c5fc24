#pragma once

#include "mapview/replay/actors/munitions.h"
#include "mapview/replay/script.h"

namespace varnholt {

// A ship's picture, under way until it is told to sink: then it settles and lists while the water climbs over it.
class Hull : public Node {
public:
    Hull(Battlefield& field, const ShipArt& art, Side team);

    void AddTurrets();
    void Sink();
    bool IsSinking() const { return mask_.Get() != nullptr; }

protected:
    void Advance(float seconds) override;

private:
    void AddWake();
    void Submerge(Node& node);

    Battlefield& field_;
    const ShipArt& art_;
    Side team_;
    Node& wake_;
    Node& sprites_;
    NodeRef<SpriteMask> mask_;
    double maxRotation_;  // Degrees a second.
    float sinkTimer_ = 0;
};

// One warship. The operations that happen only once say whether they did.
class ActionDisplayShip : public Node {
public:
    ActionDisplayShip(Battlefield& field, const ShipSprite& sprite);

    void StartFlak() { flak_.SetActive(!IsDead()); }
    void StopFlak() { flak_.SetActive(false); }
    bool Die();
    bool Attack();
    bool Bombard();
    bool RaidMerchants();
    void FireAAMissiles(double scaleFactor);
    void FireASMissiles();
    void FireLandAttackMissiles() { munitions_.FireAtTargets(Guidance::LandUnits); }
    void FireNuclearMissiles();

    bool IsDead() const { return hull_.IsSinking(); }
    bool IsFiringFlak() const { return flak_.IsActive(); }

    const WarshipType& ShType;
    const Side Team;
    const bool Doomed;
    const int RandomSeed;  // From 0 to 99.
    bool AttackMode;
    bool BombardMode;
    bool RaidMode;
    bool NuclearBombardMode;
    bool NukeFired = false;

private:
    void InitialiseMunitions();
    void OpenFire(void (ActionDisplayShip::*shoot)(QPointF muzzle));
    void FireAtShip(QPointF muzzle);
    void FireAtMerchant(QPointF muzzle);
    void FireAtVessel(QPointF muzzle, QPointF vessel);
    void FireAtShore(QPointF muzzle);
    void FireTorpedo(QPointF target);
    double GunScale() const;

    Battlefield& field_;
    const ShipArt& art_;
    Hull& hull_;
    Node& flak_;
    Armoury munitions_;
};

}  // namespace varnholt
