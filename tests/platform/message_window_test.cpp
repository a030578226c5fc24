#include "platform/message_window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace varnholt {
namespace {

QStringList TextsOf(const QQuickItem& item) {
    QStringList texts;
    if (const QVariant text = item.property("text"); text.isValid()) texts << text.toString();
    for (const QQuickItem* child : item.childItems()) texts << TextsOf(*child);
    return texts;
}

// With no game window to say it in, the player is told in a window of its own, which the one button closes.
TEST(MessageWindow, SaysWhyTheGameCannotStartAndClosesAtItsButton) {
    const auto engine = ShowMessageWindow("The game's maps cannot be read", "places.json: cannot be read");
    ASSERT_EQ(engine->rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().front());
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(TextsOf(*window->contentItem()),
              QStringList({"The game's maps cannot be read", "places.json: cannot be read", "Quit"}));

    const auto* quit = window->findChild<QQuickItem*>("quit");
    ASSERT_TRUE(quit);
    QTest::mouseClick(window, Qt::LeftButton, {}, quit->mapToScene(quit->boundingRect().center()).toPoint());
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace varnholt
