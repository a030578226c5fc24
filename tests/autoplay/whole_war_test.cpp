// Every campaign and sandbox, played by the computer and audited after each turn.
#include <algorithm>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/unattended_game.h"
#include "save/save_texts.h"
#include "support/books.h"
#include "support/muster.h"
#include "support/scenario_keys.h"
#include "support/temporary_folder.h"

namespace varnholt {
namespace {

constexpr std::uint64_t SEED = 1950;
constexpr int TURNS_BETWEEN_RELOADS = 5;
constexpr int TURNS_PAST_VICTORY = 3;
constexpr int SHORTEST_CAMPAIGN = 5;
// No deadline lies further off than an evening's play.
constexpr int LONGEST_CAMPAIGN = 65;
// A sandbox has no deadline, and the large ones would go on for hours.
constexpr int SANDBOX_TURNS = 20;

std::vector<std::string> PlayableKeys() {
    std::vector<std::string> keys = ScenarioKeys();
    std::erase(keys, "EditorMap");
    return keys;
}

class WholeWar : public testing::TestWithParam<std::string> {
protected:
    // The war already exists here, since its default initialiser runs before this body.
    WholeWar() { war->Start(GetParam()); }

    GameLogic& Game() const { return war->Game(); }

    void PlayAuditedTurn() {
        SCOPED_TRACE(testing::Message() << "turn " << ++turn);
        // Books is built before the turn and questioned after it, so it can compare the two
        // states; Muster is built afresh from the state that the turn leaves.
        Books books(Game());
        ASSERT_NE(war->PlayTurn(), SaveOutcome::Failed);
        ASSERT_THAT(books.Discrepancies(), testing::IsEmpty());
        ASSERT_THAT(Muster(Game()).Discrepancies(), testing::IsEmpty());
    }

    static auto Standing(const GameLogic& game) {
        return std::tuple(game.date, game.uman.dvn.size(), game.uman.sqn.size(), game.uman.tf.size(),
                          game.TotalCasualties[AXIS], game.TotalCasualties[ALLIED]);
    }

    void Reload() {
        // The loaded war is constructed with a seed of its own: a reload after turn 5 uses 1955.
        auto loaded = std::make_unique<UnattendedGame>(theatre, SEED + turn, folder.Path());
        loaded->Load(SaveSlotFile(folder.Path(), 0));
        // A failed assertion returns from here before the swap below, so the old war stays in
        // place.
        ASSERT_EQ(Standing(loaded->Game()), Standing(Game()));
        ASSERT_THAT(Muster(loaded->Game()).Discrepancies(), testing::IsEmpty());
        war = std::move(loaded);
    }

    void PlayUntilWon(int lastTurn) {
        // An ASSERT in a helper leaves just that helper, so the loop has to ask for failures
        // itself or it would play on with a broken game.
        while (turn < lastTurn && !Game().HasVictor() && !HasFailure()) {
            // Reloads come before turns 6, 11, 16 and so on. Turn 0 also divides by five and is
            // excluded, as no turn has been played by then.
            if (turn > 0 && turn % TURNS_BETWEEN_RELOADS == 0) Reload();
            PlayAuditedTurn();
        }
    }

    void PlayPastVictory() {
        war->PlayOn();
        for (int i = 0; i < TURNS_PAST_VICTORY && !HasFailure(); ++i) PlayAuditedTurn();
        // The war that was already won must not be declared won again in these turns, and the last
        // reload shows that a game played on can still be saved and loaded.
        EXPECT_FALSE(Game().HasVictor());
        Reload();
    }

    // Order matters: the initialiser of war uses theatre and folder, so both must be declared
    // before it.
    const Theatre theatre{VARNHOLT_ASSETS};
    const TemporaryFolder folder;
    std::unique_ptr<UnattendedGame> war = std::make_unique<UnattendedGame>(theatre, SEED, folder.Path());
    int turn = 0;
};

TEST_P(WholeWar, KeepsItsBooksThroughReloadsAndPastVictory) {
    ASSERT_THAT(Muster(Game()).Discrepancies(), testing::IsEmpty());
    if (Game().start.Sandbox.SandboxEnabled) {
        PlayUntilWon(SANDBOX_TURNS);
    } else {
        PlayUntilWon(LONGEST_CAMPAIGN);
        EXPECT_TRUE(Game().HasVictor());
        EXPECT_GE(turn, SHORTEST_CAMPAIGN);
    }
    if (Game().HasVictor()) PlayPastVictory();
    EXPECT_GT(Game().TotalCasualties[AXIS], 0);
    EXPECT_GT(Game().TotalCasualties[ALLIED], 0);
}

INSTANTIATE_TEST_SUITE_P(Unattended, WholeWar, testing::ValuesIn(PlayableKeys()),
                         [](const testing::TestParamInfo<std::string>& key) { return key.param; });

}  // namespace
}  // namespace varnholt
