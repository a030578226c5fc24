/*
 * Composes the editor's texts about a base, a unit's arrival and the nations' diplomacy, and reads
 * whole numbers that were typed in. `BaseInfoText` joins short line helpers with the description
 * of each side's forces, and `DiplomacyOverview` groups the involved nations under the headings
 * from `GetDiplomacyDescription`. The functions keep no state and leave the mission as it is.
 */
#include "editor/model/mission_texts.h"

#include <charconv>
#include <set>

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "save/save_file.h"
#include "screen/windows/staff_papers.h"
#include "world/localisation.h"
#include "world/strength_text.h"

namespace varnholt {
namespace {

std::string HolderLine(const World& world, const Location& base) {
    // Undamaged bases get no bracket at all; a damage of 25 gives " (25% ...)" after the size.
    const std::string damage =
        base.Damage > 0 ? fmt::format(" ({}% {})", Grouped(base.Damage), GetString(TEXT_DAMAGED)) : "";
    return fmt::format("{} {}{} - {} {}\n", GetString(TEXT_BASE_SIZE), base.Size, damage, GetString(TEXT_CONTROLLED_BY),
                       world.teams.GetName(base.Team));
}

std::string ConditionsLine(const Location& base) {
    const std::string snow = base.SnowCovered && !base.Ocean ? fmt::format(" ({})", GetString(TEXT_SNOW_COVERED)) : "";
    return fmt::format("{}: {}{}; {}: {}, {}°C\n", GetString(TEXT_LOCAL_TERRAIN), base.Terrain->Name, snow,
                       GetString(TEXT_WEATHER), base.GetWeatherQualityDescription(), Grouped(base.Temperature));
}

std::set<Nation> InvolvedNations(const MissionDraft& mission) {
    std::set<Nation> nations;
    // Units count wherever they stand, even at an excluded location, while locations count only if
    // included. The set lists each nation once, and values that are no nation are removed at the
    // end.
    ForEachUnit(mission.uman, [&](const Unit& unit) { nations.insert(unit.Nationality); });
    for (const Location* location : mission.IncludedLocations()) nations.insert(location->Nationality);
    std::erase_if(nations, std::not_fn(IsNation));
    return nations;
}

}  // namespace

std::string BaseInfoText(const World& world, const Location& base, const PerSide<ForcesAtBase>& garrisons) {
    // An ocean has no size or holder to show, so its text begins with the terrain and weather.
    std::string text = (base.Ocean ? "" : HolderLine(world, base)) + ConditionsLine(base) + "\n";
    for (const Side side : SIDES) {
        const ForcesAtBase& garrison = garrisons[side];
        // A side without forces gets no heading.
        if (!garrison.Any()) continue;
        text += fmt::format("{} {}:\n{}{}", world.teams.GetName(side), GetString(TEXT_FORCES_PRESENT),
                            DescribeForces(garrison, FULL_INTEL), side == AXIS ? "\n\n" : "");
    }
    return text;
}

std::string ArrivalText(const MissionDraft& mission, const Unit& unit) {
    const int arrival = mission.ArrivalOf(unit);
    return arrival == IN_PLAY ? "Present at mission start" : "Arrives " + DateIntToText(arrival);
}

std::string GetDiplomacyDescription(DiplomacyLevel level) {
    // `InvolvementHeading` is asked only for levels from neutral to nuclear. Any other level gives
    // an empty text, and `DiplomacyOverview` then lists its nations without a heading.
    const bool known = level >= DIPLOMACY_NEUTRAL && level <= DIPLOMACY_NUCLEAR;
    return known ? fmt::format("{}\n", InvolvementHeading(level)) : "";
}

std::string DiplomacyOverview(const MissionDraft& mission) {
    std::map<DiplomacyLevel, std::string> lines;
    for (const Nation nation : InvolvedNations(mission)) {
        // The first nation at a level creates its empty entry, and later ones are appended. The
        // map sorts by level, so two nations at the same level share one heading, whatever order
        // they came in.
        lines[mission.DiplomaticStatus.GetDiplomaticStatus(nation)] +=
            fmt::format("    {}\n", Nations::GetName(nation));
    }
    std::string text = "Status:\n";
    for (const auto& [level, nations] : lines) text += GetDiplomacyDescription(level) + nations + "\n";
    return text;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // `from_chars` accepts a minus but no plus, so a plus is removed by hand. It stays in "+-5",
    // which then fails instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up: " +7 " gives 7, while "7a", an empty text and a number too
    // large for an `int` give nothing.
    return error == std::errc{} && end == text.end() ? std::optional{number} : std::nullopt;
}

}  // namespace varnholt
