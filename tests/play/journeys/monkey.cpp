/*
 * Plays at random through the window, one weighted gesture a move, and logs each move to standard
 * output. A move first lists the controls in reach, then draws a gesture, which mostly draws its
 * targets from that list. The draws share one seeded generator, so adding, dropping or reordering
 * one changes everything that follows for the same seed. On request it also clicks its way back to
 * the main menu, and it throws when it finds no way or nothing to press.
 */
#include "play/journeys/monkey.h"

#include <QDesktopServices>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QTest>
#include <iostream>

#include "editor/mission_editor.h"
#include "screen/ui_manager.h"

namespace varnholt {
namespace {

// Shared by the code that registers the handlers and the destructor that removes them, so the two
// cannot drift apart.
constexpr const char* WEB_SCHEMES[] = {"http", "https"};
constexpr int PATIENCE_SECONDS = 30;
constexpr int LONGEST_WAY_OUT = 60;
constexpr int USUAL_APPEAL = 20;

// clang-format off
// By the start of a control's name. Leaving is rare, or no game would get far.
constexpr std::pair<const char*, int> APPEALS[] = {
    {"Quit", 1},       {"exitToMenu", 1}, {"Exit to Menu", 1}, {"Back", 10},        {"Save", 6},    {"objectives", 8},
    {"unitRow", 12},   {"filterAll", 90}, {"filter", 8},       {"order", 100},      {"split", 100}, {"merge", 200},
    {"map", 45},       {"endTurn", 25},   {"reviewNext", 250}, {"close", 60},       {"Start", 60},  {"Add", 100},
    {"groundTab", 40}, {"airTab", 40},    {"seaTab", 40},      {"deselectBase", 5}, {"AARSkip", 60},  {"replayBattle", 40},
};

// The first that is in reach is taken.
constexpr const char* WAYS_OUT[] = {
    "takeOver", "closeNews", "AARSkipButton", "accept", "close", "OK", "Back", "Cancel", "exitToMenu",
};

// Runs of clicks that chance alone would seldom hit on. Each step is a pattern for the names of controls.
const std::vector<QStringList> GAME_ERRANDS{
    {"map", "groundTab", "filterAll|unitRow", "order.*", "map"},
    {"map", "airTab", "filterAll|unitRow", "order.*", "map"},
    {"map", "seaTab", "filterAll|unitRow", "order.*|split|merge", "map"},
    {"map", "seaTab", "filterAll", "split", "filterAll", "merge|order.*"},
    {"showStats", "statisticsTab", ".*", ".*", ".*"},
};
// Chosen instead of the game's errands while the mission editor is the current screen.
const std::vector<QStringList> EDITOR_ERRANDS{
    {"map", "(Ground|Air|Sea).*", "newUnitNation|newUnitType", ".*", "Add", "unitRow"},
    {"map", "Info", "base.*|.*Objective", ".*"},
};

// Numbers at and beyond the limits of their types (2147483647 still fits an int, 1e39 is too large
// for a float), blanks, placeholders, markup, a path and other scripts, for fields that may expect
// something plainer.
constexpr const char* TEXTS[] = {
    "", " ", "0", "7", "-3", "250", "1.5", "1e39", "nan", "2147483647", "99999999999999999999", "ABC123", "Red Dawn",
    "../up", "%1 {} %s", "<b>bold</b> & <img src='x'>", "\"\\", "Điện Biên Phủ 서울",
    "A name so long that no label, list or title was ever made for it, and which still goes on for a good while longer",
};

// A key listed twice is twice as likely to be drawn.
constexpr Qt::Key KEYS[] = {
    Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape,
    Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_End, Qt::Key_Backspace,
};

constexpr QSize WINDOWS[] = {{1280, 720}, {720, 1280}, {480, 480}, {800, 600}, {1400, 480}, {480, 1100}, {901, 899}};
// clang-format on

int AppealOf(const Control& control) {
    // Otherwise the tab would match "map" in the table and get its 45.
    if (control.Name == "mapTab") return USUAL_APPEAL;
    for (const auto& [start, appeal] : APPEALS) {
        // The first match wins, so a longer start must stand before a shorter one: "filterAll"
        // gets 90 because it comes ahead of "filter" with 8.
        if (control.Name.startsWith(start)) return appeal;
    }
    return USUAL_APPEAL;
}

// Returns a reference into the range, which must outlive it unchanged. The weights must add up to
// more than 0, or no element is found and the end is dereferenced.
template <class Range, class Weigh>
const auto& PickByWeight(Random& dice, const Range& range, Weigh weigh) {
    int total = 0;
    for (const auto& element : range) total += std::invoke(weigh, element);
    int left = dice.Int(0, total);
    // Takes each weight off the number drawn until it falls below 0. With weights 20, 45 and 10, a
    // draw of 50 leaves 30, then -15, and picks the second.
    return *std::ranges::find_if(range, [&](const auto& element) { return (left -= std::invoke(weigh, element)) < 0; });
}

void Note(const QString& text) {
    // Flushed at once, so that the log is complete up to the point of a crash.
    std::cout << ' ' << text.left(40).toStdString() << std::flush;
}

// Takes links in place of the desktop.
std::unique_ptr<QObject> StandInForTheBrowser(QQmlEngine& engine) {
    QQmlComponent component{&engine};
    // The parameter is typed as url because QDesktopServices passes a QUrl to the handler it calls
    // by name.
    component.setData("import QtQuick; QtObject { function open(address: url) {} }", {});
    std::unique_ptr<QObject> browser{component.create()};
    for (const char* scheme : WEB_SCHEMES) QDesktopServices::setUrlHandler(scheme, browser.get(), "open");
    return browser;
}

}  // namespace

Monkey::Monkey(Player& player, std::uint64_t seed)
    : player_{player}, dice_{seed}, browser_{StandInForTheBrowser(*player.Window().engine())} {}

Monkey::~Monkey() {
    // Runs before browser_ is destroyed, so the process keeps no handler that points at a dead
    // object.
    for (const char* scheme : WEB_SCHEMES) QDesktopServices::unsetUrlHandler(scheme);
}

void Monkey::Move() {
    struct Gesture {
        const char* Name;
        int Weight;
        void (Monkey::*Make)();
    };
    // clang-format off
    static constexpr Gesture GESTURES[] = {
        {"use",            120, &Monkey::UseAControl},
        {"run an errand",   25, &Monkey::RunAnErrand},
        {"click anywhere",   6, &Monkey::ClickAnywhere},
        {"click in haste",  10, &Monkey::ClickInHaste},
        {"press two",        8, &Monkey::PressTwoAtOnce},
        {"tap",              8, &Monkey::Tap},
        {"long press",       6, &Monkey::LongPress},
        {"drag",             5, &Monkey::Drag},
        {"swipe",            1, &Monkey::Swipe},
        {"wheel",           12, &Monkey::Wheel},
        {"pinch",            1, &Monkey::Pinch},
        {"keys",            10, &Monkey::PressKeys},
        {"resize",           3, &Monkey::Resize},
        {"wait",             5, &Monkey::Wait},
    };
    // clang-format on
    LookAround();
    // The weights add up to 220, so "use" comes up in 120 of 220 moves and a swipe in 1.
    const Gesture& gesture = PickByWeight(dice_, GESTURES, &Gesture::Weight);
    // Printed before the gesture is made, so the last line of the log names the move that failed.
    std::cout << ++moves_ << ' ' << gesture.Name << std::flush;
    (this->*gesture.Make)();
    std::cout << std::endl;
}

void Monkey::FindTheWayOut() {
    const auto named = [this](const char* name) { return std::ranges::find(controls_, name, &Control::Name); };
    const auto inReach = [&](const char* name) { return named(name) != controls_.end(); };
    // Each step looks afresh, since the last click may have changed the screen. "New Campaign" in
    // reach is the sign of the main menu.
    for (int step = 0; step < LONGEST_WAY_OUT; ++step) {
        LookAround();
        if (inReach("New Campaign")) return;
        const auto way = std::ranges::find_if(WAYS_OUT, inReach);
        // With no known way out in reach, any control may still lead to one.
        player_.Click(way == std::end(WAYS_OUT) ? AnyControl().Box.center() : named(*way)->Box.center());
    }
    throw std::runtime_error{"There is no way back to the menu from:\n" + player_.AllText().toStdString()};
}

void Monkey::LookAround() {
    // Quitting only closes the window.
    if (!player_.Window().isVisible()) player_.Window().show();
    // Fills controls_ as it tests it, so when the wait succeeds the list is the one that ended it.
    // The wait lets a screen that is still moving or loading come to offer something.
    const auto anythingInReach = [this] { return !(controls_ = ControlsInReach(player_.Window())).empty(); };
    if (!anythingInReach() && !player_.AdvanceUntil(anythingInReach, PATIENCE_SECONDS))
        throw std::runtime_error{"Nothing can be pressed in:\n" + player_.AllText().toStdString()};
}

const Control& Monkey::AnyControl() {
    // The list must not be empty, which LookAround sees to. The reference dies when controls_ is
    // next filled or filtered.
    return PickByWeight(dice_, controls_, AppealOf);
}

QPoint Monkey::PointOn(const Control& control) {
    Note(control.Name);
    if (control.Kind == ControlKind::Map) return AimAtMarker(control);
    const QRectF& box = control.Box;
    // Anywhere along the middle line but the outer twentieths: a box 200 wide that starts at x 100
    // is hit between 110 and 290.
    return QPointF{box.left() + box.width() * dice_.Real(0.05f, 0.95f), box.center().y()}.toPoint();
}

QPoint Monkey::AnyPoint() {
    // The upper end is left out, so a width of 1280 gives 1 to 1279. Braces fix the order of the
    // two draws, which call arguments would not.
    return {dice_.Int(1, player_.Window().width()), dice_.Int(1, player_.Window().height())};
}

QPoint Monkey::AimAtMarker(const Control& map) {
    QObject* screen = player_.Window().CurrentController();
    auto* game = dynamic_cast<UIManager*>(screen);
    auto* editor = dynamic_cast<MissionEditor*>(screen);
    // A map control is taken to belong to a game or to the mission editor, so without the one the
    // other must be there.
    MapView& view = game ? *game->Map() : *editor->Map();
    const World& world = game ? static_cast<World&>(game->Game()) : editor->Draft();
    if (world.lman.size() == 0) return map.Box.center().toPoint();

    const Location& place = InterestingPlace(world, game ? game->State() : nullptr);
    Note(QString::fromStdString(place.Name));
    // In whole pixels, since a marker on the map's far edge would otherwise round to a tap just off the window.
    const QRect box = map.Box.toRect();
    // The view counts from the map's own corner: a marker at (300, 200) on a map that starts at
    // (0, 60) is pressed at (300, 260).
    const auto pixel = [&] { return (map.Box.topLeft() + view.ScreenPosition(place)).toPoint(); };
    if (!box.contains(pixel())) view.CentreOn(place);
    // Asks for the position again because centring may have moved it, and settles for the map's
    // middle if the marker is still outside.
    return box.contains(pixel()) ? pixel() : box.center();
}

// A target within reach of the selected base, or else a place where there are units to command.
const Location& Monkey::InterestingPlace(const World& world, const ScreenState* game) {
    constexpr int NEIGHBOURS = 6;
    std::vector<const Location*> places;
    for (const Location& place : world.lman) places.push_back(&place);
    // Now and then any place will do, so that remote and empty ones get pressed too.
    if (dice_.Chance(15)) return *dice_.Pick(places);

    if (game && game->mode == ScreenState::MODE_ORDER) {
        const Location* selected = game->SelectedBase;
        // Once sorted by distance from the selected base, the draw below falls among the six
        // nearest, or fewer on a smaller map. Order mode must have a base selected.
        std::ranges::stable_sort(places, {}, [&](auto* to) { return world.lman.DistanceBetween(*selected, *to); });
        return *places[dice_.Int(0, std::min(NEIGHBOURS, world.lman.size()))];
    }
    std::vector<const Location*> manned;
    const auto gather = [&](const auto& units) {
        for (const Unit& unit : units) {
            // Units without a location are passed over, and in a game so are other teams'. A place
            // is added once for each unit, so three units there make it three times as likely.
            if (unit.Location && (!game || unit.Team == game->Team)) manned.push_back(unit.Location);
        }
    };
    gather(world.uman.tf);
    // Leaving out squadrons or divisions at times lets the fleets' places, always gathered, come
    // up more often.
    if (dice_.Chance(70)) gather(world.uman.sqn);
    if (dice_.Chance(70)) gather(world.uman.dvn);
    return *dice_.Pick(manned.empty() ? places : manned);
}

void Monkey::UseAControl() {
    const Control& control = AnyControl();
    const QPointF pixel = PointOn(control);
    if (control.Kind == ControlKind::Field) {
        const QString text = dice_.Pick(TEXTS);
        Note(text);
        player_.Type(pixel, text);
    } else if (control.Kind == ControlKind::Slider && dice_.Chance(50)) {
        // Drag takes an offset and not an end point, hence the subtraction. The other half of the
        // time the slider is clicked like a button.
        player_.Drag(pixel, AnyPoint() - pixel);
    } else {
        player_.Click(pixel);
    }
}

void Monkey::RunAnErrand() {
    const bool editing = dynamic_cast<MissionEditor*>(player_.Window().CurrentController()) != nullptr;
    for (const QString& step : dice_.Pick(editing ? EDITOR_ERRANDS : GAME_ERRANDS)) {
        // The pattern must match the whole name, so "map" does not also take in "mapTab".
        const QRegularExpression pattern{QRegularExpression::anchoredPattern(step)};
        // Narrows the shared list to the controls that fit, so that UseAControl draws among them
        // alone; the look round after it restores the full list.
        std::erase_if(controls_, [&](const Control& control) { return !pattern.match(control.Name).hasMatch(); });
        // Ends the errand when the screen offers no such control, as on the main menu. The list
        // stays empty until the next move looks round.
        if (controls_.empty()) return;
        UseAControl();
        LookAround();
    }
}

void Monkey::ClickAnywhere() {
    player_.Click(QPointF{AnyPoint()});
}

// With no frame between the clicks, so that they land on a screen that has not yet caught up.
void Monkey::ClickInHaste() {
    const QPoint first = PointOn(AnyControl());
    // Half the time the three clicks all fall on one spot; otherwise the second goes elsewhere and
    // the third comes back.
    const QPoint second = dice_.Chance(50) ? first : PointOn(AnyControl());
    for (const QPoint pixel : {first, second, first}) QTest::mouseClick(&player_.Window(), Qt::LeftButton, {}, pixel);
    player_.Settle();
}

// The first control is let go only after the second has changed the screen under it.
void Monkey::PressTwoAtOnce() {
    const QPoint held = PointOn(AnyControl());
    // Both points are worked out before the press, while the list still describes the screen.
    const QPointF tapped = PointOn(AnyControl());
    QTest::mousePress(&player_.Window(), Qt::LeftButton, {}, held);
    player_.Tap(tapped);
    QTest::mouseRelease(&player_.Window(), Qt::LeftButton, {}, held);
    player_.Settle();
}

void Monkey::Tap() {
    player_.Tap(QPointF{PointOn(AnyControl())});
}

// Only rows know a long press, and it takes real time.
void Monkey::LongPress() {
    const auto appeal = [](const Control& control) { return control.Kind == ControlKind::Row ? 50 : 1; };
    const Control& control = PickByWeight(dice_, controls_, appeal);
    const QPointF pixel = PointOn(control);
    // Rows weigh 50 against 1, so 2 rows among 10 other controls are drawn 100 times in 110.
    // Another kind of control is then held just one time in ten.
    if (control.Kind == ControlKind::Row || dice_.Chance(10)) player_.LongPress(pixel);
}

void Monkey::Drag() {
    const QPoint from = PointOn(AnyControl());
    player_.Drag(QPointF{from}, AnyPoint() - from);
}

void Monkey::Swipe() {
    const QPoint from = PointOn(AnyControl());
    player_.Swipe(QPointF{from}, AnyPoint() - from);
}

void Monkey::Wheel() {
    const QPointF pixel = dice_.Chance(70) ? PointOn(AnyControl()) : AnyPoint();
    // Leans towards negative steps, 12 of the 21 values, which zoom a map out.
    player_.Wheel(pixel, dice_.IntInclusive(-12, 8));
}

void Monkey::Pinch() {
    const QPointF centre = AnyPoint();
    // Drawn in its own statement, since the order in which call arguments are evaluated is not
    // fixed and a seed must give the same pinch everywhere.
    const float from = dice_.Real(0, 400);
    player_.Pinch(centre, from, dice_.Real(0, 400));
}

void Monkey::PressKeys() {
    for (int left = dice_.IntInclusive(1, 5); left > 0; --left) {
        const Qt::Key key = dice_.Pick(KEYS);
        Note(QKeySequence{key}.toString());
        // Goes to the window and so to whichever item has the focus, not to a control from the
        // list.
        QTest::keyClick(&player_.Window(), key);
    }
    player_.Settle();
}

void Monkey::Resize() {
    const QSize size = dice_.Pick(WINDOWS);
    Note(QString{"%1x%2"}.arg(size.width()).arg(size.height()));
    player_.Resize(size.width(), size.height());
}

// Long enough, at times, for a battle to play itself out.
void Monkey::Wait() {
    // One wait in five is drawn from up to 30 seconds, the others from up to 3.
    player_.Advance(dice_.Real(0, dice_.Chance(20) ? 30 : 3));
}

}  // namespace varnholt
