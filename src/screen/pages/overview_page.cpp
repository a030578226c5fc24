/*
 * Writes the overview of the war: how each side can win or who has won, followed by the losses. A
 * sandbox game has its own short text. In a campaign, CampaignOutcome tries the ways of winning in
 * turn, and only if it finds none are the aims of both sides listed. The aims and the outcome read
 * the same war aims and running totals from the game, and nothing here changes them.
 */
#include "screen/pages/overview_page.h"

#include <fmt/core.h>

#include "base/text.h"
#include "screen/units/flags.h"
#include "world/localisation.h"

namespace varnholt {
namespace {

constexpr std::string_view TERRITORY_CAPTURED = "all required territory captured";

// What a side still lacks. OptionalsNeeded falls below zero when it holds more optional places
// than required: 2 required and 3 held give -1, which counts as done.
struct TerritoryLeft {
    bool IsNone() const { return Mandatory.empty() && OptionalsNeeded <= 0; }

    std::vector<std::string> Mandatory;
    std::vector<std::string> Optional;
    int OptionalsNeeded;
};

std::vector<std::string> NotHeld(const GameLogic& game, Side side, std::span<const std::string> names) {
    std::vector<std::string> open;
    for (const std::string& name : names) {
        const Location* place = game.lman.GetLocation(name);
        // A name that matches no location is left out, so it neither appears in the text nor holds
        // up a victory.
        if (place != nullptr && place->Team != side) open.push_back(name);
    }
    return open;
}

TerritoryLeft TerritoryLeftFor(const GameLogic& game, Side side) {
    const WarAims aims = game.victory.AimsOf(side);
    // Here an unknown name counts as not held, so it never brings the number still needed down.
    const auto held = std::ranges::count_if(aims.Optional, [&](const std::string& name) {
        const Location* place = game.lman.GetLocation(name);
        return place != nullptr && place->Team == side;
    });
    return {NotHeld(game, side, aims.Mandatory), NotHeld(game, side, aims.Optional),
            aims.OptionalsRequired - static_cast<int>(held)};
}

// With two mandatory places and one of two optional ones open, this reads in the pattern "capture
// A and B plus at least 1 of C or D". Without mandatory places the "plus" is dropped, and the
// space after the verb already separates the words.
std::string TerritoryAim(const TerritoryLeft& left) {
    std::string aim = GetString(TEXT_CAPTURE) + " " + CreateListString(left.Mandatory, GetString(TEXT_AND));
    if (left.OptionalsNeeded <= 0) return aim;
    if (!left.Mandatory.empty()) aim += " " + GetString(TEXT_PLUS) + " ";
    return aim + fmt::format("{} {} {} {}", GetString(TEXT_AT_LEAST), left.OptionalsNeeded, GetString(TEXT_OF),
                             CreateListString(left.Optional, GetString(TEXT_OR)));
}

// Names what remains, not the whole target: 500 with 180 reached leaves 320. Once the target is
// passed it says 0 rather than a negative number.
std::string AttritionAim(int target, int reached, TextId what) {
    return fmt::format("{} {} {} {}", GetString(TEXT_CAUSE), Grouped(target > reached ? target - reached : 0),
                       GetString(TEXT_MORE), GetString(what));
}

// A target of zero or less means that this way of winning is not open. Progress is read from the
// enemy's totals, because it is the enemy's industry and casualties that count.
std::vector<std::string> WaysToWin(const GameLogic& game, Side side) {
    const WarAims aims = game.victory.AimsOf(side);
    const Side enemy = OtherTeam(side);
    std::vector<std::string> ways;
    if (aims.TerritoryVictory) ways.push_back(TerritoryAim(TerritoryLeftFor(game, side)));
    if (aims.IndustryTarget > 0) {
        ways.push_back(AttritionAim(aims.IndustryTarget, game.IndustryDamageTotal[enemy],
                                    enemy == AXIS ? TEXT_DAMAGE_AXIS_INDUSTRY : TEXT_DAMAGE_ALLIED_INDUSTRY));
    }
    if (aims.CasualtyTarget > 0) {
        ways.push_back(AttritionAim(aims.CasualtyTarget, game.TotalCasualties[enemy],
                                    enemy == AXIS ? TEXT_AXIS_CASUALTIES : TEXT_ALLIED_CASUALTIES));
    }
    return ways;
}

Passage AimsOf(const GameLogic& game, Side side) {
    std::vector<std::string> ways = WaysToWin(game, side);
    std::string deadline;
    if (game.victory.VictoryTimeout > 0) {
        const std::string month = DateIntToText(game.victory.VictoryTimeout);
        // The same date reads differently for each side. If time favours the enemy it is a
        // deadline put after all the aims; otherwise surviving until then is one more way to win.
        if (game.victory.TimeoutTeam == OtherTeam(side)) {
            deadline = fmt::format(" {} {}", GetString(TEXT_BY), month);
        } else {
            ways.push_back(GetString(TEXT_SURVIVE_UNTIL) + " " + month);
        }
    }
    // A mission's author may have given a side nothing to aim for.
    if (ways.empty()) return {.Body = game.teams.GetName(side) + " has no way to win", .Team = side};
    const std::string aims = Join(ways, " " + GetString(TEXT_OR) + " ");
    return {.Body = game.teams.GetName(side) + " needs to " + aims + deadline, .Team = side};
}

std::string Achieved(const GameLogic& game, Side side, std::string_view how) {
    return fmt::format("{} have achieved all victory conditions ({})", game.teams.GetName(side), how);
}

// Each of these tells how the side has won in one way, or is empty.

std::string WonByTerritory(const GameLogic& game, Side side) {
    // An empty list of needs is not enough by itself: territory must also be an aim of this side.
    const bool won = game.victory.AimsOf(side).TerritoryVictory && TerritoryLeftFor(game, side).IsNone();
    return won ? Achieved(game, side, TERRITORY_CAPTURED) : "";
}

std::string WonByIndustry(const GameLogic& game, Side side) {
    const int target = game.victory.AimsOf(side).IndustryTarget;
    if (target <= 0 || game.IndustryDamageTotal[OtherTeam(side)] < target) return {};
    return Achieved(game, side, game.teams.GetDescriptor(OtherTeam(side)) + " industrial capacity destroyed");
}

std::string WonByTime(const GameLogic& game, Side side) {
    const VictoryCondition& settings = game.victory;
    // The turn that reaches the date already counts, as only an earlier one is turned away.
    if (settings.VictoryTimeout == NO_TIMEOUT || game.DateStatic < settings.VictoryTimeout) return {};
    // A TimeoutTeam other than AXIS is taken as ALLIED, so only one side can win by time.
    if (side != (settings.TimeoutTeam == AXIS ? AXIS : ALLIED)) return {};
    return game.teams.GetName(side) + " have survived until time limit.";
}

std::string WonByNuclearAttack(const GameLogic& game, Side side) {
    // Speaks only for a declared victor, since nuclear use alone does not end the war.
    if (game.victor != side || game.NuclearWeaponsUsed[OtherTeam(side)] < 1) return {};
    return fmt::format("{} surrenders following {} nuclear attack.", game.teams.GetName(OtherTeam(side)),
                       game.teams.GetDescriptor(side));
}

std::string WonByCasualties(const GameLogic& game, Side side) {
    const int target = game.victory.AimsOf(side).CasualtyTarget;
    // Needs the side to be the declared victor as well as the target to be met, unlike territory,
    // industry and time, which are judged from the state of the game alone.
    if (game.victor != side || target <= 0 || game.TotalCasualties[OtherTeam(side)] < target) return {};
    return Achieved(game, side, game.teams.GetDescriptor(OtherTeam(side)) + " casualties too heavy to fight on");
}

// Both sides can meet an aim in the same turn; only the one that was declared the victor is named.
std::optional<Passage> CampaignOutcome(const GameLogic& game) {
    // The way of winning is the outer loop, so a win by territory for either side is told before
    // one by industry. Within one way ALLIED is tried first.
    for (const auto wonBy : {WonByTerritory, WonByIndustry, WonByTime, WonByNuclearAttack, WonByCasualties}) {
        for (const Side side : {ALLIED, AXIS}) {
            // Passes over the side that lost. While no victor is declared, neither side is passed
            // over.
            if (game.victor == OtherTeam(side)) continue;
            if (std::string text = wonBy(game, side); !text.empty()) return Passage{.Body = text, .Team = side};
        }
    }
    // Reached when none of the five texts fits; a declared victor still gets a plain sentence, and
    // without one the caller lists the aims instead.
    if (!game.HasVictor()) return std::nullopt;
    return Passage{.Body = game.teams.GetName(game.victor) + " have won the war.", .Team = game.victor};
}

Passage SandboxText(const GameLogic& game) {
    if (!game.HasVictor()) return {.Body = GetString(TEXT_SANDOX_VICTORY_CONDITION)};
    const std::string surrender = WonByNuclearAttack(game, game.victor);
    // A sandbox win that was not by nuclear attack is put down to territory.
    return {.Body = surrender.empty() ? Achieved(game, game.victor, TERRITORY_CAPTURED) : surrender,
            .Team = game.victor};
}

std::string LossesOf(const GameLogic& game, Side side) {
    // Takes the counter for both sides and picks this side's figure, so the lines below differ
    // only in counter and noun.
    const auto counted = [&](const PerSide<int>& counter, TextId noun) {
        return Grouped(counter[side]) + " " + GetString(noun);
    };
    const std::string lines[] = {
        fmt::format("{} ({} captured)", counted(game.GroundCasualties, TEXT_SOLDIERS),
                    Grouped(game.PoWCasualties[side])),
        counted(game.TankCasualties, TEXT_TANKS),
        counted(game.AircraftCasualties, TEXT_AIRCRAFT),
        counted(game.AircrewCasualties, TEXT_AIR_CREW),
        counted(game.ShipCasualties, TEXT_WARSHIPS),
        counted(game.SailorCasualties, TEXT_SAILORS),
        "Total losses: " + counted(game.TotalCasualties, TEXT_MEN),
    };
    return Join(lines, "\n");
}

}  // namespace

Page OverviewPage(const GameLogic& game) {
    Page page = GetVictoryConditionText(game);
    // Runs before the statistics are appended, so only the victory passages get flags. A passage
    // without a side, such as the sandbox text before anyone has won, gets none.
    for (Passage& aims : page) {
        if (aims.Team != NO_SIDE) aims.Illustration = SideFlagFile(game, aims.Team);
    }
    Append(page, GetStatisticsText(game));
    return page;
}

// The sandbox is settled first, so its games never reach the campaign's war aims. A known outcome
// replaces the aims of both sides.
Page GetVictoryConditionText(const GameLogic& game) {
    if (game.start.Sandbox.SandboxEnabled) return {SandboxText(game)};
    if (const auto outcome = CampaignOutcome(game)) return {*outcome};
    return {AimsOf(game, ALLIED), AimsOf(game, AXIS)};
}

Page GetStatisticsText(const GameLogic& game) {
    Page page;
    // Two loops rather than one, so that the totals of both sides stand next to each other and the
    // detailed losses follow as a second pair. One loop would set a side's total beside its own
    // losses.
    for (const Side side : SIDES) {
        page.push_back({.Heading = "Total " + game.teams.GetDescriptor(side) + " casualties:",
                        .Body = Grouped(game.TotalCasualties[side]),
                        .Team = side,
                        .Half = true,
                        .Figure = true});
    }
    for (const Side side : SIDES) {
        page.push_back({.Heading = game.teams.GetDescriptor(side) + " casualties and losses:",
                        .Body = LossesOf(game, side),
                        .Team = side,
                        .Half = true});
    }
    return page;
}

// Two names give "A and B", three give "A, B, and C". A single name stands alone and an empty list
// gives an empty string. Each name is trimmed, so spaces around it do not reach the sentence.
std::string CreateListString(std::span<const std::string> texts, std::string_view conjunction) {
    std::string list;
    for (std::size_t place = 0; place < texts.size(); ++place) {
        if (place > 0) list += texts.size() > 2 ? ", " : " ";
        if (place > 0 && place + 1 == texts.size()) list += fmt::format("{} ", conjunction);
        list += QString::fromStdString(texts[place]).trimmed().toStdString();
    }
    return list;
}

}  // namespace varnholt
