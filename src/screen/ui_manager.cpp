/*
 * Builds the parts of the game screen around one shared game and connects their signals. Map
 * clicks and unit-list presses arrive at the methods here, which consult the shared screen state
 * and pass the work on to a controller or open a window. Changed orders, from whichever source,
 * are redrawn by one method.
 */
#include "screen/ui_manager.h"

#include "turn/turn.h"
#include "world/strength_text.h"

namespace varnholt {

// Members are built in the order of their declaration, so game_ must stay first: the map and the
// screen context take references into it. Only prepared.Game is moved from, which leaves
// prepared.Message readable below.
UIManager::UIManager(Services& services, PreparedGame prepared)
    : game_{std::move(prepared.Game)},
      map_{services, *game_},
      sounds_{services.Sound},
      replay_{services},
      screen_{services, *game_, state_, map_, sounds_} {
    connect(&map_, &MapView::LocationClicked, this, &UIManager::SelectBase);
    connect(base_.Units(), &UnitListModel::Held, this, &UIManager::ShowInfo);
    connect(&statsWindow_, &StatisticsWindowManager::OrdersGiven, this, &UIManager::ShowChangedOrders);
    // The screen sleeps while nothing changes, so a request for a new enemy plan is answered when it next does.
    connect(&state_, &ScreenState::changed, this, [this] {
        if (AnswerPlanRequest(*game_)) ShowChangedOrders();
    });
    turns_.BeginGame();

    // The alert line is not there yet.
    if (!prepared.Message.empty())
        services.Frames.NextFrame(this, [this, warning = prepared.Message] { screen_.PostAlert(warning); });
}

// A null location makes no sound and goes to Select even in MODE_ORDER.
void UIManager::SelectBase(Location* location) {
    if (!state_.IsGivingOrders()) return;
    if (location != nullptr) sounds_.PlayClickSound();
    if (location != nullptr && state_.mode == ScreenState::MODE_ORDER) {
        orders_.GiveOrder(*location);
    } else {
        base_.Select(location);
    }
}

void UIManager::ShowInfo(Unit* unit) {
    // Units of the viewer's own side skip the intelligence test.
    if (unit->Team != state_.Team && unit->Location->IntelLevel[state_.Team] <= INTEL_EXACT) {
        screen_.PostAlert("Not enough intel to show details about this unit");
        return;
    }
    infoWindow_.SetUnit(*unit);
    screen_.SetWindow(ScreenState::WINDOW_UNIT_DETAILS);
}

void UIManager::ShowChangedOrders() {
    screen_.ShowOrders();
    base_.RefreshList();
}

void UIManager::showStats() {
    statsWindow_.showIntelligence();
    screen_.SetWindow(ScreenState::WINDOW_STATISTICS);
}

void UIManager::closeWindow() {
    screen_.SetWindow(ScreenState::WINDOW_NONE);
}

}  // namespace varnholt
