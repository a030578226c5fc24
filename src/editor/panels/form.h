#pragma once

#include "editor/model/mission_draft.h"
#include "editor/panels/field.h"

namespace varnholt {

// The fields of one panel. Each writes into the mission at once, and the whole form is then shown afresh.
class Form : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Form(MissionDraft& mission) : mission_(mission) {}

    virtual void Refresh() = 0;

signals:
    void Edited();

protected:
    Field* NewField();
    FieldPair* NewPair() { return new FieldPair(NewField(), NewField(), this); }
    void AfterEdit();
    // In the order of the sides' codes.
    QStringList SideNames() const;

    MissionDraft& mission_;
};

}  // namespace varnholt
