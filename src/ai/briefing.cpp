/*
 * Sums up the overall balance of troops as notes in the plan. WriteAssessment picks one of three
 * outlooks: shortage, surplus, or a stand-off that covers everything up to and including 30,000
 * men either way. The first two add a second note naming the places at the head of the plan's own
 * or enemy land.
 */
#include <fmt/core.h>

#include "ai/phases.h"
#include "base/numbers.h"
#include "base/text.h"

namespace varnholt {
namespace {

// A balance within so many men either way is not worth a remark.
constexpr float NOTABLE_BALANCE = 30000;
constexpr std::size_t PRIORITIES_NAMED = 3;

// The count is capped because asking a span for more elements than it has is undefined; a shorter
// list is named whole.
std::string Priorities(std::span<Location* const> byRank) {
    return LocationListString(byRank.first(std::min(byRank.size(), PRIORITIES_NAMED)));
}

}  // namespace

void WriteAssessment(Plan& plan) {
    const Teams& teams = plan.game.teams;
    const std::string opening = fmt::format("Overall, the {} have", teams.GetName(plan.ai.team));
    // Integer division rounds toward zero: a balance of -45,678 gives -456 and a request for
    // 45,600 troops, while +45,678 gives 456 and a promise of 22,800.
    const int hundreds = Truncate(plan.OverallBalance) / 100;

    if (plan.OverallBalance < -NOTABLE_BALANCE) {
        plan.MakeNote(fmt::format(
            "{} insufficient troops to defend our current territory. An additional {} troops are urgently required.",
            opening, Grouped(-hundreds * 100.0)));
        plan.MakeNote(fmt::format("Our highest priority bases to defend are {}. ", Priorities(plan.OwnLand)));
    } else if (plan.OverallBalance > NOTABLE_BALANCE) {
        // The staff promises only half of what it has.
        plan.MakeNote(
            fmt::format("{} ample troops to defend our current territory and launch offensives against the enemy. "
                        "In total, at least {} troops are available for offensive operations.",
                        opening, Grouped(hundreds * 50.0)));
        plan.MakeNote(fmt::format("The highest priority {} bases to attack are {}. ",
                                  teams.GetDescriptor(plan.ai.OtherTeam), Priorities(plan.EnemyLand)));
    } else {
        plan.MakeNote(
            opening +
            " sufficient troops to defend our current territory, but insufficient troops to launch major attacks.");
    }
}

}  // namespace varnholt
