/*
 * Draws at random which allied divisions in Indochina go home, with odds that rise by the month.
 * DrawLeavers picks them, NameLeavers words the news, and only then are they moved, because the
 * place they leave has to be recorded first.
 */
#include "turn/history/vietnamisation.h"

#include "base/log.h"
#include "turn/history/stage.h"

namespace varnholt {
namespace {

constexpr int LAST_MONTH_OF_COMMITMENT = DateInt(1, 1970);
constexpr float MONTHS_UNTIL_ALL_LEAVE = 300;
constexpr int NAMES_IN_THE_NEWS = 3;

constexpr Nation INDOCHINA[] = {SOUTH_VIETNAM, NORTH_VIETNAM,   KINGDOM_OF_CAMBODIA,
                                KHMER_ROUGE,   KINGDOM_OF_LAOS, PATHET_LAO};

struct Ally {
    Nation Nationality;
    std::string_view Home;  // Empty where it lies beyond every map.
};

constexpr Ally ALLIES[] = {
    {US, {}},
    {AUSTRALIA, {}},
    {NEW_ZEALAND, {}},
    {SOUTH_KOREA, "Seoul"},
    {PHILIPPINES, "Manila"},
    {THAILAND, "Bangkok"},
};

const Ally* AllyOf(const Division& division) {
    const Ally* ally = std::ranges::find(ALLIES, division.Nationality, &Ally::Nationality);
    return ally != std::end(ALLIES) ? ally : nullptr;
}

std::vector<Division*> DrawLeavers(World& world) {
    // January 1971 is 12 months on, so 12 / 300 * 100 gives 4, which beats the draws 0 to 3 out of
    // 0 to 99. The chance reaches 100 after 300 months.
    const float chance = static_cast<float>(world.DateStatic - LAST_MONTH_OF_COMMITMENT) / MONTHS_UNTIL_ALL_LEAVE * 100;
    LOG_INFO("Allied forces have {}% chance of withdrawing from Vietnam", chance);
    std::vector<Division*> leavers;
    for (Division& division : world.uman.dvn) {
        // What counts is the nationality of the ground, whoever holds it now.
        if (AllyOf(division) == nullptr || !Contains(INDOCHINA, division.Location->Nationality)) continue;
        if (chance > static_cast<float>(world.random.Int(0, 100))) leavers.push_back(&division);
    }
    return leavers;
}

std::string NameLeavers(const std::vector<Division*>& leavers) {
    // Needs at least one leaver, as front() is read below. Five leavers give three names and ",
    // and 2 others."
    const int named = std::min(Count(leavers), NAMES_IN_THE_NEWS);
    std::string text = leavers.front()->Name;
    for (int i = 1; i < named; ++i) text += ", " + leavers[i]->Name;
    if (Count(leavers) > named) text += fmt::format(", and {} others.", Count(leavers) - named);
    return text;
}

}  // namespace

void WithdrawAlliesFromVietnam(GameLogic& game) {
    if (!game.victory.VietnamWarDiplomacy || game.DateStatic <= LAST_MONTH_OF_COMMITMENT) return;
    const std::vector<Division*> leavers = DrawLeavers(game);
    if (leavers.empty()) return;

    game.PostNews("Allied units withdraw from Vietnam:\n" + NameLeavers(leavers));
    for (Division* division : leavers) {
        // Has to come before Withdraw, which changes the division's Location or removes the
        // division.
        game.LocationAAR[*division->Location].HistoryString.emplace_back("Allied units withdraw from region");
        Withdraw(game, *division, AllyOf(*division)->Home);
    }
}

}  // namespace varnholt
