/*
 * Drives the real window as a player would, by sending mouse, touch and key events and stepping
 * the application's frames by hand. A gesture first turns its target into a pixel through Reach,
 * which draws, searches and scrolls as needed, then sends its events and settles. Searches go by
 * what is visible, and a failed one ends in an exception that lists the texts on screen. Frames
 * advance only when stepped here, so code that depends on Qt's own timers or on other threads has
 * to wait in real time as well.
 */
#include "play/player.h"

#include <QDir>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace varnholt {
namespace {

constexpr int GESTURE_STEPS = 12;
// A gesture rests this long before it ends, so that it does not count as a flick.
constexpr int REST_MILLISECONDS = 200;
constexpr int LONG_PRESS_MILLISECONDS = 450;
// Long enough for a list of many files to be read, among them a few at the size limit.
constexpr float LIST_FILLING_SECONDS = 10;

// Visits the visible items in drawing order, and an item's children only if the visitor returns true.
void Visit(QQuickItem& item, const std::function<bool(QQuickItem&)>& visitor) {
    // Hidden items are left out together with everything below them. The stable sort keeps
    // siblings of equal z in their given order, so what is visited later lies on top.
    if (!item.isVisible() || !visitor(item)) return;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) Visit(*child, visitor);
}

// Goes by the class name, because Qt Quick keeps the headers of these item classes private.
QList<QQuickItem*> VisibleOfClass(QQuickWindow& window, const char* className) {
    QList<QQuickItem*> found;
    Visit(*window.contentItem(), [&](QQuickItem& item) {
        if (item.inherits(className)) found << &item;
        return true;
    });
    return found;
}

double Number(const QQuickItem& item, const char* property) {
    return item.property(property).toDouble();
}

// Keeps within the content: with an origin of 0, a content of 1000 and a view of 400, a wish for
// 900 ends at 600. Content shorter than the view stays at its top. The origin counts because a
// list may start elsewhere than at 0.
void ScrollTo(QQuickItem& view, double y) {
    const double top = Number(view, "originY");
    const double bottom = top + std::max(Number(view, "contentHeight") - view.height(), 0.0);
    view.setProperty("contentY", std::clamp(y, top, bottom));
}

// A text counts as clipped when it was shortened, when it is wider than its label, or when the
// label sticks out at the left or right of the window. Height is not looked at.
bool IsClipped(const QQuickItem& label) {
    constexpr double TOLERANCE = 2;
    const QRectF box = label.mapRectToScene(label.boundingRect());
    return label.property("truncated").toBool() || Number(label, "contentWidth") > label.width() + TOLERANCE ||
           box.left() < -TOLERANCE || box.right() > label.window()->width() + TOLERANCE;
}

// Each point is worked out from the start, so rounding does not add up: an offset of 100 is at 50
// after step 6 and at exactly 100 after step 12.
QPoint Along(QPoint start, QPointF offset, int step) {
    return start + (offset * step / GESTURE_STEPS).toPoint();
}

QPointingDevice* TouchScreen() {
    static QPointingDevice* const DEVICE = QTest::createTouchDevice();
    return DEVICE;
}

}  // namespace

// Frames wait to be stepped and sound goes to the loopback, where Loudness can listen to it. The
// same seed gives the same dice.
Environment TestEnvironment(const std::filesystem::path& dataFolder, std::uint64_t seed) {
    return {.DataFolder = dataFolder, .Dice = Random{seed}, .Time = Pacing::ByHand, .Output = AudioOutput::Loopback};
}

QList<QQuickItem*> Player::FindAll(const QString& nameOrText) {
    QList<QQuickItem*> found;
    Visit(*Window().contentItem(), [&](QQuickItem& item) {
        // Only what shows a text itself counts, not a dialog that merely hands its text to a label.
        const bool showsText = item.inherits("QQuickText") || item.inherits("QQuickAbstractButton");
        const bool matches = item.objectName() == nameOrText || (showsText && item.property("text") == nameOrText);
        if (matches) found << &item;
        // The search does not go below a match, so a button and the label inside it that shows the
        // same text count once.
        return !matches;
    });
    return found;
}

