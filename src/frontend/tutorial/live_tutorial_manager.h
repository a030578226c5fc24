#pragma once

#include <QQuickWindow>

#include "base/numbers.h"
#include "frontend/tutorial/tutorial_steps.h"

namespace varnholt {

// Only a new game of the tutorial campaign is guided: the step is not saved.
bool IsGuided(const StartSettings& start);

// The guided tutorial: one box at a time, replaced by the next when the player has done what it asks. It only watches
// the game screen, which owns it and knows nothing of it.
class LiveTutorialManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(int boxCount READ BoxCount CONSTANT)
    Q_PROPERTY(int box MEMBER box_ NOTIFY boxChanged)
    Q_PROPERTY(QString title READ Title NOTIFY boxChanged)
    Q_PROPERTY(QString text READ Text NOTIFY boxChanged)
    Q_PROPERTY(bool endsOnTap READ EndsOnTap NOTIFY boxChanged)
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY cueChanged)
    // What the player is to touch, in the window's pixels. Empty if there is nothing, or it is out of sight.
    Q_PROPERTY(QRectF target MEMBER target_ NOTIFY cueChanged)
    Q_PROPERTY(bool targetOnMap READ TargetIsOnMap NOTIFY cueChanged)
    // The arrow that leads the eye to a place on the map: the box that it fills, in the window's pixels, and the way
    // that it points, in degrees clockwise from the right. It comes from where it covers no name and no counter.
    Q_PROPERTY(QRectF pointer MEMBER pointer_ NOTIFY cueChanged)
    Q_PROPERTY(double pointerAngle MEMBER pointerAngle_ NOTIFY cueChanged)
    // Its length and breadth before it is turned.
    Q_PROPERTY(QSizeF pointerSize READ DrawnPointerSize NOTIFY cueChanged)
    // What the box must leave in sight: the ring, its arrow, and the name and counters of the place.
    Q_PROPERTY(QRectF pointedArea MEMBER pointedArea_ NOTIFY cueChanged)
    // The box explains a window that lies over the whole screen.
    Q_PROPERTY(bool overWindow READ IsOverWindow NOTIFY screenChanged)

public:
    LiveTutorialManager(UIManager& ui, Services& services, QQuickWindow& window);

    int TutorialIndex() const { return tutorialIndex_; }
    // An index that no box has hides them all.
    void ShowTutorialBox(int index);
    void HideTutorialBoxes() { ShowTutorialBox(NO_BOX); }
    // Does nothing in a box's first second.
    Q_INVOKABLE void ShowNextTutorialBox();

signals:
    void boxChanged();
    void cueChanged();
    void screenChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int NO_BOX = -1;
    static constexpr float LEAST_SECONDS_A_BOX = 1;

    static int BoxCount();
    const TutorialStep* Box() const { return box_ == NO_BOX ? nullptr : &TutorialSteps()[box_]; }
    QString Title() const { return Box() ? Box()->Title : ""; }
    QString Text() const { return Box() ? Box()->Text : ""; }
    bool EndsOnTap() const { return Box() && Box()->EndsOnTap(); }
    bool TargetIsOnMap() const { return place_ != nullptr; }
    // At full length, and as drawn.
    QSizeF PointerSize() const;
    QSizeF DrawnPointerSize() const;
    bool IsOverWindow() const { return ui_.State()->window != ScreenState::WINDOW_NONE; }

    void Tick(float seconds);
    // To the box of the step, or of the first after it that speaks of nothing the player has left undone.
    void MoveTo(int index);
    bool Holds(Premise premise) const { return premise == Premise::None || Contains(held_, premise); }
    bool IsStepDone(bool tapped) const;
    bool HasLeftTheScript() const;
    // From the end of a turn to the end of its reports.
    bool IsReviewing() const;
    bool IsInterrupted() const;
    void FollowCue();
    QRectF AreaOf(const TutorialCue& cue) const;
    void PointAt(const Location* place);
    void ChoosePointer(const std::vector<QRectF>& labels, double radius);
    // The names and counters of the places, as the map draws them now, in the window's pixels.
    std::vector<QRectF> DrawnLabels(const Location* only = nullptr) const;

    UIManager& ui_;
    const ScreenRotationManager& layout_;
    QQuickWindow& window_;
    Ticker ticker_;
    int tutorialIndex_ = 0;
    float progressionTimer_ = LEAST_SECONDS_A_BOX;
    bool tapped_ = false;
    std::vector<Premise> held_;

    int box_ = NO_BOX;
    bool shown_ = false;
    const Location* place_ = nullptr;
    QRectF target_;
    QRectF pointer_;
    double pointerAngle_ = 0;
    double pointerShrink_ = 1;
    QRectF pointedArea_;
};

}  // namespace varnholt
