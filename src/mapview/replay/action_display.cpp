#include "mapview/replay/action_display.h"

#include "base/log.h"
#include "base/numbers.h"
#include "data/tables.h"
#include "mapview/replay/replay.h"
#include "platform/services.h"

namespace varnholt {
namespace {

// After a frame that took longer, such as the one that draws the backdrop, the replay waits rather than jumps.
constexpr float LONGEST_STEP = 2 * FrameLoop::FRAME_SECONDS;

}  // namespace

ActionDisplay::ActionDisplay(Services& services)
    : services_{services}, ticker_{services.Frames, [this](float seconds) { Step(seconds); }} {
    if (Art().AircraftCount() < Count(AircraftTable())) {
        LOG_ERROR("WARNING: Not enough aircraft types in ActionDisplay list!");
    }
    if (Art().ShipCount() < Count(WarshipTable())) LOG_ERROR("WARNING: Not enough ship types in ActionDisplay list!");
}

ActionDisplay::~ActionDisplay() = default;

void ActionDisplay::Play(const AAR& report, const Location& location, int dateInt) {
    replay_.reset();
    replay_ = std::make_unique<Replay>(ReplayScript{report, location, dateInt}, scene_, services_, dice_);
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
    replay_->Step(std::min(seconds, LONGEST_STEP));
    if (replay_->IsOver()) SkipActionDisplay();
}

}  // namespace varnholt
