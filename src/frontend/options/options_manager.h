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

    // Reads the file if there is one, and writes it back in full.
    void LoadOptions();

    Q_INVOKABLE varnholt::Choice* List(int index) const { return lists_.value(index); }

signals:
    // The options of the services have been read or changed.
    void applied();
    void saveFailed();

private:
    void Apply();
    void SaveOptions();

    Services& services_;
    QStringList titles_;
    QList<Choice*> lists_;
};

}  // namespace varnholt
