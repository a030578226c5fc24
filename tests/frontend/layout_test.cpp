/*
 * Walks through the menu's panels at three window sizes and checks at each stop that no text is
 * clipped, leaving a screenshot behind. One plain test checks that a hidden panel keeps what was
 * chosen in it.
 */
#include <QTest>

#include "frontend/menu_test.h"

namespace varnholt {
namespace {

class MenuLayoutTest : public MenuTest, public testing::WithParamInterface<QSize> {
public:
    MenuLayoutTest() { Resize(GetParam().width(), GetParam().height()); }

    void Inspect(const QString& name) {
        EXPECT_EQ(ClippedTexts(), QStringList{}) << name.toStdString();
        // The width alone tells the sizes apart in the name, so no two sizes in the list at the
        // end may share one.
        Screenshot(QString{"menu_%1_%2"}.arg(GetParam().width()).arg(name));
    }
};

TEST_P(MenuLayoutTest, EveryPanelFitsTheWindow) {
    SaveFile save = SmallSave();
    WriteSlot(0, ToJson(save));
    save.CampaignName = "IndonesianIndependence";
    save.PlayerNation = MALAYAN_NLA;
    WriteSlot(1, ToJson(save));
    // Slot 2 stays empty and this one holds broken text, so the slot list is inspected with
    // filled, empty and unreadable slots together.
    WriteSlot(3, "{");
    Write("thaw.vhm", ToJson(SmallMission("Spring Thaw", "The armistice talks have broken down.\nHold the Han.")));
    Inspect("main");

    for (const char* entry : {"Continue", "Sandbox", "Options"}) {
        Click(entry);
        Inspect(entry);
        Click("Back");
    }
    for (const QString entry : {"Custom Missions", "Mission Editor"}) {
        Click(entry);
        EXPECT_GT(Find("situationMap").height(), 300) << entry.toStdString();
        Choose("Mission list", EntriesOf("Mission list").first());
        Inspect(entry + " unchosen");
        Choose("Mission list", "Spring Thaw");
        Inspect(entry);
        Click("Back");
    }
    Click("Custom Missions");
    Click("Download");
    Type("code", "AB12C");
    Inspect("download");
    Click("Close");
    Click("Start Mission");
    Inspect("slots");
    // Escape closes the slot list and must lead back to the mission panel, not out of it.
    QTest::keyClick(&Window(), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(IsShown("Start Mission"));
}

TEST_F(MenuTest, AHiddenCampaignPanelReturnsAsItWasLeft) {
    Click("New Campaign");
    Choose("Difficulty list", "Hard");
    // With the panel hidden no text is left on the screen, and the choice must outlive that.
    menu->ShowCampaignTeamSelect();
    Settle();
    EXPECT_EQ(AllText().trimmed(), "");

    menu->SelectCampaignTeam();
    Settle();
    EXPECT_TRUE(IsShown("Hard"));
}

TEST_P(MenuLayoutTest, AnOpenPanelTurnsWithTheWindow) {
    Click("Mission Editor");
    // Width and height change places while the panel is open, so 1280 by 720 becomes 720 by 1280.
    // The screenshot keeps the first width in its name.
    Resize(GetParam().height(), GetParam().width());
    Inspect("turned");
}

TEST_P(MenuLayoutTest, EveryCampaignIsDescribedAndFitsWithoutScrolling) {
    Click("New Campaign");
    auto& campaigns = *Find("Campaign list").property("choice").value<Choice*>();
    ASSERT_EQ(campaigns.Entries().size(), 17);
    for (int position = 0; position < campaigns.Entries().size(); ++position) {
        campaigns.Choose(position);
        Settle();
        EXPECT_NE(TextOf("background"), "") << position;
        const QQuickItem& form = Find("form");
        EXPECT_LE(form.property("contentHeight").toDouble(), form.height()) << position;
        // Two digits, as in campaign03, keep the screenshots in order when sorted by name.
        Inspect(QString{"campaign%1"}.arg(position, 2, 10, QChar{'0'}));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuLayoutTest,
                         testing::Values(QSize{1280, 720}, QSize{1920, 1080}, QSize{720, 1280}));

}  // namespace
}  // namespace varnholt
