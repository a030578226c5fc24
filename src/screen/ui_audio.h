#pragma once

#include <QObject>
#include <QQmlEngine>

#include "platform/audio/voice.h"

namespace varnholt {

// A screen's interface sounds. They share one voice, so each cuts the last off.
class UIAudio : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's controller owns it.")

public:
    explicit UIAudio(Audio& audio) : voice_{audio} {}

    void PlayButtonSound() { play("button"); }
    void PlayClickSound() { play("click"); }
    void PlaySelectSound() { play("select"); }
    void PlayEndSound() { play("end"); }

    // By the name that a button gives as its `sound`.
    Q_INVOKABLE void play(const QString& sound) { voice_.Play("audio/interface/" + sound + ".ogg"); }

private:
    Voice voice_;
};

}  // namespace varnholt
