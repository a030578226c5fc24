#pragma once

#include "game/aar.h"

// What a report's records amount to on the screen: which scenes are shown, and who stands in them.
namespace varnholt {

// In the order in which they are shown.
enum class ReplayScene { AirCombat, AxisNavalStrike, AlliedNavalStrike, Surface, AirStrike, Over };
constexpr int REPLAY_SCENE_COUNT = 5;

template <typename T>
using PerReplayScene = EnumArray<ReplayScene, T, REPLAY_SCENE_COUNT>;

constexpr int MAX_DISPLAY_SQNS = 1000;
constexpr int MAX_DISPLAY_UNITS = 1000;

// `Over` for a role that no scene shows.
ReplayScene SceneOf(const ActionDisplaySquadron& record);
// The scene in which that side's ships are attacked from the air.
constexpr ReplayScene AirAttackOn(Side fleet) {
    return fleet == ALLIED ? ReplayScene::AxisNavalStrike : ReplayScene::AlliedNavalStrike;
}

enum class LandGroup { Squads, Vehicles, Guns, Trucks, Horses };

// One land sprite, which stands for many men, vehicles or guns.
struct LandSprite {
    LandGroup Group;
    Side Team;
    int Template;
    bool Destroyed;
};

// So many men, vehicles or guns in a battle, and of them so many lost there.
struct Tally {
    void Add(int present, int lost);

    int Present = 0;
    int Lost = 0;
};

struct LandForces {
    std::vector<LandSprite> Sprites;
    PerSide<Tally> Men;  // What the squads stand for.
    PerSide<float> Entrenchment;
    bool Combat = false;  // Both sides have men on the ground.

    int Number(LandGroup group, Side side) const;
};

int CalculateDisplayUnitCount(int raw, int groupsize, const Location& location);
LandForces ComposeLandForces(std::span<const ActionDisplayDivision> records, const Location& location, int dateInt);

// The vessels of one side that have no record of their own.
struct Shipping {
    bool LandingCraft = false;
    bool Merchants = false;
    bool Raided = false;
    bool Hit = false;        // The raid sank some.
    std::vector<int> Slots;  // Of the merchants, or of the landing ships if there are no merchants.

    bool Any() const { return LandingCraft || Merchants; }
};

struct ShipSprite : NavalActions {
    const WarshipType* Type;
    Side Team;
    int Slot;
    bool Sunk;
};

// The biggest ships first, until a side's slots run out. They leave a few to landing ships and merchants.
std::vector<ShipSprite> PlaceShips(std::span<const ActionDisplayTaskForce> records, const PerSide<Shipping>& shipping,
                                   PerSide<int> slotCount);

struct ReplayScript {
    ReplayScript(const AAR& report, const Location& location, int dateInt);

    // The first scene shown from that one on.
    ReplayScene FirstShown(ReplayScene from) const;
    bool HasVessels() const { return !Ships.empty() || Convoys[AXIS].Any() || Convoys[ALLIED].Any(); }
    // Whether aircraft strike that side's land forces.
    bool IsStruck(Side side) const;
    bool HasNuclearStrike() const;
    // Ground battles show their own losses; without one, they are the air strikes'.
    ReplayScene LandUnitDestructionScene() const;

    int TerrainImageIndex;
    bool Ocean;
    bool Damaged;
    bool Freezing;
    bool BadWeather;
    Side AttackingTeam;

    PerReplayScene<bool> ShowScene;
    std::vector<ActionDisplaySquadron> Squadrons;
    LandForces Land;
    PerSide<Shipping> Convoys;
    std::vector<ShipSprite> Ships;

private:
    void Note(const ActionDisplaySquadron& record);
    void Note(const ActionDisplayDivision& record);
    void Note(const ActionDisplayTaskForce& record);
    void NoteRaidBy(Side raider);
    void PlaceShipping(Side side, int slotCount);
};

}  // namespace varnholt
