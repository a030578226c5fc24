#pragma once

#include "mapview/replay/action_display.h"
#include "screen/pages/page.h"
#include "screen/screen_context.h"

namespace varnholt {

// The pages after a turn: each battle's report and replay, the reinforcements, then the staff's intelligence.
class TurnReview : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game screen owns it.")
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QVariantList page MEMBER page_ NOTIFY changed)
    Q_PROPERTY(bool showsReport READ IsOnReport NOTIFY changed)
    // "Report 3 of 7", on a report.
    Q_PROPERTY(QString progress READ Progress NOTIFY changed)
    Q_PROPERTY(QString log READ LogText NOTIFY changed)

public:
    TurnReview(const ScreenContext& screen, ActionDisplay& replay) : screen_{screen}, replay_{replay} {}

    // Opens the first page on the turn just resolved.
    void Begin();

    Q_INVOKABLE void reviewNext();
    Q_INVOKABLE void replayAction();
    Q_INVOKABLE void showLog();

    bool IsOnReport() const { return screen_.state.mode == ScreenState::MODE_REVIEW && screen_.state.ReviewIndex >= 0; }
    QString Progress() const;
    QString LogText() const;

signals:
    void changed();
    // The player has turned the last page.
    void Finished();

private:
    void ShowReport(const Location& place);
    void ShowAARText(const Location& place);
    void StartActionDisplay();
    void ShowReinforcements();
    void ShowIntelligence();
    void ShowPage(int reviewIndex, const std::string& title, const Page& page);
    const Location& ReviewedPlace() const { return screen_.game.lman[screen_.state.ReviewIndex]; }

    const ScreenContext& screen_;
    ActionDisplay& replay_;
    std::vector<const Location*> places_;  // Those whose reports are to be shown.
    std::size_t placesShown_ = 0;
    QString title_;
    QVariantList page_;
};

}  // namespace varnholt
