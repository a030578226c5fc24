#pragma once

#include <span>

#include "screen/ui_manager.h"

namespace varnholt {

// What the player is to touch next: a place on the map or a control, by its objectName. At most one is set.
struct TutorialCue {
    const Location* Place = nullptr;
    QString Control;
};

// The steps that the boxes jump to or from when the player goes his own way.
enum class Milestone {
    None,
    Launch,       // Has the player end the first turn.
    FirstReport,  // The first box that holds for the reports of a turn, whenever it ended.
    AnyTurn,      // The first box that holds for any turn.
};

// What a box's words take for granted: that the player did a step that he may have skipped, or left behind by ending
// the turn before it.
enum class Premise { None, LandingOrdered };

// Where a step stands in the course of the boxes, beyond what it asks.
struct StepMarks {
    Milestone Mark = Milestone::None;
    // Done, the step makes the premise hold; a box that assumes it is left out while it does not. The box that has the
    // player end the first turn assumes nothing, or a player who skipped a step could never end it with the boxes.
    Premise Brings = Premise::None;
    Premise Assumes = Premise::None;
    bool OverUnitDetails = false;
};

struct TutorialStep {
    bool EndsOnTap() const { return IsDone == nullptr; }

    const char* Title;
    const char* Text;
    // Null for a box that is only to be read.
    bool (*IsDone)(UIManager& ui);
    // Worked out from the screen as it stands, so that a player who has strayed is led back.
    TutorialCue (*Cue)(UIManager& ui);
    StepMarks Marks = {};
};

std::span<const TutorialStep> TutorialSteps();
// The index of the step that bears the mark.
int StepMarked(Milestone mark);

}  // namespace varnholt
