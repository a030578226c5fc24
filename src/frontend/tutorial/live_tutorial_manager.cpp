#include "frontend/tutorial/live_tutorial_manager.h"

#include <QMouseEvent>
#include <QQuickItem>

#include "base/numbers.h"

namespace varnholt {
namespace {

// Interface units: the ring hugs a marker, leaving its name legible and its neighbours outside.
constexpr double PLACE_RADIUS = 14;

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
    ShowTutorialBox(++tutorialIndex_);
    ticker_.Start();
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
        tutorialIndex_ = AnyTurnStep();
        ShowTutorialBox(tutorialIndex_);
    } else if (IsStepDone(tapped)) {
        ShowNextTutorialBox();
    }
    if (progressionTimer_ < 0) ticker_.Stop();
}

// A player who ends the first turn before the boxes ask for it has left them behind: what they ask can no longer be
// done, and they would lead him back to Japan at the next turn. They pick up again with what holds for any turn.
bool LiveTutorialManager::HasLeftTheScript() const {
    return tutorialIndex_ < LaunchStep() && IsReviewing();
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
    const bool explained = screen.window == ScreenState::WINDOW_UNIT_DETAILS && Box()->OverUnitDetails;
    return (screen.window != ScreenState::WINDOW_NONE && !explained) || ui_.News()->IsShown() ||
           ui_.Turns()->IsConfirmingEndTurn() || screen.GameOver || (IsReviewing() && tutorialIndex_ >= AnyTurnStep());
}

void LiveTutorialManager::FollowCue() {
    const bool shown = Box() != nullptr && !IsInterrupted();
    const TutorialCue cue = shown ? Box()->Cue(ui_) : TutorialCue{};
    const QRectF target = AreaOf(cue);
    if (shown == shown_ && target == target_ && cue.Place == place_) return;

    if (cue.Place != nullptr && cue.Place != place_) ui_.Map()->BringIntoView(*cue.Place);
    shown_ = shown;
    place_ = cue.Place;
    target_ = target;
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

}  // namespace varnholt
