#include "mapview/replay/stations.h"

#include <cmath>

#include "base/numbers.h"
#include "mapview/replay/actors/effects.h"
#include "mapview/replay/art_index.h"

namespace varnholt {
namespace {

// The upright view's width over its height.
constexpr double VIEW_ASPECT = 1.4;
constexpr double LANDSCAPE_CAMERA_SIZE_FACTOR = 1.55;
constexpr QPointF LANDSCAPE_CAMERA_OFFSET{0, 0.25};
// Aircraft fly through the middle of the view, so their targets belong somewhat below it.
constexpr QPointF HEADROOM{0, 0.25};
constexpr double LEAN_TOWARDS_RAIDED = 0.75;
constexpr double LEAN_TOWARDS_GARRISON = 0.4;
constexpr double LEAN_TOWARDS_ATTACKER = 0.25;
// Factors on the size of the view.
constexpr double GROUND_BATTLE_ZOOM = 1.12;
constexpr double COAST_ZOOM = 1.1;
// Around the middle of a ship.
constexpr QPointF SEA_ROOM{1.0, 0.55};

Station Authored(ReplayScene scene) {
    const GroundPlan& plan = Scenery().Plan;
    const double halfWidth = EntryOrFirst(plan.CameraHalfWidth, ToInt(scene));
    return {EntryOrFirst(plan.CameraPosition, ToInt(scene)), std::max(halfWidth, 1.0) / VIEW_ASPECT};
}

bool IsRaided(Side side, const ReplayScript& script) {
    return std::ranges::any_of(script.Squadrons, [side](const ActionDisplaySquadron& record) {
        return record.Team != side && IsOneOf(record.Role, ROLE_STRIKE, ROLE_NUCLEARSTRIKE);
    });
}

// Towards the Allies if positive: to the side that is bombed, or else a little to the only one on the ground.
double AirStrikeLean(const ReplayScript& script) {
    const auto stands = [&](Side side) { return std::ranges::count(script.Land.Sprites, side, &LandSprite::Team) > 0; };
    const int raided = int{IsRaided(ALLIED, script)} - int{IsRaided(AXIS, script)};
    return raided != 0 ? raided * LEAN_TOWARDS_RAIDED
                       : (int{stands(ALLIED)} - int{stands(AXIS)}) * LEAN_TOWARDS_GARRISON;
}

Station AroundVessels(const ReplayScript& script) {
    QRectF area;
    const auto include = [&area](Side side, int slot) {
        const QPointF berth = Scenery().Plan.ShipPosition[side][slot];
        area |= QRectF{berth - SEA_ROOM, berth + SEA_ROOM};
    };
    for (const ShipSprite& ship : script.Ships) include(ship.Team, ship.Slot);
    for (const Side side : SIDES) {
        for (const int slot : script.Convoys[side].Slots) include(side, slot);
    }
    const double closest = Authored(AirAttackOn(AXIS)).Size;
    return {area.center(), std::max({closest, area.height() / 2, area.width() / 2 / VIEW_ASPECT})};
}

// The whole coast is shown only if there is something to see both on land and at sea.
Station SurfaceStation(const ReplayScript& script) {
    if (!script.HasVessels()) {
        const Station land = Authored(ReplayScene::AirStrike);
        const QPointF runUp = Scenery().Plan.CombatAxis * -DirectionOf(script.AttackingTeam) * LEAN_TOWARDS_ATTACKER;
        return {land.Position + runUp, land.Size * GROUND_BATTLE_ZOOM};
    }
    const Station coast = Authored(ReplayScene::Surface);
    const bool shelled =
        std::ranges::any_of(script.Ships, [](auto& ship) { return ship.Bombard || ship.NuclearStrike; });
    if (shelled || script.Land.Combat || script.Convoys[AXIS].LandingCraft || script.Convoys[ALLIED].LandingCraft) {
        return {coast.Position + HEADROOM / 2, coast.Size * COAST_ZOOM};
    }
    return AroundVessels(script);
}

}  // namespace

QRectF Station::View(QSizeF pixels) const {
    const QPointF reach{Size * pixels.width() / pixels.height(), Size};
    return {Position - reach, Position + reach};
}

Station StationFor(ReplayScene scene, const ReplayScript& script) {
    if (scene == ReplayScene::Surface || scene == ReplayScene::Over) return SurfaceStation(script);
    Station station = Authored(scene);
    station.Position += HEADROOM;
    if (scene == ReplayScene::AirStrike) station.Position += Scenery().Plan.CombatAxis * AirStrikeLean(script);
    return station;
}

Station Sideways(const Station& upright) {
    return {upright.Position + LANDSCAPE_CAMERA_OFFSET, upright.Size * LANDSCAPE_CAMERA_SIZE_FACTOR};
}

Station Between(const Station& from, const Station& to, double share) {
    const double t = std::clamp(share, 0.0, 1.0);
    const double eased = t * t * (3 - 2 * t);
    return {from.Position + (to.Position - from.Position) * eased, std::lerp(from.Size, to.Size, eased)};
}

}  // namespace varnholt
