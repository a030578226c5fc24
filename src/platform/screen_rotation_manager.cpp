/*
 * Chooses between portrait and landscape and turns that choice, with the safe area, into pixel
 * rectangles for the parts of the interface. A new mode or screen size leads to UpdateOrientation,
 * which settles the orientation and emits `changed`. The regions and the unit are not stored but
 * worked out from the current state at each call, so they need reading again after that signal.
 */
#include "platform/screen_rotation_manager.h"

#include <QQmlEngine>
#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"

namespace varnholt {
namespace {

constexpr char ENGINE_PROPERTY[] = "screenLayout";
// A layout forced on a window of the other shape gives up room rather than shrink its text beyond this.
constexpr double LEAST_FORCED_SCALE = 0.75;

// Anchors are shares of the safe area and offsets are interface units, both with y up.
struct RectTransformTemplate {
    QPointF AnchorMin;
    QPointF AnchorMax;
    QPointF OffsetMin{};
    QPointF OffsetMax{};
};

using Layouts = RectTransformTemplate[2];

// clang-format off
//                                   portrait                                    landscape
constexpr Layouts IMAGE           = {{{0, 0},    {1, 0.4}, {0, -300}},           {{0.5, 0},  {1, 1},   {},       {300, 0}}};
constexpr Layouts INTERFACE       = {{{0, 0},    {1, 0.4}},                      {{0.5, 0},  {1, 1},   {},       {0, -50}}};
constexpr Layouts ON_SCREEN       = {{{0, 0.4},  {1, 1}},                        {{0, 0},    {0.5, 1}}};
constexpr Layouts SWAP_OBJECTS    = {{{0, 0.4},  {1, 1}},                        {{0.5, 0},  {1, 1}}};
constexpr Layouts BATTLE_OVERLAY  = {{{0, 0},    {1, 0.4}},                      {{0.5, 0},  {1, 1},   {},       {0, -50}}};
// Both anchors share one line, so the offsets alone give the thickness: in portrait, from 1 to 3
// units above the 40% line.
constexpr Layouts OUTLINE         = {{{0, 0.4},  {1, 0.4}, {-30, 1}, {30, 3}},   {{0.5, 0},  {0.5, 1}, {0, -30}, {3, 30}}};
constexpr Layouts MAP_VIEWPORT    = {{{0, 0.35}, {1, 1.05}},                     {{-0.2, 0}, {0.5, 1}}};
constexpr Layouts BATTLE_VIEWPORT = {{{0, 0},    {1, 0.4}},                      {{0.5, 0},  {1.5, 1}}};
// clang-format on

QRectF ApplyTemplate(const Layouts& layouts, const ScreenRotationManager& screen) {
    // The orientation's numeric value picks the column, so portrait must be 0 and landscape 1.
    const RectTransformTemplate& layout = layouts[ToInt(screen.DisplayOrientation())];
    const QRectF safe = screen.SafeArea();
    const auto corner = [&](QPointF anchor, QPointF offset) {
        return QPointF{std::round(safe.left() + anchor.x() * safe.width() + offset.x() * screen.Unit()),
                       std::round(safe.bottom() - anchor.y() * safe.height() - offset.y() * screen.Unit())};
    };
    // The corners are lower left and upper right, so the height is negative until normalised. With
    // a safe area of 1000 by 500 at the origin and a unit of 1, INTERFACE in landscape spans (500,
    // 500) to (1000, 50), thus 500 by 450.
    return QRectF{corner(layout.AnchorMin, layout.OffsetMin), corner(layout.AnchorMax, layout.OffsetMax)}.normalized();
}

double ScaleToFit(QSizeF design, QSizeF room) {
    return std::min(room.width() / design.width(), room.height() / design.height());
}

}  // namespace

QSize ScreenRotationManager::OpeningSize(QSize available) {
    if (available.isEmpty()) return DEFAULT_SIZE;
    const QSize shape = available.width() < available.height() ? DEFAULT_SIZE.transposed() : DEFAULT_SIZE;
    return shape.boundedTo(available);
}

ScreenRotationManager::ScreenRotationManager(QSizeF screen) {
    SetScreen(screen);
}

void ScreenRotationManager::ServeAsSingletonOf(QQmlEngine& engine) {
    // Keeps the QML engine from deleting the manager. This has to run before the engine first
    // calls `create`, which finds the manager only through the property set here.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    engine.setProperty(ENGINE_PROPERTY, QVariant::fromValue(this));
}

ScreenRotationManager* ScreenRotationManager::create(QQmlEngine* engine, QJSEngine*) {
    return engine->property(ENGINE_PROPERTY).value<ScreenRotationManager*>();
}

void ScreenRotationManager::SetScreenRotationMode(RotationMode mode) {
    LOG_INFO("Screen rotation mode is {}", ToInt(mode));
    mode_ = mode;
    UpdateOrientation();
}

void ScreenRotationManager::SetScreen(QSizeF size, QRectF safeArea) {
    // An empty area would bring the unit to zero or below, so the last usable size and area stay
    // in force together.
    if (safeArea.isEmpty()) return;
    screen_ = size;
    safeArea_ = safeArea;
    UpdateOrientation();
}

void ScreenRotationManager::UpdateOrientation() {
    const Orientation before = orientation_;
    if (mode_ != SCREENROTATIONMODE_DYNAMIC) {
        orientation_ = mode_ == SCREENROTATIONMODE_PORTRAIT ? ORIENTATION_PORTRAIT : ORIENTATION_LANDSCAPE;
    } else if (screen_.width() != screen_.height()) {  // a square window, like a device laid flat, decides nothing
        orientation_ = screen_.width() < screen_.height() ? ORIENTATION_PORTRAIT : ORIENTATION_LANDSCAPE;
    }
    if (orientation_ != before) LOG_INFO("Changing display orientation to {}", IsPortrait() ? "PORTRAIT" : "LANDSCAPE");
    // Emitted even when the orientation stays, as a new size or safe area moves the regions too.
    emit changed();
}

double ScreenRotationManager::Unit() const {
    const double sideways = ScaleToFit(DEFAULT_SIZE, safeArea_.size());
    const double upright = ScaleToFit(DEFAULT_SIZE.transposed(), safeArea_.size());
    // In portrait, fits of 0.4 upright and 1 sideways give 0.75, the floor; fits of 1 and 0.5 give
    // 1.
    return std::max(IsPortrait() ? upright : sideways, LEAST_FORCED_SCALE * std::max(upright, sideways));
}

QRectF ScreenRotationManager::ImageRegion() const {
    return ApplyTemplate(IMAGE, *this);
}

QRectF ScreenRotationManager::InterfaceRegion() const {
    return ApplyTemplate(INTERFACE, *this);
}

QRectF ScreenRotationManager::OnScreenRegion() const {
    return ApplyTemplate(ON_SCREEN, *this);
}

QRectF ScreenRotationManager::SwapObjectsRegion() const {
    return ApplyTemplate(SWAP_OBJECTS, *this);
}

QRectF ScreenRotationManager::BattleOverlayRegion() const {
    return ApplyTemplate(BATTLE_OVERLAY, *this);
}

QRectF ScreenRotationManager::OutlineRegion() const {
    return ApplyTemplate(OUTLINE, *this);
}

QRectF ScreenRotationManager::MapViewport() const {
    // The map reaches past the safe area into its margins, but not past the screen. In landscape,
    // with a safe area from x = 100 to 1100, the left edge falls at -100 and is cut to 0.
    return ApplyTemplate(MAP_VIEWPORT, *this) & QRectF{{}, screen_};
}

QRectF ScreenRotationManager::BattleViewport() const {
    return ApplyTemplate(BATTLE_VIEWPORT, *this) & QRectF{{}, screen_};
}

}  // namespace varnholt
