/*
 * Books the cost of an action in the game's totals and in the report of the place, and words its
 * log lines. Inflict adds a morale figure to what Book does. The methods are const yet change the
 * game, because Action holds references to it.
 */
#include "combat/action.h"

#include "game/casualties.h"

namespace varnholt::combat {

void Action::LogCasualties(std::string_view event, const GroundLosses& losses, float moraleLoss) const {
    Log("{}; casualties: {} (morale loss: {}%)", event, LossText(losses), RoundToInt(moraleLoss));
}

void Action::Book(Division& division, const GroundLosses& losses) const {
    AddGroundLosses(game, division, losses);
    report.AddLoss(division.Team, losses);
}

float Action::Inflict(Division& division, const GroundLosses& losses, float moraleImpact) const {
    // Reckoned first, from the division as it stands before its losses are booked.
    const float moraleLoss = division.MoraleLossFromCasualties(losses.Men, moraleImpact);
    Book(division, losses);
    return moraleLoss;
}

void Action::BookAircraft(Squadron& squadron, int aircraft) const {
    // The report gets the count that AddAirLosses returns, not the one passed in, so the game's
    // own booking has to come first.
    report.AddLoss(squadron.Team, *squadron.Type, AddAirLosses(game, squadron, aircraft));
}

void Action::BookSinking(const Ship& ship, std::span<const std::string_view> endings) const {
    // `endings` must not be empty: Pick would still read element 0.
    Log("{} {}", ship.FullName(), random.Pick(endings));
    report.AddLoss(ship);
    AddSeaLoss(game, *ship.TaskForce, ship);
}

void Action::DamageIndustry(Side victim, int points) const {
    // Both totals stop at the largest int instead of overflowing.
    game.IndustryDamage[victim] = SaturatingAdd(game.IndustryDamage[victim], points);
    report.IndustryDamage[victim] = SaturatingAdd(report.IndustryDamage[victim], points);
}

void Action::ShowHit(const Division& division, DivisionRole role, const GroundLosses& losses) const {
    report.AddInvolvedDivision(division, role);
    report.AddInvolvedDivisionLosses(division, losses);
}

DivisionRole ArrivalRole(OrderType move, const Location& destination) {
    // Tested first, since the next line counts sea transport to anywhere as a landing. A sea raid
    // is a landing even in an ocean zone.
    if (move == ORDER_MOVE_SEATRANSPORT && destination.Ocean) return ROLE_LEAVING;
    if (move == ORDER_MOVE_SEATRANSPORT || move == ORDER_SEA_RAID) return ROLE_LANDING;
    return ROLE_ATTACKING;
}

std::string ForcesText(Side side) {
    return GetString(side == AXIS ? TEXT_AXIS_FORCES : TEXT_ALLIED_FORCES);
}

std::string AircraftText(Side side) {
    return GetString(side == AXIS ? TEXT_AXIS_AIRCRAFT : TEXT_ALLIED_AIRCRAFT);
}

}  // namespace varnholt::combat
