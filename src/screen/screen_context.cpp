/*
 * Passes changes of the game on to the map and to those who watch the screen state.
 */
#include "screen/screen_context.h"

#include "platform/desktop.h"

namespace varnholt {

void ScreenContext::PostAlert(const std::string& message) const {
    emit state.alertPosted(QString::fromStdString(message).trimmed());
}

void ScreenContext::UpdateUnitIcons() const {
    map.UpdateUnitIcons(game, state.Team, state.ActivePlayer);
    // Written before the signal, so that whoever answers it reads the new date.
    state.DateText = ShownDate(game.date);
    emit state.changed();
}

void ScreenContext::ShowOrders() const {
    map.ShowOrdersOf(game, state.Team);
}

void ScreenContext::SetWindow(ScreenState::Window window) const {
    state.window = window;
    map.SetCameraEnabled(window == ScreenState::WINDOW_NONE);
    emit state.changed();
}

}  // namespace varnholt
