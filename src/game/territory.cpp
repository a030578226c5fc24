#include "game/territory.h"

#include <fmt/core.h>

#include "game/capture_reactions.h"
#include "game/removal.h"

namespace varnholt {
namespace {

constexpr int TAKE_OFF_CHANCE = 60;
constexpr int AIRFIELD_OPEN_CHANCE = 50;

enum class Seaplanes { NeedWater, LandAnywhere };

Location* FindEscapeBase(GameLogic& game, const Squadron& squadron, Seaplanes seaplanes) {
    if (!game.random.Chance(TAKE_OFF_CHANCE)) return nullptr;
    const bool needsWater = squadron.Type->Seaplane && seaplanes == Seaplanes::NeedWater;

    Location* escape = nullptr;
    for (Location& base : game.lman) {
        if (base.Team != squadron.Team || !game.DiplomaticStatus.InWar(base.Nationality) || base.Ocean) continue;
        if (!game.random.Chance(AIRFIELD_OPEN_CHANCE)) continue;
        const bool inRange = game.lman.DistanceBetween(*squadron.Location, base) < squadron.Type->Range;
        if (inRange && !(needsWater && base.LandLocked)) escape = &base;
    }
    return escape;
}

void Overrun(GameLogic& game, Squadron& squadron, Side captor, Seaplanes seaplanes) {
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

void ReportCapture(GameLogic& game, const Location& location) {
    AAR& report = game.LocationAAR[location];
    const std::string captor = game.teams.GetName(location.Team);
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
    if (location.Ocean) return;

    location.CapturedThisTurn = true;
    ReportCapture(game, location);
    for (Squadron& squadron : game.uman.sqn) {
        if (squadron.Location == &location && squadron.Team != captor && squadron.Carrier == nullptr) {
            Overrun(game, squadron, captor, Seaplanes::NeedWater);
        }
    }
    if (captor == ALLIED) ReactToAlliedCapture(game, location);
}

}  // namespace

PerLocation<PerSide<int>> CountTroops(const World& world) {
    PerLocation<PerSide<int>> troops(world.lman);
    for (const Division& division : world.uman.dvn) {
        int& men = troops[*division.Location][division.Team];
        men = SaturatingAdd(men, division.Strength);
    }
    return troops;
}

void UpdateBaseOwnership(GameLogic& game) {
    const auto troops = CountTroops(game);
    for (Location& location : game.lman) {
        if (location.Team == NO_SIDE) continue;
        const Side enemy = OtherTeam(location.Team);
        const int defenders = troops[location][location.Team];
        const int attackers = troops[location][enemy];
        if (attackers > 0 && defenders <= REMNANT_STRENGTH && attackers > defenders) Capture(game, location, enemy);
    }
}

void NationalSurrender(GameLogic& game, Nation conquered, Side conqueror) {
    const auto surrenders = [conquered](const Unit& unit) {
        return unit.Nationality == conquered && unit.Location->Nationality == conquered;
    };
    for (Location& location : game.lman) {
        if (location.Nationality == conquered) location.Team = conqueror;
    }
    for (const Division& division : game.uman.dvn) {
        if (!surrenders(division)) continue;
        if (!game.ForcesPresent.empty())
            game.ForcesPresent[*division.Location][Nations::GetTeam(conquered)] -= division.Strength;
        game.uman.Remove(division);
    }
    for (Squadron& squadron : game.uman.sqn) {
        if (surrenders(squadron)) {
            game.uman.Remove(squadron);
        } else if (squadron.Carrier == nullptr && squadron.Location->Team != Nations::GetTeam(squadron.Nationality)) {
            Overrun(game, squadron, conqueror, Seaplanes::LandAnywhere);
        }
    }
}

}  // namespace varnholt
