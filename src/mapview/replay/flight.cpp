/*
 * Brings aircraft into the replay and flies them frame by frame. LaunchAircraft sets scale, speed
 * and entry point, adjusts them for the role and only then places the shadow. Fly builds a Pilot
 * for a single frame, so whatever must last from one frame to the next is kept in the aircraft.
 * What happens on the way depends mostly on progress, the horizontal distance from the camera in
 * the direction of flight, measured against marks that the aircraft's seed shifts.
 */
#include "mapview/replay/flight.h"

#include <cmath>

namespace varnholt {
namespace {

// Air combat is fought high up, close to the camera.
constexpr double AIR_COMBAT_SCALE = 0.84;
constexpr double AIR_COMBAT_ALTITUDE = 3;
constexpr double AIR_COMBAT_SPEED = 0.01;
constexpr double LOW_LEVEL_SCALE = 0.42;
constexpr double LOW_LEVEL_SPEED = 0.0066;
constexpr double KAMIKAZE_SCALE = 0.35;
constexpr double KAMIKAZE_DIVE_SPEED = 1.4;

// Helicopters are slow: only from this close, and at this rate, do they touch down before the scene is over.
constexpr double LANDING_APPROACH = -2;
constexpr double LANDING_DESCENT = 0.5;
constexpr double DUST_ALTITUDE = 0.2;

constexpr double CRASH_DESCENT = 0.75;
constexpr double CRASH_TURN = 20;
constexpr PerSide<double> STEEPEST_CRASH{-60, 40};

// Negative on the way in, zero level with the camera and positive beyond it, whichever way the
// aircraft flies. With Direction -1 and a place 3 units to the right of the camera, it is -3.
double ProgressOf(const ActionDisplayAircraft& aircraft, QPointF camera) {
    return (aircraft.Position().x() - camera.x()) * aircraft.Direction;
}

std::vector<QPointF> Wingmen(const Battlefield& field, const ActionDisplayAircraft& aircraft) {
    std::vector<QPointF> places;
    for (const auto& other : field.Aircraft) {
        // Entries of aircraft that are gone test as false and are passed over.
        if (other && other->Scene == aircraft.Scene && other->Direction == aircraft.Direction)
            places.push_back(other->Position());
    }
    return places;
}

void BeginLanding(ActionDisplayAircraft& helicopter, QPointF camera) {
    // With seed 50 the landing run starts at -1.8 at the furthest: a helicopter at -4 is moved on
    // by 2.2, and one that is already closer stays. Translate works along the heading, so the
    // horizontal shortfall is divided by the heading's x part.
    const double shortfall = LANDING_APPROACH + 0.004 * helicopter.RandomSeed - ProgressOf(helicopter, camera);
    if (shortfall > 0) helicopter.Translate({helicopter.Direction * shortfall / Towards(helicopter.Rotation()).x(), 0});
}

// Must run after the entry position is set, since it shifts the aircraft from there, and before
// the shadow is placed, since it may change the altitude.
void TakeUpRole(ActionDisplayAircraft& aircraft, QPointF camera) {
    const bool succeeds = aircraft.Record.Fate == FATE_SUCCESS;
    if (aircraft.Record.Role == ROLE_KAMIKAZE) {
        aircraft.SetRotation(aircraft.Rotation() - 10);
        aircraft.SetScale(KAMIKAZE_SCALE);
        aircraft.Translate({0.2, 0.2});
        if (succeeds) aircraft.Speed *= KAMIKAZE_DIVE_SPEED;
    } else if (aircraft.Record.Role == ROLE_PARADROP) {
        aircraft.Translate({0, -0.2 * aircraft.Direction});
    } else if (aircraft.Record.Role == ROLE_AIRASSAULT) {
        aircraft.Translate({0, -0.6});
        aircraft.Altitude = 1;
        BeginLanding(aircraft, camera);
    }
}

// One frame of one aircraft's flight. Its moments come when its progress passes a mark, which its seed shifts a little.
class Pilot {
public:
    // With seed 50 and a cruise of 350, the release mark is 0.25 - 2.5 = -2.25, that is, 2.25
    // units before the camera.
    Pilot(Battlefield& field, ActionDisplayAircraft& aircraft, const FlightFrame& frame)
        : sound_{field.Sound},
          plane_{aircraft},
          type_{*aircraft.Record.Type},
          frame_{frame},
          cruise_{aircraft.Cruise()},
          releaseMark_{0.005 * aircraft.RandomSeed - cruise_ / 140} {}

