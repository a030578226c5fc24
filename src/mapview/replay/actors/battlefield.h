#pragma once

#include "mapview/replay/actors/effects.h"
#include "mapview/replay/replay_audio.h"

namespace varnholt {

class ActionDisplayAircraft;
class ActionDisplayShip;
class ActionDisplayUnit;

enum class Waters { None, Coast, OpenSea };

// Where a round strikes: the animation, which is a splash if it finds only water, and its size.
struct Impact {
    QString Animation = "explosion";
    double Scale = 1;
    bool OnTarget = false;
};

// What a launcher may aim at.
struct Candidates {
    void Add(Node& actor, bool doomed) { (doomed ? Preferred : Others).emplace_back(actor); }

    std::vector<NodeRef<>> Preferred;  // Those that the battle destroys.
    std::vector<NodeRef<>> Others;
};

// What the actors of one replay share: each other, the ground, chance and sound. All of it leaves the scene with it.
class Battlefield {
public:
    Battlefield(Node& parent, Waters waters, Random& dice, ReplayAudio& sound);
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;
    ~Battlefield() { Root.Destroy(); }

    Candidates TargetsOf(Guidance kind, Side launcher) const;
    // One of the launcher's enemies of that kind, by preference one that the battle destroys. Absent if there is none.
    NodeRef<> ChooseTarget(Guidance kind, Side launcher);
    bool IsWater(QPointF position) const;
    // Somewhere among that side's land forces.
    QPointF SpotAmong(Side side);

    Flipbook& Show(const QString& animation, QPointF position, double scale);
    void Strike(QPointF position, const Impact& impact);
    // An explosion that throws wreckage about.
    void BlowUp(QPointF position, double scale);
    void Detonate(QPointF groundZero);
    void FlashMuzzle(QPointF muzzle, double bearing, double scale);
    Projectile& FireTracer(const Trajectory& flight, double scale);
    // A gun's whole shot, from the flash to the fall.
    void FireShell(const Trajectory& flight, double scale, const Impact& impact);
    // A few tracers into the sky over that side's guns, and perhaps a black puff at their end.
    void FireFlak(QPointF gun, Side side, bool bursts);

    Random& Dice;
    ReplayAudio& Sound;
    Node& Root;
    Node& TempFX;  // The parent of short-lived effects.

    std::vector<NodeRef<ActionDisplayAircraft>> Aircraft;
    std::vector<ActionDisplayShip*> Ships;
    std::vector<ActionDisplayUnit*> LandUnits;
    PerSide<std::vector<QPointF>> Merchants;
    // What befalls that side's merchants while it is active; absent if they are not raided.
    PerSide<NodeRef<>> Raid;
    // Where a nuclear missile comes down on that side.
    PerSide<NodeRef<>> NukeTarget;

private:
    Waters waters_;
};

}  // namespace varnholt
