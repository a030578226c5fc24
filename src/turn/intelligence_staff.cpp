/*
 * Turns the true state of the enemy's side into vague, partly random one-line reports. The
 * constructor adds up the enemy's units place by place in forces_; FollowAnyLead then picks one
 * inquiry from LEADS, which draws a unit, an order or a place at random and words what it finds.
 * An inquiry gives up with the empty text when its draws miss, so the caller has to be ready to
 * ask again. The tallies are taken once, whereas orders and units are read live, so a staff should
 * not outlive the moment it was made for.
 */
#include "turn/intelligence_staff.h"

#include <fmt/core.h>

#include "base/text.h"
#include "turn/calendar.h"
#include "world/strength_text.h"

namespace varnholt {
namespace {

constexpr const char* SOURCES[] = {
    "Codebreakers report that ",         "Spies report that ",           "Military intelligence believes ",
    "Captured documents indicate that ", "Prisoners of war claim that ",
};

using Inquiry = std::string (IntelligenceStaff::*)();

// All are equally likely, the false lead included.
// clang-format off
constexpr Inquiry LEADS[] = {
    &IntelligenceStaff::SpotSquadron,
    &IntelligenceStaff::SpotShip,
    nullptr,
    &IntelligenceStaff::InterceptOrder,
    &IntelligenceStaff::AskResistance,
    &IntelligenceStaff::WatchFactories,
    &IntelligenceStaff::UncoverInvasion,
    &IntelligenceStaff::GaugeMorale,
    &IntelligenceStaff::SurveyDefences,
    &IntelligenceStaff::CountGarrison,
    &IntelligenceStaff::CountFleet,
};
// clang-format on

const RatingWord DEFENCES[] = {
    {80, "are entrenched in extensive, fortified defense positions."},
    {40, "have constructed significant defenses."},
    {15, "have constructed a few defensive positions."},
    {0, "have not yet constructed defensive positions."},
};

constexpr int PLACE_DRAWS = 10;
constexpr int ORDER_DRAWS = 30;
// An enemy's morale and earthworks can only be judged from close by.
constexpr int CLOSE_LOOK_CHANCE = 30;
// In percent, rolled for each attacking order, not for each target.
constexpr int ATTACK_BETRAYED_CHANCE = 10;
constexpr int HEADCOUNT_CHANCE = 80;
constexpr float RESISTANCE_INTEL = 100;

bool Anywhere(const Location& /*place*/) {
    return true;
}

bool IsLand(const Location& place) {
    return !place.Ocean;
}

// Goes by the nation the land belongs to, not by who holds it; DrawEnemyPlace adds that the enemy
// must hold it, which leaves occupied country.
bool HasResistance(const Location& place) {
    return !place.Ocean && (Nations::GetTeam(place.Nationality) == ALLIED || place.Nationality == SLOVAKIA);
}

}  // namespace

std::string GetRandomIntelSource(Random& random) {
    return random.Pick(SOURCES);
}

IntelligenceStaff::IntelligenceStaff(const GameLogic& game)
    : game_(game), random_(game.random), enemy_(game.ai.team), forces_(game.lman) {
    ForEachUnit(game.uman, [this](const auto& unit) {
        if (unit.Team == enemy_) Tally(unit);
    });
}

// Averages are kept as sums weighted by men, for Forces::Mean to divide by Men later. 1000 men of
// morale 80 and 3000 of morale 40 add up to 200000, and 200000 / 4000 gives 50, not the plain
// average of 60.
void IntelligenceStaff::Tally(const Division& division) {
    Forces& forces = forces_[*division.Location];
    const double men = division.Strength;
    forces.Men = SaturatingAdd(forces.Men, division.Strength);
    forces.Armour = SaturatingAdd(forces.Armour, division.Armour);
    forces.Guns = SaturatingAdd(forces.Guns, division.Guns);
    forces.Morale += men * division.Morale;
    forces.Entrenchment += men * division.Entrenchment;
    forces.Experience += men * division.Experience;
}

void IntelligenceStaff::Tally(const Squadron& squadron) {
    Forces& forces = forces_[*squadron.Location];
    int& aircraft = squadron.Type->IsFighter() ? forces.Fighters : forces.Bombers;
    aircraft = SaturatingAdd(aircraft, squadron.Strength);
}

void IntelligenceStaff::Tally(const TaskForce& taskForce) {
    Forces& forces = forces_[*taskForce.Location];
    forces.Ships += taskForce.TotalShipCount();
    for (const Ship* ship : taskForce.Ships) ++forces.ShipsByHull[ship->Type->Class];
}

template <typename Test>
const Location* IntelligenceStaff::DrawEnemyPlace(Test suits) {
    // Places are drawn from the whole map and may repeat. If a quarter of them suit, ten draws all
    // miss with 0.75^10, about 6%; if one in twenty does, with 0.95^10, about 60%.
    for (int draw = 0; draw < PLACE_DRAWS; ++draw) {
        const Location& place = random_.Pick(game_.lman);
        if (place.Team == enemy_ && suits(place)) return &place;
    }
    return nullptr;
}

std::string IntelligenceStaff::FollowAnyLead() {
    const Inquiry inquiry = random_.Pick(LEADS);
    // The null entry is the false lead: it uses up an attempt and yields no line.
    return inquiry != nullptr ? (this->*inquiry)() : std::string();
}

std::string IntelligenceStaff::SpotSquadron() {
    const Squadron* squadron = game_.uman.sqn.At(random_.Int(0, game_.uman.SqnCount));
    // The draw may give no squadron or one of the player's own; both end the inquiry without
    // another draw.
    if (squadron == nullptr || squadron->Team != enemy_ || squadron->Strength < 2) return {};
    const std::string nationality = Nations::GetNationality(squadron->Nationality);
    const std::string& base = squadron->Location->Name;
    if (Heads()) return Sourced(fmt::format("a squadron of {} {} is at {}.", nationality, squadron->Type->Name, base));
    return fmt::format("{} {}s spotted near {}.", nationality, ToLower(squadron->Type->ClassName()), base);
}

std::string IntelligenceStaff::SpotShip() {
    if (!game_.victory.Naval) return {};
    const TaskForce* taskForce = game_.uman.tf.At(random_.Int(0, game_.uman.TfCount));
    // An empty task force is turned away here, as Pick below needs a ship to choose.
    if (taskForce == nullptr || taskForce->Team != enemy_ || taskForce->Ships.empty()) return {};
    const Ship& ship = *random_.Pick(taskForce->Ships);
    const std::string hull = WarshipType::FullClassString(ship.Type->Class);
    const std::string sighting = Heads() ? "Unidentified " + hull : fmt::format("{} ({})", ship.Name, hull);
    return fmt::format("{} spotted near {}.", sighting, taskForce->Location->Name);
}

std::string IntelligenceStaff::InterceptOrder() {
    for (int draw = 0; draw < ORDER_DRAWS; ++draw) {
        const Order* order = game_.order.At(random_.Int(0, game_.OrderCount));
        // Unlike in the sightings above, a miss leads to another draw, up to 30 in all.
        if (order == nullptr || order->Unit->Team != enemy_) continue;
        if (IsOneOf(order->Type, ORDER_MOVE_GROUND, ORDER_MOVE_SEATRANSPORT, ORDER_BOMBARD)) {
            return Sourced(DescribeOrder(*order));
        }
    }
    return {};
}

std::string IntelligenceStaff::DescribeOrder(const Order& order) {
    const Nation nation = order.Unit->Nationality;
    const std::string& target = order.Location->Name;
    const bool hostile = order.Location->Team != enemy_;
    if (order.Type == ORDER_BOMBARD) {
        // With a target in the enemy's own hands the coin is not tossed, and the attack wording
        // cannot appear.
        if (hostile && Heads()) return fmt::format("a naval attack on {} may be imminent.", target);
        return fmt::format("{} task force is heading towards {}.", Nations::GetNationality(nation), target);
    }
    if (!hostile) return fmt::format("{} reinforcements are moving to {}.", Nations::GetNationality(nation), target);
    if (Heads()) return fmt::format("an attack on {} may be imminent.", target);
    return fmt::format("{} is planning an invasion of {}.", Nations::GetName(nation), target);
}

std::string IntelligenceStaff::AskResistance() {
    // Looking at the first player's team is enough, because GenerateIntelligence writes reports
    // for games of one player alone.
    const Location* place = game_.start.PlayerTeam[0] != AXIS ? DrawEnemyPlace(HasResistance) : nullptr;
    if (place == nullptr) return {};
    const Forces& forces = forces_[*place];
    std::string line = fmt::format("Resistance forces report that {} is ", place->Name);
    // Without men the place counts as undefended even if aircraft are based there, so these are
    // listed apart.
    if (forces.Men == 0) {
        const int aircraft = SaturatingAdd(forces.Fighters, forces.Bombers);
        if (aircraft == 0) return line + "undefended";
        return line + fmt::format("undefended apart from {} aircraft ({} fighters, {} bombers)", aircraft,
                                  forces.Fighters, forces.Bombers);
    }
    line += "defended by " + GroundStr(forces.Men, forces.Armour, forces.Guns, RESISTANCE_INTEL);
    if (forces.Fighters > 0) line += fmt::format(", {} fighters", forces.Fighters);
    if (forces.Bombers > 0) line += fmt::format(", {} bombers", forces.Bombers);
    return line;
}

// Of the enemy's types that enter service during the next turn, each has an even chance of being noticed.
template <typename Type>
const Type* IntelligenceStaff::DrawComingType(std::span<const Type> table) {
    constexpr int DAYS_PER_MONTH = 30;
    // Whole months only: a turn of 7 days adds 0 and the horizon stays at the current month, while
    // one of 90 days adds 3.
    const int horizon = game_.DateStatic + game_.TimeIncrement / DAYS_PER_MONTH;
    // Entry 0 is passed over, so the table must not be empty.
    for (const Type& type : table.subspan(1)) {
        // The coin is tossed last, for suitable types alone, and the first one noticed wins. Of
        // three candidates in table order, the chances are 1/2, 1/4 and 1/8, with 1/8 left that
        // none is reported.
        if (DateInWindow(type.IntroDate, game_.DateStatic, horizon) && type.Team == enemy_ && !Heads()) return &type;
    }
    return nullptr;
}

std::string IntelligenceStaff::WatchFactories() {
    if (!game_.victory.Naval) return {};
    if (Heads()) {
        const WarshipType* ship = DrawComingType(game_.tables.Warships);
        if (ship == nullptr) return {};
        return Sourced(
            fmt::format("{} {}s will soon enter service.", ship->Name, WarshipType::FullClassString(ship->Class)));
    }
    const AircraftType* aircraft = DrawComingType(game_.tables.Aircraft);
    if (aircraft == nullptr) return {};
    return Sourced(fmt::format("the {} ({}) will soon enter service.", aircraft->Name, aircraft->ClassName()));
}

const Location* IntelligenceStaff::DrawInvasionTarget() {
    const Location* target = nullptr;
    for (const Order& order : game_.order) {
        const bool attack =
            order.Type == ORDER_MOVE_GROUND && order.Unit->Team == enemy_ && order.Location->Team != enemy_;
        // A later betrayal replaces an earlier one, and each division sent raises the odds: with
        // seven attacking orders, at least one is betrayed with 1 - 0.9^7, about 52%.
        if (attack && random_.Chance(ATTACK_BETRAYED_CHANCE)) target = order.Location;
    }
    return target;
}

std::string IntelligenceStaff::EstimateInvaders(const Location& target) {
    int units = 0;
    float men = 0;
    for (const Order& order : game_.order) {
        if (order.Location != &target || order.Unit->Team != enemy_) continue;
        // Paratroops are counted here although DrawInvasionTarget does not look at them. Both
        // order types must belong to divisions, since the result of As<Division> is dereferenced
        // below.
        if (!IsOneOf(order.Type, ORDER_MOVE_GROUND, ORDER_PARADROP)) continue;
        ++units;
        men += As<Division>(*order.Unit)->Strength;
    }
    if (!random_.Chance(HEADCOUNT_CHANCE)) return Grouped(units) + " units";
    // Off by -20% to +30%, then cut to whole hundreds: 5000 men times 1.15 is about 5750, reported
    // as 5700. At least 100 is claimed.
    const int hundreds = Truncate(men * random_.Real(0.8f, 1.3f)) / 100;
    return Grouped(std::max(hundreds, 1) * 100) + " men";
}

std::string IntelligenceStaff::UncoverInvasion() {
    const Location* target = DrawInvasionTarget();
    if (target == nullptr) return {};
    return Sourced(fmt::format("{} planning to invade {} with {}", game_.teams.GetPresentTense(enemy_), target->Name,
                               EstimateInvaders(*target)));
}

std::string IntelligenceStaff::GaugeMorale() {
    // The roll comes first, so in about 70% of cases no place is drawn at all.
    const Location* place = random_.Chance(CLOSE_LOOK_CHANCE) ? DrawEnemyPlace(Anywhere) : nullptr;
    if (place == nullptr) return {};
    const Forces& forces = forces_[*place];
    // Must precede Mean, which divides by Men.
    if (forces.Men == 0) return Undefended(*place);
    return Sourced(fmt::format("{} forces in {} have {} morale.", game_.teams.GetDescriptor(enemy_), place->Name,
                               ToLower(Division::GetMoraleString(forces.Mean(forces.Morale), false))));
}

std::string IntelligenceStaff::SurveyDefences() {
    const Location* place = random_.Chance(CLOSE_LOOK_CHANCE) ? DrawEnemyPlace(IsLand) : nullptr;
    if (place == nullptr) return {};
    const Forces& forces = forces_[*place];
    if (forces.Men == 0) return Undefended(*place);
    return Sourced(fmt::format("{} forces in {} {}", game_.teams.GetDescriptor(enemy_), place->Name,
                               RatingString(forces.Mean(forces.Entrenchment), false, DEFENCES)));
}

std::string IntelligenceStaff::CountGarrison() {
    const Location* place = DrawEnemyPlace(IsLand);
    if (place == nullptr) return {};
    const Forces& forces = forces_[*place];
    if (forces.Men == 0) return Undefended(*place);
    // The upper bound is left out: 5000 men give 25 to 49 hundreds, so the claim of 2500 to 4900
    // stays below the true strength and "at least" holds.
    const int hundreds = random_.Int(forces.Men / 200, forces.Men / 100);
    return Sourced(fmt::format("{} is defended by at least {} {} troops.", place->Name, Grouped(hundreds * 100),
                               ToLower(Division::GetExperienceString(forces.Mean(forces.Experience), false))));
}

std::string IntelligenceStaff::ListHulls(const Forces& forces) {
    std::string list;
    for (int code = 0; code < CLASS_COUNT; ++code) {
        const HullClass hull{code};
        const int ships = forces.ShipsByHull[hull];
        if (ships == 0) continue;
        // May fall short by half or exceed by one: 6 ships are claimed as 3 to 7, and a single one
        // as 1 or 2, never 0.
        const int claimed = std::max(1, random_.IntInclusive(ships / 2, ships + 1));
        list += fmt::format("{}x {} ", Grouped(claimed), WarshipType::ClassString(hull));
    }
    return list;
}

std::string IntelligenceStaff::CountFleet() {
    const Location* port = DrawEnemyPlace([this](const Location& place) { return forces_[place].Ships > 0; });
    if (port == nullptr) return {};
    const Forces& forces = forces_[*port];
    // ListHulls ends its text with a space, hence none before "are".
    if (Heads()) return Sourced(fmt::format("{}are located at {}.", ListHulls(forces), port->Name));
    // Never above the true total, unlike the list of hulls: 9 ships give 4 to 8.
    const int claimed = std::max(1, random_.Int(forces.Ships / 2, forces.Ships));
    return Sourced(fmt::format("at least {} warships are located at {}.", Grouped(claimed), port->Name));
}

}  // namespace varnholt
