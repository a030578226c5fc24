/*
 * Checks the frame loop, the screen layout and a few desktop helpers directly. The loop runs
 * either in real time or one hand-made step at a time, which makes order and lifetime exact. The
 * layout tests take one manager through several screens and compare whole rectangles.
 */
#include <QTest>

#include "platform/desktop.h"
#include "play/player.h"

namespace varnholt {
namespace {

TEST(FrameLoop, TicksOnlyWhileSomethingMovesAndNeverFasterThanItsRate) {
    FrameLoop loop;
    int frames = 0;
    // The sixth tick stops the ticker from within its own callback; one more during the later wait
    // would make the count 7.
    Ticker ticker{loop, [&](float) { ++frames < 6 ? void() : ticker.Stop(); }};
    QElapsedTimer clock;
    clock.start();
    ticker.Start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return loop.IsIdle(); }));
    EXPECT_GE(clock.elapsed(), 190);
    QTest::qWait(80);
    EXPECT_EQ(frames, 6);
}

TEST(FrameLoop, LaterCallsComeInOrderAndDieWithTheirOwner) {
    FrameLoop loop{Pacing::ByHand};
    QObject owner;
    QString calls;
    loop.After(0.5f, &owner, [&] { calls += 'c'; });
    loop.NextFrame(&owner, [&] {
        calls += 'a';
        // Asked for during a frame, this call has to wait for the next one, so the first step
        // yields just "a".
        loop.NextFrame(&owner, [&] { calls += 'b'; });
    });
    // The temporary owner is destroyed at the end of this statement, before any step, so '!' must
    // never appear.
    loop.NextFrame(std::make_unique<QObject>().get(), [&] { calls += '!'; });
    loop.Step();
    EXPECT_EQ(calls, "a");
    loop.Step(0.5f);
    EXPECT_EQ(calls, "abc");
}

TEST(FrameLoop, ATickerMayDestroyAnotherInMidFrame) {
    FrameLoop loop{Pacing::ByHand};
    auto victim = std::make_unique<Ticker>(loop, [](float) { FAIL(); });
    Ticker first{loop, [&](float) { victim.reset(); }};
    first.Start();
    victim->Start();
    loop.Step();
}

TEST(ScreenLayout, RegionsFollowTheWindowsShape) {
    ScreenRotationManager layout{{1920, 1080}};
    EXPECT_EQ(layout.Unit(), 1.5);
    EXPECT_EQ(layout.MapViewport(), QRectF(0, 0, 960, 1080));
    EXPECT_EQ(layout.BattleViewport(), QRectF(960, 0, 960, 1080));
    EXPECT_EQ(layout.InterfaceRegion(), QRectF(960, 75, 960, 1005));
    layout.SetScreen({900, 900});
    EXPECT_FALSE(layout.IsPortrait());
    layout.SetScreen({720, 1280});
    // The map reaches down to 832 and the interface starts at 768, so they overlap by 64.
    EXPECT_EQ(layout.MapViewport(), QRectF(0, 0, 720, 832));
    EXPECT_EQ(layout.InterfaceRegion(), QRectF(0, 768, 720, 512));
    EXPECT_EQ(layout.OutlineRegion(), QRectF(-30, 765, 780, 2));
}

TEST(ScreenLayout, AForcedLayoutStaysReadableAndANotchIsAvoided) {
    ScreenRotationManager layout{{1280, 720}};
    layout.SetScreenRotationMode(SCREENROTATIONMODE_PORTRAIT);
    EXPECT_TRUE(layout.IsPortrait());
    EXPECT_EQ(layout.Unit(), 0.75);
    layout.SetScreen({1000, 2000}, {0, 100, 1000, 1900});
    // The height is 0.6 of the 1900 left below the notch: 1140, starting at 100.
    EXPECT_EQ(layout.OnScreenRegion(), QRectF(0, 100, 1000, 1140));
}

TEST(Desktop, DatesAreShownInTheLanguagesCulture) {
    EXPECT_EQ(ShownDate(MakeDate(1950, 6, 5)), "5 June 1950");
    EXPECT_EQ(ShownDate(MakeDate(1950, 6, 5), "MMMM yyyy", LANGUAGE_SPANISH), "junio 1950");
    EXPECT_EQ(LongDate(MakeDate(1950, 6, 25)), "Sunday, June 25, 1950");
}

TEST(Desktop, OnlyWebAddressesAreOpened) {
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "/bin/sh", "https:", ""}) {
        EXPECT_FALSE(OpenLink(link)) << link;
    }
}

}  // namespace
}  // namespace varnholt
