#pragma once

#include "mapview/replay/action_display.h"
#include "screen/orders/order_entry.h"
#include "screen/prepared_game.h"
#include "screen/selection/base_panel.h"
#include "screen/turns/news_desk.h"
#include "screen/turns/turn_cycle.h"
#include "screen/turns/turn_review.h"
#include "screen/windows/info_window_manager.h"
#include "screen/windows/statistics_window_manager.h"

namespace varnholt {

// The game screen. It owns the game, the map and a controller for each topic, and connects them.
class UIManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application opens it.")
    Q_PROPERTY(varnholt::ScreenState* state READ State CONSTANT)
    Q_PROPERTY(varnholt::MapView* map READ Map CONSTANT)
    Q_PROPERTY(varnholt::UIAudio* sounds READ Sounds CONSTANT)
    Q_PROPERTY(varnholt::ActionDisplay* replay READ BattleReplay CONSTANT)
    Q_PROPERTY(varnholt::BasePanel* base READ Base CONSTANT)
    Q_PROPERTY(varnholt::OrderEntry* orders READ Orders CONSTANT)
    Q_PROPERTY(varnholt::TurnReview* review READ Review CONSTANT)
    Q_PROPERTY(varnholt::TurnCycle* turns READ Turns CONSTANT)
    Q_PROPERTY(varnholt::NewsDesk* news READ News CONSTANT)
    Q_PROPERTY(varnholt::InfoWindowManager* infoWindow READ InfoWindow CONSTANT)
    Q_PROPERTY(varnholt::StatisticsWindowManager* statsWindow READ StatsWindow CONSTANT)

public:
    // Begins the first turn of a game that was not refused.
    UIManager(Services& services, PreparedGame prepared);

    GameLogic& Game() { return *game_; }
    ScreenState* State() { return &state_; }
    MapView* Map() { return &map_; }
    UIAudio* Sounds() { return &sounds_; }
    ActionDisplay* BattleReplay() { return &replay_; }
    BasePanel* Base() { return &base_; }
    OrderEntry* Orders() { return &orders_; }
    TurnReview* Review() { return &review_; }
    TurnCycle* Turns() { return &turns_; }
    NewsDesk* News() { return &news_; }
    InfoWindowManager* InfoWindow() { return &infoWindow_; }
    StatisticsWindowManager* StatsWindow() { return &statsWindow_; }

    // What a click on a location does: it is selected, or becomes the target of the order being aimed.
    void SelectBase(Location* location);
    // Opens the unit's details, if the viewer knows enough of it.
    void ShowInfo(Unit* unit);
    // For whoever gives orders other than through the panel.
    void ShowChangedOrders();

    Q_INVOKABLE void showStats();
    Q_INVOKABLE void closeWindow();
    // The game was saved when the last turn ended, and is not saved again.
    Q_INVOKABLE void returnToMenu() { emit Left(); }

signals:
    void Left();

private:
    std::shared_ptr<GameLogic> game_;
    ScreenState state_;
    MapView map_;
    UIAudio sounds_;
    ActionDisplay replay_;
    const ScreenContext screen_;
    BasePanel base_{screen_};
    OrderEntry orders_{screen_, base_};
    TurnReview review_{screen_, replay_};
    TurnCycle turns_{screen_, base_, review_};
    NewsDesk news_{screen_};
    InfoWindowManager infoWindow_{*game_};
    StatisticsWindowManager statsWindow_{*game_, state_.ActivePlayer};
};

}  // namespace varnholt
