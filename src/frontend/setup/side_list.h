#pragma once

#include <span>
#include <vector>

#include "frontend/widgets/choice.h"
#include "game/start_settings.h"

namespace varnholt {

// The name of a nation or coalition that a player commands. Some nations have none.
QString CommandName(Nation command);

// A list of the levels of difficulty, whose position is the level.
Choice* NewDifficultyList(QObject* owner);

// Whom the player commands: one of the two sides, both in turn, or a single nation or coalition.
class SideList : public varnholt::Choice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(QString sentence READ Sentence NOTIFY changed)
    Q_PROPERTY(bool hotSeat READ IsHotSeat NOTIFY changed)

public:
    using Choice::Choice;

    // A command without a name is left out.
    void Offer(const QString& axisName, const QString& alliesName, std::span<const Nation> commands,
               const QString& hotSeatName = "Both sides [hotseat]");

    QString Sentence() const;
    bool IsHotSeat() const;
    // The second player's entries are written only for hot-seat play.
    void StorePlayers(StartSettings& start) const;

private:
    Nation Command() const;
    Side Team() const;

    std::vector<Nation> commands_;  // By position.
};

}  // namespace varnholt
