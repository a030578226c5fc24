#pragma once

#include <QQuickItem>
#include <array>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/game_window.h"
#include "platform/services.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRectF& area, std::ostream* out) {
    *out << area.width() << "x" << area.height() << " at (" << area.x() << ", " << area.y() << ")";
}

namespace varnholt {

// The shapes of window that every screen is made for: sideways and upright, at the smallest size and a large one.
inline constexpr std::array<QSize, 4> SCREEN_SHAPES{{{1280, 720}, {1920, 1080}, {720, 1280}, {1080, 1920}}};

// As "1280x720", to name a test of one shape.
inline std::string ShapeName(QSize shape) {
    return std::to_string(shape.width()) + "x" + std::to_string(shape.height());
}

inline std::string ShapeName(const testing::TestParamInfo<QSize>& shape) {
    return ShapeName(shape.param);
}

// Where a gesture lands: a pixel of the window, an item, or the item in sight with that objectName or that exact text.
struct Target {
    Target(const char* name) : Name{name} {}
    Target(QString name) : Name{std::move(name)} {}
    Target(const std::string& name) : Name{QString::fromStdString(name)} {}
    Target(QQuickItem& item) : Item{&item} {}
    Target(QPointF pixel) : Pixel{pixel} {}

    QString Name;
    QQuickItem* Item = nullptr;
    QPointF Pixel;
};

// A fixed seed, frames stepped by hand and a mixer that can be listened to.
Environment TestEnvironment(const std::filesystem::path& dataFolder, std::uint64_t seed = 1);

// Works the real window as a player would, with real pointer and key events. Every action ends by letting two frames
// pass. A target that cannot be found or reached throws, which fails the test with the texts then in sight.
class Player {
public:
    virtual ~Player() = default;

    virtual GameWindow& Window() = 0;
    virtual Services& Shared() = 0;

    // The topmost match. Lists are paged through if none is in sight.
    QQuickItem& Find(const QString& nameOrText);
    // Every visible match, bottommost first. Nothing is scrolled.
    QList<QQuickItem*> FindAll(const QString& nameOrText);
    bool IsShown(const QString& nameOrText) { return !FindAll(nameOrText).isEmpty(); }
    QString TextOf(const QString& name) { return Find(name).property("text").toString(); }
    // The texts of all visible labels, one a line.
    QString AllText();
    bool Reads(const QString& part) { return AllText().contains(part); }
    // Visible labels that are cut short, spill out of their own box, or stick out of the window.
    QStringList ClippedTexts();

    void ScrollIntoView(QQuickItem& item);
    // The target's centre in the window, once it has been scrolled into view.
    QPoint Reach(const Target& target);

    void Click(const Target& target);
    void LongPress(const Target& target);
    void Drag(const Target& from, QPointF offset);
    void Wheel(const Target& target, int notches);
    void Tap(const Target& target);
    void Swipe(const Target& from, QPointF offset);
    void Pinch(const Target& centre, double fromDistance, double toDistance);
    // What a drop-down list offers, whatever kind of model it shows.
    QStringList EntriesIn(const Target& dropDown);
    // Opens a drop-down list and clicks one of its entries.
    void Choose(const Target& dropDown, const QString& entry);
    // Replaces a field's text and presses Enter.
    void Type(const Target& field, const QString& text);
    void Resize(int width, int height);

    // Delivers pending events, steps two frames and draws.
    void Settle();
    // Delivers pending events and steps one frame, without drawing.
    void StepFrame();
    // Lays out and paints the window as the display would ask for now.
    void Draw();
    // Lets game time pass, frame by frame, drawing only the last.
    void Advance(float seconds);
    // Steps frames until the condition holds; false if that much game time passes first.
    bool AdvanceUntil(const std::function<bool()>& done, float seconds = 60);
    // The same in real time, for the network and QML's own animations.
    bool WaitUntil(const std::function<bool()>& done, float seconds = 20);

    // The loudest sample that the mixer plays in the next so many seconds.
    float Loudness(float seconds = 0.2f);
    QImage Grab();
    // Saves <name>.png in the folder that VARNHOLT_SCREENSHOTS names, if it is set.
    void Screenshot(const QString& name);

private:
    QQuickItem* PageThroughLists(const QString& nameOrText);
    [[noreturn]] void GiveUp(const QString& problem);
};

}  // namespace varnholt
