#pragma once

#include "frontend/manual/chapter.h"

namespace varnholt {

// The picture tutorial: one picture of the game a tap, with a note for each number on it.
class TutorialManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns it")
    Q_PROPERTY(int currentScreen MEMBER currentScreen_ NOTIFY changed)
    Q_PROPERTY(int screenCount READ ScreenCount NOTIFY changed)
    Q_PROPERTY(varnholt::Chapter notes READ Notes NOTIFY changed)

public:
    using QObject::QObject;

    // Relative to the assets folder. There is one for each way of holding the device.
    Q_INVOKABLE static QString PictureFile(int screen, bool upright);

    void StartTutorial();
    Q_INVOKABLE void ShowNextPicture();

signals:
    void changed();
    // The last picture has been tapped.
    void Finished();

private:
    int ScreenCount() const { return static_cast<int>(screens_.size()); }
    Chapter Notes() const { return screens_.value(currentScreen_); }

    QList<Chapter> screens_;
    int currentScreen_ = 0;
};

}  // namespace varnholt
