#include "screen/turns/turn_review.h"

#include "game/orders.h"
#include "screen/pages/review_pages.h"
#include "turn/turn.h"
#include "world/localisation.h"

namespace varnholt {
namespace {

// Only a lone player who commands part of a side can be a bystander.
bool PlayerTookPart(const GameLogic& game, const AAR& report) {
    if (game.start.PlayerCount > 1 || game.start.PlayerNation[0] == WHOLE_SIDE) return true;
    for (int id = 0; id < NATION_COUNT; ++id) {
        if (report.NationInvolved[Nation{id}] && game.IsPlayerControlled(Nation{id}, 0)) return true;
    }
    return false;
}

std::vector<const Location*> PlacesToReview(const GameLogic& game, const Options& options) {
    std::vector<const Location*> places;
    for (const Location& place : game.lman) {
        const AAR& report = game.LocationAAR[place];
        if (report.Interesting && (options.ShowAIBattleReports || PlayerTookPart(game, report)))
            places.push_back(&place);
    }
    return places;
}

}  // namespace

void TurnReview::Begin() {
    places_ = PlacesToReview(screen_.game, screen_.services.Settings);
    placesShown_ = 0;
    screen_.state.mode = ScreenState::MODE_REVIEW;
    screen_.state.ReviewIndex = REVIEW_NOT_BEGUN;
    reviewNext();
}

void TurnReview::reviewNext() {
    if (screen_.state.ReviewIndex == REVIEW_INTELLIGENCE) {
        emit Finished();
    } else if (screen_.state.ReviewIndex == REVIEW_REINFORCEMENTS) {
        ShowIntelligence();
    } else if (placesShown_ < places_.size()) {
        ShowReport(*places_[placesShown_++]);
    } else {
        ShowReinforcements();
    }
}

void TurnReview::replayAction() {
    if (IsOnReport()) StartActionDisplay();
}

void TurnReview::showLog() {
    if (IsOnReport()) screen_.SetWindow(ScreenState::WINDOW_LOG);
}

QString TurnReview::Progress() const {
    return IsOnReport() ? QString{"Report %1 of %2"}.arg(placesShown_).arg(places_.size()) : QString{};
}

QString TurnReview::LogText() const {
    if (!IsOnReport()) return {};
    // A label's tab stops are too far apart for the log's indents.
    return QString::fromStdString(screen_.game.LocationAAR[ReviewedPlace()].GetLog()).trimmed().replace('\t', "      ");
}

// The markers are left as they were before the turn, so that each report is read against the map it began with.
void TurnReview::ShowReport(const Location& place) {
    const GameLogic& game = screen_.game;
    const AAR& report = game.LocationAAR[place];
    ShowAARText(place);
    screen_.map.ShowOrdersInto(game, place);
    screen_.map.MoveCameraSmooth(place);
    if (screen_.services.Settings.ShowActionDisplay && PlayerTookPart(game, report)) StartActionDisplay();
}

void TurnReview::ShowAARText(const Location& place) {
    ShowPage(place.LocationManagerIndex, place.Name, ReportPage(screen_.game, place));
}

void TurnReview::StartActionDisplay() {
    replay_.Play(screen_.game.LocationAAR[ReviewedPlace()], ReviewedPlace(), screen_.game.DateStatic);
}

void TurnReview::ShowReinforcements() {
    ClearOrders(screen_.game);
    screen_.map.ClearArrows();
    screen_.map.MoveCameraToDefault();
    screen_.UpdateUnitIcons();
    ShowPage(REVIEW_REINFORCEMENTS, "Reinforcements", ReinforcementsPage(screen_.game, screen_.state.Team));
}

void TurnReview::ShowIntelligence() {
    GameLogic& game = screen_.game;
    // The staff writes only in English, and only for a lone player whose war is undecided.
    if (game.victor != NO_SIDE || game.start.PlayerCount > 1 || SELECTED_LANGUAGE != LANGUAGE_ENGLISH) {
        emit Finished();
        return;
    }
    // The player's allies plan now, so that their arrows can be seen beside the page.
    StartTurn(game, true);
    screen_.ShowOrders();
    ShowPage(REVIEW_INTELLIGENCE, "Intelligence", IntelligencePage(game));
}

void TurnReview::ShowPage(int reviewIndex, const std::string& title, const Page& page) {
    screen_.state.ReviewIndex = reviewIndex;
    title_ = QString::fromStdString(title);
    page_ = ToModel(page);
    emit changed();
    emit screen_.state.changed();
}

}  // namespace varnholt
