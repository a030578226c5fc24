#pragma once

#include "frontend/widgets/choice.h"
#include "platform/services.h"

namespace varnholt {

// Keeps the options panel, the options file and the running program in step.
class OptionsManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the menu")
    Q_PROPERTY(QStringList titles MEMBER titles_ CONSTANT)

public:
    OptionsManager(QObject* owner, Services& services);

    // Reads the file if there is one, and writes it back in full. A file that is there but cannot be read is left as it
    // is, and the defaults are played with.
    void LoadOptions();

    Q_INVOKABLE varnholt::Choice* List(int index) const { return lists_.value(index); }

signals:
    // The options of the services have been read or changed.
    void applied();
    // Each trouble is told once while it lasts.
    void saveFailed();
    void unreadable();

private:
    void Apply();
    void SaveOptions();

    Services& services_;
    QStringList titles_;
    QList<Choice*> lists_;
    // The file holds the player's choices, unless it is there and cannot be read.
    bool ownsFile_ = true;
};

}  // namespace varnholt
