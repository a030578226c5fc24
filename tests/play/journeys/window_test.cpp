#include "play/journeys/play_test.h"

namespace varnholt {
namespace {

TEST_F(PlayTest, TheWindowOpensSidewaysAndItsShapeTurnsTheLayout) {
    EXPECT_EQ(Window().size(), QSize(1280, 720));
    EXPECT_FALSE(Shared().Layout.IsPortrait());
    Resize(720, 1280);
    EXPECT_TRUE(Shared().Layout.IsPortrait());
}

}  // namespace
}  // namespace varnholt
