/*
 * Puts the pieces of a replay script on the battlefield. Land units come first and share one list
 * of taken places, so that each is drawn with regard to those before it. The ground battle's
 * sound, haze and shell bursts follow, then the convoys, then the warships, which stand at fixed
 * berths as the convoys' hulls do. Scatter and effects draw on the field's one set of dice, so a
 * change in the order of calls changes what the later ones draw.
 */
#include "mapview/replay/staging.h"

#include <cmath>

#include "base/numbers.h"
#include "mapview/replay/actors/land_unit.h"
#include "mapview/replay/actors/warship.h"

namespace varnholt {
namespace {

constexpr double FORCE_SPREAD = 0.6;
constexpr double SKIRMISH_LINE_DEPTH = 0.2;
// A line of more squads than this is longer, as far as the backdrops' ground is clear.
constexpr double SQUADS_IN_A_LINE = 10;
constexpr double LONGEST_SKIRMISH_LINE = 1;
// An army of more sprites than this is drawn smaller, or it would be one heap.
constexpr double UNCROWDED_ARMY = 20;
// Reached at 67 sprites on the larger side, as the root of 20 / 67 is 0.546; beyond that they
// shrink no further.
constexpr double LEAST_ROOM = 0.55;
constexpr double VEHICLE_RUN_UP = 0.08;  // For each point of speed.
// How far each group stands behind its side's centre.
constexpr EnumArray<LandGroup, double, 5> ECHELON{0, 0, 0.4, 0.4, 0.6};
// Terrain images on which even attackers leave no tracks.
constexpr int CITY_BACKDROPS[] = {2, 9};

constexpr int BOATS_IN_A_WAVE = 4;
constexpr double BOAT_SPACING = 0.42;
constexpr QPointF BOAT_RUN_IN{0.3, 0.13};

// The same for both sides, so that their tanks are of one size.
double RoomForEach(const LandForces& land) {
    // The root makes the area, not the width, fall with the count: 45 sprites on the larger side
    // give sqrt(20 / 45), about 0.67, and up to 20 give 1.
    const auto axis = std::ranges::count(land.Sprites, AXIS, &LandSprite::Team);
    const auto larger = static_cast<double>(std::max(axis, std::ssize(land.Sprites) - axis));
    return std::max(std::sqrt(UNCROWDED_ARMY / std::max(larger, UNCROWDED_ARMY)), LEAST_ROOM);
}

double SkirmishLineReach(const LandForces& land) {
    // Ten squads or fewer give 0.6 and 15 give 0.9; from 17 on the line stays at 1.
    const double reach = FORCE_SPREAD * land.Number(LandGroup::Squads, AXIS) / SQUADS_IN_A_LINE;
    return std::clamp(reach, FORCE_SPREAD, LONGEST_SKIRMISH_LINE);
}

QPointF PlaceOf(const LandSprite& sprite, const LandForces& land, Random& dice) {
    const GroundPlan& plan = Scenery().Plan;
    const QPointF centre = plan.ForcePosition[sprite.Team];
    if (sprite.Group == LandGroup::Squads && sprite.Team == AXIS) {
        const QPointF offset = Scatter(dice, SKIRMISH_LINE_DEPTH, SkirmishLineReach(land));
        return centre + plan.CombatAxis * offset.x() + plan.Inland() * offset.y();
    }
    const QPointF forward = plan.CombatAxis * DirectionOf(sprite.Team);
    return centre + Scatter(dice, FORCE_SPREAD, FORCE_SPREAD) - forward * ECHELON[sprite.Group];
}

void StageLandUnit(Battlefield& field, const ReplayScript& script, const LandSprite& sprite,
                   std::vector<QPointF>& taken) {
    auto& unit = field.Root.Add<ActionDisplayUnit>(field, sprite, RoomForEach(script.Land));
    field.LandUnits.push_back(&unit);
    // Without ground combat the attacker's squads count as standing, and so get their own team's
    // entrenchment below.
    unit.Attacking = sprite.Team == script.AttackingTeam && (script.Land.Combat || sprite.Group != LandGroup::Squads);

    // Attacking vehicles start farther back the faster they are: a speed of 3 gives 0.24. The
    // speed is the unit's, so the unit is made before its place is drawn.
    const double runUp = unit.Attacking && sprite.Group == LandGroup::Vehicles ? VEHICLE_RUN_UP * unit.Speed : 0;
    const QPointF setBack = Scenery().Plan.CombatAxis * DirectionOf(sprite.Team) * runUp;
    const auto drawPlace = [&] { return PlaceOf(sprite, script.Land, field.Dice) - setBack; };
    // DrawApart runs before emplace_back adds its result, so it is given only the places of
    // earlier units, with their set-back included.
    StandAt(unit, taken.emplace_back(DrawApart(drawPlace, taken)));

    const bool digsIn = !unit.Attacking && !IsOneOf(sprite.Group, LandGroup::Trucks, LandGroup::Horses);
    if (digsIn) unit.SetupEntrenchment(script.Land.Entrenchment[sprite.Team]);
    if (!unit.Attacking || Contains(CITY_BACKDROPS, script.TerrainImageIndex)) unit.DisableTracks();
    if (!script.Land.Combat) unit.StopFiring();
}

ParticleStyle BattleHaze() {
    ParticleStyle haze = TrailingSmoke("smoke_white", 0.4, 3);
    haze.Area = {2.4, 1.4};
    haze.Life = {2, 3};
    haze.Aspect = 1.5;
    haze.Gravity = {0.04, 0.02};
    haze.StartColour = {225, 218, 200, 80};
    return haze;
}

void StageGroundBattle(Battlefield& field, const ReplayScript& script) {
    const LandForces& land = script.Land;
    const auto hasHeavyArms = [&](Side side) {
        return land.Number(LandGroup::Vehicles, side) + land.Number(LandGroup::Guns, side) > 0;
    };
    field.Sound.StartGroundCombat(land.Number(LandGroup::Vehicles, script.AttackingTeam) > 0,
                                  std::ranges::any_of(SIDES, hasHeavyArms));
    // An ocean script gets the sound alone, without haze or bursts.
    if (script.Ocean) return;
    const auto& centres = Scenery().Plan.ForcePosition;
    field.TempFX.Add<Particles>(BattleHaze()).SetPosition((centres[AXIS] + centres[ALLIED]) / 2);
    // The callback holds the field by reference, so the field must outlive the repeater.
    field.Root.Add<Repeater>(field.Dice, Rhythm{{0, 0.2}, {0.2, 0.5}}, [&field] {
        field.Strike(field.SpotAmong(field.Dice.Pick(SIDES)), {"shell_burst", 1.1});
    });
}

// A boat that runs in to the beach and slows as it gets there.
class AssaultBoat : public Hull {
public:
    AssaultBoat(Battlefield& field, const ShipArt& art, Side team, QPointF beach)
        : Hull{field, art, team}, beach_{beach} {
        StandAt(*this, beach - Facing(team, BOAT_RUN_IN) * field.Dice.Real(0.6f, 1.6f));
    }

protected:
    // Takes 0.4 of the distance left for each second: from 1 away a frame of 0.05 seconds moves
    // the boat 0.02, from 0.5 away only 0.01.
    void Advance(float seconds) override { StandAt(*this, Position() + (beach_ - Position()) * 0.4 * seconds); }

private:
    QPointF beach_;
};

void StageAssaultWave(Battlefield& field, Side side) {
    const auto& craft = Art().LandingCraft[side];
    const GroundPlan& plan = Scenery().Plan;
    // StageShipping gives picture 0 to the craft at their berths, so the wave takes the others in
    // turn: with four pictures its boats get 1, 2, 3 and 1. With fewer than two pictures there is
    // no wave, which also keeps the divisor below above zero.
    for (int boat = 0; boat < BOATS_IN_A_WAVE && Count(craft) > 1; ++boat) {
        // Centres the wave on the landing place, with boats at -0.63, -0.21, 0.21 and 0.63.
        const double along = (boat - (BOATS_IN_A_WAVE - 1) / 2.0) * BOAT_SPACING;
        const QPointF beach = plan.Landing[side] + plan.CombatAxis * along + plan.Inland() * 0.2;
        field.Root.Add<AssaultBoat>(field, craft[1 + boat % (Count(craft) - 1)], side, beach);
    }
}

// The raiders' shots fall about the merchants, and the first of them goes down if the raid sank any.
void StageRaid(Battlefield& field, Side side, Hull* victim) {
    Node& raid = field.Root.Add();
    // The raid is staged inactive and kept in field.Raid, through which it can be switched on when
    // its time comes.
    raid.SetActive(false);
    field.Raid[side] = raid;
    raid.Add<Repeater>(field.Dice, Rhythm{{0.6}, {0.2, 0.45}}, [&field, side] {
        field.Show("splash", field.Dice.Pick(field.Merchants[side]) + Scatter(field.Dice, 0.55, 0.3), 0.8);
    });
    if (!victim) return;
    raid.Add<Repeater>(field.Dice, Rhythm{{1.3}, {1}, 1}, [&field, victim] {
        victim->Sink();
        field.Sound.PlayFXAudio("ship_sinking");
    });
}

void StageShipping(Battlefield& field, Side side, const Shipping& shipping) {
    const auto& pictures = shipping.Merchants ? Art().Merchants[side] : Art().LandingCraft[side];
    const auto& berths = Scenery().Plan.ShipPosition[side];
    std::vector<Hull*> hulls;
    for (const int slot : shipping.Slots) {
        // Without pictures no hull is made, and so no raid is staged below either.
        if (pictures.empty()) break;
        // Merchants take the pictures in turn, by the number of hulls so far: with three pictures,
        // five ships get 0, 1, 2, 0 and 1.
        const int picture = shipping.Merchants ? Count(hulls) % Count(pictures) : 0;
        StandAt(*hulls.emplace_back(&field.Root.Add<Hull>(field, pictures[picture], side)), berths[slot]);
        if (shipping.Merchants) field.Merchants[side].push_back(berths[slot]);
    }
    if (shipping.LandingCraft) StageAssaultWave(field, side);
    if (shipping.Raided && !hulls.empty()) StageRaid(field, side, shipping.Hit ? hulls.front() : nullptr);
}

}  // namespace

void StageForces(Battlefield& field, const ReplayScript& script) {
    std::vector<QPointF> taken;
    for (const LandSprite& sprite : script.Land.Sprites) StageLandUnit(field, script, sprite, taken);
    if (script.Land.Combat) StageGroundBattle(field, script);
    for (const Side side : SIDES) {
        if (script.Convoys[side].Any()) StageShipping(field, side, script.Convoys[side]);
    }
    for (const ShipSprite& sprite : script.Ships) {
        field.Ships.push_back(&field.Root.Add<ActionDisplayShip>(field, sprite));
        // Warships and convoys use the same berths, so a slot given to both would put two hulls on
        // one spot.
        StandAt(*field.Ships.back(), Scenery().Plan.ShipPosition[sprite.Team][sprite.Slot]);
    }
}

}  // namespace varnholt
