/*
 * Turns the records of a turn into cards for three pages: the report of one location, the
 * reinforcements and the intelligence. The game is only read here. The report and the industry
 * figures share a helper that makes one card per side and drops a side with nothing to tell. The
 * reinforcements page joins industry, new types, arriving units and replacements in that order,
 * and what it shows of each side depends on the viewer and the number of players.
 */
#include "screen/pages/review_pages.h"

#include <functional>

#include <fmt/core.h>

#include "base/text.h"
#include "screen/units/flags.h"

namespace varnholt {
namespace {

// A card for each side that has something to tell, side by side when both have.
void AddForEachSide(Page& page, const GameLogic& game, std::string_view heading,
                    const std::function<std::string(Side)>& body) {
    // Both texts are made before the first card, because each card must know whether the other
    // side has one too. If only one side has a text, its card takes the whole row.
    const PerSide<std::string> bodies{body(AXIS), body(ALLIED)};
    for (const Side side : SIDES) {
        if (bodies[side].empty()) continue;
        page.push_back({.Heading = fmt::format("{} {}", game.teams.GetDescriptor(side), heading),
                        .Body = bodies[side],
                        .Team = side,
                        .Half = !bodies[OtherTeam(side)].empty()});
    }
}

std::string Story(const AAR& report) {
    std::vector<std::string> lines;
    for (const std::string& line : report.HistoryString) {
        // A repeated line is dropped wherever it stands, so A, B, A becomes A, B in the order of
        // first appearance.
        if (!Contains(lines, line)) lines.push_back(line);
    }
    return Join(lines, "\n");
}

// The map still shows the old holder, so the story of a place that fell wears the captor's colours.
Passage StoryCard(const GameLogic& game, const Location& place, const AAR& report) {
    // At sea, or where the defender still holds the place, the card keeps its default of no side
    // and no picture.
    if (place.Ocean || place.Team == report.DefendingTeam) return {.Body = Story(report)};
    return {.Body = Story(report), .Team = place.Team, .Illustration = SideFlagFile(game, place.Team)};
}

std::string IndustrySources(const GameLogic& game, Side side) {
    const int score = game.IndustryScore[side];
    const int base = game.victory.BaseIndustry()[side];
    if (game.start.Sandbox.SandboxEnabled) return fmt::format("{} from territory", score);
    // With a score of 120 and a base of 100 this reads "100 base + 20 from territory".
    if (game.victory.DynamicIndustry) return fmt::format("{} base + {} from territory", base, score - base);
    return fmt::format("{} fixed", base);
}

std::string IndustryText(const GameLogic& game, Side side) {
    // Damage is capped at the score, so the capacity never shows below zero: a score of 50 with 70
    // damage gives 0, and the damage is written as 50.
    const int damage = std::min(game.IndustryDamage[side], game.IndustryScore[side]);
    return fmt::format("{}\n({} - {} damage)", game.IndustryScore[side] - damage, IndustrySources(game, side), damage);
}

std::string NewTypes(const GameLogic& game) {
    const auto isNew = [&](int introduced) {
        return DateIntInLastTurn(introduced, game.date, game.DisplayTimeIncrement);
    };
    std::string lines;
    for (const AircraftType& type : game.tables.Aircraft) {
        if (isNew(type.IntroDate)) lines += fmt::format("{} ({})\n", type.Name, Nations::GetName(type.Nationality));
    }
    for (const WarshipType& type : game.tables.Warships) {
        if (!isNew(type.IntroDate)) continue;
        lines += fmt::format("{} {} ({})\n", type.Name, WarshipType::ClassString(type.Class),
                             Nations::GetName(type.Nationality));
    }
    return lines;
}

std::string ArrivalLine(const Unit& unit, const Location& place) {
    // Null for divisions and task forces, whose lines then carry only the name and the place.
    const auto* squadron = As<Squadron>(unit);
    const std::string aircraft = squadron != nullptr ? fmt::format(" ({})", squadron->Type->Name) : "";
    return fmt::format("{}{} in {}\n", unit.Name, aircraft, place.Name);
}

// Divisions, then squadrons, then task forces, each in the order of the map.
std::string Arrivals(const GameLogic& game, const std::function<bool(const Unit&)>& wanted) {
    std::string lines;
    // The pointer to member picks which kind of record is read, so one loop serves all three. Each
    // record holds an index into the matching table, and one that finds no unit is passed over.
    const auto list = [&](auto AAR::*records, const auto& table) {
        for (const Location& place : game.lman) {
            for (const auto& record : game.LocationReinforcementAAR[place].*records) {
                const Unit* unit = table.At(record.Index);
                if (unit != nullptr && wanted(*unit)) lines += ArrivalLine(*unit, place);
            }
        }
    };
    list(&AAR::InvolvedDivision, game.uman.dvn);
    list(&AAR::InvolvedSquadron, game.uman.sqn);
    list(&AAR::InvolvedTaskForce, game.uman.tf);
    return lines;
}

bool SeesReinforcementsOf(const GameLogic& game, Side viewer, Side side) {
    // With several players nothing is held back from the viewer. A lone player sees only their own
    // side's arrivals.
    return game.start.PlayerCount > 1 || side == viewer;
}

Page NewUnits(const GameLogic& game, Side viewer) {
    const auto seen = [&](const Unit& unit) { return SeesReinforcementsOf(game, viewer, unit.Team); };
    const Nation command = game.start.PlayerNation[0];
    // One list is enough unless a lone player commands less than a whole side.
    if (game.start.PlayerCount > 1 || command == WHOLE_SIDE) return {{"New units:", Arrivals(game, seen)}};

    const auto own = [&](const Unit& unit) { return game.IsPlayerControlled(unit.Nationality, 0); };
    // The second list leaves out what the first one took, so no unit appears twice.
    return {{"New " + Nations::GetNationality(command) + " units:", Arrivals(game, own)},
            {"Other new units:", Arrivals(game, [&](const Unit& unit) { return seen(unit) && !own(unit); })}};
}

// In a reinforcement report the tallies of losses count what arrived.
Page Replacements(const GameLogic& game, Side viewer) {
    Page page;
    for (const Location& place : game.lman) {
        const AAR& report = game.LocationReinforcementAAR[place];
        // The holder of the place decides whose reinforcements these are.
        if (!report.Interesting || !SeesReinforcementsOf(game, viewer, place.Team)) continue;
        page.push_back({.Heading = place.Name + ":",
                        .Body = report.TeamLosses(ALLIED) + "\n" + report.TeamLosses(AXIS),
                        .Half = true});
    }
    return page;
}

}  // namespace

// Parts without content add no card, so a location where nothing was recorded gives an empty page.
Page ReportPage(const GameLogic& game, const Location& place) {
    const AAR& report = game.LocationAAR[place];
    Page page;
    if (!report.HistoryString.empty()) page.push_back(StoryCard(game, place, report));
    AddForEachSide(page, game, "losses:", [&](Side side) { return report.TeamLosses(side); });
    AddForEachSide(page, game, "units lost:", [&](Side side) { return report.UnitsDestroyed[side]; });
    AddForEachSide(page, game, "industry damage:", [&](Side side) {
        // Zero becomes an empty text, which suppresses the card for that side.
        return report.IndustryDamage[side] > 0 ? Grouped(report.IndustryDamage[side]) : "";
    });
    return page;
}

Page ReinforcementsPage(const GameLogic& game, Side viewer) {
    Page page;
    AddForEachSide(page, game, "industrial capacity:", [&](Side side) { return IndustryText(game, side); });
    // This card is added even when no type is new, and then shows its heading alone.
    page.push_back({"New units available:", NewTypes(game)});
    Append(page, NewUnits(game, viewer));
    page.push_back(SectionHeading("Reinforcements:"));
    Append(page, Replacements(game, viewer));
    if (!game.UpgradeString.empty()) page.push_back({.Body = game.UpgradeString});
    return page;
}

Page IntelligencePage(const GameLogic& game) {
    Page page;
    for (const std::string& line : game.IntelLines) {
        if (!line.empty()) page.push_back({.Body = line, .Team = game.ai.team});
    }
    // The page is tested and not the list of lines, because a list of nothing but empty lines also
    // leaves no card.
    if (page.empty()) page.push_back({.Body = "No intelligence reports available."});
    return page;
}

}  // namespace varnholt
