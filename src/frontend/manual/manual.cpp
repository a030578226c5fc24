/*
 * Loads the manual and turns its chapters, and opens an address only if the current chapter links
 * to it.
 */
#include "frontend/manual/manual.h"

#include "base/log.h"
#include "platform/desktop.h"

namespace varnholt {

void Manual::OpenAtStart() {
    chapters_ = ReadChapters("text/manual.md");
    titles_.clear();
    for (const Chapter& chapter : std::as_const(chapters_)) titles_ << chapter.Title;
    // Sent before turning, so that the titles are in place when the position is announced.
    emit opened();
    TurnTo(0);
}

void Manual::TurnTo(int position) {
    position_ = position;
    emit turned();
}

int Manual::GetLinkIndex(const QString& address) const {
    return static_cast<int>(CurrentChapter().Links().indexOf(address));
}

void Manual::FollowLink(const QString& address) const {
    const int index = GetLinkIndex(address);
    LOG_INFO("Clicked link {}", index);
    if (index != -1) OpenLink(address);
}

}  // namespace varnholt
