/*
 * Turns a battle report into what the replay shows. The constructor depends on its order: the
 * records are noted first, which opens scenes and marks convoys; the warships then take their
 * slots and leave some free where a side has a convoy; the convoys come last and fill free slots.
 * The replay then asks the finished script which scene comes next and who is struck.
 */
#include "mapview/replay/script.h"

#include <algorithm>

#include "base/numbers.h"
#include "mapview/replay/scenery_art.h"
#include "world/map/snow.h"

namespace varnholt {
namespace {

constexpr float DAMAGED_PERCENT = 50;
constexpr float BAD_WEATHER = 30;
// Slots count from 0, with the Axis list first. PlaceShips steps over one number at a time and
// starts at 0, so no two of a side's numbers may be neighbours and 0 cannot be reserved.
constexpr PerSide<std::array<int, 3>> RESERVED_SLOTS{{{{5, 7, 10}, {2, 7, 10}}}};

std::vector<ShipSprite> ListShips(std::span<const ActionDisplayTaskForce> records) {
    std::vector<ShipSprite> ships;
    std::vector<const Ship*> listed;
    for (const ActionDisplayTaskForce& record : records) {
        const auto list = [&](const Ship* ship) {
            // A ship that stands in several records is listed once, with the actions and the fate
            // that the first of them gives it.
            if (Contains(listed, ship)) return;
            listed.push_back(ship);
            ships.push_back({record, ship->Type, record.Team, 0, Contains(record.ShipLosses, ship)});
        };
        if (record.Ships) std::ranges::for_each(*record.Ships, list);
        // Adds the lost ships that Ships does not hold, or all of them if it is null.
        std::ranges::for_each(record.ShipLosses, list);
    }
    return ships;
}

}  // namespace

ReplayScene SceneOf(const ActionDisplaySquadron& record) {
    switch (record.Role) {
        case ROLE_CAP: return ReplayScene::AirCombat;
        case ROLE_NAVALSTRIKE:
        case ROLE_KAMIKAZE: return AirAttackOn(OtherTeam(record.Team));
        // Allied interceptors and the Axis strike that they meet both come to AirAttackOn(ALLIED),
        // and so share a scene.
        case ROLE_INTERCEPT_NAVALSTRIKE: return AirAttackOn(record.Team);
        case ROLE_INTERCEPT_LANDING: return ReplayScene::Over;
        default: return ReplayScene::AirStrike;
    }
}

std::vector<ShipSprite> PlaceShips(std::span<const ActionDisplayTaskForce> records, const PerSide<Shipping>& shipping,
                                   PerSide<int> slotCount) {
    std::vector<ShipSprite> ships = ListShips(records);
    // Stable, so ships of equal tonnage keep the order of the report.
    std::ranges::stable_sort(ships, std::greater{}, [](const ShipSprite& ship) { return ship.Type->Tonnage; });
    PerSide<int> nextSlot;
    for (ShipSprite& ship : ships) {
        int& next = nextSlot[ship.Team];
        ship.Slot = next++;
        // With a convoy to make room for, the Axis warships take slots 0 to 4, then 6, 8, 9, 11
        // and so on.
        if (shipping[ship.Team].Any() && Contains(RESERVED_SLOTS[ship.Team], next)) ++next;
    }
    std::erase_if(ships, [&](const ShipSprite& ship) { return ship.Slot >= slotCount[ship.Team]; });
    return ships;
}

ReplayScript::ReplayScript(const AAR& report, const Location& location, int dateInt)
    : TerrainImageIndex{location.TerrainImageIndex},
      Ocean{location.Ocean},
      Damaged{location.Damage >= DAMAGED_PERCENT},
      Freezing{report.Temperature < SNOW_TEMPERATURE},
      BadWeather{report.Weather <= BAD_WEATHER},
      AttackingTeam{OtherTeam(report.DefendingTeam)},
      Squadrons{report.InvolvedSquadron},
      Land{ComposeLandForces(report.InvolvedDivision, location, dateInt)} {
    // Cut before the notes are taken, so that a squadron left out opens no scene.
    Squadrons.resize(std::min(Count(Squadrons), MAX_DISPLAY_SQNS));
    for (const auto& record : Squadrons) Note(record);
    for (const auto& record : report.InvolvedDivision) Note(record);
    for (const auto& record : report.InvolvedTaskForce) Note(record);
    // Raided is settled only when squadrons and task forces have both been noted.
    for (const Side side : SIDES) Convoys[side].Hit = Convoys[side].Raided && report.MerchantLosses[side] > 0;

    const auto& berths = Scenery().Plan.ShipPosition;
    Ships = PlaceShips(report.InvolvedTaskForce, Convoys, {Count(berths[AXIS]), Count(berths[ALLIED])});
    for (const Side side : SIDES) PlaceShipping(side, Count(berths[side]));
}

// In the most prominent slots that the warships have left free.
void ReplayScript::PlaceShipping(Side side, int slotCount) {
    Shipping& shipping = Convoys[side];
    if (!shipping.Any()) return;
    // Given berths enough, eight Axis warships leave 5, 7 and 10 to the convoy; with no warships
    // it lies in 0, 1 and 2.
    for (int slot = 0; slot < slotCount && shipping.Slots.size() < RESERVED_SLOTS[side].size(); ++slot) {
        const auto liesThere = [&](const ShipSprite& ship) { return ship.Team == side && ship.Slot == slot; };
        if (std::ranges::none_of(Ships, liesThere)) shipping.Slots.push_back(slot);
    }
}

void ReplayScript::Note(const ActionDisplaySquadron& record) {
    // Over has no entry in ShowScene, which ends with the last real scene.
    if (const ReplayScene scene = SceneOf(record); scene != ReplayScene::Over) ShowScene[scene] = true;
    if (record.MerchantAttack) NoteRaidBy(record.Team);
}

void ReplayScript::Note(const ActionDisplayDivision& record) {
    if (record.Role != ROLE_DEFENDING) ShowScene[ReplayScene::Surface] = true;
    if (record.Role == ROLE_LANDING) Convoys[record.Team].LandingCraft = true;
    if (record.Role == ROLE_LEAVING) Convoys[record.Team].Merchants = true;
}

void ReplayScript::Note(const ActionDisplayTaskForce& record) {
    if (record.Attack || record.Bombard || record.MerchantAttack) ShowScene[ReplayScene::Surface] = true;
    if (record.MerchantAttack) NoteRaidBy(record.Team);
}

void ReplayScript::NoteRaidBy(Side raider) {
    Shipping& convoy = Convoys[OtherTeam(raider)];
    convoy.Merchants = convoy.Raided = true;
}

ReplayScene ReplayScript::FirstShown(ReplayScene from) const {
    // A replay that is over asks from the number after Over; the loop is then skipped and the
    // answer is Over again.
    for (int scene = ToInt(from); scene < REPLAY_SCENE_COUNT; ++scene) {
        if (ShowScene[ReplayScene{scene}]) return ReplayScene{scene};
    }
    return ReplayScene::Over;
}

bool ReplayScript::IsStruck(Side side) const {
    // A nuclear strike has a role of its own and does not count here.
    return std::ranges::any_of(
        Squadrons, [side](const auto& record) { return record.Role == ROLE_STRIKE && record.Team != side; });
}

bool ReplayScript::HasNuclearStrike() const {
    return std::ranges::count(Squadrons, ROLE_NUCLEARSTRIKE, &ActionDisplaySquadron::Role) > 0;
}

ReplayScene ReplayScript::LandUnitDestructionScene() const {
    // If neither scene is shown, the AirStrike given here never comes up, and doomed land units
    // are not told to die.
    return ShowScene[ReplayScene::Surface] ? ReplayScene::Surface : ReplayScene::AirStrike;
}

}  // namespace varnholt
