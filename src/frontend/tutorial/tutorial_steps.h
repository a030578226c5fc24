#pragma once

#include <span>

#include "screen/ui_manager.h"

namespace varnholt {

// What the player is to touch next: a place on the map or a control, by its objectName. At most one is set.
struct TutorialCue {
    const Location* Place = nullptr;
    QString Control;
};

struct TutorialStep {
    bool EndsOnTap() const { return IsDone == nullptr; }

    const char* Title;
    const char* Text;
    // Null for a box that is only to be read.
    bool (*IsDone)(UIManager& ui);
    // Worked out from the screen as it stands, so that a player who has strayed is led back.
    TutorialCue (*Cue)(UIManager& ui);
    bool OverUnitDetails = false;
};

std::span<const TutorialStep> TutorialSteps();
// The step that has the player end the first turn, and the first whose box holds for any turn that follows.
int LaunchStep();
int AnyTurnStep();

}  // namespace varnholt
