#include "mapview/replay/action_display.h"

#include "base/log.h"
#include "base/numbers.h"
#include "data/tables.h"
#include "mapview/replay/replay.h"
#include "platform/services.h"

namespace varnholt {
namespace {

// After a frame that took longer, the replay waits rather than jumps.
constexpr float LONGEST_STEP = 2 * FrameLoop::FRAME_SECONDS;

}  // namespace

ActionDisplay::ActionDisplay(Services& services)
    : services_{services}, ticker_{services.Frames, [this](float seconds) { Step(seconds); }} {
    scene_.PaintInThreadPool();
    if (Art().AircraftCount() < Count(AircraftTable())) {
        LOG_ERROR("WARNING: Not enough aircraft types in ActionDisplay list!");
    }
    if (Art().ShipCount() < Count(WarshipTable())) LOG_ERROR("WARNING: Not enough ship types in ActionDisplay list!");
}

ActionDisplay::~ActionDisplay() = default;

void ActionDisplay::Play(const AAR& report, const Location& location, int dateInt) {
    script_ = std::make_unique<ReplayScript>(report, location, dateInt);
    title_ = QString::fromStdString(location.Name);
    Begin();
}

void ActionDisplay::PressPlayButton() {
    if (!script_) return;
    playButton_ = true;
    ticker_.Start();
}

// The battle is shown in the very next frame, which waits for the pictures that are being made meanwhile in the pool
// of threads: those of the opening scene too, whose aircraft it launches at once.
void ActionDisplay::Begin() {
    ResetDisplay();
    replay_ = std::make_unique<Replay>(*script_, scene_, services_, dice_);
    replay_->Step(0);
    scene_.PreparePictures();
    ticker_.Start();
    emit changed();
}

void ActionDisplay::ResetDisplay() {
    playButton_ = false;
    replay_.reset();
}

void ActionDisplay::SkipActionDisplay() {
    if (!IsPlaying()) return;
    EndActionDisplay();
    emit Finished();
}

void ActionDisplay::EndActionDisplay() {
    if (!IsPlaying()) return;
    ticker_.Stop();
    ResetDisplay();
    emit changed();
}

void ActionDisplay::Step(float seconds) {
    if (playButton_) Begin();
    replay_->Step(std::min(seconds, LONGEST_STEP));
    if (replay_->IsOver()) SkipActionDisplay();
}

}  // namespace varnholt
