#pragma once

#include <QObject>
#include <QQmlEngine>

#include "game/game_logic.h"

namespace varnholt {

// `ReviewIndex` is a location's index while its report shows, and otherwise one of these.
constexpr int REVIEW_NOT_BEGUN = -1;
constexpr int REVIEW_REINFORCEMENTS = -10;
constexpr int REVIEW_INTELLIGENCE = -20;

// What the player is doing on the game screen. Its controllers write it and then emit `changed`; anyone may watch.
class ScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game screen owns it.")
    Q_PROPERTY(Mode mode MEMBER mode NOTIFY changed)
    Q_PROPERTY(Tab tab MEMBER tab NOTIFY changed)
    Q_PROPERTY(Window window MEMBER window NOTIFY changed)
    Q_PROPERTY(bool givingOrders READ IsGivingOrders NOTIFY changed)
    Q_PROPERTY(bool baseSelected READ HasSelectedBase NOTIFY changed)
    Q_PROPERTY(bool resolving MEMBER Resolving NOTIFY changed)
    Q_PROPERTY(bool gameOver MEMBER GameOver NOTIFY changed)
    Q_PROPERTY(QString dateText MEMBER DateText NOTIFY changed)

public:
    enum Mode {
        MODE_DEFAULT,
        MODE_SELECT,  // Some of the player's units are ticked.
        MODE_ORDER,   // The next location clicked is their target.
        MODE_REVIEW,
    };
    Q_ENUM(Mode)
    enum Tab { TAB_INFO, TAB_GROUND, TAB_AIR, TAB_SEA };
    Q_ENUM(Tab)
    enum Window { WINDOW_NONE, WINDOW_UNIT_DETAILS, WINDOW_STATISTICS, WINDOW_LOG };
    Q_ENUM(Window)

    bool IsGivingOrders() const { return !Resolving && mode != MODE_REVIEW; }
    bool HasSelectedBase() const { return SelectedBase != nullptr; }

    Side Team = ALLIED;    // The viewer's side.
    int ActivePlayer = 0;  // The human whose turn it is.
    Location* SelectedBase = nullptr;
    Mode mode = MODE_DEFAULT;
    Tab tab = TAB_INFO;
    Window window = WINDOW_NONE;
    int ReviewIndex = REVIEW_NOT_BEGUN;
    bool Resolving = false;
    bool GameOver = false;  // A side has won, and the player has not chosen to play on.
    QString DateText;       // The day that the markers show.

    bool SkipReview = false;  // For automatic play: neither reports nor news are shown.

signals:
    void changed();
    void alertPosted(const QString& message);
};

}  // namespace varnholt
