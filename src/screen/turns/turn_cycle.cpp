/*
 * Leads the players through one turn after another. Each player in order gets the screen through
 * ShowTurnOf, and when the last one passes, the turn is resolved and reviewed. The end of the
 * review, or its omission, leads to NewTurn, which starts again with player 0. The shared screen
 * state records whose turn it is and whether orders may be given, and it is updated before the
 * panel and the map are refreshed from it.
 */
#include "screen/turns/turn_cycle.h"

#include "screen/pages/overview_page.h"
#include "screen/units/flags.h"
#include "world/localisation.h"

namespace varnholt {

TurnCycle::TurnCycle(const ScreenContext& screen, BasePanel& base, TurnReview& review)
    : screen_{screen}, base_{base}, review_{review}, autoEndTurn_{screen.services.Frames, [this](float) {
                                                                      passToNextPlayer();
                                                                  }} {
    connect(&review, &TurnReview::Finished, this, &TurnCycle::NewTurn);
}

void TurnCycle::BeginGame() {
    const bool surprised = OpenGame(screen_.game) == Opening::EnemyStrikesFirst;
    // News of the coming attack must wait until it has been reviewed.
    screen_.state.Resolving = surprised;
    if (screen_.game.start.PlayerCount > 1) {
        // The map is pointed at the second player's war just to record that view, then moved on to
        // the first player's.
        screen_.map.OpenOnWarOf(screen_.game, 1);
        views_[1] = screen_.map.View();
    }
    screen_.map.OpenOnWarOf(screen_.game, 0);
    ShowTurnOf(0);
    // The turn is ended at once, before the first player can give orders.
    if (surprised) EndTurn();
}

void TurnCycle::SetAutoEndTurn(bool automatic) {
    if (automatic) {
        autoEndTurn_.Start();
    } else {
        autoEndTurn_.Stop();
    }
}

void TurnCycle::confirmEndTurn() {
    confirmingEndTurn_ = screen_.services.Settings.EndTurnConfirmation;
    emit changed();
    if (!confirmingEndTurn_) passToNextPlayer();
}

void TurnCycle::hideEndTurnConfirmation() {
    confirmingEndTurn_ = false;
    emit changed();
}

void TurnCycle::passToNextPlayer() {
    hideEndTurnConfirmation();
    const ScreenState& state = screen_.state;
    // Automatic play calls this as well, and may do so during resolving, a review or after a
    // victory, when no turn may be passed on.
    if (!state.IsGivingOrders() || state.GameOver) return;
    // With two players, player 0 hands over to player 1, and then 1 + 1 is no longer below 2, so
    // the turn ends.
    if (state.ActivePlayer + 1 < screen_.game.start.PlayerCount) {
        screen_.map.Show(views_.at(state.ActivePlayer + 1));
        ShowTurnOf(state.ActivePlayer + 1);
    } else {
        views_.at(state.ActivePlayer) = screen_.map.View();
        EndTurn();
    }
}

void TurnCycle::hideHandOver() {
    handOverText_.clear();
    emit changed();
}

void TurnCycle::continuePlayingAfterVictory() {
    // Replaces the victor first, because ShowTurnOf asks the game again whether it is over.
    screen_.game.victor = PLAYING_ON;
    ShowTurnOf(screen_.state.ActivePlayer);
}

QString TurnCycle::VictoryText() const {
    if (!screen_.state.GameOver) return {};
    return QString::fromStdString(GetString(screen_.game.victor == AXIS ? TEXT_AXIS_VICTORY : TEXT_ALLIED_VICTORY));
}

QString TurnCycle::VictorFlag() const {
    return screen_.state.GameOver ? SideFlagFile(screen_.game, screen_.game.victor) : QString{};
}

QString TurnCycle::PlayerFlag() const {
    const GameLogic& game = screen_.game;
    const Nation command = game.start.PlayerNation.at(screen_.state.ActivePlayer);
    return command == WHOLE_SIDE ? SideFlagFile(game, screen_.state.Team) : FlagFile(command, game.DateStatic);
}

void TurnCycle::NewTurn() {
    StartTurn(screen_.game);
    // In review mode no orders can be given and passToNextPlayer does nothing, so the mode is
    // reset before the first player takes over.
    screen_.state.mode = ScreenState::MODE_DEFAULT;
    screen_.state.ReviewIndex = REVIEW_NOT_BEGUN;
    ShowTurnOf(0);
    // The outcome was noted when the turn was resolved and is told only now, after any review.
    if (lastSave_ == SaveOutcome::Saved) screen_.PostAlert(GetString(TEXT_GAME_SAVED));
    if (lastSave_ == SaveOutcome::Failed) screen_.PostAlert("Unable to save the game.");
}

void TurnCycle::ShowTurnOf(int player) {
    const GameLogic& game = screen_.game;
    ScreenState& state = screen_.state;
    state.ActivePlayer = player;
    state.Team = game.start.PlayerTeam.at(player);
    state.GameOver = game.HasVictor();
    if (game.start.PlayerCount > 1 && !state.GameOver)
        handOverText_ = QString::fromStdString(game.teams.GetDescriptor(state.Team) + " player's turn");
    UpdateOverviewText();
    emit changed();

    // Comes after the side and player are set, since the list, markers and arrows all depend on
    // them.
    base_.Select(nullptr);
    screen_.UpdateUnitIcons();
    screen_.ShowOrders();
}

void TurnCycle::UpdateOverviewText() {
    overview_ = ToModel(OverviewPage(screen_.game));
    emit overviewChanged();
}

void TurnCycle::EndTurn() {
    // Set before the selection is cleared, because that emits the state's signal and news must not
    // appear now.
    screen_.state.Resolving = true;
    screen_.state.ActivePlayer = 0;
    base_.Select(nullptr);
    // Resolving takes a while, so the notice of it is drawn first.
    screen_.services.Frames.NextFrame(this, [this] { Resolve(); });
}

void TurnCycle::Resolve() {
    // The qualifier is needed: the member function of the same name would otherwise hide the free
    // one.
    lastSave_ = varnholt::EndTurn(screen_.game);
    screen_.state.Resolving = false;
    if (screen_.state.SkipReview) {
        NewTurn();
    } else {
        review_.Begin();
    }
}

}  // namespace varnholt