    void Fly() {
        // A crash may remove the aircraft during FlyMission or Fall, so this reference is asked
        // after each before plane_ is used again.
        const NodeRef<> present{plane_};
        // Comes first, because every mark below is compared with this value.
        plane_.Progress = ProgressOf(plane_, frame_.Camera);
        if (plane_.Record.Fate == FATE_LOSS && Passed(0.01 * plane_.RandomSeed - 1.5)) plane_.Die();
        FlyMission();
        if (present && plane_.Dead) Fall();
        if (!present) return;
        plane_.Translate({plane_.Velocity(cruise_) * frame_.Seconds, 0});
        plane_.PlaceShadow();
    }

private:
    // Stays true on all frames beyond the mark, so the actions behind it are called again and
    // again. Where a sound goes with an action, it follows what the action returns.
    bool Passed(double mark) const { return plane_.Progress > mark; }

    void FlyMission() {
        const SquadronRole role = plane_.Record.Role;
        // Fighters take this path whatever their fate; in the other roles only a success carries
        // out its mission.
        if (role == ROLE_CAP || role == ROLE_INTERCEPT_NAVALSTRIKE || role == ROLE_INTERCEPT_STRIKE) return Dogfight();
        if (plane_.Record.Fate != FATE_SUCCESS) {
            if (role == ROLE_KAMIKAZE) plane_.Altitude = std::max(plane_.Altitude - 0.3 * frame_.Seconds, 0.05);
            return;
        }
        switch (role) {
            case ROLE_STRIKE: return StrikeLand();
            case ROLE_NAVALSTRIKE: return StrikeShips();
            case ROLE_KAMIKAZE: return Ram();
            case ROLE_NUCLEARSTRIKE: return DropNuclearBomb();
            case ROLE_PARADROP: return DropParatroopers();
            case ROLE_AIRASSAULT: return Land();
            default: return;
        }
    }

    void Dogfight() {
        // Holds fire outside the aircraft's own scene, and when the other side has nobody in it.
        if (plane_.Scene != frame_.Scene || !frame_.Engaged[OtherTeam(plane_.Record.Team)]) return;
        if (Passed(-2)) Strafe();
        if (Passed(-3) && type_.Loadout) plane_.FireAAMissiles(plane_.Scene == ReplayScene::AxisNavalStrike ? 2 : 1);
    }

    // The marks are tested from the last to the first. With a release mark of -2.25, rockets go at
    // -2.95, guided munitions at -2.25 and bombs at -1.45. An aircraft without bombs strafes
    // instead.
    void StrikeLand() {
        if (Passed(releaseMark_ + 0.8)) {
            if (type_.BombLoad > 0) DropBombs();
            if (type_.AlwaysStrafe || type_.BombLoad <= 0) Strafe();
        }
        if (Passed(releaseMark_ - 0.7) && type_.Rockets > 0)
            sound_.PlaySalvo(ROCKET_SOUNDS, plane_.FireRockets(), 0.25f);
        if (Passed(releaseMark_)) DropMunitions(false);
    }

    void StrikeShips() {
        if (Passed(releaseMark_)) DropBombs();
        if (Passed(releaseMark_ - 1)) DropMunitions(true);
    }

    void Ram() {
        const double impact = 0.01 * plane_.RandomSeed;
        // Altitude follows from the distance left, so it reaches zero just at the impact mark.
        // With seed 50 that mark is 0.5, and at progress -2 the altitude is 1.5.
        plane_.Altitude = (impact - plane_.Progress) * 0.6;
        if (Passed(impact)) Crash();
    }

    void DropNuclearBomb() {
        if (Passed(1 - cruise_ / 250) && plane_.DropNuclearBomb()) sound_.PlayFXAudio(NUCLEAR_SOUND, 0, true);
    }

    // However narrow the picture, the troops jump where they can be seen.
    void DropParatroopers() {
        if (Passed(releaseMark_ - 0.8) && frame_.View.contains(plane_.Position())) plane_.DropParatroopers();
    }

