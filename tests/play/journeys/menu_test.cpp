/*
 * Drives the main menu by clicks and taps and checks what comes of each choice: the campaign, side
 * and slot handed to the game, a save that is refused, a mission opened from the library, and an
 * option kept across a restart.
 */
#include "frontend/small_saves.h"
#include "play/journeys/play_test.h"
#include "save/save_json.h"
#include "save/save_texts.h"
#include "screen/ui_manager.h"

namespace varnholt {
namespace {

TEST_F(PlayTest, TheMenuHandsTheChosenCampaignOver) {
    StartCampaign("Korean War", "South Korea", 3);
    EXPECT_NE(Current<UIManager>(), nullptr);
    // The menu shows "Korean War", but the game is handed the campaign's identifier.
    EXPECT_EQ(Start().Campaign, "Korea1950");
    EXPECT_EQ(Start().PlayerNation[0], SOUTH_KOREA);
    EXPECT_EQ(Start().SaveSlot, 3);
    EXPECT_EQ(Start().DataFolder, Shared().DataFolder);
}

TEST_F(PlayTest, AFileThatTheGameRefusesLeadsBackToTheMenuAndStaysAsItWas) {
    SaveFile save = SmallSave();
    save.CampaignName = "Atlantis";
    const auto slot = SaveSlotFile(Shared().DataFolder, 0);
    ASSERT_TRUE(ReplaceFile(slot, ToJson(save)));
    Click("Continue");
    ChooseSlot(0);
    EXPECT_TRUE(Reads("its campaign \"Atlantis\" is unknown"));
    // A refused save must stay byte for byte as it was written.
    EXPECT_EQ(ReadFile(slot), ToJson(save));

    Click("OK");
    // The refusal must leave the menu able to start another game.
    StartCampaign("Malayan Emergency", "Communists");
    EXPECT_NE(Current<UIManager>(), nullptr);
}

TEST_F(PlayTest, AMissionFromTheLibraryOpensAsAGame) {
    ASSERT_TRUE(ReplaceFile(Shared().DataFolder / "thaw.vhm", ToJson(SmallMission("Thaw"))));
    Click("Custom Missions");
    Choose("Mission list", "Thaw");
    Click("Start Mission");
    ChooseSlot(5);
    EXPECT_NE(Current<UIManager>(), nullptr);
}

TEST_F(PlayTest, OptionsChosenByTouchOutliveQuitting) {
    Tap("Options");
    Tap("Screen rotation list");
    Tap("Portrait");
    Tap("Back");
    Tap("Quit");
    EXPECT_FALSE(Window().isVisible());

    Restart();
    // Read after a restart, so the choice must have been stored and not just held in memory.
    EXPECT_TRUE(Shared().Layout.IsPortrait());
    Tap("Options");
    EXPECT_TRUE(IsShown("Portrait"));
}

}  // namespace
}  // namespace varnholt
