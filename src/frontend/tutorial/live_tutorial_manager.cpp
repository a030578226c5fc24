#include "frontend/tutorial/live_tutorial_manager.h"

#include <QMouseEvent>
#include <QQuickItem>

#include "mapview/map_look.h"
#include "mapview/map_view.h"
#include "mapview/marker.h"

namespace varnholt {
namespace {

// Interface units: the ring hugs a marker, leaving its name legible and its neighbours outside. Where the name or
// the counters lie closer, it draws in to lie on the marker's rim.
constexpr double PLACE_RADIUS = 14;
// The ring's own breadth beyond its target, as the canvas draws it.
constexpr double RING_ROOM = 3;
// Painted lettering and counters have a soft edge beyond the box that the map lays them out in.
constexpr double INK_EDGE = 1;
// The arrow toward a place, narrow enough to pass between a marker's counters above it and its name below.
constexpr double POINTER_LENGTH = 46;
constexpr double POINTER_WIDTH = 18;
// The ways that the arrow may come from, in degrees clockwise from the right: first along the gap between the counters
// and the name, then slanting, then from above or below.
constexpr double POINTER_ANGLES[] = {180, 0, 135, 45, -135, -45, 90, -90};
// Where places crowd, the arrow stands off from the ring, pointing at it across a neighbour's name, in steps of its
// length; or else, shorter, it may find a way that a full one does not.
constexpr double POINTER_GAPS[] = {0, 0.25, 0.5, 0.75, 1, 1.25, 1.5};
constexpr double POINTER_SHRINKS[] = {1, 0.7};

// How far the square about a point may reach before it meets the box.
double ReachBefore(QPointF centre, const QRectF& box) {
    const double across = std::max({box.left() - centre.x(), centre.x() - box.right(), 0.0});
    const double down = std::max({box.top() - centre.y(), centre.y() - box.bottom(), 0.0});
    return std::max(across, down);
}

double Overlap(const QRectF& a, const QRectF& b) {
    const QRectF shared = a & b;
    return shared.isValid() ? shared.width() * shared.height() : 0;
}

// An arrow of the given size, pointing at the angle to end at the circle's edge: the box that it fills turned.
QRectF PointerBox(QPointF centre, double radius, double angle, QSizeF size) {
    const QPointF way{std::cos(qDegreesToRadians(angle)), std::sin(qDegreesToRadians(angle))};
    const QPointF middle = centre - way * (radius + size.width() / 2);
    const double across = std::abs(way.x()) * size.width() + std::abs(way.y()) * size.height();
    const double down = std::abs(way.y()) * size.width() + std::abs(way.x()) * size.height();
    return {middle - QPointF{across, down} / 2, QSizeF{across, down}};
}

bool IsPress(const QEvent& event) {
    if (event.type() == QEvent::TouchBegin) return true;
    return event.type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

const QQuickItem* FindVisible(const QQuickItem& item, const QString& name) {
    if (!item.isVisible()) return nullptr;
    if (item.objectName() == name) return &item;
    for (const QQuickItem* child : item.childItems()) {
        if (const QQuickItem* found = FindVisible(*child, name)) return found;
    }
    return nullptr;
}

// Without what a list has scrolled out of sight.
QRectF VisibleArea(const QQuickItem& item) {
    QRectF area = item.mapRectToScene(item.boundingRect());
    for (const QQuickItem* frame = item.parentItem(); frame != nullptr; frame = frame->parentItem()) {
        if (frame->clip()) area &= frame->mapRectToScene(frame->boundingRect());
    }
    return area;
}

}  // namespace

bool IsGuided(const StartSettings& start) {
    return start.NewGame && start.Campaign == "InchonLanding";
}

LiveTutorialManager::LiveTutorialManager(UIManager& ui, Services& services, QQuickWindow& window)
    : QObject{&ui}, ui_{ui}, layout_{services.Layout}, window_{window}, ticker_{services.Frames, [this](float seconds) {
                                                                                    Tick(seconds);
                                                                                }} {
    window.installEventFilter(this);
    connect(ui.State(), &ScreenState::changed, this, [this] { ticker_.Start(); });
    connect(ui.State(), &ScreenState::changed, this, &LiveTutorialManager::screenChanged);
    // Whatever moves a target also draws a frame, and by this signal that frame has been laid out.
    connect(&window, &QQuickWindow::afterAnimating, this, &LiveTutorialManager::FollowCue);
    // Turning the device can put the place out of view.
    connect(&services.Layout, &ScreenRotationManager::changed, this, [this] { place_ = nullptr; });
    ShowTutorialBox(0);
    ticker_.Start();
}

void LiveTutorialManager::ShowTutorialBox(int index) {
    box_ = index >= 0 && index < BoxCount() ? index : NO_BOX;
    emit boxChanged();
    window_.update();
}

void LiveTutorialManager::ShowNextTutorialBox() {
    if (progressionTimer_ >= 0) return;
    progressionTimer_ = LEAST_SECONDS_A_BOX;
    MoveTo(tutorialIndex_ + 1);
    ticker_.Start();
}

void LiveTutorialManager::MoveTo(int index) {
    while (index < BoxCount() && !Holds(TutorialSteps()[index].Marks.Assumes)) ++index;
    tutorialIndex_ = index;
    ShowTutorialBox(tutorialIndex_);
}

// A tap that goes to a window or to the news must not dismiss a box that has not been seen.
bool LiveTutorialManager::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (shown_ && IsPress(*event)) {
        tapped_ = true;
        ticker_.Start();
    }
    return false;
}

int LiveTutorialManager::BoxCount() {
    return Count(TutorialSteps());
}

void LiveTutorialManager::Tick(float seconds) {
    progressionTimer_ -= seconds;
    const bool tapped = std::exchange(tapped_, false);
    if (HasLeftTheScript()) {
        progressionTimer_ = LEAST_SECONDS_A_BOX;
        MoveTo(StepMarked(Milestone::FirstReport));
    } else if (IsStepDone(tapped)) {
        held_.push_back(TutorialSteps()[tutorialIndex_].Marks.Brings);
        ShowNextTutorialBox();
    }
    if (progressionTimer_ < 0) ticker_.Stop();
}

// A player who ends the first turn before the boxes ask for it has left them behind: what they ask can no longer be
// done, and they would lead him back to Japan at the next turn. They pick up again with the reports of that turn, and
// leave out what speaks of the steps that he did not take.
bool LiveTutorialManager::HasLeftTheScript() const {
    return tutorialIndex_ < StepMarked(Milestone::Launch) && IsReviewing();
}

bool LiveTutorialManager::IsReviewing() const {
    return ui_.State()->Resolving || ui_.State()->mode == ScreenState::MODE_REVIEW;
}

bool LiveTutorialManager::IsStepDone(bool tapped) const {
    if (tutorialIndex_ >= BoxCount()) return false;
    const TutorialStep& step = TutorialSteps()[tutorialIndex_];
    return step.EndsOnTap() ? tapped : step.IsDone(ui_);
}

// The boxes make way for every dialog but the one that they are explaining, and those of any turn for its replays and
// reports.
bool LiveTutorialManager::IsInterrupted() const {
    const ScreenState& screen = *ui_.State();
    const bool explained = screen.window == ScreenState::WINDOW_UNIT_DETAILS && Box()->Marks.OverUnitDetails;
    return (screen.window != ScreenState::WINDOW_NONE && !explained) || ui_.News()->IsShown() ||
           ui_.Turns()->IsConfirmingEndTurn() || screen.GameOver ||
           (IsReviewing() && tutorialIndex_ >= StepMarked(Milestone::AnyTurn));
}

void LiveTutorialManager::FollowCue() {
    const bool shown = Box() != nullptr && !IsInterrupted();
    const TutorialCue cue = shown ? Box()->Cue(ui_) : TutorialCue{};
    const QRectF before[] = {target_, pointer_, pointedArea_};
    const double angleBefore = pointerAngle_;
    target_ = AreaOf(cue);
    PointAt(cue.Place);
    const QRectF after[] = {target_, pointer_, pointedArea_};
    if (shown == shown_ && cue.Place == place_ && std::ranges::equal(before, after) && angleBefore == pointerAngle_)
        return;

    if (cue.Place != nullptr && cue.Place != place_) ui_.Map()->BringIntoView(*cue.Place);
    shown_ = shown;
    place_ = cue.Place;
    emit cueChanged();
}

QRectF LiveTutorialManager::AreaOf(const TutorialCue& cue) const {
    if (cue.Place != nullptr) {
        const QPointF centre = layout_.MapViewport().topLeft() + ui_.Map()->ScreenPosition(*cue.Place);
        const QPointF reach = QPointF{PLACE_RADIUS, PLACE_RADIUS} * layout_.Unit();
        return layout_.MapViewport().contains(centre) ? QRectF{centre - reach, centre + reach} : QRectF{};
    }
    const QQuickItem* control = cue.Control.isEmpty() ? nullptr : FindVisible(*window_.contentItem(), cue.Control);
    return control != nullptr ? VisibleArea(*control) : QRectF{};
}

// The ring draws in from the names and counters around it. The box then keeps clear of it, of its arrow, and of what
// the place shows.
void LiveTutorialManager::PointAt(const Location* place) {
    pointer_ = {};
    pointedArea_ = target_;
    if (place == nullptr || target_.isEmpty()) return;

    // In whole pixels, as the canvas draws it.
    const double room = std::round(RING_ROOM * layout_.Unit());
    const std::vector<QRectF> labels = DrawnLabels();
    const QPointF centre = target_.center();
    double radius = target_.width() / 2 + room;
    const double edge = std::ceil(INK_EDGE * layout_.Unit());
    for (const QRectF& label : labels) radius = std::min(radius, ReachBefore(centre, label) - edge);
    // Still a ring, should a name lie over the marker itself.
    radius = std::max(radius, 2 * room);
    target_ = Padded(QRectF{centre, centre}, radius - room);
    ChoosePointer(labels, radius);
    pointedArea_ = Padded(target_, room) | pointer_;
    for (const QRectF& label : DrawnLabels(place)) pointedArea_ |= label;
}

// The arrow comes from the first way where it covers no name and no counter and stays on the map, else from where it
// covers the least of them.
void LiveTutorialManager::ChoosePointer(const std::vector<QRectF>& labels, double radius) {
    const QRectF map = layout_.MapViewport();
    const auto covered = [&](const QRectF& box) {
        double area = box.width() * box.height() - Overlap(box, map);
        for (const QRectF& label : labels) area += Overlap(box, label);
        return area;
    };
    double least = std::numeric_limits<double>::infinity();
    for (const double shrink : POINTER_SHRINKS) {
        const QSizeF size = PointerSize() * shrink;
        for (const double gap : POINTER_GAPS) {
            for (const double angle : POINTER_ANGLES) {
                const QRectF box = PointerBox(target_.center(), radius + gap * size.width(), angle, size);
                const double cover = covered(box);
                if (cover >= least) continue;
                least = cover;
                pointer_ = box;
                pointerAngle_ = angle;
                pointerShrink_ = shrink;
                if (cover == 0) return;
            }
        }
    }
}

QSizeF LiveTutorialManager::PointerSize() const {
    return QSizeF{POINTER_LENGTH, POINTER_WIDTH} * layout_.Unit();
}

QSizeF LiveTutorialManager::DrawnPointerSize() const {
    return PointerSize() * pointerShrink_;
}

std::vector<QRectF> LiveTutorialManager::DrawnLabels(const Location* only) const {
    Scene& scene = *ui_.Map()->MapScene();
    const QPointF origin = layout_.MapViewport().topLeft();
    // The map makes a marker for each place, in the order of the places.
    std::vector<const LocationMarker*> markers;
    for (const Node* node : scene.Root().Children()) {
        if (const auto* marker = dynamic_cast<const LocationMarker*>(node)) markers.push_back(marker);
    }
    if (only != nullptr) markers = {markers.at(only->LocationManagerIndex)};
    std::vector<QRectF> labels;
    for (const LocationMarker* marker : markers) {
        const MarkerLayout placed = marker->Placed();
        for (const QRectF& part : {placed.Name, placed.Forces}) {
            if (part.isNull() || !marker->IsActive()) continue;
            const QRectF inScene = marker->WorldTransform().mapRect(part);
            labels.push_back(
                QRectF{scene.ToPixel(inScene.topLeft()), scene.ToPixel(inScene.bottomRight())}.normalized().translated(
                    origin));
        }
    }
    return labels;
}

}  // namespace varnholt