QQuickItem& Player::Find(const QString& nameOrText) {
    // The last one found is drawn on top, so an open dialog wins over the page behind it.
    if (const QList<QQuickItem*> found = FindAll(nameOrText); !found.isEmpty()) return *found.back();
    if (QQuickItem* item = PageThroughLists(nameOrText)) return *item;
    GiveUp("Nothing in sight is called \"" + nameOrText + '"');
}

// A list creates only the entries near its visible part, so others cannot be found until it is
// scrolled to them. Each list is paged through from its top, the topmost list first, and it stays
// where the match was found.
QQuickItem* Player::PageThroughLists(const QString& nameOrText) {
    const QList<QQuickItem*> lists = VisibleOfClass(Window(), "QQuickItemView");
    // Scrolling and drawing may destroy a list nested in another, so each is held by a pointer
    // that then turns null.
    const std::vector<QPointer<QQuickItem>> topmostFirst{lists.rbegin(), lists.rend()};
    for (const QPointer<QQuickItem>& list : topmostFirst) {
        // The loop below advances by the height, so a list without any would never end it.
        if (!list || list->height() < 1) continue;
        for (double y = 0; y < Number(*list, "contentHeight"); y += list->height()) {
            ScrollTo(*list, Number(*list, "originY") + y);
            Draw();
            if (const QList<QQuickItem*> found = FindAll(nameOrText); !found.isEmpty()) return found.back();
        }
    }
    return nullptr;
}

void Player::GiveUp(const QString& problem) {
    Screenshot("failure");
    throw std::runtime_error{(problem + ". The window reads:\n" + AllText()).toStdString()};
}

QString Player::AllText() {
    QStringList texts;
    for (const QQuickItem* label : VisibleOfClass(Window(), "QQuickText")) texts << label->property("text").toString();
    texts.removeAll("");
    return texts.join('\n');
}

QStringList Player::ClippedTexts() {
    QStringList texts;
    for (const QQuickItem* label : VisibleOfClass(Window(), "QQuickText")) {
        if (IsClipped(*label)) texts << label->property("text").toString();
    }
    return texts;
}

// Works outwards through all enclosing views and centres the item in each that does not show it
// whole. In a view 400 high, an item centred at 520 moves the content by 320 and ends up at 200.
// The drawing in between lets the next view measure the new position.
void Player::ScrollIntoView(QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        const QRectF box = item.mapRectToItem(view, {{}, item.size()});
        if (box.top() >= 0 && box.bottom() <= view->height()) continue;
        ScrollTo(*view, Number(*view, "contentY") + box.center().y() - view->height() / 2);
        Draw();
    }
}

QPoint Player::Reach(const Target& target) {
    // A target without item and name is a bare pixel, which is used as it is, with no search or
    // scrolling.
    if (!target.Item && target.Name.isEmpty()) return target.Pixel.toPoint();
    Draw();
    QQuickItem& item = target.Item ? *target.Item : Find(target.Name);
    ScrollIntoView(item);
    const QPoint centre = item.mapToScene({item.width() / 2, item.height() / 2}).toPoint();
    // Scrolling is vertical only and limited by the content, so an item may still be out of reach.
    // An event there would miss it unnoticed.
    if (!QRect{{}, Window().size()}.contains(centre)) GiveUp('"' + target.Name + "\" lies outside the window");
    return centre;
}

void Player::Click(const Target& target) {
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, Reach(target));
    Settle();
}

void Player::LongPress(const Target& target) {
    const QPoint pixel = Reach(target);
    QTest::mousePress(&Window(), Qt::LeftButton, {}, pixel);
    // The press is held on both clocks: in real time for Qt's own timers, then for the same 0.45
    // seconds in the application's frames.
    QTest::qWait(LONG_PRESS_MILLISECONDS);
    Advance(LONG_PRESS_MILLISECONDS / 1000.0f);
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, pixel);
    Settle();
}

