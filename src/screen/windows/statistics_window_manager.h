#pragma once

#include <QObject>

#include "game/game_logic.h"
#include "screen/windows/encyclopedia.h"
#include "screen/windows/staff_papers.h"

namespace varnholt {

// The window of intelligence, statistics, diplomacy, the encyclopedia and the assistant. A page is written afresh
// whenever it is shown.
class StatisticsWindowManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game screen owns it.")
    Q_PROPERTY(Topic page MEMBER page_ NOTIFY changed)
    Q_PROPERTY(QString heading MEMBER heading_ NOTIFY changed)
    // All that a page says when it has nothing to show.
    Q_PROPERTY(QString notice MEMBER notice_ NOTIFY changed)
    Q_PROPERTY(QString address READ Address NOTIFY changed)
    Q_PROPERTY(QString subject READ Subject NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(QVariantList records MEMBER records_ NOTIFY changed)
    // Each has a `heading`, and `nations` with a `name`, a `flag` and whether they are `communist`.
    Q_PROPERTY(QVariantList diplomacy MEMBER diplomacy_ NOTIFY changed)
    Q_PROPERTY(varnholt::Encyclopedia* encyclopedia READ Book CONSTANT)
    Q_PROPERTY(QString assistantReply MEMBER assistantReply_ NOTIFY changed)

public:
    enum Topic {
        PAGE_INTELLIGENCE,
        PAGE_STATISTICS,
        PAGE_DIPLOMACY,
        PAGE_ENCYCLOPEDIA,
        PAGE_ASSISTANT,
        PAGE_COMMUNICATIONS
    };
    Q_ENUM(Topic)

    // `activePlayer` is the game screen's own: the human player (0 or 1) whose turn it is.
    StatisticsWindowManager(GameLogic& game, const int& activePlayer)
        : game_{game}, activePlayer_{activePlayer}, encyclopedia_{game} {}

    Q_INVOKABLE void showIntelligence();
    Q_INVOKABLE void showStatistics();
    Q_INVOKABLE void showDiplomacy();
    Q_INVOKABLE void showEncyclopedia();
    Q_INVOKABLE void showAIAssistant();
    Q_INVOKABLE void showAIComms();

    Q_INVOKABLE void moveDivisionsToFront();
    Q_INVOKABLE void setupCAPOverLandUnits();
    Q_INVOKABLE void setupCAPOverCities();
    Q_INVOKABLE void rebaseFightersToFrontlines();

signals:
    void changed();
    // The assistant has been at work, so the map's arrows and the unit lists are out of date.
    void OrdersGiven();

private:
    void OpenBlank(Topic page, const QString& heading);
    void Delegate(void (*command)(GameLogic&, int player));

    QString Address() const { return QString::fromStdString(dispatch_.Address); }
    QString Subject() const { return QString::fromStdString(dispatch_.Subject); }
    QString Message() const { return QString::fromStdString(dispatch_.Body).trimmed(); }
    Encyclopedia* Book() { return &encyclopedia_; }

    GameLogic& game_;
    const int& activePlayer_;
    Topic page_ = PAGE_INTELLIGENCE;
    QString heading_;
    QString notice_;
    Dispatch dispatch_;
    QVariantList records_;
    QVariantList diplomacy_;
    Encyclopedia encyclopedia_;
    QString assistantReply_;
};

}  // namespace varnholt
