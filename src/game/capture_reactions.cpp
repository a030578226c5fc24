/*
 * Answers an allied capture by changing the map: divisions are raised, guerrilla support is
 * switched off and news is posted. The nationality of the captured place picks the responses, each
 * of which walks the list of locations and filters it by nationality and holder or size. A beaten
 * insurgency leaves no flag of its own; the guerrilla spawn rates in the locations are the memory
 * that keeps its end from being announced twice.
 */
#include "game/capture_reactions.h"

#include "base/log.h"
#include "game/territory.h"
#include "world/equipment/type_ids.h"

namespace varnholt {
namespace {

using enum DivisionTypeId;

// One row for each insurgency that a capture can end. No nation stands in two rows, so a captured
// place concerns at most one of them.
struct Insurgency {
    std::string_view Country;
    std::vector<Nation> Nations;  // Those whose territory it lives in.
    Nation Insurgents;  // Whose a place counts as while they hold it; `NONE` where any place they hold will do.
};

// clang-format off
const Insurgency INSURGENCIES[] = {
    {"Malaya",        {MALAYA, MALAYAN_NLA, MALAYSIA},    MALAYAN_NLA},
    {"Cambodia",      {KINGDOM_OF_CAMBODIA, KHMER_ROUGE}, KHMER_ROUGE},
    {"Laos",          {KINGDOM_OF_LAOS, PATHET_LAO},      PATHET_LAO},
    {"North Vietnam", {NORTH_VIETNAM},                    NONE},
    {"South Vietnam", {SOUTH_VIETNAM},                    NONE},
};
// clang-format on

void RaiseRandom(GameLogic& game, Location& location, Nation nation, int count) {
    for (int i = 0; i < count; ++i) game.uman.AddDivision(MakeDivision(game, location, nation));
}

Division* RaiseOfType(GameLogic& game, Location& location, Nation nation, DivisionTypeId type) {
    return game.uman.AddDivision(MakeDivision(game, location, nation, TypeOf(game.tables, type)));
}

void ReinforceSovietFarEast(GameLogic& game, const Location& captured) {
    // A place of size 20 or more is noticed for certain, without a draw; a smaller one has an even
    // chance. Unnoticed, nothing is posted and nobody is raised.
    const bool noticedInMoscow = captured.Size >= 20 || game.random.Chance(50);
    if (!noticedInMoscow) return;
    game.PostNews(captured.Name + " falls to the UN; reinforcements are sent from western USSR");
    for (Location& location : game.lman) {
        if (location.Nationality == USSR && location.Team == AXIS)
            RaiseRandom(game, location, USSR, game.random.IntInclusive(0, 2));
    }
}

void ReinforceJapan(GameLogic& game) {
    game.PostNews("US deploys reinforcements to defend Japan");
    for (Location& location : game.lman) {
        if (location.Nationality != JAPAN || location.Team != ALLIED) continue;
        if (!location.LandLocked && game.random.Chance(20))
            RaiseRandom(game, location, US, game.random.IntInclusive(1, 3));
        // This draw is independent of the US one above, so a coastal place can get both, either or
        // neither, while a landlocked one can get only brigades.
        const int brigades = game.random.Chance(20) ? game.random.IntInclusive(1, 2) : 0;
        for (int i = 0; i < brigades; ++i) RaiseOfType(game, location, JAPAN, JAPANESE_INFANTRY_BRIGADE);
    }
}

// Only land held by the axis counts. The loop runs on after the first find so that the log names
// every South Vietnamese place still held.
bool HoldsGround(const GameLogic& game, const Insurgency& insurgency) {
    bool holds = false;
    for (const Location& location : game.lman) {
        const bool theirs = insurgency.Insurgents == NONE
                                ? Contains(insurgency.Nations, location.Nationality)
                                : location.EffectiveNationality(game.DateStatic) == insurgency.Insurgents;
        if (!theirs || location.Team != AXIS || location.Ocean) continue;
        if (location.Nationality == SOUTH_VIETNAM) LOG_INFO("VC still hold {}", location.Name);
        holds = true;
    }
    return holds;
}

// True when it ends now: it holds no ground, but until this moment could still raise guerrillas.
bool EndIfBeaten(GameLogic& game, const Insurgency& insurgency) {
    if (HoldsGround(game, insurgency)) return false;
    bool hadSupport = false;
    for (Location& location : game.lman) {
        if (!Contains(insurgency.Nations, location.Nationality)) continue;
        // Sea places of South Vietnam keep their rate and so must not count as support, or the
        // defeat could be announced again at a later capture.
        const bool offTheVietnameseCoast = location.Ocean && location.Nationality == SOUTH_VIETNAM;
        if (offTheVietnameseCoast) continue;
        // The old rate must be read before it is zeroed. A later call that finds only zeros
        // returns false and posts nothing.
        hadSupport = hadSupport || location.GuerrillaSpawnRate[AXIS] > 0;
        location.GuerrillaSpawnRate[AXIS] = 0;
    }
    if (hadSupport) game.PostNews(fmt::format("Communist insurgency in {} has been defeated.", insurgency.Country));
    return hadSupport;
}

DivisionTypeId VietnameseInsurgentType(GameLogic& game) {
    if (game.DateStatic < DateInt(1, 1955)) return VIET_MINH_REGIMENT;
    return game.random.Chance(50) ? VC_REGIONAL_FORCE : VC_MAIN_FORCE;
}

void RiseInSouthernVietnam(GameLogic& game) {
    constexpr int LARGEST_RURAL_SIZE = 40;
    const std::string news = "Communist insurgents rise up in southern Vietnam";
    game.PostNews(news);
    for (Location& location : game.lman) {
        if (location.Nationality != SOUTH_VIETNAM || location.Size > LARGEST_RURAL_SIZE) continue;
        if (!game.random.Chance(50) || location.Ocean) continue;
        const int units = game.random.IntInclusive(0, 3);
        for (int i = 0; i < units; ++i) {
            // Drawn for each unit, so from 1955 on one place can see both kinds rise.
            const DivisionTypeId type = VietnameseInsurgentType(game);
            // A town of the UN's that they take falls to the uprising that the news tells of.
            if (const Division* insurgents = RaiseOfType(game, location, NORTH_VIETNAM, type))
                NoteArrival(game, *insurgents, news, false);
        }
    }
}

}  // namespace

void ReactToAlliedCapture(GameLogic& game, const Location& captured) {
    const bool nationsRespond = game.victory.NationalDefenceForces;
    const Nation nation = captured.Nationality;
    if (nationsRespond && nation == USSR) ReinforceSovietFarEast(game, captured);
    if (nationsRespond && nation == JAPAN && game.DiplomaticStatus.GetDiplomaticStatus(JAPAN) == DIPLOMACY_NEUTRAL)
        ReinforceJapan(game);

    // This runs even when national defence forces are switched off. An insurgency that ends here
    // also rules out an uprising from the same capture; one beaten earlier returns false, so South
    // Vietnam can still rise again.
    for (const Insurgency& insurgency : INSURGENCIES) {
        if (Contains(insurgency.Nations, nation) && EndIfBeaten(game, insurgency)) return;
    }
    if (nationsRespond && nation == SOUTH_VIETNAM && game.random.Chance(20)) RiseInSouthernVietnam(game);
}

}  // namespace varnholt
