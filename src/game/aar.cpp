/*
 * Gathers what happens at one location, as a running log, losses by side and records of the units
 * that took part, and puts the losses into words. Totals and records are filled by separate calls:
 * a unit must be entered as involved before its losses can reach its record, while the totals
 * count them regardless. Losses of aircraft and ships are kept by their type's row in the World's
 * tables. The report holds the World and many units by pointer, so these must outlive its use.
 */
#include "game/aar.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "game/transport_aircraft.h"
#include "world/strength_text.h"

namespace varnholt {
namespace {

// The strength shown for a lift of transports, whatever the size of the division that it carries.
constexpr int TRANSPORTS_PER_LIFT = 25;

}  // namespace

AAR::AAR(const World& world, const Location& location) : world_(&world) {
    AddLogLine(fmt::format("Weather in {}: {}, {}°C", location.Name, location.GetWeatherQualityDescription(),
                           Grouped(location.Temperature)),
               CATEGORY_INIT);
    AddLogLine(
        fmt::format("Air operations conducted with {} effectiveness", PercentStr(location.GetAirUnitEffectiveness())),
        CATEGORY_INIT);
}

void AAR::AddLogLine(std::string_view message, LogCategory category) {
    // A change of category leaves a blank line. Only the last category is remembered, so going
    // back to an earlier one starts a new paragraph and doesn't join the old one.
    if (category != currentCategory_) log_ += '\n';
    currentCategory_ = category;
    log_ += message;
    // Callers may leave off the full stop: "Two ships sunk" gains one, while a sentence that has
    // its own, or a heading such as "Losses:", gets only the line break.
    log_ += message.ends_with('.') || message.ends_with(':') ? "\n" : ".\n";
}

void AAR::AddLoss(Side side, const GroundLosses& losses) {
    InfantryLosses[side] = SaturatingAdd(InfantryLosses[side], losses.Men);
    ArmourLosses[side] = SaturatingAdd(ArmourLosses[side], losses.Armour);
    GunLosses[side] = SaturatingAdd(GunLosses[side], losses.Guns);
    InfantryPOWs[side] = SaturatingAdd(InfantryPOWs[side], losses.Prisoners);
    // A call with nothing but zeros leaves the flag as it was.
    if (std::max({losses.Men, losses.Armour, losses.Guns, losses.Prisoners}) > 0) Interesting = true;
}

void AAR::AddLoss(Side side, const AircraftType& type, int quantity, bool uninteresting) {
    // Keeps rows with a count of zero out of the table, which AircraftLossLines would otherwise
    // print.
    if (quantity <= 0) return;
    if (!uninteresting) Interesting = true;
    TotalAircraftLosses[side] += quantity;
    AircraftLosses[side][type.DictionaryIndex] += quantity;
}

void AAR::AddLoss(const Ship& ship) {
    Interesting = true;
    // A ship may be reported sunk more than once but counts once. It is known by its address, and
    // its task force and type are read below, so both must still be set when it is reported.
    if (Contains(ShipLosses, &ship)) return;
    const Side side = ship.TaskForce->Team;
    ++TotalShipLosses[side];
    ++ShipTypeLosses[side][ship.Type->DictionaryIndex];
    ShipLosses.push_back(&ship);
    AddInvolvedTaskForceLosses(ship, ship.TaskForce->Index);
}

void AAR::AddMerchantLoss(Side side, int ships, int tonnage) {
    Interesting = true;
    MerchantLosses[side] += ships;
    MerchantTonnageLosses[side] = SaturatingAdd(MerchantTonnageLosses[side], tonnage);
}

void AAR::AddDestroyedUnit(std::string_view name, Side side) {
    UnitsDestroyed[side] += fmt::format("\t{}\n", name);
}

std::string AAR::TeamLosses(Side side) const {
    return GroundLossLines(side) + AircraftLossLines(side) + ShipLossLines(side);
}

std::string AAR::GroundLossLines(Side side) const {
    std::string lines;
    if (InfantryLosses[side] > 0 || ArmourLosses[side] > 0 || GunLosses[side] > 0) {
        // The men lost include the prisoners, who get a line of their own: 500 lost with 120 taken
        // prisoner reads as 380 fallen and 120 captured. Whoever adds losses must count prisoners
        // in both numbers.
        const int fallen = InfantryLosses[side] - InfantryPOWs[side];
        lines += fmt::format("\t{}\n", GroundStr(fallen, ArmourLosses[side], GunLosses[side], FULL_INTEL));
    }
    if (InfantryPOWs[side] > 0) lines += fmt::format("\t{} men taken prisoner\n", Grouped(InfantryPOWs[side]));
    return lines;
}

std::string AAR::AircraftLossLines(Side side) const {
    std::string lines;
    for (const auto& [row, count] : AircraftLosses[side]) {
        // The key is the DictionaryIndex that AddLoss stored, used here as the row in the table.
        const AircraftType& type = world_->tables.Aircraft[row];
        lines += fmt::format("\t{}x \t{} ({})\n", Grouped(count), type.Name, type.ClassName());
    }
    return lines;
}

std::string AAR::ShipLossLines(Side side) const {
    // Collects the lines by hull class first, so that ships of one class stand together whatever
    // their rows in the table.
    PerHullClass<std::string> byHull;
    for (const auto& [row, count] : ShipTypeLosses[side]) {
        const WarshipType& type = world_->tables.Warships[row];
        // Such a type gets no line, though AddLoss has counted it in the side's total.
        if (type.Class == NO_HULL) continue;
        byHull[type.Class] +=
            fmt::format("\t{}x \t{} {} \n", Grouped(count), type.Name, WarshipType::FullClassString(type.Class));
    }
    std::string lines = Join(byHull.Values, "");
    if (MerchantLosses[side] > 0) {
        lines += fmt::format("\t{}x \tMerchant Ship ({} tons total)\n", Grouped(MerchantLosses[side]),
                             Grouped(MerchantTonnageLosses[side]));
    }
    return lines;
}

std::string AAR::ToString() const {
    const Teams& teams = world_->teams;
    return fmt::format("{}: {} - {}: {}", teams.GetDescriptor(AXIS), TeamLosses(AXIS), teams.GetDescriptor(ALLIED),
                       TeamLosses(ALLIED));
}

void AAR::AddInvolvedSquadron(const Squadron& squadron, SquadronRole role, SquadronFate fate, const Location& base,
                              bool merchantAttack) {
    for (ActionDisplaySquadron& record : InvolvedSquadron) {
        // A squadron has one record for each role it plays. A repeated call only adds to that
        // record: a loss is never taken back by a later, milder fate, and the strength stays as it
        // was at the first call.
        if (record.Index != squadron.Index || record.Role != role) continue;
        if (fate == FATE_LOSS) record.Fate = FATE_LOSS;
        if (merchantAttack) record.MerchantAttack = true;
        return;
    }
    MarkInvolved(squadron.Nationality);
    // A squadron may take part without an order, and then has no mission.
    const auto mission = squadron.Order ? std::optional(squadron.Order->Type) : std::nullopt;
    InvolvedSquadron.push_back({squadron.Type, squadron.Index, squadron.Strength, role, squadron.Team, fate, &squadron,
                                &base, mission, merchantAttack});
}

void AAR::AddTransportSquadron(const Division& paratroops, SquadronFate fate, const Location& base) {
    const AircraftType& type = ParadropAircraft(world_->tables, paratroops.Nationality, world_->DateStatic);
    AddTransports(paratroops, type, ROLE_PARADROP, fate, base);
}

void AAR::AddTransportHeli(const Division& airmobile, SquadronFate fate, const Location& base) {
    const AircraftType& type = TransportHeli(world_->tables, airmobile.Nationality, world_->DateStatic);
    AddTransports(airmobile, type, ROLE_AIRASSAULT, fate, base);
}

void AAR::AddTransports(const Division& troops, const AircraftType& type, SquadronRole role, SquadronFate fate,
                        const Location& base) {
    MarkInvolved(troops.Nationality);
    const OrderType mission = role == ROLE_PARADROP ? ORDER_PARADROP : ORDER_AIRASSAULT;
    // No real squadron stands behind the lift, which the index of -1 and the null pointer show;
    // readers must test the pointer before they follow it. Each call adds a record, without a
    // search for an earlier one.
    InvolvedSquadron.push_back({&type, -1, TRANSPORTS_PER_LIFT, role, troops.Team, fate, nullptr, &base, mission});
}

void AAR::AddInvolvedDivision(const Division& division, DivisionRole role) {
    for (const ActionDisplayDivision& record : InvolvedDivision) {
        // A second call for the same role changes nothing, so the record keeps the strength from
        // before later losses, which are added up apart from it.
        if (record.Index == division.Index && record.Role == role) return;
    }
    MarkInvolved(division.Nationality);
    InvolvedDivision.push_back({division.Strength, division.Armour, division.Guns, role, division.Team, division.Index,
                                division.Type, division.Entrenchment, division.Nationality});
}

void AAR::AddInvolvedDivisionLosses(const Division& division, const GroundLosses& losses) {
    // A division recorded in two roles has the full losses added to both records, so a sum over
    // the records would count them twice. The side's totals are left to AddLoss.
    for (ActionDisplayDivision& record : InvolvedDivision) {
        if (record.Index != division.Index) continue;
        record.Losses_Men += losses.Men;
        record.Losses_Armour += losses.Armour;
        record.Losses_Guns += losses.Guns;
    }
    MarkInvolved(division.Nationality);
}

void AAR::AddInvolvedTaskForce(const TaskForce& taskForce, const NavalActions& actions) {
    const auto record = std::ranges::find(InvolvedTaskForce, taskForce.Index, &ActionDisplayTaskForce::Index);
    if (record != InvolvedTaskForce.end()) {
        // Actions add up over the calls: a fleet entered first for a bombardment and then for an
        // attack shows both.
        record->Attack |= actions.Attack;
        record->Bombard |= actions.Bombard;
        record->NuclearStrike |= actions.NuclearStrike;
        return;
    }
    MarkInvolved(taskForce.Nationality);
    // The record points to the fleet's own list of ships instead of copying it, so it shows that
    // list as it is when read. Ships lost are listed separately for this reason among others.
    InvolvedTaskForce.push_back({actions, &taskForce.Ships, taskForce.Team, taskForce.Index});
    LOG_INFO("AddInvolvedTaskForce {} with index {}", taskForce.Name, taskForce.Index);
    LOG_INFO("InvolvedTaskForce.Count is {}", InvolvedTaskForce.size());
}

void AAR::AddInvolvedTaskForceLosses(const Ship& ship, int taskForceIndex) {
    const auto record = std::ranges::find(InvolvedTaskForce, taskForceIndex, &ActionDisplayTaskForce::Index);
    // If the task force has not been entered, the ship is missing only from the records; AddLoss
    // has already put it in the totals.
    if (record != InvolvedTaskForce.end()) record->ShipLosses.push_back(&ship);
}

void AAR::MarkInvolved(Nation nation) {
    // The nation serves as an index, so a value that is no nation must be stopped here.
    if (IsNation(nation)) NationInvolved[nation] = true;
}

}  // namespace varnholt
