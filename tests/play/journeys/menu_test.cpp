#include "frontend/menu_manager.h"
#include "play/journeys/play_test.h"

namespace varnholt {
namespace {

TEST_F(PlayTest, TheMenuHandsTheChosenCampaignOver) {
    StartCampaign("Korean War", "South Korea", 3);
    EXPECT_EQ(Current<MenuManager>(), nullptr);
    EXPECT_EQ(Start().Campaign, "Korea1950");
    EXPECT_EQ(Start().PlayerNation[0], SOUTH_KOREA);
    EXPECT_EQ(Start().SaveSlot, 3);
    EXPECT_EQ(Start().DataFolder, Shared().DataFolder);
}

TEST_F(PlayTest, OptionsChosenByTouchOutliveQuitting) {
    Tap("Options");
    Tap("Screen rotation list");
    Tap("Portrait");
    Tap("Back");
    Tap("Quit");
    EXPECT_FALSE(Window().isVisible());

    Restart();
    EXPECT_TRUE(Shared().Layout.IsPortrait());
    Tap("Options");
    EXPECT_TRUE(IsShown("Portrait"));
}

}  // namespace
}  // namespace varnholt
