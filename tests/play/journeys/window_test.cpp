/*
 * Checks the size that the window opens at and the layout that follows from its shape. The first
 * test forces a change of shape by resizing, while the second takes the screen it runs on as given
 * and expects the same fit in the menu and in a game.
 */
#include <QScreen>

#include "play/journeys/play_test.h"

namespace varnholt {
namespace {

TEST_F(PlayTest, TheWindowOpensSidewaysAndItsShapeTurnsTheLayout) {
    EXPECT_EQ(Window().size(), QSize(1280, 720));
    EXPECT_FALSE(Shared().Layout.IsPortrait());
    Resize(720, 1280);
    EXPECT_TRUE(Shared().Layout.IsPortrait());
}

// Also run on an upright phone's screen.
TEST_F(PlayTest, TheWindowOpensInItsScreensShapeAndFitsItInTheMenuAndTheGame) {
    const QSize room = Window().screen()->availableGeometry().size();
    const bool upright = room.height() > room.width();
    const auto expectFitted = [&](const char* screen) {
        EXPECT_EQ(Window().size(), upright ? QSize(720, 1280) : QSize(1280, 720)) << screen;
        // Bounding changes the size as soon as one side is too long: 1280x720 in a room of
        // 1000x800 becomes 1000x720, and the comparison fails.
        EXPECT_EQ(Window().size().boundedTo(room), Window().size()) << screen;
        EXPECT_EQ(Shared().Layout.IsPortrait(), upright) << screen;
        EXPECT_EQ(ClippedTexts(), QStringList{}) << screen;
    };
    expectFitted("menu");
    StartCampaign("Korean War", "South Korea");
    expectFitted("game");
}

}  // namespace
}  // namespace varnholt
