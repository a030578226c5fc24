/*
 * Builds the strings that the unit detail window shows for divisions, squadrons, task forces and
 * ships. The public functions at the end join the pieces that the helpers above them return. A
 * helper that has nothing to report returns an empty string, so the pieces are joined without
 * further checks. The game objects are only read, and nothing is kept between calls. Locations and
 * types are dereferenced without a null test, so a unit must have both before its text is asked
 * for.
 */
#include "screen/windows/unit_detail_text.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "screen/windows/equipment_text.h"
#include "world/localisation.h"

namespace varnholt {
namespace {

// The bound belongs to the low level: a supply of exactly 1000 reads as "Low", and anything above
// it as "Normal".
constexpr float LOW_SUPPLY = 1000;
// The hit points that a port mends in a month, for each point of its size.
constexpr float MONTHLY_REPAIR = 25;

// A line for each class with a count, as in "    2 Destroyers".
template <typename Class, std::size_t N>
std::string KillLines(const EnumArray<Class, int, N>& kills, std::string (*nameOf)(Class)) {
    std::string lines;
    // The classes are made from a running index, so the lines come out in the order of the enum's
    // codes, not by size of count.
    for (int code = 0; code < Count(kills); ++code) {
        const int count = kills[Class{code}];
        // Zero counts leave no line, so a table without kills gives an empty string, which the
        // ship's RecordLines relies on. The plural is a bare "s": 1 gives "1 Destroyer", 2 gives
        // "2 Destroyers".
        if (count > 0) lines += fmt::format("    {} {}{}\n", Grouped(count), nameOf(Class{code}), count > 1 ? "s" : "");
    }
    return lines;
}

std::string Whereabouts(const Division& division) {
    // The place decides the wording: a division whose location is ocean is described as being
    // aboard transport ships.
    const Location& place = *division.Location;
    return fmt::format("{} ground forces{} in {}\nLocal terrain: {}\n", Nations::GetNationality(division.Nationality),
                       place.Ocean ? " aboard transport ships" : "", place.Name, place.Terrain->Name);
}

std::string StrengthLines(const Division& division, int date) {
    std::string text;
    if (division.Strength > 0) text += fmt::format("{} {}\n", Grouped(division.Strength), GetString(TEXT_MEN));
    // The vehicle is looked up only for a division that has tanks, and by date, so the same
    // division can name another vehicle in a later month.
    if (division.Armour > 0) {
        text += fmt::format("{} {} ({})\n", Grouped(division.Armour), GetString(TEXT_TANKS),
                            division.Type->GetVehicle(date).Name);
    }
    if (division.Guns > 0) text += fmt::format("{} {}\n", Grouped(division.Guns), GetString(TEXT_GUNS));
    return text;
}

std::string ReadinessLines(const Division& division) {
    // The equipment modifier is looked up by nationality alone, so divisions of one nation show
    // the same figure.
    return fmt::format("{}: {}\n", GetString(TEXT_EXPERIENCE), division.GetExperienceString()) +
           fmt::format("{}: {}%\n", GetString(TEXT_ENTRENCHMENT), Truncate(division.Entrenchment)) +
           fmt::format("Equipment modifier: {}\n", PercentChangeStr(Nations::EquipmentFactor(division.Nationality))) +
           fmt::format("{}: {}\n", GetString(TEXT_MORALE), division.GetMoraleString());
}

std::string SupplyLines(const Division& division) {
    // This comes first because the stored supply has no meaning for the reader when the type needs
    // none.
    if (division.Type->InfiniteSupply) return "This unit does not require supply lines.\n";
    // Zero must be tested before the threshold, since it would also pass as low. The supply line
    // text on the next line is kept per team at the location, hence the index by the division's
    // own team.
    const char* level = division.Supply == 0 ? "Out of supply" : division.Supply <= LOW_SUPPLY ? "Low" : "Normal";
    return fmt::format("Supply level: {}\nSupply line: {}\n", level, division.Location->SupplyLineStr[division.Team]);
}

std::string Whereabouts(const Squadron& squadron) {
    const std::string nationality = Nations::GetNationality(squadron.Nationality);
    const Ship* carrier = squadron.Carrier;
    // A null carrier means a land base, and the location is read only in that case. Aboard a ship
    // the aircraft type, not the ship, chooses between "seaplane" and "carrier".
    if (carrier == nullptr) return fmt::format("{} squadron based in {}\n", nationality, squadron.Location->Name);
    return fmt::format("{} {} squadron aboard {}\n", nationality, squadron.Type->Seaplane ? "seaplane" : "carrier",
                       carrier->WithTaskForce());
}

std::string AircraftLines(const AircraftType& type, int strength) {
    // The avionics factor is a multiplier, shown as its gain over one: 1.25 becomes (1.25 - 1) *
    // 100, or "+25%".
    return fmt::format("{} (x{})\n{}{}\n", type.Name, strength, type.ClassName(), type.Seaplane ? " (Seaplane)" : "") +
           PerformanceLines(type) +
           fmt::format("Avionics: {} (+{}%)\n", AircraftType::AvionicsDescription(type.Avionics),
                       Grouped((type.AvionicsFactor() - 1) * 100)) +
           SystemsLines(type, "");
}

const Loadout* CurrentLoadout(const Squadron& squadron) {
    // An order picks the loadout for its own type of mission; an idle squadron falls back on the
    // default of its aircraft type. That default is returned as a pointer into the type's data, so
    // it must not outlive the type. The result can be null, which the caller has to test.
    if (squadron.Order != nullptr) return squadron.Type->GetLoadout(squadron.Order->Type);
    return squadron.Type->Loadout ? &*squadron.Type->Loadout : nullptr;
}

std::string LoadoutLines(const Squadron& squadron) {
    const Loadout* current = CurrentLoadout(squadron);
    if (current == nullptr) return {};
    const AircraftType& type = *squadron.Type;
    // The three flags add up as zeros and ones: a type with CAP and SEAD loadouts but no naval
    // strike gives 1 + 0 + 1 = 2. The default loadout is not counted.
    const int others = type.CAPLoadout.has_value() + type.NavalStrikeLoadout.has_value() + type.SEADLoadout.has_value();
    if (others == 0) return "Loadout:\n" + current->ToLongString();
    return fmt::format("Current loadout:\n{}({} available)\n", current->ToLongString(),
                       CountStr(others, "other loadout"));
}

std::string RecordLines(const Squadron& squadron) {
    std::string text;
    // The totals decide whether the heading appears, while the lines below it come from the tables
    // per class.
    if (squadron.TotalKills > 0 || squadron.TotalShipKills > 0) {
        text += "Kills: \n" + KillLines(squadron.TypeKills, &AircraftType::ClassName) +
                KillLines(squadron.ShipKills, &WarshipType::FullClassString);
    }
    if (squadron.BombTonnage > 0)
        text += fmt::format("Total bombs dropped: {} tons\n", GroupedTenths(squadron.BombTonnage));
    return text;
}

std::string OtherWeaponsLines(const WarshipType& type) {
    if (!type.Loadout) return {};
    std::vector<std::string> stores;
    for (const auto& [munition, quantity] : type.Loadout->Stores) {
        stores.push_back(fmt::format("{}x {} ({})", quantity, munition->Name, munition->Description));
    }
    return fmt::format("Other weapon systems:\n    {}\n", Join(stores, ", "));
}

std::string DefenceLines(const WarshipType& type) {
    std::string text = fmt::format("{} AA, {} ASW\n", GetShipAARating(type.AA), GetShipASWRating(type.ASW));
    if (type.CIWS > 0) text += fmt::format("{}x CIWS missile defense systems\n", type.CIWS);
    return text;
}

std::string RepairLines(const Ship& ship, const TaskForce& taskForce) {
    const Location& port = *taskForce.Location;
    // Repairs need a port of the task force's own team, with a supply type and a positive size.
    // The size test also keeps the division below from dividing by zero.
    if (port.Team != taskForce.Team || port.SupplyType == SUPPLY_NONE || port.Size <= 0) return {};
    // Damage of 130 in a port of size 2 gives 130 / (2 * 25) = 2.6, cut to 2 full months; the
    // month begun is added, so the text says 3. The saturating addition keeps a huge value from
    // wrapping round.
    const int fullMonths = Truncate(ship.Damage / (static_cast<float>(port.Size) * MONTHLY_REPAIR));
    return fmt::format("Repairs in progress,\n   {} months remaining\n", SaturatingAdd(fullMonths, 1));
}

std::string ConditionLines(const Ship& ship, const TaskForce& taskForce) {
    const float share = ship.Damage / ship.EffectiveHP();
    // Written as a negated comparison so that a NaN share, as from zero divided by zero, also
    // counts as undamaged.
    if (!(share > 0)) return "Condition: Undamaged\n";
    return fmt::format("Condition: {}% damaged\n", Truncate(std::round(share * 100))) + RepairLines(ship, taskForce);
}

std::string RecordLines(const Ship& ship) {
    // The heading is added at the end, once it is known that some line exists, so a ship without
    // kills gets no empty heading.
    std::string kills = KillLines(ship.ShipKills, &WarshipType::FullClassString);
    if (ship.MerchantKills > 0)
        kills += fmt::format("    {} Merchant Ships ({} tons)\n", ship.MerchantKills, Grouped(ship.MerchantTonnage));
    if (ship.FlakKills > 0) kills += fmt::format("    {} Aircraft\n", ship.FlakKills);
    return kills.empty() ? "" : "Kills: \n" + kills;
}

}  // namespace

std::string DivisionText(const Division& division, int date) {
    // The first three parts end their own lines, and the newlines in this frame add a blank line
    // between the parts.
    return fmt::format("{}\n{}\n{}\n{}", Whereabouts(division), StrengthLines(division, date), ReadinessLines(division),
                       SupplyLines(division));
}

std::string VehicleText(const VehicleType& type) {
    // A type without speed gets no mobility lines, just its armament.
    return (type.Speed > 0 ? MobilityLines(type) : "") + ArmamentLines(type);
}

std::string SquadronText(const Squadron& squadron) {
    return fmt::format("{}Experience: {}\n\n{}{}\n{}", Whereabouts(squadron), squadron.GetExperienceString(),
                       AircraftLines(*squadron.Type, squadron.Strength), LoadoutLines(squadron), RecordLines(squadron));
}

std::string TaskForceText(const TaskForce& taskForce) {
    return fmt::format("{} naval group near {}", Nations::GetNationality(taskForce.Nationality),
                       taskForce.Location->Name);
}

std::vector<const Ship*> ShipsByClass(const TaskForce& taskForce) {
    // The pointers are copied so that sorting leaves the task force's own list as it was.
    std::vector<const Ship*> ships(taskForce.Ships.begin(), taskForce.Ships.end());
    // Classes compare by their enum codes, so changing the order of that enum changes the order on
    // screen. A plain sort could shuffle ships of the same class.
    std::ranges::stable_sort(ships, {}, [](const Ship* ship) { return ship->Type->Class; });
    return ships;
}

std::string ShipClassText(const WarshipType& type) {
    return fmt::format("{} {}", type.Name, WarshipType::FullClassString(type.Class));
}

std::string ShipText(const Ship& ship, const TaskForce& taskForce) {
    const WarshipType& type = *ship.Type;
    // The task force is passed on for its location and team, which decide whether a damaged ship
    // is being repaired.
    return HullLines(type) + GunsAndTubesLine(type, ",\n") + OtherWeaponsLines(type) + DefenceLines(type) +
           AirGroupLine(type) + ConditionLines(ship, taskForce) +
           fmt::format("Crew Experience: {}\n", Squadron::GetExperienceString(ship.Experience, true)) +
           RecordLines(ship);
}

}  // namespace varnholt
