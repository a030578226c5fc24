// Whole campaigns played by the computer: after every turn, each report's replay is set against the report, and
// every place that troops take after changing sides must say what turned them.
#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/unattended_game.h"
#include "mapview/replay/script.h"
#include "save/save_texts.h"
#include "support/scenario_keys.h"
#include "support/temporary_folder.h"

namespace varnholt {
namespace {

constexpr int TURNS_BETWEEN_RELOADS = 5;

int Number(std::string digits) {
    std::erase(digits, ',');
    return std::stoi(digits);
}

// The most men that the report counts for the side: those it brought to its ground battle, or those in the area of an
// air strike on it. None where it counts none.
std::optional<int> MenCounted(const GameLogic& game, const AAR& report, Side side) {
    const std::string descriptor = game.teams.GetDescriptor(side);
    const std::regex counts("(?:" + descriptor + R"( forces: ([\d,]+) men)|(?:([\d,]+) )" + descriptor +
                            " troops in area)");
    std::optional<int> most;
    const std::string& log = report.GetLog();
    for (std::sregex_iterator match(log.begin(), log.end(), counts), end; match != end; ++match) {
        most = std::max(most.value_or(0), Number((*match)[(*match)[1].matched ? 1 : 2]));
    }
    return most;
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

bool FoughtThere(const AAR& report) {
    return report.GetLog().find("Ground combat in ") != std::string::npos;
}

struct Tallies {
    int SideReports = 0;
    int Counted = 0;  // Side-reports whose battle counts all the side's men that the replay shows.
    int CapturesByTurnedTroops = 0;
};

// A division that changed sides where it stood, and the news of the turn in which it did. A reload makes the game
// anew, so the place goes by its name.
struct Turncoat {
    std::string Place;
    Side Team;
    std::vector<std::string> News;
};

// Where a division stood before the turn.
struct Standing {
    const Division* Unit;
    Side Team;
    const Location* Place;
    int Men;
};
using Roll = std::map<int, Standing>;  // By slot.

class Campaign {
public:
    Campaign(const Theatre& theatre, const std::string& key, std::uint64_t seed)
        : theatre_(theatre), seed_(seed), war_(std::make_unique<UnattendedGame>(theatre, seed, folder_.Path())) {
        war_->Start(key);
    }

    void Play(int turns, Tallies& tallies) {
        for (int turn = 1; turn <= turns && !testing::Test::HasFailure(); ++turn) {
            SCOPED_TRACE(testing::Message() << "turn " << turn);
            if (turn > 1 && (turn - 1) % TURNS_BETWEEN_RELOADS == 0) Reload(turn);
            PlayTurn(tallies);
        }
    }

private:
    GameLogic& Game() const { return war_->Game(); }

    void Reload(int turn) {
        auto loaded = std::make_unique<UnattendedGame>(theatre_, seed_ + turn, folder_.Path());
        loaded->Load(SaveSlotFile(folder_.Path(), 0));
        war_ = std::move(loaded);
    }

    void PlayTurn(Tallies& tallies) {
        Roll before;
        for (const Division& division : Game().uman.dvn)
            before[division.Index] = {&division, division.Team, division.Location, division.Strength};
        const std::size_t oldNews = Game().NewsQueue.size();

        if (Game().HasVictor()) war_->PlayOn();
        ASSERT_NE(war_->PlayTurn(), SaveOutcome::Failed);

        CheckCapturesByTurncoats(tallies);
        NoteTurncoats(before, oldNews);
        lostAnywhere_ = LossesByDivision();
        for (const Location& place : Game().lman) CheckReplay(place, before, tallies);
    }

    // The men that each division lost in one report, as the report's records of it have them.
    static std::map<int, int> LossesIn(const AAR& report) {
        std::map<int, int> lost;  // By slot.
        for (const ActionDisplayDivision& record : report.InvolvedDivision)
            lost[record.Index] = std::max(lost[record.Index], record.Losses_Men);
        return lost;
    }

    // In every report of the turn together.
    std::map<int, int> LossesByDivision() const {
        std::map<int, int> lost;
        for (const AAR& report : Game().LocationAAR) {
            for (const auto& [slot, men] : LossesIn(report)) lost[slot] += men;
        }
        return lost;
    }

    // The men that the side's divisions lost in the reports of other places. The replay shows a division as it first
    // stood here, which may be before it lost them and so before the report here counted it.
    int LostElsewhere(const AAR& report, Side side) const {
        int men = 0;
        const std::map<int, int> here = LossesIn(report);
        std::set<int> seen;
        for (const ActionDisplayDivision& record : report.InvolvedDivision) {
            if (record.Team == side && seen.insert(record.Index).second)
                men += lostAnywhere_.at(record.Index) - here.at(record.Index);
        }
        return men;
    }

    // Whether the ground battle at the place counted every division of the side that the replay shows: each was
    // there when the turn ended, and not raised in it, or retreated from the battle.
    bool BattleCountedAll(const AAR& report, Side side, const Location& place, const Roll& before) const {
        if (!FoughtThere(report)) return false;
        std::set<int> seen;
        std::map<std::string, int> gone;  // By name, which several divisions may share.
        for (const ActionDisplayDivision& record : report.InvolvedDivision) {
            if (record.Team != side || !seen.insert(record.Index).second) continue;
            const auto old = before.find(record.Index);
            const Division* now = Game().uman.dvn.At(record.Index);
            if (old == before.end() || now == nullptr || old->second.Unit != now) return false;
            if (now->Location != &place) ++gone[now->Name];
        }
        return std::ranges::all_of(gone, [&](const auto& named) {
            return Occurrences(report.GetLog(), "\n" + named.first + " retreats to ") >= named.second;
        });
    }

    void CheckReplay(const Location& place, const Roll& before, Tallies& tallies) {
        const AAR& report = Game().LocationAAR[place];
        if (report.InvolvedDivision.empty()) return;
        const ReplayScript script(report, place, Game().DateStatic);
        for (const Side side : SIDES) {
            SCOPED_TRACE(testing::Message() << place.Name << ", " << Game().teams.GetDescriptor(side) << "\n"
                                            << report.GetLog());
            ++tallies.SideReports;
            // The replay shows the prisoners among the dead.
            EXPECT_LE(script.Land.Men[side].Lost, report.InfantryLosses[side]);
            const std::optional<int> counted = MenCounted(Game(), report, side);
            if (!counted || !BattleCountedAll(report, side, place, before)) continue;
            ++tallies.Counted;
            // Those it lost before they were counted stood there too, whichever report has them.
            EXPECT_LE(script.Land.Men[side].Present,
                      *counted + report.InfantryLosses[side] + LostElsewhere(report, side));
        }
    }

    void NoteTurncoats(const Roll& before, std::size_t oldNews) {
        std::vector<std::string> news;
        for (std::size_t i = oldNews; i < Game().NewsQueue.size(); ++i) news.push_back(Game().NewsQueue[i].Message);
        for (const Division& division : Game().uman.dvn) {
            const auto old = before.find(division.Index);
            if (old == before.end() || old->second.Unit != &division || old->second.Place != division.Location)
                continue;
            if (old->second.Team != division.Team)
                turncoats_[division.Index] = {division.Location->Name, division.Team, news};
        }
    }

    // A place not fought for that falls to troops who changed sides where they stood says why they did.
    void CheckCapturesByTurncoats(Tallies& tallies) {
        for (auto turncoat = turncoats_.begin(); turncoat != turncoats_.end();) {
            const Division* division = Game().uman.dvn.At(turncoat->first);
            const bool stays = division && division->Location->Name == turncoat->second.Place &&
                               division->Team == turncoat->second.Team;
            if (!stays) {
                turncoat = turncoats_.erase(turncoat);
                continue;
            }
            const Location& place = *division->Location;
            const AAR& report = Game().LocationAAR[place];
            if (place.CapturedThisTurn && place.Team == division->Team && !FoughtThere(report) &&
                division->Strength > 0) {
                ++tallies.CapturesByTurnedTroops;
                EXPECT_THAT(report.HistoryString, testing::Contains(testing::AnyOfArray(turncoat->second.News)))
                    << division->Name << " takes " << place.Name;
            }
            ++turncoat;
        }
    }

    const Theatre& theatre_;
    const std::uint64_t seed_;
    const TemporaryFolder folder_;
    std::unique_ptr<UnattendedGame> war_;
    std::map<int, Turncoat> turncoats_;  // By slot.
    std::map<int, int> lostAnywhere_;    // This turn's, by slot.
};

constexpr std::uint64_t SEEDS[] = {1950, 1965};
constexpr int TURNS = 40;

std::vector<std::string> CampaignKeys() {
    std::vector<std::string> keys = ScenarioKeys();
    std::erase_if(keys, [](const std::string& key) { return key.ends_with("Sandbox") || key == "EditorMap"; });
    return keys;
}

class ReplayMuster : public testing::TestWithParam<std::string> {};

TEST_P(ReplayMuster, NeverShowsMoreMenOrDeadThanTheReportAndTurnedTroopsSayWhy) {
    const Theatre theatre{VARNHOLT_ASSETS};
    Tallies tallies;
    for (const std::uint64_t seed : SEEDS) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Campaign(theatre, GetParam(), seed).Play(TURNS, tallies);
    }
    std::printf(
        "%d side-reports, %d of them of a battle that counts all the men shown; %d places taken by troops "
        "that changed sides\n",
        tallies.SideReports, tallies.Counted, tallies.CapturesByTurnedTroops);
    EXPECT_GT(tallies.SideReports, 0);
    // The New Order turns Indonesia's troops in the sixth turn.
    if (GetParam() == "EastAsia1965") {
        EXPECT_GT(tallies.CapturesByTurnedTroops, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Campaigns, ReplayMuster, testing::ValuesIn(CampaignKeys()),
                         [](const testing::TestParamInfo<std::string>& key) { return key.param; });

}  // namespace
}  // namespace varnholt
