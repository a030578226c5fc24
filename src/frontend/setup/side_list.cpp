/*
 * Maps positions in one list to whom the player commands. Positions 0 and 1 are the sides, 2 is
 * hot-seat play, and single nations or coalitions follow from 3. Offer must fill the list before
 * the other methods can read a command from it.
 */
#include "frontend/setup/side_list.h"

#include "base/numbers.h"

namespace varnholt {
namespace {

// Each side stands at the position of its own number.
constexpr int HOT_SEAT_POSITION = 2;

}  // namespace

QString CommandName(Nation command) {
    // Coalitions are numbered from FIRST_COALITION_CHOICE upward, so the first of them gives 0.
    // For a plain nation this value goes unused.
    const int coalition = ToInt(command) - FIRST_COALITION_CHOICE;
    return QString::fromStdString(command < Nation{FIRST_COALITION_CHOICE}
                                      ? Nations::GetName(command)
                                      : Nations::GetCoalitionName(Coalition{coalition}));
}

Choice* NewDifficultyList(QObject* owner) {
    return new Choice{owner, {"Easy", "Medium", "Hard"}, MEDIUM};
}

void SideList::Offer(const QString& axisName, const QString& alliesName, std::span<const Nation> commands,
                     const QString& hotSeatName) {
    QStringList names{axisName, alliesName, hotSeatName};
    // Pads the three leading entries, so that a position indexes names and commands alike; the
    // first named command lands at 3 in both.
    commands_.assign(names.size(), WHOLE_SIDE);
    for (const Nation command : commands) {
        if (CommandName(command).isEmpty()) continue;
        names << CommandName(command);
        commands_.push_back(command);
    }
    SetEntries(names);
}

QString SideList::Sentence() const {
    if (IsHotSeat()) return "Two players take turns on this device, each controlling one side.";
    if (Command() == WHOLE_SIDE)
        return QString{"You will control all %1 nations."}.arg(Team() == AXIS ? "Axis" : "Allied");
    // Takes the side's name from the list itself, so the sentence uses the wording passed to
    // Offer, such as "UN".
    return QString{"You will control the forces of %1. Other %2 nations will be controlled by the AI."}.arg(
        Text(), Entries()[ToInt(Team())]);
}

bool SideList::IsHotSeat() const {
    return Position() == HOT_SEAT_POSITION;
}

void SideList::StorePlayers(StartSettings& start) const {
    if (IsHotSeat()) {
        start.PlayerTeam = {ALLIED, AXIS};
        start.PlayerNation = {WHOLE_SIDE, WHOLE_SIDE};
        start.PlayerCount = 2;
    } else {
        start.PlayerTeam[0] = Team();
        start.PlayerNation[0] = Command();
        start.PlayerCount = 1;
    }
}

Nation SideList::Command() const {
    return Position() > HOT_SEAT_POSITION ? commands_[Position()] : WHOLE_SIDE;
}

Side SideList::Team() const {
    // Position 2 is no side, so callers rule out hot-seat play before asking.
    return Position() < HOT_SEAT_POSITION ? Side{Position()} : Nations::GetTeam(Command());
}

}  // namespace varnholt
