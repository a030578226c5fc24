#pragma once

#include <QObject>
#include <memory>

#include <QtQml/qqmlregistration.h>

#include "base/random.h"
#include "platform/frame_loop.h"
#include "platform/scene/scene.h"

namespace varnholt {

class AAR;
class Replay;
struct Location;
struct ReplayScript;
struct Services;

// The battle replay, as the game screen sees it. The screen owns one and lays `BattleReplay { controller: ... }` over
// the whole window; that item shows the battle, its title and the Skip button, and only while a replay plays.
class ActionDisplay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The replay belongs to the game screen")
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(varnholt::Scene* scene READ BattleScene CONSTANT)

public:
    explicit ActionDisplay(Services& services);
    ~ActionDisplay() override;

    // Clears away any replay that still plays and starts this one. `dateInt` is the game's month index. The report is
    // only read during the call.
    void Play(const AAR& report, const Location& location, int dateInt);
    // Plays the last battle again from the next frame on.
    void PressPlayButton();
    // Ends the replay at once, with its sounds, and emits `Finished`.
    Q_INVOKABLE void SkipActionDisplay();
    // The same without the signal.
    void EndActionDisplay();

    bool IsPlaying() const { return replay_ != nullptr; }
    const QString& Title() const { return title_; }
    Scene* BattleScene() { return &scene_; }
    // Null unless one plays.
    const Replay* Current() const { return replay_.get(); }

signals:
    void changed();
    // The replay has played to its end or was skipped.
    void Finished();

private:
    void Begin();
    void ResetDisplay();
    void Step(float seconds);

    Services& services_;
    Random dice_{1};  // Its own, so that watching a battle never changes the course of a game.
    Scene scene_;
    std::unique_ptr<ReplayScript> script_;
    std::unique_ptr<Replay> replay_;
    bool playButton_ = false;
    QString title_;
    Ticker ticker_;
};

}  // namespace varnholt
