#include "frontend/widgets/choice.h"

namespace varnholt {

Choice::Choice(QObject* owner, QStringList entries, int position)
    : QObject{owner}, entries_{std::move(entries)}, position_{position} {}

void Choice::SetEntries(QStringList entries) {
    entries_ = std::move(entries);
    SetPosition(position_);
    emit entriesChanged();
}

void Choice::SetPosition(int position) {
    position_ = position >= 0 && position < entries_.size() ? position : 0;
    emit changed();
}

void Choice::SetEnabled(bool enabled) {
    enabled_ = enabled;
    emit changed();
}

void Choice::Choose(int position) {
    SetPosition(position);
    emit chosen();
}

}  // namespace varnholt