void Player::Drag(const Target& from, QPointF offset) {
    const QPoint start = Reach(from);
    QTest::mousePress(&Window(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= GESTURE_STEPS; ++step) QTest::mouseMove(&Window(), Along(start, offset, step));
    // The delay passes before the release is sent, with the pointer already at its goal.
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, start + offset.toPoint(), REST_MILLISECONDS);
    Settle();
}

void Player::Wheel(const Target& target, int notches) {
    const QPoint pixel = Reach(target);
    // One notch is Qt's default step of 120 units, so two notches turn by 240 and a negative
    // number turns the other way.
    const QPoint turn{0, notches * QWheelEvent::DefaultDeltasPerStep};
    QWheelEvent event{pixel, Window().mapToGlobal(pixel), {}, turn, Qt::NoButton, {}, Qt::NoScrollPhase, false};
    QCoreApplication::sendEvent(&Window(), &event);
    Settle();
}

void Player::Tap(const Target& target) {
    const QPoint pixel = Reach(target);
    // Each statement sends its touch event when its temporary goes, so press and release must stay
    // separate statements.
    QTest::touchEvent(&Window(), TouchScreen()).press(0, pixel);
    QTest::touchEvent(&Window(), TouchScreen()).release(0, pixel);
    Settle();
}

// Qt Quick holds a finger's moves back until the next frame, hence the drawing between the steps.
void Player::Swipe(const Target& from, QPointF offset) {
    const QPoint start = Reach(from);
    QTest::touchEvent(&Window(), TouchScreen()).press(0, start);
    for (int step = 1; step <= GESTURE_STEPS; ++step) {
        QTest::touchEvent(&Window(), TouchScreen()).move(0, Along(start, offset, step));
        Draw();
    }
    QTest::qWait(REST_MILLISECONDS);
    QTest::touchEvent(&Window(), TouchScreen()).release(0, start + offset.toPoint());
    Settle();
}

// The fingers stay level, each half the distance from the middle. From 100 to 300, they are 200
// apart after step 6, which is 100 to either side.
void Player::Pinch(const Target& centre, double fromDistance, double toDistance) {
    const QPoint middle = Reach(centre);
    QPoint reach{qRound(fromDistance / 2), 0};
    QTest::touchEvent(&Window(), TouchScreen()).press(0, middle - reach).press(1, middle + reach);
    for (int step = 1; step <= GESTURE_STEPS; ++step) {
        reach.setX(qRound(std::lerp(fromDistance, toDistance, 1.0 * step / GESTURE_STEPS) / 2));
        QTest::touchEvent(&Window(), TouchScreen()).move(0, middle - reach).move(1, middle + reach);
        Draw();
    }
    QTest::touchEvent(&Window(), TouchScreen()).release(0, middle - reach).release(1, middle + reach);
    Settle();
}

// Asks the box for its texts by index, so the list need not be open and entries out of sight are
// included.
QStringList Player::EntriesIn(const Target& dropDown) {
    QQuickItem& box = dropDown.Item ? *dropDown.Item : Find(dropDown.Name);
    QStringList entries;
    for (int index = 0; index < box.property("count").toInt(); ++index) {
        QString entry;
        QMetaObject::invokeMethod(&box, "textAt", Q_RETURN_ARG(QString, entry), Q_ARG(int, index));
        entries << entry;
    }
    return entries;
}

