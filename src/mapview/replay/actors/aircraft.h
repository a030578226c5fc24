#pragma once

#include "mapview/replay/actors/munitions.h"
#include "mapview/replay/script.h"

namespace varnholt {

// One squadron in flight. It moves along its own x axis: forwards for the Axis and backwards for the Allies.
// The operations that happen only once say whether they did.
class ActionDisplayAircraft : public Node {
public:
    static constexpr double FLIGHT_ANGLE = -30;
    static constexpr QPointF SHADOW_OFFSET{0, -1};

    ActionDisplayAircraft(Battlefield& field, const ActionDisplaySquadron& record, double scale);

    void Die();
    // The aircraft is gone afterwards.
    bool Explode();
    bool DropMunitions(bool targetShips);
    void FireAAMissiles(double scaleFactor);
    void DeinitialiseMunitions() { MunitionEffects.Clear(); }
    // How many were released. None are: bombs and rockets go with the rest of the loadout, in `DropMunitions`.
    int DropBombs() const { return 0; }
    int FireRockets() const { return 0; }
    bool DropNuclearBomb();
    bool StartDust();
    bool Strafe();
    void DropParatroopers();
    void PlaceShadow();

    // Its speed through the air in the replay's own measure, which keeps the fastest types in sight.
    double Cruise() const;
    // Scene units a second at that cruise value; negative for the Allies.
    double Velocity(double cruise) const { return cruise * 0.65 * Speed; }
    BattleClip EngineSound() const;
    BattleClip StrafeSound() const;

    const ActionDisplaySquadron Record;
    const ReplayScene Scene;
    const int Direction;
    const int RandomSeed;  // From 0 to 99; it staggers what the aircraft of a scene do.
    bool Dead = false;
    double Progress = -2;  // How far it has passed the middle of the view.
    double Speed = 0;
    double Altitude = 1.2;  // Above its shadow.
    Armoury MunitionEffects;

private:
    void AddRotor(const RotorArt& rotor);
    void AddContrail();
    void FireRound();
    QPointF Forward() const { return Towards(Rotation()) * Direction; }
    QPointF GroundBelow() const { return Position() + SHADOW_OFFSET * Altitude; }
    QPointF AimPoint(bool targetShips);

    Battlefield& field_;
    const AircraftArt& art_;
    Node& airframe_;
    Sprite& shadow_;
    NodeRef<Particles> smoke_;
    bool bombsLoaded_ = true;
    bool gunsLoaded_ = true;
    bool paratroopersLoaded_ = true;
    bool dustStarted_ = false;
};

}  // namespace varnholt
