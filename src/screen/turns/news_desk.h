#pragma once

#include "screen/screen_context.h"

namespace varnholt {

// Shows the game's news one item at a time, whenever the player is not in the middle of something.
class NewsDesk : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game screen owns it.")
    // Empty while no news is shown.
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    explicit NewsDesk(const ScreenContext& screen);

    const QString& Text() const { return text_; }
    Q_INVOKABLE void hide();
    bool IsShown() const { return !text_.isEmpty(); }

signals:
    void changed();

private:
    void ShowNextIfIdle();

    const ScreenContext& screen_;
    QString text_;
};

}  // namespace varnholt
