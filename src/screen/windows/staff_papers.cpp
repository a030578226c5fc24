/*
 * Composes the dispatches and the diplomacy table from the state of the game, without changing it.
 * Both kinds of dispatch share the same dated address and differ in whom they name and where the
 * body comes from. The diplomacy table first gathers the nations that hold land or field units,
 * then sorts them by their level of involvement.
 */
#include "screen/windows/staff_papers.h"

#include <map>
#include <set>

#include <fmt/core.h>

#include "platform/desktop.h"

namespace varnholt {
namespace {

// Indexed by DiplomacyLevel, so the order of the headings must follow the order of the levels.
constexpr EnumArray<DiplomacyLevel, std::string_view, DIPLOMACY_STATUS_COUNT> LEVEL_HEADINGS{{
    "Neutral (uninvolved in conflict)",
    "Air support (sending aircraft)",
    "Land support (sending aircraft and troops)",
    "At war (limited conventional warfare)",
    "Total war (full conventional warfare, including strategic bombing)",
    "Nuclear war (willing to use nuclear weapons)",
}};

std::string Address(const GameLogic& game, std::string_view attention, const std::string& forces) {
    return fmt::format("{}\n{}: Commander of {} forces", ShownDate(game.date).toStdString(), attention, forces);
}

// With more than one player, each is addressed by side. A lone player is addressed by side only
// when commanding all of it, and otherwise by nation.
std::string ForcesOf(const GameLogic& game, int player) {
    const StartSettings& start = game.start;
    if (start.PlayerCount > 1) return game.teams.GetDescriptor(start.PlayerTeam.at(player));
    if (start.PlayerNation[0] == WHOLE_SIDE) return game.teams.GetDescriptor(start.PlayerTeam[0]);
    return Nations::GetNationality(start.PlayerNation[0]);
}

std::set<Nation> InvolvedNations(const World& world) {
    std::set<Nation> nations;
    for (const Location& location : world.lman) {
        // Ocean locations are skipped, so the nationality stored for one does not bring a nation
        // into the list.
        if (!location.Ocean) nations.insert(location.Nationality);
    }
    ForEachUnit(world.uman, [&](const Unit& unit) { nations.insert(unit.Nationality); });
    // Locations and units can carry values that are not real nations; these must not reach the
    // diplomacy table.
    std::erase_if(nations, [](Nation nation) { return !IsNation(nation); });
    return nations;
}

}  // namespace

std::optional<Dispatch> IntelligenceDispatch(const GameLogic& game, int player) {
    // The first line decides: if it has at most one character, there is no report, whatever
    // follows it.
    if (game.IntelLines.empty() || game.IntelLines.front().size() <= 1) return std::nullopt;
    Dispatch dispatch{Address(game, "Attention", ForcesOf(game, player)), "INTELLIGENCE REPORTS", {}};
    for (const std::string& line : game.IntelLines) {
        if (!line.empty()) dispatch.Body += line + "\n\n";
    }
    return dispatch;
}

Dispatch AlliedDispatch(const GameLogic& game) {
    return {Address(game, "ATTN", Nations::GetNationality(game.start.PlayerNation[0])), {}, game.fai.notes};
}

std::string_view InvolvementHeading(DiplomacyLevel level) {
    return LEVEL_HEADINGS[level];
}

std::vector<DiplomacyGroup> NationsByInvolvement(const World& world) {
    // The map keeps the levels in ascending order, which gives the groups their order, and a level
    // without nations has no entry and so no heading.
    std::map<DiplomacyLevel, std::vector<Nation>> byLevel;
    for (const Nation nation : InvolvedNations(world)) {
        byLevel[world.DiplomaticStatus.GetDiplomaticStatus(nation)].push_back(nation);
    }
    std::vector<DiplomacyGroup> groups;
    groups.reserve(byLevel.size());
    for (const auto& [level, members] : byLevel) groups.push_back({std::string{InvolvementHeading(level)}, members});
    return groups;
}

}  // namespace varnholt
