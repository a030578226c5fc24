#pragma once

#include <QQuickWindow>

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
    bool IsOverWindow() const { return ui_.State()->window != ScreenState::WINDOW_NONE; }

    void Tick(float seconds);
    bool IsStepDone(bool tapped) const;
    bool HasLeftTheScript() const;
    // From the end of a turn to the end of its reports.
    bool IsReviewing() const;
    bool IsInterrupted() const;
    void FollowCue();
    QRectF AreaOf(const TutorialCue& cue) const;

    UIManager& ui_;
    const ScreenRotationManager& layout_;
    QQuickWindow& window_;
    Ticker ticker_;
    int tutorialIndex_ = 0;
    float progressionTimer_ = LEAST_SECONDS_A_BOX;
    bool tapped_ = false;

    int box_ = NO_BOX;
    bool shown_ = false;
    const Location* place_ = nullptr;
    QRectF target_;
};

}  // namespace varnholt
