#pragma once

#include "game/game_logic.h"
#include "mapview/map_view.h"
#include "platform/services.h"
#include "screen/screen_state.h"
#include "screen/ui_audio.h"

namespace varnholt {

// What all the controllers of one game screen work on.
struct ScreenContext {
    // Whether the active player gives this unit's orders.
    bool Commands(const Unit& unit) const { return game.IsPlayerControlled(unit.Nationality, state.ActivePlayer); }

    void PostAlert(const std::string& message) const;
    // Brings the markers and the date up to the present.
    void UpdateUnitIcons() const;
    // Draws the arrows of the viewer's side. Due whenever its orders have changed.
    void ShowOrders() const;
    // The map stands still while a window is open.
    void SetWindow(ScreenState::Window window) const;

    Services& services;
    GameLogic& game;
    ScreenState& state;
    MapView& map;
    UIAudio& sounds;
};

}  // namespace varnholt
