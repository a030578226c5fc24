/*
 * Turns the constant tables of a campaign into live divisions, squadrons and task forces.
 * SetupCampaignUnits finds the tables by campaign key, then MakeStartUnits fills the start lists
 * in world.uman and MakeSchedule builds one group for each arrival. Both go through MakeUnits,
 * which resolves an entry's location and calls the MakeUnit overload for its kind. The lists hold
 * plain pointers to units that the Make functions return by reference, and nothing here frees
 * them.
 */
#include "data/oob/order_of_battle.h"

#include <algorithm>

#include "base/log.h"
#include "data/oob/campaigns.h"

namespace varnholt {
namespace {

using namespace oob;

struct CampaignForces {
    std::string_view Key;
    const OrderOfBattle* Forces;
};

constexpr CampaignForces CAMPAIGNS[] = {
    {"IndonesianIndependence", &INDONESIAN_INDEPENDENCE_FORCES},
    {"Malaya", &MALAYA_FORCES},
    {"FrenchIndochina", &FRENCH_INDOCHINA_FORCES},
    {"Korea1950", &KOREA_1950_FORCES},
    {"EastAsia1950", &EAST_ASIA_1950_FORCES},
    {"InchonLanding", &INCHON_LANDING_FORCES},
    {"PusanPerimeter", &PUSAN_PERIMETER_FORCES},
    {"ChineseIntervention", &CHINESE_INTERVENTION_FORCES},
    {"Konfrontasi", &KONFRONTASI_FORCES},
    {"Vietnam1965", &VIETNAM_1965_FORCES},
    {"EastAsia1965", &EAST_ASIA_1965_FORCES},
    {"RollingThunder", &ROLLING_THUNDER_FORCES},
    {"Vietnam1967", &VIETNAM_1967_FORCES},
    {"TetOffensive", &TET_OFFENSIVE_FORCES},
    {"Vietnam1972", &VIETNAM_1972_FORCES},
    {"EastAsia1975", &EAST_ASIA_1975_FORCES},
};

// The key must match exactly, case included: "malaya" finds nothing and gives a default
// OrderOfBattle without an error.
OrderOfBattle ForcesOf(std::string_view campaign) {
    const auto* found = std::ranges::find(CAMPAIGNS, campaign, &CampaignForces::Key);
    return found == std::end(CAMPAIGNS) ? OrderOfBattle{} : *found->Forces;
}

// What the entry leaves out picks the overload. Without a type, its name, strengths and experience
// are ignored; with a type but no name, the strengths and experience still are.
Division& MakeUnit(World& world, Location& location, const DivisionEntry& entry) {
    if (!entry.Type) return MakeDivision(world, location, entry.Nationality);
    const DivisionType& type = TypeOf(world.tables, *entry.Type);
    if (!entry.Name) return MakeDivision(world, location, entry.Nationality, type);

    const DivisionDetails details{entry.Name, type, entry.Men, entry.Armour, entry.Guns, entry.AIStatic};
    if (!entry.Experience) return MakeDivision(world, location, entry.Nationality, details);
    return MakeDivision(world, location, entry.Nationality, details, *entry.Experience);
}

Squadron& MakeUnit(World& world, Location& location, const SquadronEntry& entry) {
    // The month matters only to an entry without a type. Units are made during setup, so the
    // fallback is the world's date at that moment, even for a later arrival.
    if (!entry.Type) return MakeSquadron(world, location, entry.Nationality, entry.Month.value_or(world.DateStatic));
    const AircraftType& type = TypeOf(world.tables, *entry.Type);
    const SquadronDetails details{entry.Name, type, entry.Strength, entry.Experience.value_or(USUAL_EXPERIENCE)};
    return MakeSquadron(world, location, entry.Nationality, details);
}

void MakeShips(World& world, const ShipEntry& entry, std::vector<Ship*>& ships) {
    // This comes before the lookup, so a class with a count of zero is never reported as unknown.
    if (entry.Count == 0) return;
    const WarshipType* type = world.GetShipType(entry.Class);
    // Only this ship entry is dropped. The task force is still made from the others, and may end
    // up with no ships.
    if (!type) return LOG_ERROR("Order of battle: no warship class named {}; its ships are skipped", entry.Class);
    for (int made = 0; made < entry.Count; ++made) {
        ships.push_back(entry.Name ? &MakeShip(world, *type, nullptr, entry.Name, USUAL_EXPERIENCE)
                                   : &MakeShip(world, *type, nullptr));
    }
}

TaskForce& MakeUnit(World& world, Location& location, const TaskForceEntry& entry) {
    using enum TaskForceEntry::Form;
    if (entry.Kind == Empty) return MakeTaskForce(world, location, entry.Nationality);
    if (entry.Kind == Random) {
        return MakeTaskForce(world, location, entry.Nationality, entry.Month.value_or(world.DateStatic));
    }
    std::vector<Ship*> ships;
    for (const ShipEntry& ship : entry.Ships) MakeShips(world, ship, ships);
    return MakeTaskForce(world, location, entry.Nationality, entry.Name, ships);
}

// Overloads of MakeUnit must be declared above this template, since argument-dependent lookup does
// not search the unnamed namespace.
template <typename UnitType, typename Lines>
std::vector<UnitType*> MakeUnits(World& world, const Lines& lines) {
    std::vector<UnitType*> units;
    const auto make = [&](const auto& entry) {
        Location* location = world.lman.GetLocation(entry.Location);
        if (!location) return LOG_ERROR("Order of battle: {} is not on the map; its entry is skipped", entry.Location);
        for (int made = 0; made < entry.Count; ++made) units.push_back(&MakeUnit(world, *location, entry));
    };
    for (const auto& line : lines) line.ForEachEntry(make);
    return units;
}

void MakeStartUnits(World& world, const OrderOfBattle& forces) {
    world.uman.StartDivision = MakeUnits<Division>(world, forces.Divisions);
    world.uman.StartSquadron = MakeUnits<Squadron>(world, forces.Squadrons);
    world.uman.StartTaskForce = MakeUnits<TaskForce>(world, forces.TaskForces);
}

ReinforcementGroup MakeGroup(World& world, const Arrival& arrival, bool withTaskForces) {
    ReinforcementGroup group{.ArrivalDate = arrival.Month, .InvasionForce = arrival.InvasionForce};
    group.dvn = MakeUnits<Division>(world, arrival.Divisions);
    group.sqn = MakeUnits<Squadron>(world, arrival.Squadrons);
    if (withTaskForces) group.tf = MakeUnits<TaskForce>(world, arrival.TaskForces);
    return group;
}

// Arrivals are flattened in table order. Two with the same Month stay two groups.
std::vector<ReinforcementGroup> MakeSchedule(World& world, const OrderOfBattle& forces, bool withTaskForces) {
    std::vector<ReinforcementGroup> groups;
    for (const std::span<const Arrival> arrivals : forces.Schedule) {
        for (const Arrival& arrival : arrivals) groups.push_back(MakeGroup(world, arrival, withTaskForces));
    }
    return groups;
}

}  // namespace

void SetupCampaignUnits(World& world, bool reinforcementsOnly) {
    LOG_INFO("UnitManager: Setting up units for campaign: {}", world.Campaign);
    const OrderOfBattle forces = ForcesOf(world.Campaign);
    // Passing an empty order still assigns the three start lists, so they are cleared and not left
    // as they were.
    MakeStartUnits(world, reinforcementsOnly ? OrderOfBattle{} : forces);
    // Leaving here keeps whatever Reinforcements already holds.
    if (!forces.HasSchedule) return;

    world.uman.Reinforcements = MakeSchedule(world, forces, !reinforcementsOnly);
    LOG_INFO("Reinforcements planned: {} groups", world.uman.Reinforcements.size());
}

}  // namespace varnholt
