#include <fmt/core.h>

#include "screen/game_screen_test.h"

namespace varnholt {
namespace {

class LayoutTest : public GameScreenTest, public testing::WithParamInterface<QSize> {
public:
    LayoutTest() { Resize(GetParam().width(), GetParam().height()); }

    void Inspect(const QString& state) {
        Advance(1);
        Screenshot(QString{"game_%1x%2_%3"}.arg(GetParam().width()).arg(GetParam().height()).arg(state));
        EXPECT_EQ(ClippedTexts(), QStringList{}) << state.toStdString();
    }
};

TEST_P(LayoutTest, NothingIsCutOffWhileGivingOrders) {
    OpenCampaign({.Campaign = "InchonLanding"});
    Inspect("overview");
    ClickBase("Fukuoka");
    Inspect("info");
    Click("groundTab");
    Click("filterInfantry");
    Inspect("ground");
    Click("Sea Transport");
    Inspect("aiming");
    ClickBase("Inch'on");
    Inspect("ordered");
    Click("airTab");
    Click("filterFighters");
    Inspect("air");
    OpenList("Yellow Sea", "seaTab");
    Click("filterAll");
    Inspect("sea");
    OpenList("Seoul", "groundTab");
    Inspect("enemy");
}

TEST_P(LayoutTest, NothingIsCutOffInTheReview) {
    OpenCampaign({.Campaign = "Korea1950"});
    AdvanceUntil([this] { return !State().Resolving; });
    Inspect("replay");
    Click("Skip");
    Inspect("report");
    Click("showLog");
    Inspect("log");
    Click("close");
    Shared().Settings.ShowActionDisplay = false;
    while (State().ReviewIndex >= 0) Click("reviewNext");
    Inspect("reinforcements");
    Game().PostNews("The United Nations Security Council has called on its members to help repel the attack.");
    Click("reviewNext");
    Inspect("intelligence");
    Click("reviewNext");
    Inspect("news");
}

TEST_P(LayoutTest, NothingIsCutOffAtAHandOverOrAVictory) {
    Shared().Settings.EndTurnConfirmation = true;
    OpenCampaign({.Campaign = "Vietnam1965", .PlayerTeam = {ALLIED, AXIS}, .PlayerCount = 2});
    Inspect("handover");
    Click("takeOver");
    Click("endTurn");
    Inspect("confirmation");
    Click("accept");
    Click("takeOver");
    State().SkipReview = true;
    Game().victor = AXIS;
    Click("endTurn");
    Click("accept");
    Inspect("victory");
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest,
                         testing::Values(QSize{1280, 720}, QSize{1920, 1080}, QSize{720, 1280}, QSize{1080, 1920}),
                         [](const testing::TestParamInfo<QSize>& window) {
                             return fmt::format("{}x{}", window.param.width(), window.param.height());
                         });

}  // namespace
}  // namespace varnholt
