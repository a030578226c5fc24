/*
 * Decides which places change hands, by capture or by a nation's surrender, and what becomes of
 * the aircraft based there. Captures follow from a count of troops, and each one is explained in
 * the place's report before the capture itself is announced. In both cases the land gets its new
 * side first, because the reports and the search for an escape base read the owner from it.
 */
#include "game/territory.h"

#include <fmt/core.h>

#include "base/text.h"
#include "game/capture_reactions.h"
#include "game/defections.h"
#include "game/removal.h"

namespace varnholt {
namespace {

constexpr int TAKE_OFF_CHANCE = 60;
constexpr int AIRFIELD_OPEN_CHANCE = 50;

enum class Seaplanes { NeedWater, LandAnywhere };

// Picks a base for a squadron whose airfield is lost, or null when it fails to take off or nothing
// suits. The lost place is no candidate, as it belongs to the captor by now.
Location* FindEscapeBase(GameLogic& game, const Squadron& squadron, Seaplanes seaplanes) {
    if (!game.random.Chance(TAKE_OFF_CHANCE)) return nullptr;
    const bool needsWater = squadron.Type->Seaplane && seaplanes == Seaplanes::NeedWater;

    Location* escape = nullptr;
    for (Location& base : game.lman) {
        if (base.Team != squadron.Team || !game.DiplomaticStatus.InWar(base.Nationality) || base.Ocean) continue;
        // Rolled before the range is tested, so the number of random draws does not depend on
        // where the squadron is.
        if (!game.random.Chance(AIRFIELD_OPEN_CHANCE)) continue;
        const bool inRange = game.lman.DistanceBetween(*squadron.Location, base) < squadron.Type->Range;
        // Later matches overwrite earlier ones: the last suitable base in the list is taken, not
        // the nearest.
        if (inRange && !(needsWater && base.LandLocked)) escape = &base;
    }
    return escape;
}

void Overrun(GameLogic& game, Squadron& squadron, Side captor, Seaplanes seaplanes) {
    // Bound to the place being lost, so the line about a rebase appears there and not at the new
    // base.
    AAR& report = game.LocationAAR[*squadron.Location];
    const std::string enemy = game.teams.GetDescriptor(captor);
    if (Location* base = FindEscapeBase(game, squadron, seaplanes)) {
        report.AddLogLine(fmt::format("{} rebases to {} to escape {} forces", squadron.Name, base->Name, enemy),
                          CATEGORY_ENDTURN);
        squadron.Location = base;
    } else {
        report.AddLogLine(fmt::format("{} destroyed on ground by {} forces", squadron.Name, enemy), CATEGORY_ENDTURN);
        DestroyUnit(game, squadron);
    }
}

bool CameByOwnOrder(const Division& division, const Location& place) {
    // Recruitment is left out, so a division raised on the spot still needs another explanation
    // for being there.
    const Order* order = division.Order;
    return order != nullptr && order->Location == &place && IsGroundOrder(order->Type) && order->Type != ORDER_RECRUIT;
}

bool FoughtFor(const GameLogic& game, const Location& place) {
    // `ForcesPresent` can be empty, and is then not to be indexed.
    return !game.ForcesPresent.empty() && game.ForcesPresent[place][AXIS] > 0 && game.ForcesPresent[place][ALLIED] > 0;
}

// The orders that brought troops to the place, and its battle, are told of already. What else took it is said here,
// before the capture: how each of the captor's other divisions came, the event that turned it to the captor where it
// stood, or that it stood there when the defence was gone.
void ExplainCapture(GameLogic& game, const Location& place, AAR& report) {
    // `causes` goes into the history in full, while `unlogged` holds just those lines that the log
    // still lacks.
    std::vector<std::string> causes;
    std::vector<std::string> unlogged;
    std::vector<std::string> turnedBy;
    std::vector<std::string> standing;
    for (const Division& division : game.uman.dvn) {
        if (division.Location != &place || division.Team != place.Team || CameByOwnOrder(division, place)) continue;
        // A division that lost its last men this turn is still on the books, but takes nothing.
        if (division.Strength <= 0) continue;
        // A noted arrival counts only for this very place. One noted for somewhere else falls
        // through to the defection test, and then to the divisions that merely stood here.
        const auto arrival = game.Arrivals.find(&division);
        if (arrival != game.Arrivals.end() && arrival->second.Place == &place) {
            // Divisions that arrived together may share a line, which is told once.
            if (Contains(causes, arrival->second.Line)) continue;
            causes.push_back(arrival->second.Line);
            if (!arrival->second.Logged) unlogged.push_back(arrival->second.Line);
        } else if (const Defection* defection = TurnedLastTurn(game, division)) {
            if (!Contains(turnedBy, defection->News)) turnedBy.emplace_back(defection->News);
        } else {
            standing.push_back(division.Name);
        }
    }
    // Where they fought for it, the battle tells how it was taken.
    if (FoughtFor(game, place)) {
        turnedBy.clear();
        standing.clear();
    }
    for (const std::string& news : turnedBy) {
        causes.push_back(news);
        unlogged.push_back(news);
    }
    if (!standing.empty()) {
        const char* takes = standing.size() == 1 ? "takes" : "take";
        causes.push_back(
            fmt::format("{} {} {}, which is left without defenders", JoinAsList(standing), takes, place.Name));
        unlogged.push_back(causes.back());
    }
    for (const std::string& line : unlogged) report.AddLogLine(line, CATEGORY_ENDTURN);
    std::ranges::copy(causes, std::back_inserter(report.HistoryString));
}

void ReportCapture(GameLogic& game, const Location& location) {
    AAR& report = game.LocationAAR[location];
    const std::string captor = game.teams.GetName(location.Team);
    // Relies on `Capture` having changed the owner already, since the captor's divisions are found
    // by comparing their side with the place's.
    ExplainCapture(game, location, report);
    report.HistoryString.push_back(fmt::format("{} {} {}", captor, GetString(TEXT_CAPTURE), location.Name));
    report.AddLogLine(fmt::format("{} capture {}", captor, location.Name), CATEGORY_ENDTURN);
    report.Interesting = true;
    for (const Division& division : game.uman.dvn) {
        if (division.Location == &location && division.Team == location.Team)
            report.AddInvolvedDivision(division, ROLE_ATTACKING);
    }
}

void Capture(GameLogic& game, Location& location, Side captor) {
    location.Team = captor;
    // Ocean changes its owner silently, with no report and no squadrons driven out.
    if (location.Ocean) return;

    location.CapturedThisTurn = true;
    ReportCapture(game, location);
    for (Squadron& squadron : game.uman.sqn) {
        // Squadrons aboard a carrier do not depend on the airfield and stay.
        if (squadron.Location == &location && squadron.Team != captor && squadron.Carrier == nullptr) {
            Overrun(game, squadron, captor, Seaplanes::NeedWater);
        }
    }
    if (captor == ALLIED) ReactToAlliedCapture(game, location);
}

}  // namespace

void NoteArrival(GameLogic& game, const Division& division, std::string line, bool logged) {
    // Takes the division's present location, so it must be called after the move. A second call
    // for the same division replaces the first.
    game.Arrivals[&division] = {division.Location, std::move(line), logged};
}

void ReportHandOver(GameLogic& game, const Location& place, const std::string& cause) {
    AAR& report = game.LocationAAR[place];
    report.HistoryString.push_back(cause);
    report.AddLogLine(cause, CATEGORY_ENDTURN);
}

PerLocation<PerSide<int>> CountTroops(const World& world) {
    PerLocation<PerSide<int>> troops(world.lman);
    for (const Division& division : world.uman.dvn) {
        int& men = troops[*division.Location][division.Team];
        // Adds without overflowing, however large the divisions are.
        men = SaturatingAdd(men, division.Strength);
    }
    return troops;
}

void UpdateBaseOwnership(GameLogic& game) {
    // Counted once for the whole pass, so a capture does not alter the numbers by which later
    // places are judged.
    const auto troops = CountTroops(game);
    for (Location& location : game.lman) {
        if (location.Team == NO_SIDE) continue;
        const Side enemy = OtherTeam(location.Team);
        const int defenders = troops[location][location.Team];
        const int attackers = troops[location][enemy];
        // The attackers must outnumber even a remnant: 21 men take a place from 20, but 15 do not
        // take it from 15. A garrison of 21 holds against any number.
        if (attackers > 0 && defenders <= REMNANT_STRENGTH && attackers > defenders) Capture(game, location, enemy);
    }
}

void NationalSurrender(GameLogic& game, Nation conquered, Side conqueror) {
    // Only units on their own nation's soil give up; those abroad fight on. The test reads the
    // land's nationality, which stays the same when its side changes.
    const auto surrenders = [conquered](const Unit& unit) {
        return unit.Nationality == conquered && unit.Location->Nationality == conquered;
    };
    const std::string surrender =
        fmt::format("{} surrenders to {} forces", Nations::GetName(conquered), game.teams.GetDescriptor(conqueror));
    for (Location& location : game.lman) {
        if (location.Nationality != conquered) continue;
        // Tested before the side is changed, so that land the conqueror held already is not
        // reported again.
        if (location.Team != conqueror && !location.Ocean) ReportHandOver(game, location, surrender);
        location.Team = conqueror;
    }
    for (const Division& division : game.uman.dvn) {
        if (!surrenders(division)) continue;
        // Keeps the record of forces in step with the divisions that vanish, where there is one.
        if (!game.ForcesPresent.empty())
            game.ForcesPresent[*division.Location][Nations::GetTeam(conquered)] -= division.Strength;
        game.uman.Remove(division);
    }
    for (Squadron& squadron : game.uman.sqn) {
        if (surrenders(squadron)) {
            // Removed directly and not through `DestroyUnit`, so those who surrender are not
            // listed as destroyed.
            game.uman.Remove(squadron);
        } else if (squadron.Carrier == nullptr && squadron.Location->Team != Nations::GetTeam(squadron.Nationality)) {
            // Takes in squadrons of other nations too, when the land under them no longer belongs
            // to their side. Here seaplanes may escape to landlocked bases as well.
            Overrun(game, squadron, conqueror, Seaplanes::LandAnywhere);
        }
    }
}

}  // namespace varnholt
