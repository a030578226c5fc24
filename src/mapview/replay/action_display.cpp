#include "mapview/replay/action_display.h"

#include "game/aar.h"
#include "mapview/replay/replay.h"
#include "platform/services.h"

namespace varnholt {

ActionDisplay::ActionDisplay(Services& services)
    : services_{services}, ticker_{services.Frames, [this](float seconds) { Step(seconds); }} {}

ActionDisplay::~ActionDisplay() = default;

void ActionDisplay::Play(const AAR&, const Location& location, int) {
    replay_ = std::make_unique<Replay>();
    title_ = QString::fromStdString(location.Name);
    ticker_.Start();
    emit changed();
}

void ActionDisplay::SkipActionDisplay() {
    if (!IsPlaying()) return;
    EndActionDisplay();
    emit Finished();
}

void ActionDisplay::EndActionDisplay() {
    if (!IsPlaying()) return;
    ticker_.Stop();
    replay_.reset();
    emit changed();
}

void ActionDisplay::Step(float seconds) {
    replay_->Timer -= seconds;
    if (replay_->Timer < 0) SkipActionDisplay();
}

}  // namespace varnholt
