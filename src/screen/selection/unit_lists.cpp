/*
 * Decides which units the open tab lists, in what order and in how much detail, and which filters
 * it offers. Units are gathered from the one table that belongs to the tab, sorted, and turned
 * into rows. The filters cast a unit to the kind of their tab without checking it, so they may be
 * applied only to units of that tab.
 */
#include "screen/selection/unit_lists.h"

#include "world/strength_text.h"

namespace varnholt {
namespace {

// The groups of the air list, from the top.
enum class AirGroup { Fighters, Strike, Bombers, EnemyRecon, AntiSubmarine, OwnRecon, Helicopters, Tankers };

AirGroup GroupOf(const Squadron& squadron, bool own) {
    // clang-format off
    switch (squadron.Type->Class) {
        case FIGHTER:        return AirGroup::Fighters;
        case LEVEL_BOMBER:   return AirGroup::Bombers;
        case ANTI_SUBMARINE: return AirGroup::AntiSubmarine;
        // The one class whose place depends on the viewer: enemy recon stands above the
        // anti-submarine squadrons, own recon below them.
        case RECON:          return own ? AirGroup::OwnRecon : AirGroup::EnemyRecon;
        case HELICOPTER:     return AirGroup::Helicopters;
        case TANKER:         return AirGroup::Tankers;
        // Classes without a case of their own, such as dive bombers and electronic warfare, count
        // as strike.
        default:             return AirGroup::Strike;
    }
    // clang-format on
}

// Lower ranks are listed first: the strongest divisions, fighters, carriers.
int RankOf(const Unit& unit, Side viewer) {
    // Negated because the sort is ascending: strength 80 becomes -80 and comes before -50.
    if (const auto* division = As<Division>(unit)) return -division->Strength;
    // The order in which AirGroup names its values is the order of the list, so moving one there
    // moves its squadrons here.
    if (const auto* squadron = As<Squadron>(unit)) return ToInt(GroupOf(*squadron, unit.Team == viewer));
    return static_cast<const TaskForce&>(unit).AirWingCapacity() > 0 ? 0 : 1;
}

bool IsListed(const Unit& unit, const ScreenState& state) {
    // ListUnits has already turned away a null selection, so a unit that passes this test has a
    // location whose intelligence can be read below.
    if (unit.Location != state.SelectedBase) return false;
    if (const auto* squadron = As<Squadron>(unit); squadron != nullptr && squadron->Type->Class == TRANSPORT)
        return false;
    // Own units are listed whatever the intelligence level, enemy ones only above the threshold.
    return unit.Team == state.Team || unit.Location->IntelLevel[state.Team] > INTEL_LISTED;
}

std::vector<Unit*> UnitsOfTab(const GameLogic& game, const ScreenState& state) {
    std::vector<Unit*> units;
    const auto gather = [&](const auto& table) {
        for (Unit& unit : table) {
            if (IsListed(unit, state)) units.push_back(&unit);
        }
    };
    if (state.tab == ScreenState::TAB_GROUND) gather(game.uman.dvn);
    if (state.tab == ScreenState::TAB_AIR) gather(game.uman.sqn);
    if (state.tab == ScreenState::TAB_SEA) gather(game.uman.tf);
    // False sorts before true, so the viewer's units come first and rank decides within each side.
    // Equal ranks keep the order of the table.
    std::ranges::stable_sort(units, {}, [&](const Unit* unit) {
        return std::pair{unit->Team != state.Team, RankOf(*unit, state.Team)};
    });
    return units;
}

UnitMenuItem RowOf(Unit& unit, const GameLogic& game, const ScreenState& state) {
    const bool own = unit.Team == state.Team;
    const bool division = unit.Kind == UnitKind::Division;
    // Once the game is over, enemy divisions that are listed show in full. Enemy squadrons and
    // task forces keep the level of their location.
    const bool revealed = own || (division && state.GameOver);
    UnitMenuItem row =
        UnitRowOf(unit, revealed ? FULL_INTEL : unit.Location->IntelLevel[state.Team], state.Team, game.DateStatic);
    // Marks units of the viewer's side that the active player does not command.
    row.FriendlyAI = own && !game.IsPlayerControlled(unit.Nationality, state.ActivePlayer);
    // Ticking an enemy division shows how far it can march.
    row.Tickable = own || division;
    return row;
}

template <AircraftClass... Classes>
bool Flies(const Unit& unit) {
    return IsOneOf(static_cast<const Squadron&>(unit).Type->Class, Classes...);
}

const DivisionType& TypeOf(const Unit& unit) {
    return *static_cast<const Division&>(unit).Type;
}

bool IsArmour(const Unit& unit) {
    return TypeOf(unit).MovementType == MOVEMENT_TANK;
}

bool HasCarrier(const Unit& unit) {
    return static_cast<const TaskForce&>(unit).AirWingCapacity() > 0;
}

bool IsSubmerged(const Unit& unit) {
    return static_cast<const TaskForce&>(unit).SubmarineGroup();
}

// The rows for one tab appear as buttons in the order in which they stand in the table. Filters
// may overlap: a division that is airborne and airmobile matches both.
struct TabFilter {
    ScreenState::Tab Tab;
    UnitFilter Filter;
};

using enum ScreenState::Tab;

// clang-format off
constexpr TabFilter FILTERS[] = {
    {TAB_GROUND, {"Infantry",    [](const Unit& unit) { return !IsArmour(unit) && !TypeOf(unit).Airborne; }}},
    {TAB_GROUND, {"Armour",      IsArmour}},
    {TAB_GROUND, {"Airborne",    [](const Unit& unit) { return TypeOf(unit).Airborne; }}},
    {TAB_GROUND, {"Airmobile",   [](const Unit& unit) { return TypeOf(unit).Airmobile || TypeOf(unit).HeliRaider; }}},
    {TAB_AIR,    {"Fighters",    Flies<FIGHTER, FIGHTER_BOMBER>}},
    {TAB_AIR,    {"Bombers",     Flies<ATTACKER, LEVEL_BOMBER, DIVE_BOMBER, TORPEDO_BOMBER>}},
    {TAB_AIR,    {"Helicopters", Flies<HELICOPTER>}},
    {TAB_AIR,    {"SEAD",        Flies<ELECTRONIC_WARFARE>}},
    {TAB_AIR,    {"Recon",       Flies<RECON>}},
    {TAB_SEA,    {"Carriers",    HasCarrier}},
    {TAB_SEA,    {"Surface",     [](const Unit& unit) { return !IsSubmerged(unit) && !HasCarrier(unit); }}},
    {TAB_SEA,    {"Submarines",  IsSubmerged}},
};
// clang-format on

}  // namespace

std::vector<UnitMenuItem> ListUnits(const GameLogic& game, const ScreenState& state) {
    std::vector<UnitMenuItem> rows;
    if (state.SelectedBase == nullptr || state.tab == TAB_INFO) return rows;
    for (Unit* unit : UnitsOfTab(game, state)) rows.push_back(RowOf(*unit, game, state));
    // The exact opposite of the test in IsListed, so the enemy is either listed or covered by this
    // row. It is added whether or not enemy units are there, and thus does not betray them.
    if (state.SelectedBase->IntelLevel[state.Team] <= INTEL_LISTED)
        rows.push_back(UnknownForcesRow(OtherTeam(state.Team)));
    return rows;
}

std::vector<UnitFilter> FiltersOf(ScreenState::Tab tab) {
    // These two lead on every tab, so a tab's own filters start at index 2: on the ground tab 2 is
    // Infantry and 3 is Armour.
    std::vector<UnitFilter> filters{{"All", [](const Unit&) { return true; }},
                                    {"None", [](const Unit&) { return false; }}};
    for (const TabFilter& row : FILTERS) {
        if (row.Tab == tab) filters.push_back(row.Filter);
    }
    return filters;
}

}  // namespace varnholt