void Player::Choose(const Target& dropDown, const QString& entry) {
    QQuickItem& box = dropDown.Item ? *dropDown.Item : Find(dropDown.Name);
    // Opened before the search for the entry, so that a list which fills while it is open can
    // still be waited for.
    Click(box);
    // A list may still be filling in, as the mission lists do while their files are read.
    int index = -1;
    WaitUntil(
        [&] {
            QMetaObject::invokeMethod(&box, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, entry));
            return index >= 0;
        },
        LIST_FILLING_SECONDS);
    if (index < 0) GiveUp("The list \"" + dropDown.Name + "\" does not offer \"" + entry + '"');
    auto* entries = box.property("popup").value<QObject*>()->property("contentItem").value<QQuickItem*>();
    // An entry far down has no item yet to click. Bringing its index to the top of the view
    // creates one, and as the popup lies above the page, the search finds it before the same text
    // elsewhere.
    QMetaObject::invokeMethod(entries, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
    Click(entry);
}

void Player::Type(const Target& field, const QString& text) {
    Click(field);
    // Selecting everything and deleting it first makes the text replace what the field held.
    QTest::keyClick(&Window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Window(), Qt::Key_Backspace);
    for (const QChar letter : text) QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString{letter}, {});
    const QObject* focus = Window().focusObject();
    // Return confirms a field of one line. In a field of several lines it would add another, so it
    // is left out there.
    if (focus && focus->inherits("QQuickTextInput")) QTest::keyClick(&Window(), Qt::Key_Return);
    Settle();
}

void Player::Resize(int width, int height) {
    Window().resize(width, height);
    // The layout learns of the new size only through events, so what follows must not measure
    // before it has caught up.
    WaitUntil([&] { return Shared().Layout.ScreenSize() == QSizeF(width, height); });
    Settle();
}

void Player::Draw() {
    // As in the real event loop, what a click has discarded is gone before the next frame is laid out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Outside a running event loop this leaves deferred deletions alone, which is why they are
    // sent explicitly before and after.
    QCoreApplication::processEvents();
    QEvent frame{QEvent::UpdateRequest};
    QCoreApplication::sendEvent(&Window(), &frame);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Player::StepFrame() {
    // Queued calls are delivered first, so that the frame already works with their results.
    QCoreApplication::sendPostedEvents();
    Shared().Frames.Step();
}

void Player::Settle() {
    Advance(2 * FrameLoop::FRAME_SECONDS);
}

void Player::Advance(float seconds) {
    AdvanceUntil([] { return false; }, seconds);
}

// The condition is asked before each frame, so nothing is stepped if it holds at the start. It is
// asked once more after drawing, which may itself have changed the answer. Even with no time to
// pass, the window is drawn once.
bool Player::AdvanceUntil(const std::function<bool()>& done, float seconds) {
    for (int frames = qRound(seconds / FrameLoop::FRAME_SECONDS); frames > 0 && !done(); --frames) StepFrame();
    Draw();
    return done();
}

// Steps one frame per attempt while real time passes, which gives other threads a chance to
// finish. The limit is in real seconds, unlike that of AdvanceUntil.
bool Player::WaitUntil(const std::function<bool()>& done, float seconds) {
    return QTest::qWaitFor([&] { return AdvanceUntil(done, FrameLoop::FRAME_SECONDS); }, qRound(seconds * 1000));
}

// The highest peak in either direction, not an average, so one short click is enough to count.
// Silence gives 0.
float Player::Loudness(float seconds) {
    float peak = 0;
    for (const float sample : Shared().Sound.Listen(seconds)) peak = std::max(peak, std::abs(sample));
    return peak;
}

QImage Player::Grab() {
    Draw();
    return Window().grabWindow();
}

void Player::Screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("VARNHOLT_SCREENSHOTS");
    // Without a folder, it returns before anything is drawn, so a normal run is not changed by it.
    if (folder.isEmpty()) return;
    QDir{}.mkpath(folder);
    Draw();
    // A replay's backdrop is blurred until it has been drawn in the background.
    if (QThreadPool& pool = *QThreadPool::globalInstance(); pool.activeThreadCount() > 0) {
        pool.waitForDone();
        Settle();
    }
    Grab().save(folder + '/' + name + ".png");
}

}  // namespace varnholt
