#pragma once

#include <regex>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "combat/combat.h"
#include "game/orders.h"
#include "support/books.h"
#include "support/small_game.h"

namespace varnholt {

using testing::AllOf;
using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// For what must hold however the dice fall.
constexpr int SEEDS = 40;

// Rows of the division table.
constexpr int SAM_REGIMENT = 39;
constexpr int GUERRILLAS = 52;

// A small game whose books are audited whenever its orders are carried out.
struct StagedBattle : SmallGame {
    explicit StagedBattle(int seed = 1, std::vector<Location> map = LittleKorea()) : SmallGame(std::move(map), seed) {}

    Division& Troops(std::string name, std::string_view place, Nation nation, const GroundLosses& size, int row = 0) {
        Division& division = PlaceDivision(place, nation, size.Men, row);
        division.Name = std::move(name);
        division.Armour = size.Armour;
        division.Guns = size.Guns;
        return division;
    }
    Squadron& Wing(std::string name, std::string_view place, Nation nation, std::string_view type, int aircraft = 20) {
        Squadron& squadron = PlaceSquadron(place, nation, type, aircraft);
        squadron.Name = std::move(name);
        return squadron;
    }

    void Give(Unit& unit, OrderType type, std::string_view target) {
        ASSERT_EQ(AddOrder(*this, unit, At(target), type), "");
    }

    void Resolve(std::initializer_list<void (*)(GameLogic&)> phases = {ResolveAir, ResolveSea, ResolveLand}) {
        Books books(*this);
        OpenReports(*this);
        for (const auto phase : phases) phase(*this);
        EXPECT_THAT(books.Discrepancies(), IsEmpty());
    }

    const std::string& LogAt(std::string_view place) { return ReportAt(place).GetLog(); }
    const std::vector<std::string>& SummariesAt(std::string_view place) { return ReportAt(place).HistoryString; }
};

// Empty when the report never has a division or a side lose more than it held, as the replay shows it, nor a division
// lose more morale than there is.
inline std::vector<std::string> LostMoreThanHeld(const AAR& report) {
    std::vector<std::string> found;
    std::set<int> counted;  // A division may have a record in each of its roles.
    PerSide<int> shown;
    for (const ActionDisplayDivision& record : report.InvolvedDivision) {
        if (record.Losses_Men > record.Strength || record.Losses_Armour > record.Armour ||
            record.Losses_Guns > record.Guns) {
            found.push_back(fmt::format("division {} in role {} holds {}/{}/{} and loses {}/{}/{}", record.Index,
                                        ToInt(record.Role), record.Strength, record.Armour, record.Guns,
                                        record.Losses_Men, record.Losses_Armour, record.Losses_Guns));
        }
        if (counted.insert(record.Index).second) shown[record.Team] += record.Strength;
    }
    for (const Side side : SIDES) {
        if (report.InfantryLosses[side] > shown[side])
            found.push_back(fmt::format("side {} is shown with {} men and loses {}", ToInt(side), shown[side],
                                        report.InfantryLosses[side]));
    }
    const std::regex morale(R"([Mm]orale loss: (\d+)%)");
    const std::string& log = report.GetLog();
    for (std::sregex_iterator line(log.begin(), log.end(), morale), end; line != end; ++line) {
        if (std::stoi((*line)[1]) > 100) found.push_back(line->str());
    }
    return found;
}

inline auto Flew(SquadronRole role, SquadronFate fate) {
    return AllOf(Field(&ActionDisplaySquadron::Role, role), Field(&ActionDisplaySquadron::Fate, fate));
}

inline auto Fought(DivisionRole role) {
    return Field(&ActionDisplayDivision::Role, role);
}

}  // namespace varnholt
