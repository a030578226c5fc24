#pragma once

#include "base/random.h"
#include "play/journeys/controls_in_reach.h"
#include "play/player.h"
#include "screen/screen_state.h"

namespace varnholt {

// Works the window at random, favouring what moves a game or a mission along. It prints each move before making it, so
// that a crash leaves a trail, and throws when the window leaves it nothing to press.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey();

    void Move();
    // Closes, skips and leaves until the main menu is in reach, as must be possible from anywhere.
    void FindTheWayOut();

private:
    void LookAround();
    const Control& AnyControl();
    QPoint PointOn(const Control& control);
    QPoint AnyPoint();
    QPoint AimAtMarker(const Control& map);
    const Location& InterestingPlace(const World& world, const ScreenState* game);

    void UseAControl();
    void RunAnErrand();
    void ClickAnywhere();
    void ClickInHaste();
    void PressTwoAtOnce();
    void Tap();
    void LongPress();
    void Drag();
    void Swipe();
    void Wheel();
    void Pinch();
    void PressKeys();
    void Resize();
    void Wait();

    Player& player_;
    Random dice_;
    std::unique_ptr<QObject> browser_;
    std::vector<Control> controls_;
    int moves_ = 0;
};

}  // namespace varnholt
