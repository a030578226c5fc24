#pragma once

#include <array>

#include "mapview/map_camera.h"
#include "screen/selection/base_panel.h"
#include "screen/turns/turn_review.h"
#include "turn/turn.h"

namespace varnholt {

// The turn as its players see it: its start, the hand-over between two of them, its end, and victory.
class TurnCycle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game screen owns it.")
    Q_PROPERTY(QVariantList overview MEMBER overview_ NOTIFY overviewChanged)
    Q_PROPERTY(bool confirmingEndTurn MEMBER confirmingEndTurn_ NOTIFY changed)
    // "UN player's turn" until that player has taken over, otherwise empty.
    Q_PROPERTY(QString handOverText MEMBER handOverText_ NOTIFY changed)
    Q_PROPERTY(QString victoryText READ VictoryText NOTIFY changed)
    Q_PROPERTY(QString victorFlag READ VictorFlag NOTIFY changed)
    // Of the side, nation or coalition that the active player commands.
    Q_PROPERTY(QString playerFlag READ PlayerFlag NOTIFY changed)

public:
    TurnCycle(const ScreenContext& screen, BasePanel& base, TurnReview& review);

    void BeginGame();
    // For automatic play: every turn is ended as soon as it has begun.
    void SetAutoEndTurn(bool automatic);

    // Asks first, if the options say so.
    Q_INVOKABLE void confirmEndTurn();
    Q_INVOKABLE void hideEndTurnConfirmation();
    // After the last player, the turn is resolved.
    Q_INVOKABLE void passToNextPlayer();
    Q_INVOKABLE void hideHandOver();
    Q_INVOKABLE void continuePlayingAfterVictory();

    bool IsConfirmingEndTurn() const { return confirmingEndTurn_; }
    QString VictoryText() const;
    QString VictorFlag() const;
    QString PlayerFlag() const;

signals:
    void changed();
    void overviewChanged();

private:
    void NewTurn();
    void ShowTurnOf(int player);
    void UpdateOverviewText();
    void EndTurn();
    void Resolve();

    const ScreenContext& screen_;
    BasePanel& base_;
    TurnReview& review_;
    Ticker autoEndTurn_;
    SaveOutcome lastSave_ = SaveOutcome::NotWanted;
    // The second of two players at one screen finds the map as they left it, not where the first was looking. The
    // first starts each turn where its review left the map, which both have seen.
    std::array<CameraView, 2> views_;
    QVariantList overview_;
    QString handOverText_;
    bool confirmingEndTurn_ = false;
};

}  // namespace varnholt
