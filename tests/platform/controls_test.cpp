/*
 * Drives the controls of a gallery page with mouse, touch and wheel, and checks what they report.
 * The page keeps a running log of events as one string, and most tests compare it whole, so an
 * event too many fails as surely as a missing one.
 */
#include "play/screen_test.h"

namespace varnholt {
namespace {

class Controls : public ScreenTest {
public:
    Controls() { Open<QObject>(TEST_QML("Gallery.qml")); }

    QString Events() { return Find("gallery").property("events").toString(); }
    // How far the list is scrolled; 0 is its top.
    double ListOffset() { return Find("units").property("contentY").toDouble(); }
};

TEST_F(Controls, StayReadableAndFingerSizedInEveryWindow) {
    for (const QSize size : SCREEN_SHAPES) {
        Resize(size.width(), size.height());
        EXPECT_EQ(ClippedTexts(), QStringList{});
        // A button is at least a sixteenth of the window's shorter side: 45 in a window of 1280 by
        // 720.
        EXPECT_GE(Find("End turn").height(), std::min(size.width(), size.height()) / 16);
        Screenshot(QString{"gallery-%1x%2"}.arg(size.width()).arg(size.height()));
    }
}

TEST_F(Controls, AnswerToMouseAndFingerAlike) {
    Click("Back");
    Tap("Back");
    Tap("Sea");
    Tap("Division 0");
    Choose("year", "1974");
    Drag("industry", {400, 0});
    // The log gives positions, not labels: 1974 is entry 26 of a list that starts at 1948.
    EXPECT_EQ(Events(), "back;back;tab 3;row 0;year 26;");
    EXPECT_EQ(Find("industry").property("value").toInt(), 100);
    Click("year");
    Screenshot("gallery-drop-down");
}

TEST_F(Controls, ADropDownShowsItsOwnersChoiceWhateverHappens) {
    EXPECT_TRUE(IsShown("1950"));
    Choose("year", "1948");  // which the gallery refuses
    EXPECT_TRUE(WaitUntil([&] { return IsShown("1950"); }));
    // The choice is kept as a position: 1950 was entry 2 from 1948, so a list from 1800 shows
    // 1802.
    Find("gallery").setProperty("firstYear", 1800);
    EXPECT_TRUE(IsShown("1802"));
    Choose("year", "1803");
    EXPECT_TRUE(IsShown("1803"));
}

TEST_F(Controls, AnEditEndsBeforeAButtonActs) {
    Type("name", "Huế");
    EXPECT_EQ(Events(), "name Huế;");
    Click("Back");
    // The name must be logged before the button's own event, or the button would act on the old
    // text.
    EXPECT_TRUE(Events().endsWith("name Huế;back;"));
}

TEST_F(Controls, ARowTellsTapsLongPressesAndDragsApart) {
    LongPress("Division 2");
    Drag("Division 3", {60, 0});
    Drag("Division 4", {0, -200});
    const double dragged = ListOffset();
    EXPECT_GT(dragged, 100);
    Swipe("units", {0, -200});
    EXPECT_GT(ListOffset(), dragged + 100);
    Click("Division 55");
    // The sideways drag, the scrolling drag and the swipe leave nothing in the log.
    EXPECT_EQ(Events(), "held 2;row 55;");
}

TEST_F(Controls, TheWheelScrollsAListToItsEndsAndNoFurther) {
    Wheel("units", -2);
    EXPECT_GT(ListOffset(), 150);
    // Turns back much further than the list was scrolled, so it must stop at the top.
    Wheel("units", 9);
    EXPECT_EQ(ListOffset(), 0);
}

TEST_F(Controls, ADialogShieldsWhatLiesBeneathIt) {
    Click("Delete");
    Screenshot("gallery-dialog");
    Click("Back");
    Tap("Division 0");
    Wheel("units", -2);
    // The first click on Delete opened the dialog and this one confirms it. The clicks and the
    // wheel in between must reach neither the log nor the list.
    Click("Delete");
    EXPECT_EQ(Events(), "deleted;");
    EXPECT_EQ(ListOffset(), 0);
}

TEST_F(Controls, AnAlertShowsAndFades) {
    Click("End turn");
    EXPECT_TRUE(WaitUntil([&] { return IsShown("<1,000 men"); }));
    Screenshot("gallery-alert");
    EXPECT_TRUE(WaitUntil([&] { return !IsShown("<1,000 men"); }));
}

}  // namespace
}  // namespace varnholt
