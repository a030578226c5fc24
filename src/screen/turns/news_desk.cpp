/*
 * Takes news from the game's queue and shows it one item at a time, trying again whenever the
 * screen state changes or an item is hidden.
 */
#include "screen/turns/news_desk.h"

namespace varnholt {

NewsDesk::NewsDesk(const ScreenContext& screen) : screen_{screen} {
    connect(&screen.state, &ScreenState::changed, this, &NewsDesk::ShowNextIfIdle);
}

void NewsDesk::hide() {
    text_.clear();
    ShowNextIfIdle();
    emit changed();
}

void NewsDesk::ShowNextIfIdle() {
    const ScreenState& state = screen_.state;
    auto& queue = screen_.game.NewsQueue;
    if (state.SkipReview) queue.clear();
    if (state.Resolving || state.mode != ScreenState::MODE_DEFAULT) return;

    // A message that is blank once trimmed leaves the text empty, so the loop goes on to the next.
    while (text_.isEmpty() && !queue.empty()) {
        text_ = QString::fromStdString(queue.front().Message).trimmed();
        queue.pop_front();
        emit changed();
    }
}

}  // namespace varnholt
