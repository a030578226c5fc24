/*
 * Plays games without a player and checks what they leave behind. The fixture supplies the
 * scenario data and a scratch folder. One test compares the saves of equal and unequal seeds, one
 * hands a saved two-player game to the computer, and one expects a missing file to be refused by
 * an exception.
 */
#include "autoplay/unattended_game.h"

#include <gtest/gtest.h>

#include "save/save_json.h"
#include "save/save_texts.h"
#include "support/temporary_folder.h"
#include "turn/saving/save_game.h"

namespace varnholt {
namespace {

class Unattended : public testing::Test {
protected:
    std::string SavedAfterTenTurns(std::uint64_t seed) const {
        UnattendedGame war(theatre, seed);
        war.Start("EastAsia1975");
        // Without a folder a turn reports NotWanted; the game below that has one reports Saved.
        for (int turn = 0; turn < 10; ++turn) EXPECT_EQ(war.PlayTurn(), SaveOutcome::NotWanted);
        SaveFile save = MakeSaveFile(war.Game());
        // The date may differ between two runs of one seed and would spoil the comparison.
        save.DateModified.clear();
        return ToJson(save);
    }

    const Theatre theatre{VARNHOLT_ASSETS};
    const TemporaryFolder folder;
};

TEST_F(Unattended, TheSameSeedGivesTheSameGame) {
    const std::string game = SavedAfterTenTurns(7);
    // A plain == keeps a mismatch from printing two whole saves.
    EXPECT_TRUE(game == SavedAfterTenTurns(7));
    EXPECT_FALSE(game == SavedAfterTenTurns(8));
}

TEST_F(Unattended, TakesOverBothSidesOfAHotSeatGameAtItsDifficulty) {
    UnattendedGame original(theatre, 1, folder.Path());
    original.Start("Korea1950");
    StartSettings& start = original.Game().start;
    start.PlayerCount = 2;
    start.PlayerTeam = {AXIS, ALLIED};
    start.PlayerNation = {WHOLE_SIDE, WHOLE_SIDE};
    start.Difficulty = EASY;
    ASSERT_TRUE(SaveGame(original.Game()));

    UnattendedGame war(theatre, 1, folder.Path());
    war.Load(SaveSlotFile(folder.Path(), 0));
    EXPECT_EQ(war.PlayTurn(), SaveOutcome::Saved);
    EXPECT_EQ(war.Game().ai.Difficulty, EASY);
    EXPECT_EQ(war.Game().fai.Difficulty, EASY);
    for (const Side side : SIDES) {
        const auto ofSide = [side](const Order& order) { return order.Unit->Team == side; };
        EXPECT_TRUE(std::ranges::any_of(war.Game().order, ofSide));
    }
}

TEST_F(Unattended, RefusesAFileThatIsNoGame) {
    UnattendedGame war(theatre, 1);
    EXPECT_THROW(war.Load(folder.Path() / "missing.txt"), RefusedFile);
}

}  // namespace
}  // namespace varnholt