    void Land() {
        // With seed 50 the helicopter keeps full speed up to -1.3 and then slows evenly to a stop
        // at -0.3. The factor does not build up over the frames, because each new Pilot starts
        // again from the aircraft's cruise.
        const double pastLandingZone = plane_.Progress + 0.3 + (plane_.RandomSeed - 50) / 200.0;
        cruise_ *= std::clamp(-pastLandingZone, 0.0, 1.0);
        if (!Passed(LANDING_APPROACH)) return;
        plane_.Altitude = std::max(plane_.Altitude - LANDING_DESCENT * frame_.Seconds, 0.0);
        if (plane_.Altitude < DUST_ALTITUDE) plane_.StartDust();
        if (plane_.Altitude > 0) return plane_.Translate({0, -0.1 * frame_.Seconds});
        // Once on the ground it stays where it is, even if it came down short of the landing zone.
        cruise_ = 0;
    }

    void Fall() {
        // Multiplying by Direction lets one test serve both sides: Axis aircraft turn down towards
        // -60 and Allied ones up towards 40. From the air combat altitude of 3 the fall takes 4
        // seconds.
        const double stillToTurn = (plane_.Rotation() - STEEPEST_CRASH[plane_.Record.Team]) * plane_.Direction;
        if (stillToTurn > 0) plane_.SetRotation(plane_.Rotation() - plane_.Direction * CRASH_TURN * frame_.Seconds);
        plane_.Altitude -= CRASH_DESCENT * frame_.Seconds;
        if (plane_.Altitude <= 0) Crash();
    }

    void Crash() {
        if (plane_.Explode()) sound_.PlayFXAudio(KAMIKAZE_SOUND);
    }

    void Strafe() {
        if (plane_.Strafe()) sound_.PlayFXAudio(plane_.StrafeSound());
    }

    void DropBombs() { sound_.PlaySalvo(BOMB_SOUNDS, plane_.DropBombs(), 0.1f); }

    void DropMunitions(bool targetShips) {
        if (!type_.Loadout || !plane_.DropMunitions(targetShips)) return;
        // The effects are read after DropMunitions has agreed, so that each munition sounds with
        // its own clip and interval.
        for (const ActionDisplayMunition* munition : plane_.MunitionEffects) {
            sound_.PlaySalvo(munition->LaunchClip, munition->WeaponsPerRail, munition->FireInterval);
        }
    }

    ReplayAudio& sound_;
    ActionDisplayAircraft& plane_;
    const AircraftType& type_;
    // Borrowed from the caller, so a Pilot must not outlive the call to Fly that made it.
    const FlightFrame& frame_;
    double cruise_;
    double releaseMark_;  // The faster it flies, the further out it lets go.
};

}  // namespace

ActionDisplayAircraft& LaunchAircraft(Battlefield& field, const ActionDisplaySquadron& record, QPointF camera) {
    const bool high = SceneOf(record) == ReplayScene::AirCombat;
    auto& aircraft = field.Root.Add<ActionDisplayAircraft>(field, record, high ? AIR_COMBAT_SCALE : LOW_LEVEL_SCALE);
    if (high) aircraft.Altitude = AIR_COMBAT_ALTITUDE;
    aircraft.Speed = aircraft.Direction * (high ? AIR_COMBAT_SPEED : LOW_LEVEL_SPEED);

    const auto drawEntry = [&] {
        const double distance = field.Dice.Real(5, 7) * (high ? 1 : 0.5);
        const QPointF crossing = camera + QPointF{field.Dice.Real(-0.5f, 1.8f), 0.25};
        // Backs off from a point near the camera along the heading, so that flying straight on
        // leads through that point. Low-level aircraft start at half the distance.
        return crossing - Towards(aircraft.Rotation()) * aircraft.Direction * distance;
    };
    // The place is drawn before the aircraft joins field.Aircraft, or Wingmen would count the
    // newcomer itself.
    aircraft.SetPosition(DrawApart(drawEntry, Wingmen(field, aircraft)));
    field.Aircraft.emplace_back(aircraft);
    TakeUpRole(aircraft, camera);
    aircraft.PlaceShadow();
    field.Sound.PlayEngine(aircraft.EngineSound());
    return aircraft;
}

void Fly(Battlefield& field, ActionDisplayAircraft& aircraft, const FlightFrame& frame) {
    Pilot{field, aircraft, frame}.Fly();
}

}  // namespace varnholt
